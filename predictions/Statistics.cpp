/*
 * Counts occultations in 95 bins. The static class functions turn a prediction's magnitude,
 * altitude, aperture and phase into group indices. These go into the class fields before
 * CountPrediction adds one to each group and to the phenomenon bins. Observations are counted and
 * removed through the classes they store. The hour bins can be moved one prediction at a time or
 * rebuilt from a list. Serialize writes the total and then the bins in kStoredOrder, and reading
 * uses the same order.
 */
#include "predictions/Statistics.h"

#include <algorithm>

#include "observations/Observation.h"
#include "platform/core/CArchive.h"
#include "predictions/Prediction.h"

IMPLEMENT_SERIAL(CStatistics, CObject, VERSIONABLE_SCHEMA | 12)

namespace {

// The stored order of the bins after the total.
constexpr int kStoredOrder[] = {
    71, 72, 85, 73, 74, 86, 75, 76, 77, 78, 83, 79, 80, 81, 82, 84, 87, 88, 89, 90, 91, 92, 93, 94,
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
    20, 21, 22, 23, 24, 25, 26, 27, 28,
    29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52,
    53, 54, 55, 56, 57, 58, 59, 60,
    61, 62, 63, 64, 65, 66, 67, 68, 69, 70,
};
// The assert checks only the count. A repeated index in the table would store one bin twice and
// another bin never.
static_assert(sizeof(kStoredOrder) / sizeof(kStoredOrder[0]) == CStatistics::nBins);

// First bins of the groups.
constexpr int kMagnitude = 0;
// Each group starts where the previous one ends: 0 + 20 = 20, 20 + 9 = 29, 29 + 24 = 53, 53 + 8 =
// 61, and 61 + 10 = 71.
constexpr int kAltitude = 20;
constexpr int kHour = 29;
constexpr int kAperture = 53;
constexpr int kPhase = 61;

// Group sizes.
constexpr int kMagnitudeClasses = 20;
constexpr int kAltitudeClasses = 9;
constexpr int kHours = 24;
constexpr int kApertureClasses = 8;
constexpr int kPhaseClasses = 10;

// Clamps value into lowest..highest; Within(12, 0, 10) gives 10 and Within(-3, 0, 10) gives 0.
int Within(int value, int lowest, int highest) { return std::min(std::max(value, lowest), highest); }

// Phenomenon, limb and observability bins.
constexpr int kGrazeDarkObservable = 71, kGrazeBrightObservable = 72;
constexpr int kGrazeDarkHidden = 73, kGrazeBrightHidden = 74;
constexpr int kDisappearDarkObservable = 75, kReappearDarkObservable = 76;
constexpr int kDisappearBrightObservable = 77, kReappearBrightObservable = 78;
constexpr int kDisappearDarkHidden = 79, kReappearDarkHidden = 80;
constexpr int kDisappearBrightHidden = 81, kReappearBrightHidden = 82;
constexpr int kEventsObservable = 83, kEventsHidden = 84;
constexpr int kGrazesObservable = 85, kGrazesHidden = 86;
constexpr int kAllObservable = 87, kAllHidden = 88;

}  // namespace

CStatistics::CStatistics()
    : m_nTotal(0), m_nMagnitudeBin(0), m_nAltitudeBin(0), m_nHourBin(0), m_nApertureBin(0), m_nPhaseBin(0)
{
    // Reset zeroes the total and the bins, while the initializer list zeroes the class fields,
    // which Reset leaves alone.
    Reset();
}

void CStatistics::Reset()
{
    m_nTotal = 0;
    for (int& bin : m_bins)
        bin = 0;
}

void CStatistics::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nTotal;
        for (int index : kStoredOrder)
            ar << m_bins[index];
    } else {
        ar >> m_nTotal;
        for (int index : kStoredOrder)
            ar >> m_bins[index];
    }
}

int CStatistics::PredictionMagnitudeClass(double dMagnitude)
{
    // The negated test also sends NaN to class 0, because every comparison with NaN is false.
    if (!(dMagnitude >= 0.0))
        return 0;
    // Truncates toward zero, so 3.7 gives 3, and 10.0 and above all share class 10.
    return dMagnitude >= 10.0 ? 10 : static_cast<int>(dMagnitude);
}

int CStatistics::AltitudeClass(double dAltitudeDegrees)
{
    if (!(dAltitudeDegrees >= 0.0))
        return 0;
    // 47 degrees gives 4, and 80 degrees and above give 8.
    return dAltitudeDegrees >= 80.0 ? 8 : static_cast<int>(dAltitudeDegrees / 10.0);
}

int CStatistics::ApertureClass(int nMinAperture)
{
    if (nMinAperture <= 0)
        return 7;  // beyond 100 cm (-1) or unknown (-2)
    // Five-cm steps: 1-5 cm gives 0 and 26-30 gives 5. For 12 cm, (12 - 1) / 5 = 2. Then 31-40
    // gives 6 and anything above gives 7.
    if (nMinAperture <= 30)
        return (nMinAperture - 1) / 5;
    return nMinAperture <= 40 ? 6 : 7;
}

