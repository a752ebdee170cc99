// The data accessors of CCelestialObjects: the catalogue and ephemeris
// libraries behind one object of any kind.

#include <cmath>

#include "catalogue/Astrolex.h"
#include "ephemeris/Ephemeris.h"
#include "predictions/CelestialObjects.h"

namespace {

// After range checking, an unknown m_nKind and an out-of-range index both become kNone, so each
// accessor needs only one fallback branch.
enum Kind { kNone, kStar, kPlanet, kSatellite };

// The kind, or none for an index outside the kind's range: file values
// never reach a library table unchecked.
Kind KindOf(const CCelestialObjects& object)
{
    switch (object.m_nKind) {
    case 0:
        // Star indices start at 1, so a default-constructed object (index 0) is none.
        return object.m_nIndex >= 1 && object.m_nIndex <= g_nXZStarCount ? kStar : kNone;
    case 1:
        return object.m_nIndex >= 0 && object.m_nIndex <= 7 ? kPlanet : kNone;
    case 2:
        return object.m_nIndex >= 0 && object.m_nIndex <= 10 ? kSatellite : kNone;
    default:
        return kNone;
    }
}

}  // namespace

double CCelestialObjects::StarMagnitude(double dCatalogueMagnitude)
{
    // A catalogue value of 0.0 stands for no magnitude given and becomes 9.0. Any other value
    // passes through unchanged.
    return dCatalogueMagnitude == 0.0 ? 9.0 : dCatalogueMagnitude;
}

// Example: 1.47 gives trunc(14.7) = 14 and 14 / 9.99 ≈ 1.4014; -0.26 gives trunc(-2.6) = -2, about
// -0.2002.
double CCelestialObjects::PlanetMagnitude(double dMagnitude) { return std::trunc(10.0 * dMagnitude) / 9.99; }

CString CCelestialObjects::GetName() const
{
    switch (KindOf(*this)) {
    case kStar:
        return GetStarNameFromIndex(m_nIndex);
    case kPlanet:
        return GetPlanetName(m_nIndex);
    case kSatellite:
        return GetSatelliteName(m_nIndex);
    default:
        return CString();
    }
}

double CCelestialObjects::GetMagnitude() const
{
    switch (KindOf(*this)) {
    case kStar:
        return StarMagnitude(GetStarMagnitude(m_nIndex));
    case kPlanet:
        return PlanetMagnitude(GetPlanetMagnitude(m_nIndex));
    case kSatellite:
        // Satellite magnitudes come from the ephemeris library with no rounding.
        return GetSatelliteMagnitude(m_nIndex);
    default:
        // An object of no valid kind reports 20.0, fainter than the 9.0 given to a star without a
        // magnitude.
        return 20.0;
    }
}

int CCelestialObjects::GetMagnitudeType() const
{
    return KindOf(*this) == kStar ? GetStarMagnitudeType(m_nIndex) : 0;
}

CString CCelestialObjects::GetNumberText() const
{
    CString text;
    switch (KindOf(*this)) {
    case kStar:
        // The catalogue's XZ number for this index, printed in unsigned decimal.
        text.Format("%u", static_cast<unsigned>(GetXZNumber(m_nIndex)));
        break;
    case kSatellite:
        // A satellite's number text is the name of its planet. Planets and invalid objects leave
        // the text empty.
        text = GetPlanetofSatelliteName(m_nIndex);
        break;
    default:
        break;
    }
    return text;
}

double CCelestialObjects::GetRightAscension() const
{
    switch (KindOf(*this)) {
    case kStar:
        return GetStarRightAscension(m_nIndex);
    case kPlanet:
        return GetPlanetRightAscension(m_nIndex);
    case kSatellite:
        return GetSatelliteRightAscension(m_nIndex);
    default:
        return 0.0;
    }
}

double CCelestialObjects::GetDeclination() const
{
    switch (KindOf(*this)) {
    case kStar:
        return GetStarDeclination(m_nIndex);
    case kPlanet:
        return GetPlanetDeclination(m_nIndex);
    case kSatellite:
        return GetSatelliteDeclination(m_nIndex);
    default:
        return 0.0;
    }
}

double CCelestialObjects::GetProperMotionRA() const
{
    // Only stars have proper motions; planets, satellites and invalid objects report 0.0.
    return KindOf(*this) == kStar ? GetStarRightAscensionProperMotion(m_nIndex) : 0.0;
}

double CCelestialObjects::GetProperMotionDec() const
{
    return KindOf(*this) == kStar ? GetStarDeclinationProperMotion(m_nIndex) : 0.0;
}

double CCelestialObjects::GetEarthDistance() const
{
    // Distance in AU, for planets only.
    return KindOf(*this) == kPlanet ? GetPlanetToEarthDistance(m_nIndex) : 0.0;
}
