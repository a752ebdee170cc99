#pragma once

// The check of a graze line's text from outside the graze code. The station
// is moved along bearings and the engine, with grazes off, says whether the
// object is occulted there: the place nearest the station where the answer
// flips is the nearest point of the occultation zone's limit. Shared by the
// graze line test and the graze_line_check driver; not a user feature.

#include <memory>
#include <string>
#include <vector>

#include "bench/predictions/PredictionRun.h"

// A line text "%d %s %s" ("50 km East", "31 miles South-West") read back:
// the distance in km and the direction's bearing in degrees from north
// through east. FALSE when the text is not such a line.
bool ParseGrazeLineText(const char* text, double* km, double* bearing);

// The place at a distance (km, on the sphere of the Earth's equatorial
// radius that the line texts use) and bearing (degrees from north through
// east) from a place; latitudes and longitudes in degrees, east positive.
void MoveAlongBearing(double latitude, double longitude, double bearing, double km, double* toLatitude,
                      double* toLongitude);

struct NearestLimit {
    bool m_bFound = false;       // a limit within reach
    // Nearer than any limit, the zone ends at the horizon: a limit beyond
    // it cannot be seen, and the text is not judged.
    bool m_bHorizon = false;
    bool m_bOcculted = false;    // the object is occulted at the station itself
    double m_dKm = 0.0;          // distance of the limit's (horizon's) nearest point, km
    double m_dBearing = 0.0;     // its bearing, degrees from north through east
    int m_nProbes = 0;           // runs of the engine it took
};

class CGrazeLimitFinder {
public:
    // The options and Delta T table of the run whose events are checked:
    // the station, the month files' folder and the limb data are taken
    // from them. The probes run with No Filtering, the Sun anywhere, and
    // grazes off.
    CGrazeLimitFinder(const PredictionRunOptions& options, const std::vector<CDeltaTEntry>& deltaT);
    ~CGrazeLimitFinder();
    CGrazeLimitFinder(const CGrazeLimitFinder&) = delete;
    CGrazeLimitFinder& operator=(const CGrazeLimitFinder&) = delete;

    // The nearest point of the zone's limit for the event's object and
    // passage, looked for out to reachKm along 32 bearings and bisected to
    // 0.5 km; between the two nearest bearings the line through their
    // limit points gives the bearing square to the limit, which is tried
    // too.
    NearestLimit Find(const CPrediction& event, double reachKm);

private:
    struct Answer {
        bool m_bOcculted = false;    // a disappearance, reappearance or graze of the object within two hours
        bool m_bBothEvents = false;  // both a disappearance and a reappearance
    };
    struct Flip {
        double m_dKm = -1.0;         // negative: none
        bool m_bLimit = false;       // the zone's limit, not the horizon
    };
    // The engine's answer at a place, degrees.
    Answer Probe(double latitude, double longitude);
    // The distance along a bearing, within (lowKm, highKm], where the answer
    // first differs from the station's, bisected to 0.5 km. Marching out,
    // doubling steps from lowKm; otherwise only where the answer at highKm
    // differs.
    Flip FlipAlong(double bearing, double lowKm, double highKm, bool marchOut);
    // Between a distance with the station's answer and one (high) without.
    Flip Bisect(double bearing, double lowKm, double highKm, Answer high);

    PredictionRunOptions m_options;
    std::unique_ptr<CPredictionRun> m_probe;
    // The event in hand.
    int m_nObjectKind = 0;
    int m_nXZNumber = 0;
    std::string m_strName;
    double m_dJD = 0.0;
    Answer m_station;
    int m_nProbes = 0;
};

// The verdict on one event's text against the nearest limit.
struct GrazeLineVerdict {
    bool m_bDistanceRight = false;   // within max(5 km, 15 %)
    bool m_bDirectionRight = false;  // beyond 10 km: within one point
    bool m_bFarLimitNear = false;    // the limit lies beyond the graze distance, the text says near
    bool m_bJudged = false;          // a line text, and a limit not hidden by the horizon
    double m_dTextKm = 0.0;
    double m_dTextBearing = 0.0;
};

// Distance right within max(5 km, 15 % of the limit's distance); beyond
// 10 km the text's direction right within one point of the 32-point compass
// beyond its own sector (33.75 degrees of the limit's bearing).
GrazeLineVerdict JudgeGrazeLineText(const char* text, const NearestLimit& limit, double grazeKm);
