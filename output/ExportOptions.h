#pragma once

#include "platform/core/CObject.h"

// The two export choices: the predictions table file and the ILOC report
// files. Kept while a document is open; not stored.
class CExportOptions : public CObject {
public:
    CExportOptions() : m_bPredictions(1), m_bIloc(1) {}
    BOOL m_bPredictions;
    BOOL m_bIloc;
};
