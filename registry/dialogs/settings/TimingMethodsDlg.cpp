/*
 * Edits, one observer at a time, the timing methods in a working list that
 * EditTimingMethodsWithDialog gets from the settings. The list box shows the lines of Shown(),
 * which are that observer's methods, and Selected() maps a row index to the method at the same
 * position. m_entries holds the fields on screen. After each load or save, TakeShown takes a
 * snapshot of them, which MayShowAnotherRow and MayDropEntries check against before anything
 * replaces them. Add, Update and Delete change the list box and the working list together, keeping
 * their order aligned.
 */
#include "registry/dialogs/settings/TimingMethodsDlg.h"

#include "observations/Observations.h"
#include "registry/RegistryDocument.h"
#include "registry/Settings.h"
#include "registry/TimingMethodEntry.h"
#include "registry/dialogs/UnstoredChanges.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"
#include "shared/Messages.h"
#include "shared/SharedConstants.h"

namespace {

// Both method boxes offer these texts after their blank first entry.
const char* const MethodTexts[] = {"Camera and clock", "CCD",          "Chronograph", "Computer",
                                   "Eye and ear",      "Photoelectric", "Key-tapping", "Stopwatch",
                                   "Tape recorder",    "Other"};
// The first entry, a single space, is the blank choice that ResetEntries selects.
const char* const TimekeepingTexts[] = {" ", "Radio signal", "Clock", "Time signal related", "Telephone", "Other"};

} // namespace

CTimingMethodsDlg::CTimingMethodsDlg(CWnd* pParent) : CDialog(IDD_TIMING_METHODS, pParent)
{
    MapNotify(IDC_TM_OBSERVER, CBN_SELCHANGE, &CTimingMethodsDlg::OnSelchangeObserver);
    MapNotify(IDC_TM_LIST, LBN_SELCHANGE, &CTimingMethodsDlg::OnSelchangeList);
    MapNotify(IDC_TM_METHOD1, CBN_CLOSEUP, &CTimingMethodsDlg::OnCloseupMethod1);
    MapNotify(IDC_TM_METHOD2, CBN_CLOSEUP, &CTimingMethodsDlg::OnCloseupMethod2);
    MapClicked(IDC_REGISTRY_ADD, &CTimingMethodsDlg::OnAdd);
    MapClicked(IDC_REGISTRY_UPDATE, &CTimingMethodsDlg::OnUpdate);
    MapClicked(IDC_REGISTRY_DELETE, &CTimingMethodsDlg::OnDelete);
}

void CTimingMethodsDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Timing Methods").Size(460, 200);
    t.LText("Observer:", IDC_STATIC, 7, 9, 90, 8);
    // As wide as the Telescope dialog's observer box: a long name shows whole.
    t.ComboBox(IDC_TM_OBSERVER, 100, 7, 228, 100);
    t.LText("Timing && Recording 1:", IDC_STATIC, 7, 25, 90, 8);
    t.ComboBox(IDC_TM_METHOD1, 100, 23, 150, 120);
    t.LText("Timing && Recording 2:", IDC_STATIC, 7, 41, 90, 8);
    t.ComboBox(IDC_TM_METHOD2, 100, 39, 150, 120);
    t.LText("Timekeeping:", IDC_STATIC, 7, 57, 90, 8);
    t.ComboBox(IDC_TM_TIMEKEEPING, 100, 55, 150, 100);
    t.LText("Signal to Noise Ratio:", IDC_STATIC, 7, 73, 90, 8);
    t.EditText(IDC_TM_RATIO, 100, 71, 40, 12);
    t.LText("dB", IDC_STATIC, 144, 73, 20, 8);
    t.PushButton("&Add", IDC_REGISTRY_ADD, 335, 7, 55, 14);
    t.PushButton("&Update", IDC_REGISTRY_UPDATE, 335, 25, 55, 14);
    t.PushButton("&Delete", IDC_REGISTRY_DELETE, 335, 43, 55, 14);
    t.DefPushButton("&OK", IDOK, 398, 7, 55, 14);
    t.PushButton("&Cancel", IDCANCEL, 398, 25, 55, 14);
    t.GroupBox("Timing Methods", IDC_STATIC, 7, 92, 446, 100);
    t.ListBox(IDC_TM_LIST, 13, 104, 434, 82, LBS_NOTIFY | LBS_USETABSTOPS | WS_VSCROLL | WS_TABSTOP);
}

