#pragma once

#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CAccessory;
class CEyepiece;
class CFilter;
class CMounting;
class CObserver;
class CStation;
class CTelescope;
class CTimingMethod;

// One recorded event: for now only what the registry editors read and
// re-point (the registry references and the part texts); the timing,
// object and circumstance fields and the stored form come with the
// observation recording. Until then the class cannot be created by name,
// so a file that holds observations is refused as a whole.
class CObservation : public CObject {
    DECLARE_DYNAMIC(CObservation)
public:
    CObservation();

    CString m_strDate;
    CString m_strGrazeEvent;
    CObserver* m_pObserver;
    CTelescope* m_pTelescope;
    CStation* m_pStation;
    CTimingMethod* m_pTimingMethod;
    CEyepiece* m_pEyepiece;
    int m_nFilters;     // 0..5 slots in use
    int m_nAccessories; // 0..10 slots in use
    CString m_strEyepiece;
    CString m_strFilters[5];
    CFilter* m_pFilters[5];
    CString m_strAccessories[10];
    CAccessory* m_pAccessories[10];
    CString m_strMounting;
    CMounting* m_pMounting;

    // The counts clamped to the slots, so a bad count never walks past them.
    int FiltersInUse() const;
    int AccessoriesInUse() const;
};
