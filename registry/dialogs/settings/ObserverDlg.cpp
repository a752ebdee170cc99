/*
 * Runs the Observer dialog over the list m_pObservers, next to a list box whose row i shows
 * element i's line. The fields are exchanged with m_entries. Choosing a row loads that observer;
 * Add and Update check the entries and write them through ApplyObserverEntries; Delete removes an
 * observer that no observation uses. m_shown and m_nShownRow record what the fields last showed,
 * so a row change or OK asks before dropping edits that were neither added nor updated.
 */
#include "registry/dialogs/settings/ObserverDlg.h"

#include "observations/Observations.h"
#include "platform/core/CTime.h"
#include "registry/ObserverEntry.h"
#include "registry/RegistryDocument.h"
#include "registry/RegistryLists.h"
#include "registry/Settings.h"
#include "registry/dialogs/UnstoredChanges.h"
#include "registry/dialogs/settings/OrganisationDlg.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"
#include "shared/Messages.h"

namespace {

// Index i stands for experience i + 1; the dialog converts between the two.
const char* const ExperienceTexts[] = {"1 (novice)", "2", "3", "4", "5 (average)", "6", "7", "8", "9 (expert)"};

} // namespace

CObserverDlg::CObserverDlg(CWnd* pParent) : CDialog(IDD_OBSERVER, pParent)
{
    MapNotify(IDC_OBS_LIST, LBN_SELCHANGE, &CObserverDlg::OnSelchangeList);
    MapClicked(IDC_REGISTRY_ADD, &CObserverDlg::OnAdd);
    MapClicked(IDC_REGISTRY_UPDATE, &CObserverDlg::OnUpdate);
    MapClicked(IDC_REGISTRY_DELETE, &CObserverDlg::OnDelete);
    MapClicked(IDC_OBS_ORGANISATION, &CObserverDlg::OnOrganisation);
}

void CObserverDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Observer").Size(420, 262);
    t.LText("Name:", IDC_STATIC, 7, 9, 90, 8);
    t.EditText(IDC_OBS_NAME, 100, 7, 150, 12);
    t.LText("Street:", IDC_STATIC, 7, 25, 90, 8);
    t.EditText(IDC_OBS_STREET, 100, 23, 150, 12);
    t.LText("Postal Code && City (State):", IDC_STATIC, 7, 41, 90, 8);
    t.EditText(IDC_OBS_POSTAL_CODE, 100, 39, 45, 12);
    t.EditText(IDC_OBS_CITY, 150, 39, 100, 12);
    t.LText("Country:", IDC_STATIC, 7, 57, 90, 8);
    t.ComboBox(IDC_OBS_COUNTRY, 100, 55, 150, 120);
    t.LText("Telephone and Fax Nr:", IDC_STATIC, 7, 73, 90, 8);
    t.EditText(IDC_OBS_TELEPHONE, 100, 71, 72, 12);
    t.EditText(IDC_OBS_FAX, 178, 71, 72, 12);
    t.LText("E-mail Address:", IDC_STATIC, 7, 89, 90, 8);
    t.EditText(IDC_OBS_EMAIL, 100, 87, 150, 12);
    t.LText("Date of Birth:", IDC_STATIC, 7, 105, 90, 8);
    t.EditText(IDC_OBS_BIRTH_DAY, 100, 103, 20, 12);
    t.EditText(IDC_OBS_BIRTH_MONTH, 124, 103, 20, 12);
    t.EditText(IDC_OBS_BIRTH_YEAR, 148, 103, 30, 12);
    t.LText("Experience:", IDC_STATIC, 7, 121, 90, 8);
    t.ComboBox(IDC_OBS_EXPERIENCE, 100, 119, 70, 100);
    t.LText("Recorder Name:", IDC_STATIC, 7, 137, 90, 8);
    t.EditText(IDC_OBS_RECORDER, 100, 135, 150, 12);
    t.PushButton("&Add", IDC_REGISTRY_ADD, 265, 7, 60, 14);
    t.PushButton("&Update", IDC_REGISTRY_UPDATE, 265, 25, 60, 14);
    t.PushButton("&Delete", IDC_REGISTRY_DELETE, 265, 43, 60, 14);
    t.PushButton("Organi&sation", IDC_OBS_ORGANISATION, 265, 61, 60, 14);
    t.DefPushButton("&OK", IDOK, 350, 7, 60, 14);
    t.PushButton("&Cancel", IDCANCEL, 350, 25, 60, 14);
    t.GroupBox("Observers", IDC_STATIC, 7, 155, 406, 100);
    t.ListBox(IDC_OBS_LIST, 13, 167, 394, 82, LBS_NOTIFY | LBS_USETABSTOPS | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP);
}

