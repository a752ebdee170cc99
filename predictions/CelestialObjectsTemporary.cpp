// TEMPORARY until the records work lands its accessors.
#include <cmath>

#include "catalogue/Astrolex.h"
#include "ephemeris/Ephemeris.h"
#include "predictions/CelestialObjects.h"

namespace {
// Each test joins the kind check with that kind's index range (1..g_nXZStarCount, 0..7, 0..10). An
// unknown kind, or an index out of range, fails all three tests, and every getter then falls
// through to its none value.
bool IsStar(const CCelestialObjects& o) { return o.m_nKind == 0 && o.m_nIndex >= 1 && o.m_nIndex <= g_nXZStarCount; }
bool IsPlanet(const CCelestialObjects& o) { return o.m_nKind == 1 && o.m_nIndex >= 0 && o.m_nIndex <= 7; }
bool IsSatellite(const CCelestialObjects& o) { return o.m_nKind == 2 && o.m_nIndex >= 0 && o.m_nIndex <= 10; }
}  // namespace

CString CCelestialObjects::GetName() const
{
    if (IsStar(*this)) return GetStarNameFromIndex(m_nIndex);
    if (IsPlanet(*this)) return GetPlanetName(m_nIndex);
    if (IsSatellite(*this)) return GetSatelliteName(m_nIndex);
    return CString();
}
double CCelestialObjects::GetMagnitude() const
{
    // A catalogue 0.0 means no magnitude and becomes 9.0.
    if (IsStar(*this)) { double m = GetStarMagnitude(m_nIndex); return m == 0.0 ? 9.0 : m; }
    // The magnitude is truncated to a tenth toward zero, then divided by 9.99. Example: 2.06 gives
    // trunc(20.6) = 20, about 2.002.
    if (IsPlanet(*this)) return std::trunc(10.0 * GetPlanetMagnitude(m_nIndex)) / 9.99;
    if (IsSatellite(*this)) return GetSatelliteMagnitude(m_nIndex);
    // Magnitude 20.0, an empty name and zero angles are what an object of no valid kind reports.
    return 20.0;
}
int CCelestialObjects::GetMagnitudeType() const { return IsStar(*this) ? GetStarMagnitudeType(m_nIndex) : 0; }
CString CCelestialObjects::GetNumberText() const
{
    CString text;
    // Stars show their XZ number and satellites their planet's name; planets get an empty text.
    if (IsStar(*this)) text.Format("%u", GetXZNumber(m_nIndex));
    else if (IsSatellite(*this)) text = GetPlanetofSatelliteName(m_nIndex);
    return text;
}
double CCelestialObjects::GetRightAscension() const
{
    if (IsStar(*this)) return GetStarRightAscension(m_nIndex);
    if (IsPlanet(*this)) return GetPlanetRightAscension(m_nIndex);
    if (IsSatellite(*this)) return GetSatelliteRightAscension(m_nIndex);
    return 0.0;
}
double CCelestialObjects::GetDeclination() const
{
    if (IsStar(*this)) return GetStarDeclination(m_nIndex);
    if (IsPlanet(*this)) return GetPlanetDeclination(m_nIndex);
    if (IsSatellite(*this)) return GetSatelliteDeclination(m_nIndex);
    return 0.0;
}
// Proper motion exists for stars only; every other object gives 0.0.
double CCelestialObjects::GetProperMotionRA() const { return IsStar(*this) ? GetStarRightAscensionProperMotion(m_nIndex) : 0.0; }
double CCelestialObjects::GetProperMotionDec() const { return IsStar(*this) ? GetStarDeclinationProperMotion(m_nIndex) : 0.0; }
double CCelestialObjects::GetEarthDistance() const { return IsPlanet(*this) ? GetPlanetToEarthDistance(m_nIndex) : 0.0; }
