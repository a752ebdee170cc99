// Candidate objects of a step: the ephemeris block, the right-ascension
// window, the walks over catalogue stars, the user's star list and the
// planets, and the two quick tests before a candidate's apparent place.

#include <algorithm>
#include <cmath>

#include "catalogue/Astrolex.h"
#include "common/Common.h"
#include "ephemeris/Ephemeris.h"
#include "predictions/MonthlyEphemeris.h"
#include "predictions/PredictionHost.h"
#include "predictions/Predictions.h"
#include "predictions/SearchTerms.h"

namespace {

// The catalogue slot after (before) a slot, circularly: after the last
// comes 1, and slot 0 (none) is followed by 1 and preceded by the last.
int NextSlot(int slot) { return slot % g_nXZStarCount + 1; }
int PreviousSlot(int slot) { return slot <= 1 ? g_nXZStarCount : slot - 1; }

constexpr double kLunarInclination = 0.0897972;  // radians

}  // namespace

void CPredictions::ComputeSearchMargins(int nYear, int nEra)
{
    const double y = nEra == 0 ? nYear : -nYear;
    m_dSearchMargin = kLunarPathMargin * std::max(1.2, std::fabs((y - 2000.0) / 100.0 + 1.0)) +
                      std::fabs(y - 2000.0) * 0.000096963;
}

void CPredictions::LoadEphemerisRow(int nMonth)
{
    int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double seconds = 0.0;
    ConvertJulianDateToDate(m_dWindowStartJD, &era, &year, &month, &day, &hour, &minute, &seconds);
    m_nEphemerisRow = hour / 3 - 5;
    if (month == nMonth)
        m_nEphemerisRow += 8 * day;
}

BOOL CPredictions::LoadEphemerisBlock()
{
    ++m_nEphemerisRow;
    const CMonthlyEphemeris& table = m_pHost->MonthTable();
    if (m_nEphemerisRow < 0 || m_nEphemerisRow + 9 >= table.m_nCount)
        return FALSE;
    for (int position = 0; position < 10; ++position) {
        const double* values = table.m_records[m_nEphemerisRow + position].m_dValues;
        for (int quantity = 0; quantity < kBlockQuantities; ++quantity)
            m_adBlock[quantity][position] = values[quantity + 1];
    }
    m_dWindowEndRA = m_adBlock[kMoonRA][5];
    m_dWindowStartRA = m_adBlock[kMoonRA][4];
    for (int quantity : {kMoonRA, kMoonLongitude, kSunTheta, kSunRA, kSunLongitude, kSiderealTime})
        LineariseArrayInRadians(m_adBlock[quantity], 10);
    ComputeSlotTerms();
    return TRUE;
}

void CPredictions::FirstObjectKind()
{
    if (m_stars.m_bPredictStars)
        m_nFirstKind = 0;
    else if (m_planets.m_bAnySelected)
        m_nFirstKind = 1;
    else
        m_nFirstKind = 2;
}

BOOL CPredictions::NextObjectKind()
{
    int next = 3;
    if (m_object.m_nKind == 0 && m_planets.m_bAnySelected)
        next = 1;
    else if ((m_object.m_nKind == 0 || m_object.m_nKind == 1) && m_satellites.m_bAnySelected)
        next = 2;
    if (next == 3)
        return FALSE;
    m_object.m_nKind = next;
    m_object.m_nIndex = 0;
    return TRUE;
}

void CPredictions::ComputePlanetPositions()
{
    if (!m_planets.m_bAnySelected)
        return;
    const int firstStepRecord = m_nEphemerisRow + 5;
    if (firstStepRecord < 0 || firstStepRecord >= m_pHost->MonthTable().m_nCount)
        return;
    GetPositionAllPlanets(m_dJD);
    for (int planet = 0; planet < CPlanets::nPlanets; ++planet)
        if (m_planets.m_objects[planet].m_bSelected)
            m_adConjunctionJD[planet] = EarliestWindowStep(planet, GetPlanetRightAscension(planet), firstStepRecord);
}

