#pragma once

class CMoon;
class CObservations;
class CPredictions;
class CReports;

// What the reports, the export files and the Moon picture read of the
// document: the prediction set, the observation list, the report settings
// and the Moon settings. The document implements it, so this library needs
// nothing of the program's; tests may use a small stand-in.
class CReportDocument {
public:
    virtual ~CReportDocument() = default;

    virtual CPredictions& ReportPredictions() = 0;
    virtual CObservations& ReportObservations() = 0;
    virtual CReports& ReportSettings() = 0;
    virtual CMoon& MoonSettings() = 0;
};
