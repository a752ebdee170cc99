#include "registry/dialogs/telescopes/AccessoriesDlg.h"

#include "observations/Observations.h"
#include "registry/PartEntry.h"
#include "registry/RegistryDocument.h"
#include "registry/RegistryLists.h"
#include "registry/dialogs/telescopes/ListDialogSupport.h"
#include "registry/dialogs/telescopes/TelescopeDialogIds.h"
#include "shared/SharedConstants.h"

using namespace telescope_dialogs;

CAccessoriesDlg::CAccessoriesDlg(CWnd* pParent) : CDialog(IDD_ACCESSORIES, pParent)
{
    m_entries.m_strType.Empty();
    MapNotify(IDC_ACC_LIST, LBN_SELCHANGE, &CAccessoriesDlg::OnSelchangeList);
    MapNotify(IDC_ACC_TYPE, CBN_CLOSEUP, &CAccessoriesDlg::OnCloseupType);
    MapClicked(IDC_LIST_ADD, &CAccessoriesDlg::OnAdd);
    MapClicked(IDC_LIST_UPDATE, &CAccessoriesDlg::OnUpdate);
    MapClicked(IDC_LIST_DELETE, &CAccessoriesDlg::OnDelete);
}

void CAccessoriesDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Accessories").Size(300, 200);
    t.LText("Telescope:", IDC_STATIC, 7, 9, 60, 8);
    t.LText("", IDC_PART_TELESCOPE, 70, 9, 150, 8);
    t.LText("Type:", IDC_STATIC, 7, 27, 60, 8);
    t.ComboBox(IDC_ACC_TYPE, 70, 25, 110, 120, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP);
    t.LText("Magnification:", IDC_STATIC, 7, 45, 60, 8);
    t.EditText(IDC_ACC_MAGNIFICATION, 70, 43, 40, 12);
    t.LText("X", IDC_STATIC, 113, 45, 15, 8);
    t.LText("Field of View:", IDC_STATIC, 7, 63, 60, 8);
    t.EditText(IDC_ACC_FIELD, 70, 61, 40, 12);
    t.LText("\xB0", IDC_STATIC, 113, 63, 15, 8);
    t.LText("Barrel Diameter:", IDC_STATIC, 7, 81, 60, 8);
    t.ComboBox(IDC_PART_BARREL, 70, 79, 60, 60);
    t.GroupBox("Accessories", IDC_STATIC, 7, 98, 230, 95);
    t.ListBox(IDC_ACC_LIST, 13, 110, 218, 78, LBS_NOTIFY | LBS_USETABSTOPS | WS_VSCROLL | WS_TABSTOP);
    t.DefPushButton("&OK", IDOK, 243, 7, 50, 14);
    t.PushButton("&Cancel", IDCANCEL, 243, 25, 50, 14);
    t.PushButton("&Add", IDC_LIST_ADD, 243, 110, 50, 14);
    t.PushButton("&Update", IDC_LIST_UPDATE, 243, 128, 50, 14);
    t.PushButton("&Delete", IDC_LIST_DELETE, 243, 146, 50, 14);
}

CListBox& CAccessoriesDlg::List() { return *static_cast<CListBox*>(GetDlgItem(IDC_ACC_LIST)); }

void CAccessoriesDlg::DoDataExchange(CDataExchange* pDX)
{
    ShowStatic(pDX, IDC_PART_TELESCOPE, m_strTelescope, "");
    DDX_CBStringExact(pDX, IDC_ACC_TYPE, m_entries.m_strType);
    DDX_Text(pDX, IDC_ACC_MAGNIFICATION, m_entries.m_dMagnification);
    DDX_Text(pDX, IDC_ACC_FIELD, m_entries.m_dFieldOfView);
    DDV_MinMaxDouble(pDX, m_entries.m_dFieldOfView, 0.0, 180.0);
    DDX_CBStringExact(pDX, IDC_PART_BARREL, m_entries.m_strBarrel);
}

BOOL CAccessoriesDlg::OnInitDialog()
{
    FillCombo(*this, IDC_ACC_TYPE,
              {g_strAdapter245To315, g_strAdapter315To500, g_strAdapter315To245, g_strAdapter500To315, "Barlow",
               "Beamsplitter", "Diagonal Prism", "Rectifier", "Telecompressor", " "});
    FillCombo(*this, IDC_PART_BARREL, {g_strBarrel245, g_strBarrel315, g_strBarrel500});
    if (m_pAccessories != nullptr) {
        for (POSITION pos = m_pAccessories->GetHeadPosition(); pos != nullptr;)
            List().AddString(static_cast<CAccessory*>(m_pAccessories->GetNext(pos))->m_strLine);
    }
    UpdateData(FALSE);
    if (List().GetCount() > 0) {
        SelectItem(0);
        return FALSE;
    }
    Enable(*this, IDC_LIST_UPDATE, FALSE);
    Enable(*this, IDC_LIST_DELETE, FALSE);
    Focus(*this, IDC_ACC_TYPE);
    return FALSE;
}