BOOL CTimingMethodsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* observers = static_cast<CComboBox*>(GetDlgItem(IDC_TM_OBSERVER));
    const CSettings& settings = m_pDoc->RegistrySettings();
    // The observer names come from the settings' observer list, in list order.
    for (POSITION pos = settings.m_observers.GetHeadPosition(); pos != nullptr;)
        observers->AddString(settings.m_observers.GetNext(pos)->m_strName);
    auto* method1 = static_cast<CComboBox*>(GetDlgItem(IDC_TM_METHOD1));
    auto* method2 = static_cast<CComboBox*>(GetDlgItem(IDC_TM_METHOD2));
    // The two boxes start with different blanks, one space and two, and ResetEntries sets each
    // box's own blank, because DDX_CBStringExact selects only an exactly matching string.
    method1->AddString(" ");
    method2->AddString("  ");
    for (const char* text : MethodTexts) {
        method1->AddString(text);
        method2->AddString(text);
    }
    auto* timekeeping = static_cast<CComboBox*>(GetDlgItem(IDC_TM_TIMEKEEPING));
    for (const char* text : TimekeepingTexts) timekeeping->AddString(text);
    static_cast<CListBox*>(GetDlgItem(IDC_TM_LIST))->SetTabStops();

    if (observers->GetCount() > 0) {
        observers->SetCurSel(0);
        // The chosen name goes straight into m_entries, and m_nShownObserver starts at that row.
        m_entries.m_strObserver = observers->GetWindowText();
        m_nShownObserver = 0;
    }
    FillList();
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_TM_LIST));
    // Cancel is enabled only when the first observer already has methods. With none, focus goes to
    // the first method box, and returning FALSE keeps it there.
    GetDlgItem(IDCANCEL)->EnableWindow(list->GetCount() > 0);
    if (list->GetCount() == 0) {
        GotoDlgCtrl(GetDlgItem(IDC_TM_METHOD1));
        return FALSE;
    }
    return TRUE;
}

void CTimingMethodsDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBStringExact(pDX, IDC_TM_OBSERVER, m_entries.m_strObserver);
    DDX_CBStringExact(pDX, IDC_TM_METHOD1, m_entries.m_strMethod1);
    DDX_CBStringExact(pDX, IDC_TM_METHOD2, m_entries.m_strMethod2);
    DDX_CBStringExact(pDX, IDC_TM_TIMEKEEPING, m_entries.m_strTimekeeping);
    DDX_Text(pDX, IDC_TM_RATIO, m_entries.m_fSignalToNoise);
    DDV_MinMaxFloat(pDX, m_entries.m_fSignalToNoise, 0.0f, 1000.0f);
}

std::vector<CTimingMethod*> CTimingMethodsDlg::Shown() const
{
    // This is recomputed on every call from the working list and the observer named in m_entries,
    // so it reflects Add and Delete at once.
    return TimingMethodsOfObserver(*m_pTimingMethods, m_entries.m_strObserver);
}

void CTimingMethodsDlg::TakeShown()
{
    // The fields and the row they belong to are kept here for MayShowAnotherRow to compare against
    // later.
    m_shown.Take(*this);
    m_nShownRow = static_cast<CListBox*>(GetDlgItem(IDC_TM_LIST))->GetCurSel();
}

CTimingMethod* CTimingMethodsDlg::Selected() const
{
    const int index = static_cast<CListBox*>(GetDlgItem(IDC_TM_LIST))->GetCurSel();
    const std::vector<CTimingMethod*> shown = Shown();
    // Returns null when no row is selected (-1) or when the row lies beyond the observer's
    // methods.
    return index < 0 || index >= static_cast<int>(shown.size()) ? nullptr : shown[static_cast<size_t>(index)];
}

void CTimingMethodsDlg::ResetEntries()
{
    m_entries.m_strTimekeeping = " ";
    m_entries.m_strMethod1 = " ";
    m_entries.m_strMethod2 = "  ";
    m_entries.m_fSignalToNoise = 0.0f;
    UpdateData(FALSE);
    // The cleared fields become the snapshot, so an untouched blank form does not count as
    // unsaved.
    TakeShown();
}

void CTimingMethodsDlg::UpdateButtons()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_TM_LIST));
    const BOOL bLines = list->GetCount() > 0;
    CTimingMethod* method = Selected();
    // The ratio edit can be used when either chosen method has a ratio.
    GetDlgItem(IDC_TM_RATIO)->EnableWindow(TimingMethodHasRatio(m_entries.m_strMethod1, m_entries.m_strMethod2));
    GetDlgItem(IDC_REGISTRY_UPDATE)->EnableWindow(bLines);
    // Delete needs a selected method that no observation uses. Update only needs some row, because
    // OnUpdate itself returns when nothing is selected.
    GetDlgItem(IDC_REGISTRY_DELETE)
        ->EnableWindow(bLines && method != nullptr && !m_pDoc->RegistryObservations().IsTimingMethodUsed(method));
}

