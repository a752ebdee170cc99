#pragma once

#include <utility>
#include <vector>

#include "platform/core/CString.h"
#include "platform/gui/GuiTypes.h"

class CWnd;

// What a dialog's fields show that the user can change: the texts of its
// edits and combo boxes and the marks of its check boxes and radio buttons
// (list boxes, whose selection only chooses, are left out). Taken when the
// program has shown an entry, it tells at OK whether the user changed any
// field since.
class CShownFields {
public:
    void Take(const CWnd& dialog);
    bool Taken() const { return m_bTaken; }
    // TRUE when a field differs from what was taken (never before a Take).
    bool ChangedIn(const CWnd& dialog) const;

private:
    static std::vector<std::pair<UINT, CString>> Read(const CWnd& dialog);

    std::vector<std::pair<UINT, CString>> m_fields;
    bool m_bTaken = false;
};