double CPredictions::EarliestWindowStep(int nPlanet, double dPlanetRA, int nRecord) const
{
    // A planet lies in the window of the step at record k when the Moon
    // reaches it between k and k + 1. Walking the Moon's own right ascension
    // through the month table, with the most the planet can move meanwhile,
    // gives the first step at which that can happen; a mean lunar motion
    // would be late by a day or more when the Moon moves fast or the planet
    // moves with it.
    static const double kGreatestRate[CPlanets::nPlanets] = {0.045, 0.026, 0.017, 0.006, 0.004, 0.002, 0.001, 0.001};
    const CMonthlyEphemeris& table = m_pHost->MonthTable();
    const int last = table.m_nCount - 1;
    if (nRecord < 0 || nRecord >= last)
        return m_dJD;
    auto moonRA = [&](int k) { return table.m_records[k].m_dValues[CEphemerisRecord::nMoonRightAscension]; };
    auto recordJD = [&](int k) { return table.m_records[k].m_dValues[CEphemerisRecord::nJulianDate]; };
    const double start = recordJD(nRecord);
    double ahead = dPlanetRA - moonRA(nRecord);  // how far the Moon still has to go, [0, 2 pi)
    Reduce_0_2PI(&ahead);
    double travelled = 0.0;
    for (int k = nRecord; k < last; ++k) {
        travelled += std::fabs(GetRightAscensionDistance(moonRA(k + 1), moonRA(k)));
        const double slack = 0.01 + kGreatestRate[nPlanet] * (recordJD(k + 1) - start);
        if (travelled + slack >= ahead)
            return recordJD(k);
    }
    return recordJD(last);
}

BOOL CPredictions::FirstCandidate()
{
    switch (m_object.m_nKind) {
    case 0:
        if (m_stars.m_nMode == 1)
            return FirstListStar();
        return m_bFavorCompleteness ? FirstCatalogueStarCompleteness() : FirstCatalogueStar();
    case 1:
        return NextPlanet(0, TRUE);
    default:
        return FALSE;  // satellites have no places
    }
}

BOOL CPredictions::NextCandidate()
{
    m_bGraze = 0;
    switch (m_object.m_nKind) {
    case 0:
        if (m_stars.m_nMode == 1) {
            const int count = m_stars.m_list.GetCount();
            while (m_stars.m_nPosition >= 0 && ++m_stars.m_nPosition < count) {
                const CStarList* entry = m_stars.m_list.GetAt(m_stars.m_list.FindIndex(m_stars.m_nPosition));
                if (!entry || entry->m_nIndex < 1 || entry->m_nIndex > g_nXZStarCount)
                    continue;
                SetStarCandidate(entry->m_nIndex);
                if (IsBrightEnough())
                    return TRUE;
            }
            m_stars.m_nPosition = -1;
            return FALSE;
        }
        while (m_nWalkTaken < m_nWindowSlots) {
            m_nWalkSlot = NextSlot(m_nWalkSlot);
            ++m_nWalkTaken;
            SetStarCandidate(m_nWalkSlot);
            if (IsBrightEnough())
                return TRUE;
        }
        return FALSE;
    case 1:
        return m_bPlanetFound && NextPlanet(m_object.m_nIndex + 1, FALSE);
    default:
        return FALSE;
    }
}

BOOL CPredictions::StartWindowWalk()
{
    m_nWindowSlots = (m_nLastSlot - m_nFirstSlot + g_nXZStarCount) % g_nXZStarCount + 1;
    m_nWalkSlot = m_nFirstSlot;
    m_nWalkTaken = 1;
    SetStarCandidate(m_nFirstSlot);
    return TRUE;
}

void CPredictions::SetStarCandidate(int nSlot)
{
    m_object.m_nKind = 0;
    m_object.m_nIndex = nSlot;
    m_nXZNumber = GetXZNumber(nSlot);
    m_dMagnitude = m_object.GetMagnitude();
}