void CTimingMethodsDlg::FillList()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_TM_LIST));
    list->ResetContent();
    for (CTimingMethod* method : Shown()) list->AddString(method->m_strLine);
    if (list->GetCount() == 0) {
        ResetEntries();
        UpdateButtons();
        return;
    }
    list->SetCurSel(0);
    LoadSelected();
}

void CTimingMethodsDlg::LoadSelected()
{
    if (CTimingMethod* method = Selected()) {
        // The observer name survives the copy, so the top box and m_entries keep naming the
        // observer being shown.
        const CString observer = m_entries.m_strObserver;
        m_entries = *method;
        m_entries.m_strObserver = observer;
        UpdateData(FALSE);
    }
    UpdateButtons();
    TakeShown();
}

// The fields are read before another observer's methods replace them, with
// the box showing the observer they belong to.
void CTimingMethodsDlg::OnSelchangeObserver()
{
    auto* observers = static_cast<CComboBox*>(GetDlgItem(IDC_TM_OBSERVER));
    const int chosen = observers->GetCurSel();
    // By now the box has already moved. Setting it back to the shown row lets MayDropEntries read
    // the fields with their own observer, and leaves that row in place if dropping is refused.
    // Choosing the same row again does nothing.
    observers->SetCurSel(m_nShownObserver);
    if (chosen < 0 || chosen == m_nShownObserver || !MayDropEntries())
        return;
    observers->SetCurSel(chosen);
    m_nShownObserver = chosen;
    // With the new name in m_entries, Shown() and FillList pick up that observer's methods.
    m_entries.m_strObserver = observers->GetWindowText();
    FillList();
}

void CTimingMethodsDlg::OnSelchangeList()
{
    if (!MayShowAnotherRow(*this, m_shown)) {
        // The selection goes back to the row whose fields are still on screen.
        static_cast<CListBox*>(GetDlgItem(IDC_TM_LIST))->SetCurSel(m_nShownRow);
        return;
    }
    LoadSelected();
}

void CTimingMethodsDlg::MethodListClosed(UINT nID)
{
    // The two method texts are taken straight from the boxes; the other fields keep their last
    // exchanged values.
    m_entries.m_strMethod1 = GetDlgItem(IDC_TM_METHOD1)->GetWindowText();
    m_entries.m_strMethod2 = GetDlgItem(IDC_TM_METHOD2)->GetWindowText();
    switch (TimingMethodListClosed(m_entries, GetDlgItem(nID)->GetWindowText())) {
    case MethodChoice::IdenticalMethods:
        AfxMessageBox(g_strMsgTimingMethodsIdentical);
        break;
    case MethodChoice::EnableRatio:
        GetDlgItem(IDC_TM_RATIO)->EnableWindow(TRUE);
        GotoDlgCtrl(GetDlgItem(IDC_TM_RATIO));
        break;
    case MethodChoice::DisableRatio: {
        // The other list may still hold a method with a ratio: then the
        // ratio stays as typed.
        if (TimingMethodHasRatio(m_entries.m_strMethod1, m_entries.m_strMethod2)) break;
        CString ratio;
        // The box is rewritten with the stored value, so 12.5 shows as 12.5 and 0 as 0, and any
        // text typed since the last exchange is dropped.
        ratio.Format("%g", static_cast<double>(m_entries.m_fSignalToNoise));
        SetDlgItemText(IDC_TM_RATIO, ratio);
        GetDlgItem(IDC_TM_RATIO)->EnableWindow(FALSE);
        break;
    }
    }
}

void CTimingMethodsDlg::OnCloseupMethod1()
{
    MethodListClosed(IDC_TM_METHOD1);
}

void CTimingMethodsDlg::OnCloseupMethod2()
{
    MethodListClosed(IDC_TM_METHOD2);
}

BOOL CTimingMethodsDlg::CheckEntries(CString& line)
{
    // line receives the list-box text that Add and Update then use.
    const CEntryCheck check = CheckTimingMethodEntries(m_entries, line);
    if (check.bValid) return TRUE;
    if (check.pszMessage != nullptr) AfxMessageBox(check.pszMessage);
    if (check.nFocusId != 0) GotoDlgCtrl(GetDlgItem(check.nFocusId));
    return FALSE;
}

