#pragma once

// The lunar limb-profile view and, in the document, the record of its
// options: one class for both. The document keeps one instance (never shown)
// whose options every limb-profile window draws from; the drawing itself
// comes with the limb-profile view.

#include "platform/core/CObject.h"
#include "platform/gui/View.h"

class CArchive;

class CLunarLimbProfiles : public CView {
    DECLARE_DYNAMIC(CLunarLimbProfiles)
public:
    CLunarLimbProfiles();

    // Seven groups: the three angles; axis and display switches; the Watts
    // scales; limb switches; limb scales; distance and minute switches; and
    // the schema-14 group (Watts data, MoonLimb data, data source), read only
    // when g_nFileSchema is 14, always written.
    void Serialize(CArchive& ar) override;

    void OnDraw(CDC* pDC) override;

    // The persisted options.
    int m_nSamples;  // not stored
    BOOL m_bGrazeCurve;
    int m_nDataType;  // 0 raw data, 1 prediction data
    double m_dLimbScale;
    double m_dLimbFactor;
    double m_dWattsScale;
    double m_dWattsFactor;
    double m_dDistanceScale;
    double m_dLibrationLongitude;
    double m_dLibrationLatitude;
    double m_dWattsAngle;
    int m_nDataSource;  // 0 WATTS.DAT, 1 MOONLIMB.DAT
    BOOL m_bWattsData;
    BOOL m_bMoonLimbData;
    BOOL m_bXAxis;
    BOOL m_bYAxis;
    BOOL m_bLandscape;
    BOOL m_bObjectTrail;
    BOOL m_bWattsTicks, m_bWattsValues, m_bWattsGrid;
    float m_fStep;  // not stored
    BOOL m_bLimbTicks, m_bLimbValues, m_bLimbGrid;
    BOOL m_bDistanceValues, m_bDistanceTicks, m_bDistanceGrid;
    BOOL m_bMinuteValues, m_bMinuteTicks, m_bMinuteGrid;
};
