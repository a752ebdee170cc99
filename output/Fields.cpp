/*
 * The 44 column switches are BOOL members that are reached by index through Switch, so
 * construction, copying and archiving all loop over one table in one order. Adding a switch means
 * adding its member address to that table, its default to kDefaults at the same position, and
 * raising nFields. A new switch also changes the stored layout, because Serialize writes the
 * values in table order with no count.
 */
#include "output/Fields.h"

#include "platform/core/CArchive.h"

IMPLEMENT_SERIAL(CFields, CObject, VERSIONABLE_SCHEMA | 12)

namespace {

// Defaults in member order.
constexpr BOOL kDefaults[CFields::nFields] = {1, 1, 1, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 1, 1,
                                              1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0, 1, 0, 0, 1, 1, 0, 0, 1};

}  // namespace

BOOL* CFields::Switch(int index)
{
    // The table is built from this object's members on each call, so the pointers always belong to
    // the object that Switch is called on.
    BOOL* const switches[nFields] = {
        &m_bAccuracy,         &m_bAltitude,          &m_bAltitudeSun,   &m_bAzimuth,      &m_bContactAngle,
        &m_bCuspAngle,        &m_bDay,               &m_bDayName,       &m_bDeclination,  &m_bDistance,
        &m_bGrazeDistance,    &m_bDoubleStar,        &m_bEclipse,       &m_bElongation,   &m_bFactorA,
        &m_bFactorB,          &m_bFactorC,           &m_bHours,         &m_bLibrationLatitude,
        &m_bLibrationLongitude, &m_bMagnitude,       &m_bMinDiameter,   &m_bMinutes,      &m_bMonth,
        &m_bPhase,            &m_bName,              &m_bPhenomenon,    &m_bLimb,         &m_bPositionAngle,
        &m_bRightAscension,   &m_bSeconds,           &m_bSpectralType,  &m_bPPMNumber,    &m_bSAONumber,
        &m_bXZNumber,         &m_bZCNumber,          &m_bTerminatorDistance, &m_bMotionStar, &m_bVertexAngle,
        &m_bWattsAngle,       &m_bYear,              &m_bCassiniRegion, &m_bDeltaTime,    &m_bLimbCorrection,
    };
    // An index outside 0..nFields-1 gives null. The loops in this file stay inside that range, so
    // they never dereference null.
    return (index >= 0 && index < nFields) ? switches[index] : nullptr;
}

CFields::CFields()
{
    for (int i = 0; i < nFields; ++i)
        *Switch(i) = kDefaults[i];
}

CFields& CFields::operator=(const CFields& other)
{
    for (int i = 0; i < nFields; ++i)
        *Switch(i) = *other.Switch(i);
    return *this;
}

void CFields::Serialize(CArchive& ar)
{
    for (int i = 0; i < nFields; ++i) {
        if (ar.IsStoring())
            ar << *Switch(i);
        else
            ar >> *Switch(i);
    }
}