BOOL CTimingMethodsDlg::AddEntries()
{
    if (!UpdateData(TRUE)) return FALSE;
    CString line;
    if (!CheckEntries(line)) return FALSE;
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_TM_LIST));
    for (int i = 0; i < list->GetCount(); ++i) {
        CString existing;
        list->GetText(i, existing);
        if (existing.CompareNoCase(line) == 0) { // a duplicate is ignored silently
            // A duplicate still counts as saved, so the current fields become the snapshot.
            TakeShown();
            return TRUE;
        }
    }
    // The list box has no LBS_SORT, so the line lands last, matching the method appended to the
    // working list's tail below.
    const int index = list->AddString(line);
    // The new method belongs to the working list; OnDelete is where this dialog frees one.
    auto* method = new CTimingMethod;
    TransferTimingMethod(*method, m_entries, line, m_pDoc->RegistrySettings());
    m_pTimingMethods->AddTail(method);
    list->SetCurSel(index);
    // The observer now has a method, so Cancel is offered again.
    GetDlgItem(IDCANCEL)->EnableWindow(TRUE);
    UpdateButtons();
    TakeShown();
    return TRUE;
}

void CTimingMethodsDlg::OnAdd()
{
    AddEntries();
}

void CTimingMethodsDlg::OnUpdate()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_TM_LIST));
    const int index = list->GetCurSel();
    CTimingMethod* method = Selected();
    if (method == nullptr) return;
    if (!UpdateData(TRUE)) return;
    CString line;
    if (!CheckEntries(line)) return;
    // Deleting and then inserting at the same index replaces the row in place, keeping the rows
    // aligned with Shown().
    list->DeleteString(static_cast<UINT>(index));
    list->InsertString(index, line);
    TransferTimingMethod(*method, m_entries, line, m_pDoc->RegistrySettings());
    list->SetCurSel(index);
    UpdateButtons();
    TakeShown();
}

void CTimingMethodsDlg::OnDelete()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_TM_LIST));
    const int index = list->GetCurSel();
    CTimingMethod* method = Selected();
    if (method == nullptr) return;
    // A method that observations refer to is kept; UpdateButtons already disables Delete for it.
    if (m_pDoc->RegistryObservations().IsTimingMethodUsed(method)) {
        AfxMessageBox(g_strMsgTimingMethodInUse);
        return;
    }
    CSettings& settings = m_pDoc->RegistrySettings();
    // When the working list is the settings' current one, the settings remove and free the method;
    // otherwise it is unlinked and deleted here.
    if (settings.GetWorkingList() == m_pTimingMethods) {
        settings.DeleteWorkingItem(method);
    } else {
        m_pTimingMethods->RemoveAt(m_pTimingMethods->Find(method));
        delete method;
    }
    // DeleteString returns the number of rows left.
    const int left = list->DeleteString(static_cast<UINT>(index));
    if (left <= 0) {
        ResetEntries();
        GetDlgItem(IDCANCEL)->EnableWindow(FALSE);
        UpdateButtons();
        return;
    }
    // The row that took the deleted one's place is selected, or the last row if the deleted row
    // was last: deleting row 2 of 3 leaves 2 rows and selects row 1.
    list->SetCurSel(index < left ? index : left - 1);
    LoadSelected();
}

BOOL CTimingMethodsDlg::MayDropEntries()
{
    // While rows are shown, unsaved changes are judged against the snapshot.
    if (static_cast<CListBox*>(GetDlgItem(IDC_TM_LIST))->GetCount() > 0)
        return MayShowAnotherRow(*this, m_shown);
    if (!UpdateData(TRUE)) return FALSE;
    // A first method entered: Yes adds it, and stays when that fails.
    if (!TimingMethodEntriesWorthSaving(m_entries)) return TRUE;
    // No lets the entries go; Yes returns whether the add succeeded.
    return AfxMessageBox(g_strMsgTimingMethodUnsaved, MB_YESNO) != IDYES || AddEntries();
}

void CTimingMethodsDlg::OnOK()
{
    // The working list was changed in place, so OK only settles the entries on screen before
    // closing.
    if (MayDropEntries()) EndDialog(IDOK);
}

void EditTimingMethodsWithDialog(CRegistryDocument& doc)
{
    // EditTimingMethods hands the working list to the lambda and receives DoModal's result.
    doc.RegistrySettings().EditTimingMethods(doc, [&doc](CObList& working) {
        CTimingMethodsDlg dlg;
        dlg.m_pTimingMethods = &working;
        dlg.m_pDoc = &doc;
        return dlg.DoModal();
    });
}