BOOL CPredictions::IsInRaWindow()
{
    if (m_bFavorCompleteness) {
        ApparentPlace(5);
        m_dObjectRA = m_adObjectRA[5];
    } else {
        m_dObjectRA = m_object.GetRightAscension();
    }
    const double s = m_dWindowStartRA, e = m_dWindowEndRA, a = m_dObjectRA;
    if (e > s)
        return s <= a && a < e;
    if (e < s)
        return a >= s || a < e;
    return TRUE;
}

BOOL CPredictions::IsBrightEnough()
{
    m_dMagnitude = m_object.GetMagnitude();
    return IsWithinMagnitudeLimit(m_dMagnitude, m_dMagnitudeLimit);
}

BOOL CPredictions::QualifiesForWindowEnd(double dMagnitude) const
{
    // The walk between the ends takes the step's limit: a daytime limit above
    // the dark limb's widens the ends too.
    return IsWithinMagnitudeLimit(dMagnitude, std::max(m_dDarkLimbLimit, m_dMagnitudeLimit));
}

BOOL CPredictions::FirstCatalogueStar()
{
    // The first star of the window bright enough for the dark limb, walking
    // on from the previous step's last slot.
    int slot = m_nLastSlot;
    BOOL found = FALSE;
    for (int i = 0; i < g_nXZStarCount && !found; ++i) {
        slot = NextSlot(slot);
        m_object.m_nKind = 0;
        m_object.m_nIndex = slot;
        found = IsInRaWindow() && QualifiesForWindowEnd(GetStarMagnitude(slot));
    }
    m_nFirstSlot = found ? slot : 1;
    m_nLastSlot = FindLastCatalogueSlot(m_nFirstSlot);
    if (m_nLastSlot == m_nFirstSlot)
        m_nLastSlot = NextSlot(m_nLastSlot);
    return StartWindowWalk();
}

int CPredictions::FindLastCatalogueSlot(int nFirstSlot) const
{
    // The last slot whose place lies below the window's end, by bisection
    // from the first slot (from slot 0 when the end lies below the first
    // star: the window wraps). A range that holds no place at or past the
    // end is widened until it does or the catalogue ends: near right
    // ascension 272 degrees a 3-hour window holds over a thousand stars.
    const double end = m_dWindowEndRA;
    const int lo = end > GetStarRightAscension(nFirstSlot) ? nFirstSlot : 0;
    int width = 1000;
    int last = lo;
    for (;;) {
        const int hi = std::min(lo + width, g_nXZIndexEnd);
        last = GetArrayIndex(end, &GetStarRightAscension, lo, hi);
        if (last < hi - 1 || hi == g_nXZIndexEnd)
            break;
        width *= 2;
    }
    // Back to the nearest star bright enough for the dark limb.
    for (int i = 0; i < g_nXZStarCount; ++i, last = PreviousSlot(last))
        if (last >= 1 && QualifiesForWindowEnd(GetStarMagnitude(last)))
            return last;
    return last >= 1 ? last : g_nXZStarCount;
}

BOOL CPredictions::FirstCatalogueStarCompleteness()
{
    // Every star's apparent place: the first qualifying slot after the
    // previous last slot (less 25), then the last qualifying one met in one
    // full circle from it.
    auto qualifies = [this](int slot) {
        m_object.m_nKind = 0;
        m_object.m_nIndex = slot;
        return IsInRaWindow() && QualifiesForWindowEnd(GetStarMagnitude(slot));
    };
    int slot = std::max(1, m_nLastSlot - 25);
    BOOL found = FALSE;
    for (int i = 0; i < g_nXZStarCount && !found; ++i) {
        slot = NextSlot(slot);
        found = qualifies(slot);
    }
    m_nFirstSlot = found ? slot : 1;
    m_nLastSlot = m_nFirstSlot;
    for (int i = 1, walk = m_nFirstSlot; i < g_nXZStarCount; ++i) {
        walk = NextSlot(walk);
        if (qualifies(walk))
            m_nLastSlot = walk;
    }
    if (m_nFirstSlot == NextSlot(m_nLastSlot))
        m_nLastSlot = NextSlot(m_nLastSlot);
    return StartWindowWalk();
}

