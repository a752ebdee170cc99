#pragma once

// The rules of the Delta Time dialog without the dialog: it edits a deep
// copy of the table's entries; the command copies them back and saves the
// table after OK, and Cancel leaves table and file as they were.

#include <vector>

#include "app/DeltaTime.h"
#include "platform/core/CString.h"

enum DeltaTimeDialogControl {
    IDC_DT_DATE = 137,
    IDC_DT_VALUE = 141,
    IDC_DT_LIST = 353,
    IDC_DT_UPDATE = 336,
    IDC_DT_ADD = 337,
};

class CDeltaTimeEditor {
public:
    // A deep copy of every entry, in table order.
    explicit CDeltaTimeEditor(const CDeltaTimes& table);

    // Julian date of 0 h on the first day of a month, era AD.
    static double FirstOfMonth(int nMonth, int nYear);

    // Opening: selects the last entry not later than the first of the
    // current month (the first entry when all are later) and shows it.
    void Open(int nCurrentMonth, int nCurrentYear);
    // The same in the month of the computer clock.
    void OpenNow();

    // Shows entry index: date text "1-%d-%d", month, year, Delta T, line.
    // Nothing for an index outside the list.
    void Select(int index);

    // "&Update" is offered for entries after 1996.
    BOOL IsUpdateEnabled() const { return m_nSelected >= 0 && m_nYear > 1996; }

    // Appends the entry three months after the last one (December carries
    // into the next year) with the last Delta T + 0.14 s, selects it and runs
    // Update on it. On an empty list it starts from the month of opening and
    // the Delta T field. Returns Update's result.
    BOOL Add(CString* pMessage);

    // The Delta T field into the selected entry with its new line; a value
    // not above zero or above g_fMaxDeltaT gives its message and changes
    // nothing. Nothing without a selection.
    BOOL Update(float fDeltaT, CString* pMessage);
    // Whether the field takes this value: above zero and at most
    // g_fMaxDeltaT; else FALSE with the message (when asked for).
    static BOOL IsAcceptedValue(float fDeltaT, CString* pMessage);

    // OK of the command: the table gets as many entries as the copy, each
    // entry the copy's values, and the count. The caller then saves it
    // (CDeltaTimes::Save) and shows the message Save returns, if any.
    void CommitTo(CDeltaTimes& table) const;

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    const CDeltaTime& GetEntry(int index) const { return m_entries[index]; }

    float m_fDeltaT = 0.0f;   // field 141
    CString m_strDate;        // static 137
    CString m_strLine;
    int m_nSelected = -1;
    int m_nMonth = 0;
    int m_nYear = 0;

private:
    std::vector<CDeltaTime> m_entries;
    int m_nOpenMonth = 1;
    int m_nOpenYear = 2000;
};
