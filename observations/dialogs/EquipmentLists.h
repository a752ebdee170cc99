#pragma once

// The eyepiece, filter, accessory and mounting lists of an observation's
// telescope as the Edit Settings and Setting Details dialogs show them: one
// row per part in the telescope's order, the observation's parts selected.

#include <array>

#include "platform/core/CObList.h"
#include "platform/core/CString.h"
#include "platform/gui/Afx.h"

class CObservation;

// The texts both dialogs show above the lists: observer, recorder and
// telescope with their numbers.
struct CEquipmentTexts {
    CString m_strObserver;
    CString m_strObserverNumber;
    CString m_strRecorder;
    CString m_strRecorderNumber;
    CString m_strTelescope;
    CString m_strTelescopeNumber;

    // From the observation: its observer's name and recorder, its numbers,
    // and its telescope's description and number when it has a telescope.
    void Take(const CObservation& observation);
    // With the controls IDC_ES_OBSERVER .. IDC_ES_TELESCOPE_NUMBER.
    void Exchange(CDataExchange* pDX);

    // The three numbers in the dialog's order, each with its edit control
    // and the word the messages name it by.
    struct Number {
        const CString* text;
        UINT id;
        const char* what;
    };
    std::array<Number, 3> Numbers() const;
};

// The part at a row of its list, or none.
template <class Part>
Part* PartAtRow(const CTypedObList<Part>& parts, int nRow)
{
    if (nRow < 0)
        return nullptr;
    const POSITION pos = parts.FindIndex(nRow);
    return pos != nullptr ? parts.GetAt(pos) : nullptr;
}

// The controls both dialogs share: the observer, recorder and telescope
// with their numbers (edits when bEditNumbers, else read-only texts), the
// four lists and the magnification. The dialog adds its buttons at the right.
void AddEquipmentControls(CDialogTemplate& t, bool bEditNumbers);

// Fills the four lists of the dialog (ids IDC_ES_EYEPIECES ..
// IDC_ES_MOUNTINGS) from the observation's telescope and selects the
// observation's eyepiece, its first m_nFilters filters, its first
// m_nAccessories accessories and its mounting, compared as objects. Without
// a telescope the lists stay empty.
void FillEquipmentLists(CDialog& dialog, const CObservation& observation);