BOOL CObserverDlg::OnInitDialog()
{
    // The base call exchanges data while the drop-downs are still empty, so the fields are
    // exchanged again below once the lists are filled.
    CDialog::OnInitDialog();
    auto* country = static_cast<CComboBox*>(GetDlgItem(IDC_OBS_COUNTRY));
    for (const CString& name : GetObserverCountryList()) country->AddString(name);
    auto* experience = static_cast<CComboBox*>(GetDlgItem(IDC_OBS_EXPERIENCE));
    for (const char* text : ExperienceTexts) experience->AddString(text);
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_OBS_LIST));
    list->SetTabStops();
    for (POSITION pos = m_pObservers->GetHeadPosition(); pos != nullptr;)
        list->AddString(static_cast<CObserver*>(m_pObservers->GetNext(pos))->m_strLine);
    UpdateData(FALSE);
    // With an empty list the fields keep their defaults and the item buttons and Cancel are
    // disabled. FALSE tells the framework that the focus was already set here.
    if (list->GetCount() == 0) {
        EnableItemButtons(FALSE);
        GotoDlgCtrl(GetDlgItem(IDC_OBS_NAME));
        TakeShown();
        return FALSE;
    }
    // Otherwise the first observer is shown, and LoadSelected records it as shown.
    list->SetCurSel(0);
    LoadSelected();
    return TRUE;
}

void CObserverDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_OBS_NAME, m_entries.m_strName);
    DDX_Text(pDX, IDC_OBS_STREET, m_entries.m_strStreet);
    DDX_Text(pDX, IDC_OBS_POSTAL_CODE, m_entries.m_strPostalCode);
    DDX_Text(pDX, IDC_OBS_CITY, m_entries.m_strCity);
    DDX_CBStringExact(pDX, IDC_OBS_COUNTRY, m_entries.m_strCountry);
    DDX_Text(pDX, IDC_OBS_TELEPHONE, m_entries.m_strTelephone);
    DDX_Text(pDX, IDC_OBS_FAX, m_entries.m_strFax);
    DDX_Text(pDX, IDC_OBS_EMAIL, m_entries.m_strEmail);
    DDX_Text(pDX, IDC_OBS_BIRTH_DAY, m_entries.m_nBirthDay);
    DDV_MinMaxInt(pDX, m_entries.m_nBirthDay, 1, 31);
    DDX_Text(pDX, IDC_OBS_BIRTH_MONTH, m_entries.m_nBirthMonth);
    DDV_MinMaxInt(pDX, m_entries.m_nBirthMonth, 1, 12);
    DDX_Text(pDX, IDC_OBS_BIRTH_YEAR, m_entries.m_nBirthYear);
    // A birth year outside 1900..2000 is refused, and the dialog stays on that field.
    DDV_MinMaxInt(pDX, m_entries.m_nBirthYear, 1900, 2000);
    DDX_CBIndex(pDX, IDC_OBS_EXPERIENCE, m_nExperienceIndex);
    DDX_Text(pDX, IDC_OBS_RECORDER, m_entries.m_strRecorder);
    // The drop-down index is 0-based while the observer stores 1..9. It is converted here only
    // when reading the fields; LoadSelected and ResetEntries set the index directly.
    if (pDX->m_bSaveAndValidate) m_entries.m_nExperience = m_nExperienceIndex + 1;
}