BOOL CAccessoriesDlg::BuildLine()
{
    m_bValid = Checked(*this, ComposeAccessoryLine(m_entries, m_entries.m_strLine));
    return m_bValid;
}

// Magnification, field of view and barrel mean nothing for an adapter.
void CAccessoriesDlg::EnableMeasures(BOOL bEnable)
{
    Enable(*this, IDC_ACC_MAGNIFICATION, bEnable);
    Enable(*this, IDC_ACC_FIELD, bEnable);
    Enable(*this, IDC_PART_BARREL, bEnable);
}

// The type list closed on an entry.
void CAccessoriesDlg::OnCloseupType()
{
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_ACC_TYPE));
    const int selected = combo->GetCurSel();
    if (selected < 0) return;
    combo->GetLBText(selected, m_entries.m_strType);
    if (AccessoryTypePicked(m_entries)) {
        EnableMeasures(TRUE);
        UpdateData(FALSE);
        return;
    }
    auto* barrel = static_cast<CComboBox*>(GetDlgItem(IDC_PART_BARREL));
    barrel->SetCurSel(barrel->FindStringExact(-1, m_entries.m_strBarrel));
    UpdateData(TRUE);
    EnableMeasures(FALSE);
}

// Loads the accessory at the index; edits not yet stored are dropped.
void CAccessoriesDlg::SelectItem(int nIndex)
{
    const CAccessory* accessory = static_cast<const CAccessory*>(ListElementAt(*m_pAccessories, nIndex));
    if (accessory == nullptr) return;
    UpdateData(FALSE);
    m_nIndex = nIndex;
    m_entries = *accessory;
    EnableMeasures(!IsAdapterType(m_entries.m_strType));
    const BOOL used = m_pDoc != nullptr && m_pDoc->RegistryObservations().IsAccessoryUsed(accessory->m_strLine);
    Enable(*this, IDC_LIST_DELETE, !used);
    UpdateData(FALSE);
    List().SetCurSel(nIndex);
    Focus(*this, IDC_ACC_LIST);
}

void CAccessoriesDlg::OnSelchangeList()
{
    const int index = List().GetCurSel();
    if (index >= 0) SelectItem(index);
}

void CAccessoriesDlg::OnAdd()
{
    if (!UpdateData(TRUE)) return;
    if (!BuildLine()) return;
    if (FindLine(List(), m_entries.m_strLine) >= 0) return;
    List().AddString(m_entries.m_strLine);
    if (List().GetCount() == 1) {
        Enable(*this, IDC_LIST_UPDATE, TRUE);
        Enable(*this, IDC_LIST_DELETE, TRUE);
    }
    CAccessory* accessory = new CAccessory;
    m_pAccessories->AddTail(accessory);
    *accessory = m_entries;
    m_nIndex = FindLine(List(), accessory->m_strLine);
    List().SetCurSel(m_nIndex);
    Enable(*this, IDC_LIST_DELETE, TRUE);
    Focus(*this, IDC_ACC_LIST);
}

void CAccessoriesDlg::OnUpdate()
{
    CAccessory* accessory = static_cast<CAccessory*>(ListElementAt(*m_pAccessories, m_nIndex));
    if (accessory == nullptr || List().GetCurSel() < 0) return;
    if (!UpdateData(TRUE)) return;
    if (!BuildLine()) return;
    const CString oldLine = accessory->m_strLine;
    List().DeleteString(static_cast<UINT>(m_nIndex));
    List().InsertString(m_nIndex, m_entries.m_strLine);
    *accessory = m_entries;
    List().SetCurSel(m_nIndex);
    Focus(*this, IDC_ACC_LIST);
    if (m_pDoc != nullptr) m_pDoc->RegistryObservations().RenameAccessory(oldLine, accessory->m_strLine);
}

void CAccessoriesDlg::OnDelete()
{
    CAccessory* accessory = static_cast<CAccessory*>(ListElementAt(*m_pAccessories, m_nIndex));
    if (accessory == nullptr || List().GetCurSel() < 0) return;
    UpdateData(TRUE);
    if (m_pDoc != nullptr && m_pDoc->RegistryObservations().IsAccessoryUsed(accessory->m_strLine)) return;
    m_entries = CAccessory();
    m_entries.m_strType.Empty();
    UpdateData(FALSE);
    m_pAccessories->RemoveAt(m_pAccessories->Find(accessory));
    delete accessory;
    const int left = List().DeleteString(static_cast<UINT>(m_nIndex));
    if (left > 0) {
        SelectItem(m_nIndex < left ? m_nIndex : left - 1);
    } else {
        m_nIndex = -1;
        Enable(*this, IDC_LIST_UPDATE, FALSE);
        Enable(*this, IDC_LIST_DELETE, FALSE);
    }
}

void CAccessoriesDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (List().GetCount() == 0 && !m_entries.m_strType.IsEmpty()) {
        if (AfxMessageBox(g_strMsgAccessoryUnsaved, MB_YESNO | MB_ICONQUESTION) == IDYES) {
            OnAdd();
            if (!m_bValid) return;
        }
    }
    EndDialog(IDOK);
}
