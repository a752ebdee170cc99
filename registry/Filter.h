#pragma once

#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CArchive;

// One optical filter of a telescope. Observations name it by its list line.
class CFilter : public CObject {
    DECLARE_SERIAL(CFilter)
public:
    CFilter();
    CFilter(const CFilter& other);
    CFilter& operator=(const CFilter& other);

    void Serialize(CArchive& ar) override;

    CString m_strName;
    CString m_strNumber;
    CString m_strColour;
    double m_dPassbandFrom; // nm
    double m_dPassbandTo;   // nm
    double m_dFwhm;         // nm
    CString m_strBarrel;
    CString m_strLine;
};
