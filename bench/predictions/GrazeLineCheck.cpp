/*
 * Finds the nearest limit of an object's occultation zone by running a second prediction engine at
 * stations moved away from the real one and noting where its answer changes. The result is then
 * used to judge a graze line text. Find records the event, narrows the probe run to the one object
 * and a window of three hours either side, makes month files and probes the station itself. For
 * each of 32 bearings it calls FlipAlong, which probes outward and hands any change to Bisect to
 * narrow down to 0.5 km. Every Probe reuses the single m_probe run, overwriting its station each
 * time.
 */
#include "bench/predictions/GrazeLineCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "catalogue/Astrolex.h"
#include "common/Common.h"
#include "shared/SharedConstants.h"

namespace {

// The Earth's radius in km: an arc of km / kKmPerRadian radians is used by MoveAlongBearing.
constexpr double kKmPerRadian = g_dEarthCircumference / g_dTwoPi;
constexpr double kKmPerMile = 1.609;
constexpr double kBisectedKm = 0.5;
// 32 bearings, 11.25 degrees apart.
constexpr int kBearings = 32;
// Two hours in days: only events of the object this close to the event's time count in Probe.
constexpr double kMatchDays = 2.0 / 24.0;
constexpr double kWindowHours = 3.0;

double BearingDifference(double a, double b)
{
    // Folds the gap into 0..180: bearings 350 and 10 give 340, which becomes 20.
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

// Seconds are dropped; date gets era, year, month, day, hour and minute.
void SplitJulianDate(double jd, int date[6])
{
    int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double seconds = 0.0;
    ConvertJulianDateToDate(jd, &era, &year, &month, &day, &hour, &minute, &seconds);
    date[0] = era;
    date[1] = year;
    date[2] = month;
    date[3] = day;
    date[4] = hour;
    date[5] = minute;
}

}  // namespace

bool ParseGrazeLineText(const char* text, double* km, double* bearing)
{
    static const char* const words[8] = {"North", "North-East", "East", "South-East",
                                         "South", "South-West", "West", "North-West"};
    int distance = 0;
    char unit[16] = {0}, direction[16] = {0};
    // All three fields are required; %15s keeps each word inside its 16-byte buffer, and null text
    // returns false.
    if (!text || std::sscanf(text, "%d %15s %15s", &distance, unit, direction) != 3)
        return false;
    // The unit must be exactly "km" or "miles"; any other word fails.
    const bool miles = std::strcmp(unit, "miles") == 0;
    if (!miles && std::strcmp(unit, "km") != 0)
        return false;
    // Index i gives bearing 45·i: "31 miles South-West" matches index 5, so bearing 225 and 31 ×
    // 1.609 = 49.879 km.
    for (int i = 0; i < 8; ++i) {
        if (std::strcmp(direction, words[i]) == 0) {
            *km = miles ? distance * kKmPerMile : distance;
            *bearing = 45.0 * i;
            return true;
        }
    }
    return false;
}

void MoveAlongBearing(double latitude, double longitude, double bearing, double km, double* toLatitude,
                      double* toLongitude)
{
    // Great-circle destination from a start point, a bearing and an angular distance, all in
    // radians.
    const double phi = latitude * g_dDegToRad, lambda = longitude * g_dDegToRad;
    const double theta = bearing * g_dDegToRad, delta = km / kKmPerRadian;
    const double sinPhi2 = std::sin(phi) * std::cos(delta) + std::cos(phi) * std::sin(delta) * std::cos(theta);
    // The clamp keeps asin inside its domain when rounding pushes the sine just past ±1.
    const double phi2 = std::asin(std::clamp(sinPhi2, -1.0, 1.0));
    const double lambda2 = lambda + std::atan2(std::sin(theta) * std::sin(delta) * std::cos(phi),
                                               std::cos(delta) - std::sin(phi) * sinPhi2);
    *toLatitude = phi2 / g_dDegToRad;
    double east = lambda2 / g_dDegToRad;
    // Wraps into [-180, 180): 190 becomes (730 mod 360) − 180 = −170.
    east = std::fmod(east + 540.0, 360.0) - 180.0;
    *toLongitude = east;
}

CGrazeLimitFinder::CGrazeLimitFinder(const PredictionRunOptions& options, const std::vector<CDeltaTEntry>& deltaT)
    : m_options(options)
{
    // The probe's own copy of the options drops the Sun and elongation limits, graze runs and all
    // output files, so each probe only predicts events.
    m_options.m_nFilter = 3;
    m_options.m_dSunMax = 90.0;
    m_options.m_dElongationMin = 0.0;
    m_options.m_nGrazes = 0;
    m_options.m_bGrazesOnly = false;
    m_options.m_bEclipsesOnly = false;
    m_options.m_strCsvFile.clear();
    m_options.m_strGrazeCsvFile.clear();
    m_options.m_strSaveFile.clear();
    // One run is built here and reused for every probe; Find changes its dates and objects, and
    // Probe changes its station.
    m_probe = std::make_unique<CPredictionRun>(m_options);
    m_probe->m_deltaT = deltaT;
}

CGrazeLimitFinder::~CGrazeLimitFinder() = default;

CGrazeLimitFinder::Answer CGrazeLimitFinder::Probe(double latitude, double longitude)
{
    ++m_nProbes;
    CPredictionRun& probe = *m_probe;
    probe.m_options.m_dLatitude = latitude;
    probe.m_options.m_dLongitude = longitude;
    // Configure runs again on every probe because the station has just changed.
    probe.Configure();
    probe.Run();
    bool disappearance = false, reappearance = false;
    for (POSITION pos = probe.m_set.m_list.GetHeadPosition(); pos;) {
        const CPrediction* p = probe.m_set.m_list.GetNext(pos);
        // Stars (kind 0) are matched by XZ number, other objects by name.
        const bool same = p->m_nObjectKind == m_nObjectKind &&
                          (m_nObjectKind == 0 ? p->m_nXZNumber == m_nXZNumber
                                              : std::string(static_cast<const char*>(p->m_strName)) == m_strName);
        if (!same || std::fabs(p->m_dJD - m_dJD) > kMatchDays)
            continue;
        disappearance = disappearance || p->m_strPhenomenon == g_strDisappearence;
        reappearance = reappearance || p->m_strPhenomenon == g_strReappearence;
    }
    // Occulted if either event was seen; both events only if a disappearance and a reappearance
    // were both seen.
    return {disappearance || reappearance, disappearance && reappearance};
}

CGrazeLimitFinder::Flip CGrazeLimitFinder::Bisect(double bearing, double lowKm, double highKm, Answer high)
{
    // At lowKm the answer is assumed to be the station's; FlipAlong only passes a distance whose
    // probe matched it, or the station itself.
    Answer low = m_station;
    // Each halving costs one probe: 0..100 km takes 8 probes to get below 0.5 km.
    while (highKm - lowKm > kBisectedKm) {
        const double middle = (lowKm + highKm) / 2.0;
        double latitude = 0.0, longitude = 0.0;
        MoveAlongBearing(m_options.m_dLatitude, m_options.m_dLongitude, bearing, middle, &latitude, &longitude);
        const Answer answer = Probe(latitude, longitude);
        // Keeps the rule that the answer at highKm differs from the station's and the answer at
        // lowKm matches it.
        if (answer.m_bOcculted != m_station.m_bOcculted) {
            highKm = middle;
            high = answer;
        } else {
            lowKm = middle;
            low = answer;
        }
    }
    // At the limit the object is seen to go and come back on the occulted
    // side, if not at the flip itself (there one of two slow events may
    // not be solved) then a little deeper into the zone; where only one of
    // the two is seen the other is below the horizon, which cuts the zone.
    const Answer& occulted = m_station.m_bOcculted ? low : high;
    const double flip = (lowKm + highKm) / 2.0;
    bool limit = occulted.m_bBothEvents;
    const double inward = m_station.m_bOcculted ? -1.0 : 1.0;
    // Up to three more probes at 1, 2 and 4 km from the flip towards the occulted side; stops at
    // the first one with both events, or when the distance would be negative.
    for (double deeper = 1.0; !limit && deeper <= 4.0; deeper *= 2.0) {
        const double km = flip + inward * deeper;
        if (km < 0.0)
            break;
        double latitude = 0.0, longitude = 0.0;
        MoveAlongBearing(m_options.m_dLatitude, m_options.m_dLongitude, bearing, km, &latitude, &longitude);
        const Answer answer = Probe(latitude, longitude);
        limit = answer.m_bOcculted && answer.m_bBothEvents;
    }
    // m_bLimit false means the change was put down to the horizon.
    return {flip, limit};
}

CGrazeLimitFinder::Flip CGrazeLimitFinder::FlipAlong(double bearing, double lowKm, double highKm, bool marchOut)
{
    auto probeAt = [&](double km) {
        double latitude = 0.0, longitude = 0.0;
        MoveAlongBearing(m_options.m_dLatitude, m_options.m_dLongitude, bearing, km, &latitude, &longitude);
        return Probe(latitude, longitude);
    };
    if (!marchOut) {
        const Answer answer = probeAt(highKm);
        // A single probe at highKm; bisecting only happens when that answer differs, and otherwise
        // Flip{} (-1 km) means no flip.
        return answer.m_bOcculted != m_station.m_bOcculted ? Bisect(bearing, lowKm, highKm, answer) : Flip{};
    }
    // Outward in doubling steps from lowKm (at least half a km).
    double from = lowKm;
    // For 0..100 km the probes are at 0.5, 1, 2, 4, 8, 16, 32, 64 and then 100 (clamped), and the
    // loop ends once from reaches highKm.
    for (double km = std::max(lowKm * 2.0, kBisectedKm); from < highKm; km *= 2.0) {
        km = std::min(km, highKm);
        const Answer answer = probeAt(km);
        if (answer.m_bOcculted != m_station.m_bOcculted)
            return Bisect(bearing, from, km, answer);
        from = km;
    }
    return {};
}

NearestLimit CGrazeLimitFinder::Find(const CPrediction& event, double reachKm)
{
    // The event's identity, which Probe uses to pick out the object's events.
    m_nObjectKind = event.m_nObjectKind;
    m_nXZNumber = event.m_nXZNumber;
    m_strName = static_cast<const char*>(event.m_strName);
    m_dJD = event.m_dJD;
    m_nProbes = 0;

    // One object, over the hours around the event.
    CPredictionRun& probe = *m_probe;
    SplitJulianDate(m_dJD - kWindowHours / 24.0, probe.m_options.m_anFrom);
    SplitJulianDate(m_dJD + kWindowHours / 24.0, probe.m_options.m_anTo);
    // Configure only ever turns stars and planets off: set both here.
    probe.m_options.m_bNoStars = probe.m_options.m_bNoPlanets = false;
    // A star event predicts stars only; any other kind predicts planets only.
    probe.m_set.m_stars.m_bPredictStars = m_nObjectKind == 0;
    probe.m_set.m_planets.m_bAnySelected = m_nObjectKind != 0;
    CStars& stars = probe.m_set.m_stars;
    // The star list is replaced by a single entry for the event's XZ number.
    stars.DeleteContents();
    if (m_nObjectKind == 0) {
        stars.m_nMode = 1;
        stars.m_list.AddTail(new CStarList(GetXZIndex(m_nXZNumber)));
        stars.m_nCount = 1;
    }
    std::string error;
    NearestLimit result;
    // If the month files cannot be made, the default result is returned with nothing found.
    if (!probe.MakeMonthFiles(&error))
        return result;

    // Every flip is a change from this answer at the station itself.
    m_station = Probe(m_options.m_dLatitude, m_options.m_dLongitude);
    result.m_bOcculted = m_station.m_bOcculted;
    // The nearest flip along each bearing; once one is known a bearing
    // matters only where it flips nearer.
    Flip flips[kBearings];
    int best = -1;
    for (int i = 0; i < kBearings; ++i) {
        const double bearing = 360.0 * i / kBearings;
        // Until a first flip is found, each bearing marches out to reachKm; after that, a bearing
        // is only checked at the best distance so far and bisected within it. Only a strictly
        // nearer flip replaces the best.
        flips[i] = best < 0 ? FlipAlong(bearing, 0.0, reachKm, true) : FlipAlong(bearing, 0.0, flips[best].m_dKm, false);
        if (flips[i].m_dKm >= 0.0 && (best < 0 || flips[i].m_dKm < flips[best].m_dKm))
            best = i;
    }
    // No flip within reach: m_bFound and m_bHorizon both stay false.
    if (best < 0) {
        result.m_nProbes = m_nProbes;
        return result;
    }
    result.m_dKm = flips[best].m_dKm;
    result.m_dBearing = 360.0 * best / kBearings;
    result.m_bFound = flips[best].m_bLimit;
    result.m_bHorizon = !flips[best].m_bLimit;
    if (result.m_bFound) {
        // The neighbours' limit points, then the line through the best and
        // the nearer of them: the bearing square to it meets the limit
        // nearest.
        const int left = (best + kBearings - 1) % kBearings, right = (best + 1) % kBearings;
        for (int side : {left, right}) {
            // A neighbour with no nearer flip is marched out again, starting from the best
            // distance.
            if (flips[side].m_dKm < 0.0)
                flips[side] = FlipAlong(360.0 * side / kBearings, flips[best].m_dKm, reachKm, true);
        }
        int other = -1;
        for (int side : {left, right}) {
            if (flips[side].m_dKm >= 0.0 && flips[side].m_bLimit &&
                (other < 0 || flips[side].m_dKm < flips[other].m_dKm))
                other = side;
        }
        if (other >= 0) {
            // Flat coordinates in km, x east and y north, with the station at the origin.
            const double a = result.m_dBearing * g_dDegToRad, b = 360.0 * other / kBearings * g_dDegToRad;
            const double ax = flips[best].m_dKm * std::sin(a), ay = flips[best].m_dKm * std::cos(a);
            const double bx = flips[other].m_dKm * std::sin(b), by = flips[other].m_dKm * std::cos(b);
            const double dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
            // t is the position of the foot of the perpendicular from the station to the line A→B.
            // For A = (2, 10) and B = (−8, 10), t = 0.2 and the foot is (0, 10), at bearing 0. The
            // foot is only used when it lies strictly between A and B.
            const double t = length2 > 0.0 ? -(ax * dx + ay * dy) / length2 : 0.0;
            if (t > 0.0 && t < 1.0) {
                const double footBearing = std::atan2(ax + t * dx, ay + t * dy) / g_dDegToRad;
                // A single check along the foot's bearing, within the best distance.
                const Flip flip = FlipAlong(footBearing, 0.0, flips[best].m_dKm, false);
                if (flip.m_dKm >= 0.0 && flip.m_bLimit && flip.m_dKm < result.m_dKm) {
                    result.m_dKm = flip.m_dKm;
                    // Negative results of atan2 are moved into 0..360.
                    result.m_dBearing = std::fmod(footBearing + 360.0, 360.0);
                }
            }
        }
    }
    result.m_nProbes = m_nProbes;
    return result;
}

GrazeLineVerdict JudgeGrazeLineText(const char* text, const NearestLimit& limit, double grazeKm)
{
    GrazeLineVerdict verdict;
    if (!ParseGrazeLineText(text, &verdict.m_dTextKm, &verdict.m_dTextBearing))
        return verdict;
    // A text that fails to parse, or a limit hidden by the horizon, is left unjudged.
    if (limit.m_bHorizon)
        return verdict;
    verdict.m_bJudged = true;
    // Judged, but with the limit missing or beyond the graze distance the text is flagged instead
    // of checked.
    if (!limit.m_bFound || limit.m_dKm > grazeKm) {
        verdict.m_bFarLimitNear = true;
        return verdict;
    }
    // The tolerance is max(5 km, 15 %): 5 km for a 20 km limit, 9 km for a 60 km limit.
    verdict.m_bDistanceRight = std::fabs(verdict.m_dTextKm - limit.m_dKm) <= std::max(5.0, 0.15 * limit.m_dKm);
    // The text's sector is 45 degrees wide; one point of 11.25 beyond it.
    verdict.m_bDirectionRight =
        limit.m_dKm <= 10.0 || BearingDifference(verdict.m_dTextBearing, limit.m_dBearing) <= 22.5 + 11.25;
    return verdict;
}
