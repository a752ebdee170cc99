#include "registry/dialogs/telescopes/MountingDlg.h"

#include "observations/Observations.h"
#include "registry/PartEntry.h"
#include "registry/RegistryDocument.h"
#include "registry/RegistryLists.h"
#include "registry/dialogs/telescopes/ListDialogSupport.h"
#include "registry/dialogs/telescopes/TelescopeDialogIds.h"
#include "shared/SharedConstants.h"

using namespace telescope_dialogs;

CMountingDlg::CMountingDlg(CWnd* pParent) : CDialog(IDD_MOUNTING, pParent)
{
    m_entries.m_nPortable = 0;
    MapNotify(IDC_MNT_LIST, LBN_SELCHANGE, &CMountingDlg::OnSelchangeList);
    MapClicked(IDC_LIST_ADD, &CMountingDlg::OnAdd);
    MapClicked(IDC_LIST_UPDATE, &CMountingDlg::OnUpdate);
    MapClicked(IDC_LIST_DELETE, &CMountingDlg::OnDelete);
}

void CMountingDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Mounting").Size(300, 180);
    t.LText("Telescope:", IDC_STATIC, 7, 9, 60, 8);
    t.LText("", IDC_PART_TELESCOPE, 70, 9, 150, 8);
    t.LText("Mounting Type:", IDC_STATIC, 7, 27, 60, 8);
    t.ComboBox(IDC_MNT_TYPE, 70, 25, 100, 90, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP);
    t.LText("Guiding:", IDC_STATIC, 7, 45, 60, 8);
    t.ComboBox(IDC_MNT_GUIDING, 70, 43, 60, 50);
    t.RadioButton("&Permanent", IDC_MNT_PERMANENT, 70, 61, 55, 10, WS_GROUP | WS_TABSTOP);
    t.RadioButton("Po&rtable", IDC_MNT_PORTABLE, 130, 61, 55, 10);
    t.GroupBox("Mountings", IDC_STATIC, 7, 78, 230, 95, WS_GROUP);
    t.ListBox(IDC_MNT_LIST, 13, 90, 218, 78, LBS_NOTIFY | LBS_USETABSTOPS | WS_VSCROLL | WS_TABSTOP);
    t.DefPushButton("&OK", IDOK, 243, 7, 50, 14);
    t.PushButton("&Cancel", IDCANCEL, 243, 25, 50, 14);
    t.PushButton("&Add", IDC_LIST_ADD, 243, 90, 50, 14);
    t.PushButton("&Update", IDC_LIST_UPDATE, 243, 108, 50, 14);
    t.PushButton("&Delete", IDC_LIST_DELETE, 243, 126, 50, 14);
}

CListBox& CMountingDlg::List() { return *static_cast<CListBox*>(GetDlgItem(IDC_MNT_LIST)); }

void CMountingDlg::DoDataExchange(CDataExchange* pDX)
{
    ShowStatic(pDX, IDC_PART_TELESCOPE, m_strTelescope, "");
    DDX_CBStringExact(pDX, IDC_MNT_TYPE, m_entries.m_strType);
    DDX_CBStringExact(pDX, IDC_MNT_GUIDING, m_entries.m_strGuiding);
    DDX_Radio(pDX, IDC_MNT_PERMANENT, m_entries.m_nPortable);
}

BOOL CMountingDlg::OnInitDialog()
{
    FillCombo(*this, IDC_MNT_TYPE,
              {g_strAltAzimuth, g_strDobsonian, g_strEquatorialFork, g_strGermanEquatorial, g_strSpringfield, "Other"});
    FillCombo(*this, IDC_MNT_GUIDING, {"Drive", "Manual"});
    if (m_pMountings != nullptr) {
        for (POSITION pos = m_pMountings->GetHeadPosition(); pos != nullptr;)
            List().AddString(static_cast<CMounting*>(m_pMountings->GetNext(pos))->m_strLine);
    }
    UpdateData(FALSE);
    if (List().GetCount() > 0) {
        SelectItem(0);
        return FALSE;
    }
    Enable(*this, IDC_LIST_UPDATE, FALSE);
    Enable(*this, IDC_LIST_DELETE, FALSE);
    Enable(*this, IDCANCEL, FALSE);
    Focus(*this, IDC_MNT_TYPE);
    return FALSE;
}

