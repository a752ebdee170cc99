#pragma once

#include "output/Fields.h"
#include "output/Forms.h"
#include "platform/core/CObject.h"

class CArchive;

// The document's report settings: which sections the print holds, the print
// and file groups of observations (built on demand, not stored or copied)
// and the column switches of the prediction line.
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
    CForms m_forms;
    CFields m_fields;
};