BOOL CPredictions::FirstListStar()
{
    int position = 0;
    for (POSITION pos = m_stars.m_list.GetHeadPosition(); pos; ++position) {
        const CStarList* entry = m_stars.m_list.GetNext(pos);
        if (!entry || entry->m_nIndex < 1 || entry->m_nIndex > g_nXZStarCount)
            continue;
        SetStarCandidate(entry->m_nIndex);
        if (IsInRaWindow() && QualifiesForWindowEnd(m_dMagnitude)) {
            m_stars.m_nPosition = position;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CPredictions::IsPlanetInYears(int nPlanet) const
{
    return nPlanet != 7 || (m_nEra == 0 && m_nYear >= 1885 && m_nYear <= 2099);
}

BOOL CPredictions::NextPlanet(int nFirstPlanet, BOOL bFirst)
{
    // Each selected planet that can lie in the window by now is computed for
    // the step; one in the window is the candidate, another gets the
    // earliest step at which it can.
    for (int planet = nFirstPlanet; planet < CPlanets::nPlanets; ++planet) {
        if (!m_planets.m_objects[planet].m_bSelected || !IsPlanetInYears(planet))
            continue;
        if (m_adConjunctionJD[planet] > m_dJD)
            continue;
        GetTimeFactorsAndEarth(m_dJD);
        GetPositionPlanet(planet, m_dJD);
        m_object.m_nKind = 1;
        m_object.m_nIndex = planet;
        m_nXZNumber = 0;
        const BOOL bright = bFirst ? QualifiesForWindowEnd(GetPlanetMagnitude(planet)) : IsBrightEnough();
        if (IsInRaWindow() && bright) {
            m_dMagnitude = m_object.GetMagnitude();
            m_bPlanetFound = 1;
            return TRUE;
        }
        // Not before the next step.
        m_adConjunctionJD[planet] =
            std::max(m_dJD + g_dStepDays, EarliestWindowStep(planet, GetPlanetRightAscension(planet), m_nEphemerisRow + 4));
    }
    if (bFirst)
        m_bPlanetFound = 0;
    return FALSE;
}

double CPredictions::GetDeclinationDistance() const
{
    // From the Moon's declinations over positions 3 to 6, not position 5
    // alone: a topocentric event can come two hours before the window
    // opens or after it closes, and the Moon's declination can move over a
    // degree meanwhile; a low Moon's parallax then takes the margin's rest.
    const double* moonDec = m_adBlock[kMoonDec];
    const double lowest = std::min({moonDec[3], moonDec[4], moonDec[5], moonDec[6]});
    const double highest = std::max({moonDec[3], moonDec[4], moonDec[5], moonDec[6]});
    const double declination = m_object.GetDeclination();
    if (declination < lowest)
        return lowest - declination;
    return declination > highest ? declination - highest : 0.0;
}

double CPredictions::GetLunarPathDistance() const
{
    const double alpha = m_adObjectRA[5], delta = m_adObjectDec[5];
    const double sinEps = m_dSinPathObliquity, cosEps = m_dCosPathObliquity;
    const double sinAlpha = std::sin(alpha);
    double lambda = std::atan2(sinAlpha * cosEps + std::tan(delta) * sinEps, std::cos(alpha));
    Reduce_0_2PI(&lambda);
    const double beta = std::asin(Clamp1(std::sin(delta) * cosEps - std::cos(delta) * sinEps * sinAlpha));
    return std::fabs(kLunarInclination * std::sin(lambda - m_dMoonNode) - beta);
}

void CPredictions::FillObjectSlots()
{
    for (int slot = 0; slot < 10; ++slot) {
        m_adObjectRA[slot] = m_adObjectRA[5];
        m_adObjectDec[slot] = m_adObjectDec[5];
    }
}
