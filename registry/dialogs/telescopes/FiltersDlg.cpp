#include "registry/dialogs/telescopes/FiltersDlg.h"

#include "observations/Observations.h"
#include "registry/PartEntry.h"
#include "registry/RegistryDocument.h"
#include "registry/RegistryLists.h"
#include "registry/dialogs/telescopes/ListDialogSupport.h"
#include "registry/dialogs/telescopes/TelescopeDialogIds.h"
#include "shared/SharedConstants.h"

using namespace telescope_dialogs;

CFiltersDlg::CFiltersDlg(CWnd* pParent) : CDialog(IDD_FILTERS, pParent)
{
    MapNotify(IDC_FIL_LIST, LBN_SELCHANGE, &CFiltersDlg::OnSelchangeList);
    MapClicked(IDC_LIST_ADD, &CFiltersDlg::OnAdd);
    MapClicked(IDC_LIST_UPDATE, &CFiltersDlg::OnUpdate);
    MapClicked(IDC_LIST_DELETE, &CFiltersDlg::OnDelete);
}

void CFiltersDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Filters").Size(300, 220);
    t.LText("Telescope:", IDC_STATIC, 7, 9, 60, 8);
    t.LText("", IDC_PART_TELESCOPE, 70, 9, 150, 8);
    t.LText("Filter Name:", IDC_STATIC, 7, 27, 60, 8);
    t.ComboBox(IDC_FIL_NAME, 70, 25, 90, 60, CBS_DROPDOWN | CBS_SORT | WS_VSCROLL | WS_TABSTOP);
    t.LText("Filter Nr:", IDC_STATIC, 7, 45, 60, 8);
    t.EditText(IDC_FIL_NUMBER, 70, 43, 40, 12);
    t.LText("Colour:", IDC_STATIC, 7, 63, 60, 8);
    t.ComboBox(IDC_FIL_COLOUR, 70, 61, 90, 80, CBS_DROPDOWN | CBS_SORT | WS_VSCROLL | WS_TABSTOP);
    t.LText("Passband:", IDC_STATIC, 7, 81, 60, 8);
    t.EditText(IDC_FIL_FROM, 70, 79, 35, 12);
    t.LText("to", IDC_STATIC, 108, 81, 10, 8);
    t.EditText(IDC_FIL_TO, 120, 79, 35, 12);
    t.LText("nm", IDC_STATIC, 158, 81, 15, 8);
    t.LText("FWHM:", IDC_STATIC, 7, 99, 60, 8);
    t.EditText(IDC_FIL_FWHM, 70, 97, 35, 12);
    t.LText("nm", IDC_STATIC, 108, 99, 15, 8);
    t.LText("Barrel Diameter:", IDC_STATIC, 7, 117, 60, 8);
    t.ComboBox(IDC_PART_BARREL, 70, 115, 60, 60);
    t.GroupBox("Filters", IDC_STATIC, 7, 133, 230, 80);
    t.ListBox(IDC_FIL_LIST, 13, 145, 218, 63, LBS_NOTIFY | LBS_USETABSTOPS | WS_VSCROLL | WS_TABSTOP);
    t.DefPushButton("&OK", IDOK, 243, 7, 50, 14);
    t.PushButton("&Cancel", IDCANCEL, 243, 25, 50, 14);
    t.PushButton("&Add", IDC_LIST_ADD, 243, 145, 50, 14);
    t.PushButton("&Update", IDC_LIST_UPDATE, 243, 163, 50, 14);
    t.PushButton("&Delete", IDC_LIST_DELETE, 243, 181, 50, 14);
}

CListBox& CFiltersDlg::List() { return *static_cast<CListBox*>(GetDlgItem(IDC_FIL_LIST)); }

void CFiltersDlg::DoDataExchange(CDataExchange* pDX)
{
    ShowStatic(pDX, IDC_PART_TELESCOPE, m_strTelescope, "");
    DDX_CBStringExact(pDX, IDC_FIL_NAME, m_entries.m_strName);
    DDX_Text(pDX, IDC_FIL_NUMBER, m_entries.m_strNumber);
    DDX_CBStringExact(pDX, IDC_FIL_COLOUR, m_entries.m_strColour);
    DDX_Text(pDX, IDC_FIL_FROM, m_entries.m_dPassbandFrom);
    DDX_Text(pDX, IDC_FIL_TO, m_entries.m_dPassbandTo);
    DDX_Text(pDX, IDC_FIL_FWHM, m_entries.m_dFwhm);
    DDX_CBStringExact(pDX, IDC_PART_BARREL, m_entries.m_strBarrel);
}

