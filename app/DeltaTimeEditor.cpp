/*
 * Holds the Delta Time dialog's working copy of the table's entries, plus the fields of the
 * selected entry. Open picks an entry to show, Select copies an entry into the fields, and Add and
 * Update change only the copy. The table itself changes only through CommitTo, after which the
 * caller saves it.
 */
#include "app/DeltaTimeEditor.h"

#include "common/Common.h"
#include "platform/core/CTime.h"
#include "shared/SharedConstants.h"

CDeltaTimeEditor::CDeltaTimeEditor(const CDeltaTimes& table)
{
    // Copies each entry through CDeltaTime's copy constructor.
    for (int i = 0; i < table.GetCount(); ++i)
        m_entries.push_back(*table.GetEntry(i));
}

double CDeltaTimeEditor::FirstOfMonth(int nMonth, int nYear)
{
    double jd = 0.0;
    ConvertDateToJulianDate(0, nYear, nMonth, 1, 0, 0, 0.0, &jd);
    return jd;
}

void CDeltaTimeEditor::Open(int nCurrentMonth, int nCurrentYear)
{
    m_nOpenMonth = nCurrentMonth;
    m_nOpenYear = nCurrentYear;
    if (m_entries.empty())
        return;
    const double now = FirstOfMonth(nCurrentMonth, nCurrentYear);
    int index = 0;
    // Keeps the last entry dated no later than now. For example, with entries for January 2020 and
    // April 2020, opening in June 2020 selects index 1; if every entry is later, index 0 is kept.
    for (int i = 0; i < GetCount(); ++i)
        if (m_entries[i].m_dJulianDate <= now)
            index = i;
    Select(index);
}

void CDeltaTimeEditor::OpenNow()
{
    const CTime now = CTime::GetCurrentTime();
    Open(now.GetMonth(), now.GetYear());
}

void CDeltaTimeEditor::Select(int index)
{
    if (index < 0 || index >= GetCount())
        return;
    const CDeltaTime& entry = m_entries[index];
    m_nSelected = index;
    m_strDate.Format("1-%d-%d", entry.m_nMonth, entry.m_nYear);
    m_nMonth = entry.m_nMonth;
    m_nYear = entry.m_nYear;
    m_fDeltaT = entry.m_fDeltaT;
    m_strLine = entry.m_strLine;
}

BOOL CDeltaTimeEditor::Add(CString* pMessage)
{
    CDeltaTime entry;
    if (m_entries.empty()) {
        entry.m_nMonth = m_nOpenMonth;
        entry.m_nYear = m_nOpenYear;
        entry.m_fDeltaT = m_fDeltaT;
    } else {
        // Selecting the last entry first puts its month and year into m_nMonth and m_nYear.
        Select(GetCount() - 1);
        const CDeltaTime& last = m_entries.back();
        // For example, a last entry for November 2023 gives month 14, which becomes February 2024.
        entry.m_nMonth = m_nMonth + 3;
        entry.m_nYear = m_nYear;
        if (entry.m_nMonth > 12) {
            entry.m_nMonth -= 12;
            entry.m_nYear += 1;
        }
        // The 0.14 s step is added as a double and then narrowed back to float.
        entry.m_fDeltaT = static_cast<float>(last.m_fDeltaT + 0.14);
    }
    entry.m_dJulianDate = FirstOfMonth(entry.m_nMonth, entry.m_nYear);
    m_entries.push_back(entry);
    Select(GetCount() - 1);
    // Update checks the value and writes the new entry's line text.
    return Update(m_fDeltaT, pMessage);
}

BOOL CDeltaTimeEditor::IsAcceptedValue(float fDeltaT, CString* pMessage)
{
    // Written so that a NaN is refused too.
    if (!(fDeltaT > 0.0f)) {
        if (pMessage)
            *pMessage = g_strMsgDeltaTimeNotPositive;
        return FALSE;
    }
    // The table loader would refuse the whole table for it.
    if (fDeltaT > g_fMaxDeltaT) {
        if (pMessage)
            *pMessage = g_strMsgDeltaTimeTooLarge;
        return FALSE;
    }
    return TRUE;
}

BOOL CDeltaTimeEditor::Update(float fDeltaT, CString* pMessage)
{
    // With no selection there is nothing to refuse, so it returns TRUE.
    if (m_nSelected < 0 || m_nSelected >= GetCount())
        return TRUE;
    CDeltaTime& entry = m_entries[m_nSelected];
    if (!IsAcceptedValue(fDeltaT, pMessage))
        return FALSE;
    m_fDeltaT = fDeltaT;
    m_strLine = CDeltaTime::FormatLine(entry.m_nMonth, entry.m_nYear, fDeltaT);
    entry.m_fDeltaT = fDeltaT;
    entry.m_strLine = m_strLine;
    return TRUE;
}

void CDeltaTimeEditor::CommitTo(CDeltaTimes& table) const
{
    // The table gains empty entries until the counts match; each entry is then overwritten by
    // index.
    while (table.GetCount() < GetCount())
        table.AddEntry(new CDeltaTime);
    for (int i = 0; i < GetCount(); ++i)
        *table.GetEntry(i) = m_entries[i];
    // Setting the stored count to the list length keeps IsSound's count check passing after the
    // save and the next load.
    table.m_nCount = GetCount();
}
