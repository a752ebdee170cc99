#pragma once

#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CArchive;

// One accessory of a telescope (Barlow lens, adapter, ...). Observations name
// it by its list line.
class CAccessory : public CObject {
    DECLARE_SERIAL(CAccessory)
public:
    CAccessory();
    CAccessory(const CAccessory& other);
    CAccessory& operator=(const CAccessory& other);

    void Serialize(CArchive& ar) override;

    CString m_strType;
    double m_dMagnification;
    double m_dFieldOfView; // degrees
    CString m_strBarrel;
    CString m_strLine;
};
