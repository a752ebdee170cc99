#pragma once

#include "platform/core/CObject.h"

class CArchive;

// The 44 column switches of the prediction line (printed pages, graze pages
// and the predictions table file).
class CFields : public CObject {
    DECLARE_SERIAL(CFields)
public:
    CFields();
    CFields(const CFields& other) : CObject() { *this = other; }
    CFields& operator=(const CFields& other);

    // The 44 switches as 4-byte ints in member order; no count, no version.
    void Serialize(CArchive& ar) override;

    BOOL m_bAccuracy;
    BOOL m_bAltitude;
    BOOL m_bAltitudeSun;
    BOOL m_bAzimuth;
    BOOL m_bContactAngle;
    BOOL m_bCuspAngle;
    BOOL m_bDay;
    BOOL m_bDayName;
    BOOL m_bDeclination;
    BOOL m_bDistance;
    BOOL m_bGrazeDistance;
    BOOL m_bDoubleStar;
    BOOL m_bEclipse;
    BOOL m_bElongation;
    BOOL m_bFactorA;
    BOOL m_bFactorB;
    BOOL m_bFactorC;
    BOOL m_bHours;
    BOOL m_bLibrationLatitude;
    BOOL m_bLibrationLongitude;
    BOOL m_bMagnitude;
    BOOL m_bMinDiameter;
    BOOL m_bMinutes;
    BOOL m_bMonth;
    BOOL m_bPhase;
    BOOL m_bName;
    BOOL m_bPhenomenon;
    BOOL m_bLimb;
    BOOL m_bPositionAngle;
    BOOL m_bRightAscension;
    BOOL m_bSeconds;
    BOOL m_bSpectralType;
    BOOL m_bPPMNumber;
    BOOL m_bSAONumber;
    BOOL m_bXZNumber;
    BOOL m_bZCNumber;
    BOOL m_bTerminatorDistance;
    BOOL m_bMotionStar;
    BOOL m_bVertexAngle;
    BOOL m_bWattsAngle;
    BOOL m_bYear;
    BOOL m_bCassiniRegion;
    BOOL m_bDeltaTime;
    BOOL m_bLimbCorrection;

    static constexpr int nFields = 44;
    // The switches in member and storage order.
    BOOL* Switch(int index);
    const BOOL* Switch(int index) const { return const_cast<CFields*>(this)->Switch(index); }
};
