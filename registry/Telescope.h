#pragma once

#include "platform/core/CObList.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "registry/Accessory.h"
#include "registry/Eyepiece.h"
#include "registry/Filter.h"
#include "registry/Mounting.h"

class CArchive;
class CObserver;

// One telescope of one observer with its four part lists. The telescope owns
// its parts and deletes them with itself (also when a failed read discards
// a half-read telescope); DeleteParts empties the lists beforehand.
class CTelescope : public CObject {
    DECLARE_SERIAL(CTelescope)
public:
    CTelescope();
    ~CTelescope() override;

    // Deep copy: appends copies of the source's parts to this telescope's
    // lists (meant for freshly built telescopes).
    CTelescope& operator=(const CTelescope& other);

    void Serialize(CArchive& ar) override;

    // Deletes every eyepiece, filter, accessory and mounting and empties the lists.
    void DeleteParts();

    CString m_strObserver;
    CString m_strType;
    float m_fAperture;    // cm
    float m_fFocalLength; // cm
    CString m_strFocalRatio;
    float m_fSecondary;  // cm
    float m_fEfficiency; // percent
    CString m_strBarrel;
    int m_nRole; // 0 main telescope, 1 guidescope, -1 none
    CString m_strLine;
    CString m_strDescription;
    CObserver* m_pObserver; // owner, not owned
    CTypedObList<CEyepiece> m_eyepieces;
    CTypedObList<CFilter> m_filters;
    CTypedObList<CAccessory> m_accessories;
    CTypedObList<CMounting> m_mountings;

private:
    CTelescope(const CTelescope&) = delete;
};
