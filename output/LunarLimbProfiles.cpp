#include "output/LunarLimbProfiles.h"

#include "platform/core/CArchive.h"
#include "platform/gui/DC.h"
#include "registry/FileSchema.h"

IMPLEMENT_DYNAMIC(CLunarLimbProfiles, CView)

CLunarLimbProfiles::CLunarLimbProfiles()
    : m_nSamples(50), m_bGrazeCurve(0), m_nDataType(1), m_dLimbScale(3.0), m_dLimbFactor(1900.0 / 3.0),
      m_dWattsScale(10.0), m_dWattsFactor(6900.0 / 10.0), m_dDistanceScale(10.0), m_dLibrationLongitude(0.0),
      m_dLibrationLatitude(0.0), m_dWattsAngle(0.0), m_nDataSource(0), m_bWattsData(1), m_bMoonLimbData(0),
      m_bXAxis(1), m_bYAxis(1), m_bLandscape(0), m_bObjectTrail(1), m_bWattsTicks(1), m_bWattsValues(1),
      m_bWattsGrid(1), m_fStep(0.2f), m_bLimbTicks(1), m_bLimbValues(1), m_bLimbGrid(1), m_bDistanceValues(1),
      m_bDistanceTicks(1), m_bDistanceGrid(0), m_bMinuteValues(1), m_bMinuteTicks(1), m_bMinuteGrid(0)
{
}

void CLunarLimbProfiles::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_dWattsAngle << m_dLibrationLongitude << m_dLibrationLatitude;
        ar << m_bXAxis << m_bYAxis << m_bLandscape << m_bObjectTrail << m_bGrazeCurve << m_nDataType
           << m_bWattsValues << m_bWattsTicks << m_bWattsGrid;
        ar << m_dWattsScale << m_dWattsFactor << m_dDistanceScale;
        ar << m_bLimbValues << m_bLimbTicks << m_bLimbGrid;
        ar << m_dLimbScale << m_dLimbFactor;
        ar << m_bDistanceValues << m_bDistanceTicks << m_bDistanceGrid << m_bMinuteValues << m_bMinuteTicks
           << m_bMinuteGrid;
        ar << m_bWattsData << m_bMoonLimbData << m_nDataSource;
    } else {
        ar >> m_dWattsAngle >> m_dLibrationLongitude >> m_dLibrationLatitude;
        ar >> m_bXAxis >> m_bYAxis >> m_bLandscape >> m_bObjectTrail >> m_bGrazeCurve >> m_nDataType >>
            m_bWattsValues >> m_bWattsTicks >> m_bWattsGrid;
        ar >> m_dWattsScale >> m_dWattsFactor >> m_dDistanceScale;
        ar >> m_bLimbValues >> m_bLimbTicks >> m_bLimbGrid;
        ar >> m_dLimbScale >> m_dLimbFactor;
        ar >> m_bDistanceValues >> m_bDistanceTicks >> m_bDistanceGrid >> m_bMinuteValues >> m_bMinuteTicks >>
            m_bMinuteGrid;
        if (g_nFileSchema == 14)
            ar >> m_bWattsData >> m_bMoonLimbData >> m_nDataSource;
    }
}

void CLunarLimbProfiles::OnDraw(CDC*) {}