int CStatistics::PhaseClass(double dIlluminationPercent)
{
    if (!(dIlluminationPercent >= 0.0))
        return 0;
    // Rounds to the nearest per cent first. 44.6 gives 45.1 / 10, class 4. 94.5 gives 9.5, capped
    // at 9.
    const double phase = (dIlluminationPercent + 0.5) / 10.0;
    return phase >= 9.0 ? 9 : static_cast<int>(phase);
}

void CStatistics::CountPrediction(const CPrediction& prediction, int nCount)
{
    // The texts are compared exactly. Any other accuracy, limb or phenomenon text counts as not a
    // graze, as the bright limb, or as a reappearance.
    const bool graze = prediction.m_strAccuracy == "   ";
    const bool dark = prediction.m_strLimb == "Dark limb";
    const bool disappearance = prediction.m_strPhenomenon == "Disappearence";
    // Only -1 counts as hidden; -2 and every other aperture value land in the observable bins.
    if (prediction.m_nMinAperture == -1) {
        if (graze) {
            ++m_bins[dark ? kGrazeDarkHidden : kGrazeBrightHidden];
            ++m_bins[kGrazesHidden];
        } else {
            ++m_bins[dark ? (disappearance ? kDisappearDarkHidden : kReappearDarkHidden)
                          : (disappearance ? kDisappearBrightHidden : kReappearBrightHidden)];
            ++m_bins[kEventsHidden];
        }
        ++m_bins[kAllHidden];
    } else {
        if (graze) {
            ++m_bins[dark ? kGrazeDarkObservable : kGrazeBrightObservable];
            ++m_bins[kGrazesObservable];
        } else {
            ++m_bins[dark ? (disappearance ? kDisappearDarkObservable : kReappearDarkObservable)
                          : (disappearance ? kDisappearBrightObservable : kReappearBrightObservable)];
            ++m_bins[kEventsObservable];
        }
        ++m_bins[kAllObservable];
    }
    // The total takes the caller's count instead of adding one.
    m_nTotal = nCount;
    // The magnitude class is kept within 0..10, so of the 20 magnitude bins only the first 11
    // receive predictions.
    ++m_bins[kMagnitude + Within(m_nMagnitudeBin, 0, 10)];
    ++m_bins[kAltitude + Within(m_nAltitudeBin, 0, kAltitudeClasses - 1)];
    ++m_bins[kHour + Within(m_nHourBin, 0, kHours - 1)];
    ++m_bins[kPhase + Within(m_nPhaseBin, 0, kPhaseClasses - 1)];
    // Cumulative: class 2 adds one to bins 55 through 60. Bin 53 + k therefore counts every
    // prediction whose aperture class is k or less.
    for (int i = Within(m_nApertureBin, 0, kApertureClasses - 1); i < kApertureClasses; ++i)
        ++m_bins[kAperture + i];
}

namespace {

// The four bins of an observation; -1 for a stored class outside its group.
struct ObservationBins {
    int bins[4];
};

ObservationBins BinsOf(const CObservation& o)
{
    // A value outside 0..size - 1 becomes -1, which both callers skip.
    auto bin = [](int first, int value, int size) { return value >= 0 && value < size ? first + value : -1; };
    return {{bin(kHour, o.m_nHour, kHours), bin(kMagnitude, o.m_nMagnitudeBin, kMagnitudeClasses),
             bin(kAltitude, o.m_nAltitudeBin, kAltitudeClasses), bin(kPhase, o.m_nPhaseBin, kPhaseClasses)}};
}

}  // namespace

void CStatistics::CountObservation(const CObservation& observation)
{
    // Unlike prediction classes, observation classes are not clamped, so an out-of-range hour or
    // class counts nowhere.
    for (int bin : BinsOf(observation).bins)
        if (bin >= 0)
            ++m_bins[bin];
}

void CStatistics::RemoveObservation(const CObservation& observation)
{
    for (int bin : BinsOf(observation).bins)
        if (bin >= 0)
            m_bins[bin] = m_bins[bin] > 0 ? m_bins[bin] - 1 : 0;
}

void CStatistics::MovePredictionHour(int nFromHour, int nToHour)
{
    // A move to the same hour, or from or to an hour outside 0..23, returns before any bin
    // changes.
    if (nFromHour == nToHour || nFromHour < 0 || nFromHour >= kHours || nToHour < 0 || nToHour >= kHours)
        return;
    if (m_bins[kHour + nFromHour] <= 0)
        return;
    --m_bins[kHour + nFromHour];
    ++m_bins[kHour + nToHour];
}

void CStatistics::CountPredictionHours(const CTypedObList<CPrediction>& predictions)
{
    // Only the 24 hour bins are zeroed and rebuilt; the total and all other bins keep their
    // values.
    for (int hour = 0; hour < kHours; ++hour)
        m_bins[kHour + hour] = 0;
    for (POSITION pos = predictions.GetHeadPosition(); pos != nullptr;) {
        const int hour = predictions.GetNext(pos)->m_nHour;
        if (hour >= 0 && hour < kHours)
            ++m_bins[kHour + hour];
    }
}