BOOL CFiltersDlg::OnInitDialog()
{
    FillCombo(*this, IDC_FIL_NAME, {"Lumicon", "Polariser"});
    FillCombo(*this, IDC_FIL_COLOUR, {"Blue", "Gray", "Green", "Orange", "Red", "Yellow"});
    FillCombo(*this, IDC_PART_BARREL, {g_strBarrel245, g_strBarrel315, g_strBarrel500});
    if (m_pFilters != nullptr) {
        for (POSITION pos = m_pFilters->GetHeadPosition(); pos != nullptr;)
            List().AddString(static_cast<CFilter*>(m_pFilters->GetNext(pos))->m_strLine);
    }
    UpdateData(FALSE);
    if (List().GetCount() > 0) {
        SelectItem(0);
        return FALSE;
    }
    Enable(*this, IDC_LIST_UPDATE, FALSE);
    Enable(*this, IDC_LIST_DELETE, FALSE);
    Focus(*this, IDC_FIL_NAME);
    return FALSE;
}

BOOL CFiltersDlg::BuildLine()
{
    m_bValid = Checked(*this, ComposeFilterLine(m_entries, m_entries.m_strLine));
    return m_bValid;
}

// Loads the filter at the index; edits not yet stored are dropped.
void CFiltersDlg::SelectItem(int nIndex)
{
    const CFilter* filter = static_cast<const CFilter*>(ListElementAt(*m_pFilters, nIndex));
    if (filter == nullptr) return;
    UpdateData(FALSE);
    m_nIndex = nIndex;
    m_entries = *filter;
    const BOOL used = m_pDoc != nullptr && m_pDoc->RegistryObservations().IsFilterUsed(filter->m_strLine);
    Enable(*this, IDC_LIST_DELETE, !used);
    UpdateData(FALSE);
    List().SetCurSel(nIndex);
    Focus(*this, IDC_FIL_LIST);
}

void CFiltersDlg::OnSelchangeList()
{
    const int index = List().GetCurSel();
    if (index >= 0) SelectItem(index);
}

void CFiltersDlg::OnAdd()
{
    if (!UpdateData(TRUE)) return;
    if (!BuildLine()) return;
    if (FindLine(List(), m_entries.m_strLine) >= 0) return;
    List().AddString(m_entries.m_strLine);
    if (List().GetCount() == 1) {
        Enable(*this, IDC_LIST_UPDATE, TRUE);
        Enable(*this, IDC_LIST_DELETE, TRUE);
    }
    CFilter* filter = new CFilter;
    m_pFilters->AddTail(filter);
    *filter = m_entries;
    m_nIndex = FindLine(List(), filter->m_strLine);
    List().SetCurSel(m_nIndex);
    Enable(*this, IDC_LIST_DELETE, TRUE);
    Focus(*this, IDC_FIL_LIST);
}

void CFiltersDlg::OnUpdate()
{
    CFilter* filter = static_cast<CFilter*>(ListElementAt(*m_pFilters, m_nIndex));
    if (filter == nullptr || List().GetCurSel() < 0) return;
    if (!UpdateData(TRUE)) return;
    if (!BuildLine()) return;
    const CString oldLine = filter->m_strLine;
    List().DeleteString(static_cast<UINT>(m_nIndex));
    List().InsertString(m_nIndex, m_entries.m_strLine);
    *filter = m_entries;
    List().SetCurSel(m_nIndex);
    Focus(*this, IDC_FIL_LIST);
    if (m_pDoc != nullptr) m_pDoc->RegistryObservations().RenameFilter(oldLine, filter->m_strLine);
}

void CFiltersDlg::OnDelete()
{
    CFilter* filter = static_cast<CFilter*>(ListElementAt(*m_pFilters, m_nIndex));
    if (filter == nullptr || List().GetCurSel() < 0) return;
    UpdateData(TRUE);
    if (m_pDoc != nullptr && m_pDoc->RegistryObservations().IsFilterUsed(filter->m_strLine)) return;
    m_entries = CFilter();
    UpdateData(FALSE);
    m_pFilters->RemoveAt(m_pFilters->Find(filter));
    delete filter;
    const int left = List().DeleteString(static_cast<UINT>(m_nIndex));
    if (left > 0) {
        SelectItem(m_nIndex < left ? m_nIndex : left - 1);
    } else {
        m_nIndex = -1;
        Enable(*this, IDC_LIST_UPDATE, FALSE);
        Enable(*this, IDC_LIST_DELETE, FALSE);
    }
}

void CFiltersDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (List().GetCount() == 0 && !m_entries.m_strName.IsEmpty()) {
        if (AfxMessageBox(g_strMsgFilterUnsaved, MB_YESNO | MB_ICONQUESTION) == IDYES) {
            OnAdd();
            if (!m_bValid) return;
        }
    }
    EndDialog(IDOK);
}
