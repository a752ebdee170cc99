#pragma once

#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CArchive;

// One mounting of a telescope. Observations name it by its list line.
class CMounting : public CObject {
    DECLARE_SERIAL(CMounting)
public:
    CMounting();
    CMounting(const CMounting& other);
    CMounting& operator=(const CMounting& other);

    void Serialize(CArchive& ar) override;

    CString m_strType;
    CString m_strGuiding;
    int m_nPortable; // 0 permanent, 1 portable, -1 not yet stored by the dialog
    CString m_strLine;
};