// Takes the snapshot that both unstored-change checks compare against. Call it after every change
// to the fields or the selection that counts as stored.
void CObserverDlg::TakeShown()
{
    m_shown.Take(*this);
    m_nShownRow = static_cast<CListBox*>(GetDlgItem(IDC_OBS_LIST))->GetCurSel();
}

CObserver* CObserverDlg::Selected() const
{
    const int index = static_cast<CListBox*>(GetDlgItem(IDC_OBS_LIST))->GetCurSel();
    // The row index is used as the list position. This holds only while rows and list elements are
    // added, replaced and removed together.
    return index < 0 ? nullptr : static_cast<CObserver*>(ListElementAt(*m_pObservers, index));
}

void CObserverDlg::EnableItemButtons(BOOL bEnable)
{
    GetDlgItem(IDC_REGISTRY_UPDATE)->EnableWindow(bEnable);
    GetDlgItem(IDC_REGISTRY_DELETE)->EnableWindow(bEnable);
    GetDlgItem(IDC_OBS_ORGANISATION)->EnableWindow(bEnable);
    // An empty list can only be left with OK.
    GetDlgItem(IDCANCEL)->EnableWindow(bEnable);
}

void CObserverDlg::ResetEntries()
{
    m_entries = CObserver();
    // Index 4 shows "5 (average)" for a new observer.
    m_nExperienceIndex = 4;
    UpdateData(FALSE);
    TakeShown();
}

void CObserverDlg::LoadSelected()
{
    CObserver* observer = Selected();
    if (observer == nullptr) return;
    m_entries = *observer;
    m_nExperienceIndex = observer->m_nExperience - 1;
    UpdateData(FALSE);
    // An observer used by observations cannot be deleted, so the Delete button follows its use.
    const BOOL bUsed = m_pDoc->RegistryObservations().IsObserverUsed(observer);
    GetDlgItem(IDC_REGISTRY_DELETE)->EnableWindow(!bUsed);
    TakeShown();
}

void CObserverDlg::OnSelchangeList()
{
    if (!MayShowAnotherRow(*this, m_shown)) {
        // The click has already moved the selection, so it is put back on the row the fields
        // belong to.
        static_cast<CListBox*>(GetDlgItem(IDC_OBS_LIST))->SetCurSel(m_nShownRow);
        return;
    }
    LoadSelected();
}

BOOL CObserverDlg::CheckEntries()
{
    const CEntryCheck check = CheckObserverEntries(m_entries);
    if (check.bValid) return TRUE;
    // A refusal may come without a message or without a focus control; each is acted on only when
    // given.
    if (check.pszMessage != nullptr) AfxMessageBox(check.pszMessage);
    if (check.nFocusId != 0) GotoDlgCtrl(GetDlgItem(check.nFocusId));
    return FALSE;
}

BOOL CObserverDlg::AddEntries()
{
    if (!UpdateData(TRUE)) return FALSE;
    if (!CheckEntries()) return FALSE;
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_OBS_LIST));
    const CString line = BuildObserverLine(m_entries);
    for (int i = 0; i < list->GetCount(); ++i) {
        CString existing;
        list->GetText(i, existing);
        // Whole lines are compared without regard to case. A duplicate adds nothing, yet the
        // fields then count as stored.
        if (existing.CompareNoCase(line) == 0) { // a duplicate is ignored silently
            TakeShown();
            return TRUE;
        }
    }
    // The row and the list element are both appended at the end, which keeps row i equal to
    // element i.
    const int index = list->AddString(line);
    auto* observer = new CObserver;
    m_pObservers->AddTail(observer);
    ApplyObserverEntries(*observer, m_entries, m_pDoc->RegistrySettings(), CTime::GetCurrentTime().GetYear());
    // The first observer re-enables the buttons that were disabled while the list was empty.
    if (list->GetCount() == 1) EnableItemButtons(TRUE);
    list->SetCurSel(index);
    GetDlgItem(IDC_REGISTRY_DELETE)->EnableWindow(!m_pDoc->RegistryObservations().IsObserverUsed(observer));
    SetNewObserverOrganisation(*observer);
    TakeShown();
    // The organisation dialog opens right after the add, with the new observer's country.
    COrganisationDlg organisation(observer->m_organisation, observer->m_strCountry, this);
    organisation.DoModal();
    return TRUE;
}

