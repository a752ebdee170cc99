#pragma once

// The set-up of a prediction run outside the program: the command line of
// prediction_run, a prediction set and station built from it, month files
// made as needed, the run, and its CSV and counters. Shared by the driver,
// the engine benchmarks and the accuracy tests; not a user feature.

#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "predictions/LimbProfileFiles.h"
#include "predictions/MonthlyEphemeris.h"
#include "predictions/PredictionHost.h"
#include "predictions/Predictions.h"
#include "registry/Station.h"

struct PredictionRunOptions {
    double m_dLatitude = 0.0;     // degrees, north positive
    double m_dLongitude = 0.0;    // degrees, east positive
    double m_dHeight = 0.0;       // metres
    std::string m_strCountry;
    // Period (UTC): era, year, month, day, hour, minute.
    int m_anFrom[6] = {0, 2000, 1, 1, 0, 0};
    int m_anTo[6] = {0, 2000, 2, 1, 0, 0};
    std::string m_strEphemerisDir;
    std::string m_strCsvFile;      // empty: none
    std::string m_strGrazeCsvFile; // graze points; empty: none
    std::string m_strSaveFile;     // empty: none
    // Unset values keep what a new document's prediction set has.
    double m_dAperture = std::numeric_limits<double>::quiet_NaN();  // cm
    int m_nFilter = -1;            // 0 default, 1 custom, 2 maximum aperture, 3 none
    double m_dSunMax = std::numeric_limits<double>::quiet_NaN();
    double m_dElongationMin = std::numeric_limits<double>::quiet_NaN();
    int m_nFavour = -1;            // 0 speed, 1 completeness
    int m_nGrazes = -1;            // 0 off, 1 on
    double m_dGrazeDistance = std::numeric_limits<double>::quiet_NaN();
    double m_dGrazeInterval = std::numeric_limits<double>::quiet_NaN();
    int m_nGrazeUnit = -1;         // 0 km, 1 miles, 2 degrees, 3 arc minutes
    bool m_bGrazesOnly = false;
    bool m_bEclipsesOnly = false;
    bool m_bNoStars = false;
    bool m_bNoPlanets = false;
    double m_dDeltaT = std::numeric_limits<double>::quiet_NaN();  // seconds
    int m_nLimb = -1;              // 0 off, 1 WATTS.DAT, 2 MOONLIMB.DAT
    std::string m_strLimbDir;      // limb-profile folder (ends in "/")
    bool m_bHelp = false;          // --help: the usage only, no run
};

// Reads the command line (without the program name). FALSE with a message
// naming the first bad option or value; --help ends the reading, and only
// m_bHelp counts then.
bool ParsePredictionRunOptions(const std::vector<std::string>& args, PredictionRunOptions* options,
                               std::string* error);
const char* PredictionRunUsage();

// The host of a run outside the program: its own month table, Delta T
// table, limb files and station; observation links and progress only
// when a test gives them.
class CPredictionRun : public CPredictionHost {
public:
    explicit CPredictionRun(const PredictionRunOptions& options);
    ~CPredictionRun() override;
    CPredictionRun(const CPredictionRun&) = delete;
    CPredictionRun& operator=(const CPredictionRun&) = delete;

    // Fills the set from the options (the filtering dialog's handlers for
    // --filter, then the single options).
    void Configure();
    // Writes every missing month file of the period (and the month before
    // it) into the ephemeris folder, creating the folder. FALSE with a
    // message when one cannot be written.
    bool MakeMonthFiles(std::string* error);
    // Delta T table from a DeltaTime.dat file, through the program's own
    // check; without a sound one the table is empty (Delta T then from the
    // shipped table compiled in, unless forced) and the program's message
    // is returned (empty when the table was read).
    std::string ReadDeltaTTable(const std::string& path);
    // After a run that asked for limb data and could open none: the limb
    // files of the folder that are there but unusable, one line each with
    // the reason (empty when none is there).
    std::string UnusableLimbFiles();
    // InitComputation and ComputePredictions; the CPU seconds they took.
    double Run();
    // The CSV of the list, the graze points' CSV, the saved set and the
    // counters' JSON line.
    void WriteCsv(std::ostream& out) const;
    void WriteGrazeCsv(std::ostream& out) const;
    bool SaveSet(const std::string& path, std::string* error);
    // The counters' JSON line; unusableLimbFiles is the count of limb files
    // named by UnusableLimbFiles.
    std::string CountersJson(double cpuSeconds, int unusableLimbFiles = 0) const;

    CMonthlyEphemeris& MonthTable() override { return m_monthTable; }
    const std::vector<CDeltaTEntry>& DeltaTTable() override { return m_deltaT; }
    CLimbProfileFiles& LimbFiles() override { return m_limbFiles; }
    CPredictionLinks* ObservationLinks() override { return m_pLinks; }
    const CStation* CurrentStation() override { return &m_station; }
    CPredictionProgress* Progress() override { return m_pProgress; }

    PredictionRunOptions m_options;
    CPredictions m_set;
    CStation m_station;
    CMonthlyEphemeris m_monthTable;
    CLimbProfileFiles m_limbFiles;
    std::vector<CDeltaTEntry> m_deltaT;
    CString m_strEphemerisFolder;
    CString m_strLimbFolder;
    CPredictionLinks* m_pLinks = nullptr;       // none by default: the driver links nothing
    CPredictionProgress* m_pProgress = nullptr;
};

// The DeltaTime.dat beside the running program, where qel looks for its
// table; empty when the program's folder cannot be told.
std::string DeltaTTableBesideProgram();

// Runs the driver: the exit status (0 success, 2 usage, 1 failure).
int PredictionRunMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
