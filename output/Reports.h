#pragma once

#include "output/Fields.h"
#include "platform/core/CObject.h"

class CArchive;

// The document's report settings: which sections the print holds and the
// column switches of the prediction line. (The print groups of observations
// are built on demand by the print engine and are not stored.)
class CReports : public CObject {
    DECLARE_SERIAL(CReports)
public:
    CReports();
    CReports(const CReports& other) : CObject() { *this = other; }
    CReports& operator=(const CReports& other);

    // The three switches as 4-byte ints, then the fields.
    void Serialize(CArchive& ar) override;

    BOOL m_bPredictions;
    BOOL m_bGrazes;
    BOOL m_bForms;
    CFields m_fields;
};