void CObserverDlg::OnAdd()
{
    AddEntries();
}

void CObserverDlg::OnUpdate()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_OBS_LIST));
    const int index = list->GetCurSel();
    // The row index is read before the fields are checked, and it is the row that gets replaced.
    CObserver* observer = Selected();
    if (observer == nullptr) return;
    if (!UpdateData(TRUE)) return;
    if (!CheckEntries()) return;
    // Deleting and inserting at the same index replaces the row's line in place and keeps the rows
    // aligned with the list.
    list->DeleteString(static_cast<UINT>(index));
    list->InsertString(index, BuildObserverLine(m_entries));
    ApplyObserverEntries(*observer, m_entries, m_pDoc->RegistrySettings(), CTime::GetCurrentTime().GetYear());
    list->SetCurSel(index);
    TakeShown();
}

void CObserverDlg::OnDelete()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_OBS_LIST));
    const int index = list->GetCurSel();
    CObserver* observer = Selected();
    if (observer == nullptr) return;
    if (m_pDoc->RegistryObservations().IsObserverUsed(observer)) return; // Delete is disabled for it
    // The fields are reset and recorded as shown first, so the deleted observer's values do not
    // remain as unstored changes.
    ResetEntries();
    CSettings& settings = m_pDoc->RegistrySettings();
    // On the settings' working list the deletion goes through DeleteWorkingItem; on any other list
    // the observer is removed and freed here.
    if (settings.GetWorkingList() == m_pObservers) {
        settings.DeleteWorkingItem(observer);
    } else {
        m_pObservers->RemoveAt(m_pObservers->Find(observer));
        delete observer;
    }
    const int left = list->DeleteString(static_cast<UINT>(index));
    // With no rows left, the item buttons and Cancel are disabled, and the fields stay reset.
    if (left <= 0) {
        EnableItemButtons(FALSE);
        return;
    }
    // The selection stays on the same row, or moves to the new last row: deleting row 3 of rows
    // 0..3 leaves 3 rows and selects row 2.
    list->SetCurSel(index < left ? index : left - 1);
    LoadSelected();
}

void CObserverDlg::OnOrganisation()
{
    CObserver* observer = Selected();
    if (observer == nullptr) return;
    // The country is read from its field: a refused field is mended first.
    if (!UpdateData(TRUE)) return;
    // The country comes from the field and not from the stored observer, so an edit not yet stored
    // is used.
    const CString home = GetDlgItem(IDC_OBS_COUNTRY)->GetWindowText();
    COrganisationDlg organisation(observer->m_organisation, home, this);
    organisation.DoModal();
}

void CObserverDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_OBS_LIST));
    // With an empty list, entries worth saving lead to a question. Yes with refused entries keeps
    // the dialog open; No closes it without adding.
    if (list->GetCount() == 0 && ObserverEntriesWorthSaving(m_entries)) {
        if (AfxMessageBox(g_strMsgObserverUnsaved, MB_YESNO) == IDYES && !AddEntries()) return;
    } else if (list->GetCount() > 0 && GoBackToUnstoredChanges(m_shown, *this)) {
        return;
    }
    EndDialog(IDOK);
}

void EditObserversWithDialog(CRegistryDocument& doc)
{
    // The lambda shows the dialog on the working list that EditObservers hands it and returns
    // DoModal's result to EditObservers.
    doc.RegistrySettings().EditObservers(doc, [&doc](CObList& working) {
        CObserverDlg dlg;
        dlg.m_pObservers = &working;
        dlg.m_pDoc = &doc;
        return dlg.DoModal();
    });
}