BOOL CMountingDlg::BuildLine()
{
    m_bValid = Checked(*this, ComposeMountingLine(m_entries, m_strTelescope, m_entries.m_strLine));
    return m_bValid;
}

void CMountingDlg::SelectItem(int nIndex)
{
    const CMounting* mounting = static_cast<const CMounting*>(ListElementAt(*m_pMountings, nIndex));
    if (mounting == nullptr) return;
    m_nIndex = nIndex;
    m_entries = *mounting;
    UpdateData(FALSE);
    const BOOL used = m_pDoc != nullptr && m_pDoc->RegistryObservations().IsMountingUsed(mounting->m_strLine);
    Enable(*this, IDC_LIST_DELETE, !used);
    List().SetCurSel(nIndex);
    Focus(*this, IDC_MNT_LIST);
}

void CMountingDlg::OnSelchangeList()
{
    const int index = List().GetCurSel();
    UpdateData(TRUE);
    if (index >= 0) SelectItem(index);
}

void CMountingDlg::OnAdd()
{
    if (!UpdateData(TRUE)) return;
    if (!BuildLine()) return;
    if (FindLine(List(), m_entries.m_strLine) >= 0) return;
    List().AddString(m_entries.m_strLine);
    if (List().GetCount() == 1) {
        Enable(*this, IDC_LIST_UPDATE, TRUE);
        Enable(*this, IDC_LIST_DELETE, TRUE);
        Enable(*this, IDCANCEL, TRUE);
    }
    CMounting* mounting = new CMounting;
    m_pMountings->AddTail(mounting);
    *mounting = m_entries;
    m_nIndex = FindLine(List(), mounting->m_strLine);
    List().SetCurSel(m_nIndex);
    Enable(*this, IDC_LIST_DELETE, TRUE);
    Focus(*this, IDC_MNT_LIST);
}

void CMountingDlg::OnUpdate()
{
    CMounting* mounting = static_cast<CMounting*>(ListElementAt(*m_pMountings, m_nIndex));
    if (mounting == nullptr || List().GetCurSel() < 0) return;
    if (!UpdateData(TRUE)) return;
    if (!BuildLine()) return;
    const CString oldLine = mounting->m_strLine;
    List().DeleteString(static_cast<UINT>(m_nIndex));
    List().InsertString(m_nIndex, m_entries.m_strLine);
    *mounting = m_entries;
    List().SetCurSel(m_nIndex);
    Focus(*this, IDC_MNT_LIST);
    if (m_pDoc != nullptr) m_pDoc->RegistryObservations().RenameMounting(oldLine, mounting->m_strLine);
}

// The fields keep what they show, also when the last mounting goes.
void CMountingDlg::OnDelete()
{
    CMounting* mounting = static_cast<CMounting*>(ListElementAt(*m_pMountings, m_nIndex));
    if (mounting == nullptr || List().GetCurSel() < 0) return;
    UpdateData(TRUE);
    UpdateData(FALSE);
    if (m_pDoc != nullptr && m_pDoc->RegistryObservations().IsMountingUsed(mounting->m_strLine)) return;
    m_pMountings->RemoveAt(m_pMountings->Find(mounting));
    delete mounting;
    const int left = List().DeleteString(static_cast<UINT>(m_nIndex));
    if (left > 0) {
        SelectItem(m_nIndex < left ? m_nIndex : left - 1);
    } else {
        m_nIndex = -1;
        Enable(*this, IDC_LIST_UPDATE, FALSE);
        Enable(*this, IDC_LIST_DELETE, FALSE);
        Enable(*this, IDCANCEL, FALSE);
        Focus(*this, IDC_MNT_TYPE);
    }
}

void CMountingDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (List().GetCount() > 0) {
        EndDialog(IDOK);
        return;
    }
    if (!m_entries.m_strType.IsEmpty() && !m_entries.m_strGuiding.IsEmpty()) {
        AfxMessageBox(g_strMsgMountingUnsaved, MB_YESNO | MB_ICONQUESTION);
        OnAdd();
        if (m_bValid && List().GetCount() > 0) EndDialog(IDOK);
        return;
    }
    AfxMessageBox(g_strMsgMountingNone, MB_OK);
    OnAdd();
}
