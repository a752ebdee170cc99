#pragma once

// A straightforward occultation search, written for checking the
// prediction engine and for measuring its speed-up: every catalogue star
// the Moon's path reaches is scanned at a fixed step for its topocentric
// separation from the Moon's centre, and each contact with the mean limb
// (k = 0.2725076) is found by root finding to 1 ms. Test tooling only.
//
// Time scales: UT is taken as UT1 (no DUT1); TT = UT + Delta T. Places are
// apparent, of date (true equator and equinox). Star places come from ERFA
// (eraAtci13, with the catalogue's J2000 place and proper motion, no
// parallax); the Moon and the Earth's rotation from a CMoonSource.

#include <string>
#include <vector>

// ERFA's apparent frame of date (IAU 2006/2000A) at daily nodes, linearly
// interpolated between them: the CIP, the equation of the origins and the
// Earth's position and velocity. Over a day the interpolation is good to
// about 0.01", a hundred times cheaper than eraApci13 at every instant.
class CErfaDailyFrame {
public:
    // Apparent right ascension and declination of date (radians) of a
    // J2000 catalogue place with proper motions (radians a year, RA as
    // d(RA)/dt), at jdTT.
    void StarPlace(double ra, double dec, double pmRA, double pmDec, double jdTT, double* apparentRA,
                   double* apparentDec);
    // Greenwich apparent sidereal time (radians): ERA(UT1) less the equation
    // of the origins.
    double SiderealTime(double jdUT, double jdTT);

private:
    struct Node {
        double x = 0.0, y = 0.0, s = 0.0, eo = 0.0;
        double ebpv[2][3] = {}, ehp[3] = {};
    };
    const Node& NodeAt(long day);
    void Interpolated(double jdTT, Node* node);
    long m_nFirstDay = 0;
    std::vector<Node> m_nodes;
    std::vector<char> m_ready;
};

class CMoonSource {
public:
    virtual ~CMoonSource() = default;
    // The Moon's geocentric apparent place at jdTT: Cartesian, km, true
    // equator and equinox of date.
    virtual void MoonAt(double jdTT, double position[3]) = 0;
    // Greenwich apparent sidereal time (radians) at jdUT.
    virtual double SiderealTime(double jdUT) = 0;
};

struct ReferenceStation {
    double m_dLongitude = 0.0;  // radians, east positive
    double m_dLatitude = 0.0;   // radians, geodetic
    double m_dHeight = 0.0;     // metres
};

struct ReferenceEvent {
    int m_nSlot = 0;              // catalogue slot (XZ index)
    int m_nXZNumber = 0;
    char m_cPhenomenon = 'D';     // 'D' or 'R'
    double m_dJulianDate = 0.0;   // UT of the contact with the mean limb
    double m_dPositionAngle = 0.0;// degrees, north through east, of the star from the Moon (star's tangent plane)
    double m_dAltitude = 0.0;     // degrees, refraction included
    double m_dDepth = 0.0;        // arc seconds the star passes inside the limb at mid-event
    double m_dMagnitude = 0.0;
};

struct StraightSearchCounters {
    long long m_nSamples = 0;         // time samples of the Moon
    long long m_nStarsTested = 0;     // star-sample pairs near the Moon's path
    long long m_nPasses = 0;          // star passages examined closely
    long long m_nEvents = 0;
};

class CStraightSearch {
public:
    // The event's station height is raised by the refraction height
    // correction of the engine (from the star's refracted altitude) and the
    // contact solved again, unless bHeightCorrection is false.
    CStraightSearch(CMoonSource& source, const ReferenceStation& station, double deltaTSeconds,
                    double stepMinutes = 10.0, bool bHeightCorrection = true);

    // Every contact of a catalogue star (magnitude not above the limit) in
    // [jdStartUT, jdEndUT] with the star above the horizon (refracted
    // altitude > 0), in time order.
    void Run(double jdStartUT, double jdEndUT, double magnitudeLimit, std::vector<ReferenceEvent>* events);
    // Only the given catalogue slots.
    void RunStars(double jdStartUT, double jdEndUT, const std::vector<int>& slots, std::vector<ReferenceEvent>* events);

    // The reference limit line at one longitude (radians, east positive):
    // the geodetic latitude (radians, height 0) where the least topocentric
    // distance of the catalogue star at slot from the Moon's centre equals
    // the mean limb raised by dLimbArcsec (seen from the Earth's centre),
    // and the UT of that least distance. The search starts from the guesses
    // and keeps within an hour of jdGuessUT; false when it does not settle.
    bool GrazeLimit(int slot, double longitude, double latitudeGuess, double jdGuessUT, double dLimbArcsec,
                    double* latitude, double* jdUT);

    StraightSearchCounters m_counters;

private:
    struct Sample;
    void Prepare(double jdStartUT, double jdEndUT);
    void Scan(const std::vector<int>* slots, double magnitudeLimit, std::vector<ReferenceEvent>* events);
    void MoonTopocentric(double jdUT, double height, double unit[3], double* semiDiameter,
                         double* geocentricKm = nullptr);
    double Gap(double jdUT, double height, const double star[3]);
    double FindContact(double a, double b, double height, const double star[3]);
    void StarPlace(int slot, double jdUT, double unit[3], double* ra, double* dec) const;
    bool Contact(int slot, const double star[3], double starRA, double starDec, double a, double b, char phenomenon,
                 double depth, ReferenceEvent* event);

    CMoonSource& m_source;
    mutable CErfaDailyFrame m_frame;
    ReferenceStation m_station;
    double m_dDeltaT;
    double m_dStep;  // days
    bool m_bHeightCorrection;
    double m_dFirst = 0.0;  // UT of sample 0
    std::vector<double> m_moon;      // geocentric Moon, km, 3 per sample
    std::vector<double> m_sidereal;  // unwrapped, radians
};

// Reads a prediction_run CSV into events of the same form (the engine's
// side of a comparison): star number, phenomenon letter, jd_ut_mean_limb,
// position angle, altitude.
struct EngineEvent {
    int m_nXZNumber = 0;
    std::string m_strPlanet;
    char m_cPhenomenon = 'D';
    double m_dJulianDate = 0.0;
    double m_dPositionAngle = 0.0;
    double m_dAltitude = 0.0;
};
std::vector<EngineEvent> ReadEngineCsv(const std::string& path);
