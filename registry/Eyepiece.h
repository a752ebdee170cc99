#pragma once

#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CArchive;

// One eyepiece of a telescope. Observations name it by its list line.
class CEyepiece : public CObject {
    DECLARE_SERIAL(CEyepiece)
public:
    CEyepiece();
    CEyepiece(const CEyepiece& other);
    CEyepiece& operator=(const CEyepiece& other);

    // One layout whatever schema the file gives the class.
    void Serialize(CArchive& ar) override;

    CString m_strType;
    double m_dFieldOfView; // apparent field, degrees
    double m_dFocalLength; // mm
    CString m_strBarrel;
    CString m_strLine;
};
