#include "registry/dialogs/telescopes/EyepiecesDlg.h"

#include "observations/Observations.h"
#include "registry/PartEntry.h"
#include "registry/RegistryDocument.h"
#include "registry/RegistryLists.h"
#include "registry/dialogs/telescopes/ListDialogSupport.h"
#include "registry/dialogs/telescopes/TelescopeDialogIds.h"
#include "shared/SharedConstants.h"

using namespace telescope_dialogs;

CEyepiecesDlg::CEyepiecesDlg(CWnd* pParent) : CDialog(IDD_EYEPIECES, pParent)
{
    MapNotify(IDC_EYE_FOCAL_LENGTH, EN_KILLFOCUS, &CEyepiecesDlg::ShowMagnification);
    MapNotify(IDC_EYE_FIELD, EN_KILLFOCUS, &CEyepiecesDlg::ShowTrueField);
    MapNotify(IDC_EYE_LIST, LBN_SELCHANGE, &CEyepiecesDlg::OnSelchangeList);
    MapClicked(IDC_LIST_ADD, &CEyepiecesDlg::OnAdd);
    MapClicked(IDC_LIST_UPDATE, &CEyepiecesDlg::OnUpdate);
    MapClicked(IDC_LIST_DELETE, &CEyepiecesDlg::OnDelete);
}

void CEyepiecesDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Eyepieces").Size(300, 200);
    t.LText("Telescope:", IDC_STATIC, 7, 9, 60, 8);
    t.LText("", IDC_PART_TELESCOPE, 70, 9, 150, 8);
    t.LText("Type:", IDC_STATIC, 7, 27, 60, 8);
    t.ComboBox(IDC_EYE_TYPE, 70, 25, 90, 100, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP);
    t.LText("Focal Length:", IDC_STATIC, 7, 45, 60, 8);
    t.EditText(IDC_EYE_FOCAL_LENGTH, 70, 43, 40, 12);
    t.LText("mm", IDC_STATIC, 113, 45, 15, 8);
    t.LText("Magnification", IDC_EYE_MAGNIFICATION, 130, 45, 60, 8);
    t.LText("Field of View:", IDC_STATIC, 7, 63, 60, 8);
    t.EditText(IDC_EYE_FIELD, 70, 61, 40, 12);
    t.LText("\xB0", IDC_STATIC, 113, 63, 15, 8);
    t.LText("FOV", IDC_EYE_TRUE_FIELD, 130, 63, 60, 8);
    t.LText("Barrel Diameter:", IDC_STATIC, 7, 81, 60, 8);
    t.ComboBox(IDC_PART_BARREL, 70, 79, 60, 60);
    t.GroupBox("Eyepieces", IDC_STATIC, 7, 98, 230, 95);
    t.ListBox(IDC_EYE_LIST, 13, 110, 218, 78, LBS_NOTIFY | LBS_USETABSTOPS | WS_VSCROLL | WS_TABSTOP);
    t.DefPushButton("&OK", IDOK, 243, 7, 50, 14);
    t.PushButton("&Cancel", IDCANCEL, 243, 25, 50, 14);
    t.PushButton("&Add", IDC_LIST_ADD, 243, 110, 50, 14);
    t.PushButton("&Update", IDC_LIST_UPDATE, 243, 128, 50, 14);
    t.PushButton("&Delete", IDC_LIST_DELETE, 243, 146, 50, 14);
}

CListBox& CEyepiecesDlg::List() { return *static_cast<CListBox*>(GetDlgItem(IDC_EYE_LIST)); }

void CEyepiecesDlg::DoDataExchange(CDataExchange* pDX)
{
    ShowStatic(pDX, IDC_PART_TELESCOPE, m_strTelescope, "");
    DDX_CBStringExact(pDX, IDC_EYE_TYPE, m_entries.m_strType);
    DDX_Text(pDX, IDC_EYE_FOCAL_LENGTH, m_entries.m_dFocalLength);
    DDV_MinMaxDouble(pDX, m_entries.m_dFocalLength, 0.0, 100.0);
    ShowStatic(pDX, IDC_EYE_MAGNIFICATION, m_strMagnification, "Magnification");
    DDX_Text(pDX, IDC_EYE_FIELD, m_entries.m_dFieldOfView);
    DDV_MinMaxDouble(pDX, m_entries.m_dFieldOfView, 0.0, 180.0);
    ShowStatic(pDX, IDC_EYE_TRUE_FIELD, m_strTrueField, "FOV");
    DDX_CBStringExact(pDX, IDC_PART_BARREL, m_entries.m_strBarrel);
}

BOOL CEyepiecesDlg::OnInitDialog()
{
    FillCombo(*this, IDC_EYE_TYPE, {"Erfle", "Huygens", "Kellner", "Nagler", "Orthoscopic", "Pl\xF6ssl", "Ramsden", "Other"});
    FillCombo(*this, IDC_PART_BARREL, {g_strBarrel245, g_strBarrel315, g_strBarrel500});
    if (m_pEyepieces != nullptr) {
        for (POSITION pos = m_pEyepieces->GetHeadPosition(); pos != nullptr;)
            List().AddString(static_cast<CEyepiece*>(m_pEyepieces->GetNext(pos))->m_strLine);
    }
    UpdateData(FALSE);
    if (List().GetCount() > 0) {
        SelectItem(0);
        return FALSE;
    }
    Enable(*this, IDC_LIST_UPDATE, FALSE);
    Enable(*this, IDC_LIST_DELETE, FALSE);
    Enable(*this, IDCANCEL, FALSE);
    Focus(*this, IDC_EYE_TYPE);
    return FALSE;
}

BOOL CEyepiecesDlg::BuildLine()
{
    m_bValid = Checked(*this, ComposeEyepieceLine(m_entries, m_entries.m_strLine));
    return m_bValid;
}

void CEyepiecesDlg::ShowMagnification()
{
    UpdateData(TRUE);
    m_strMagnification = EyepieceMagnificationText(m_dTelescopeFocalLength, m_entries.m_dFocalLength);
    UpdateData(FALSE);
    ShowTrueField();
}

void CEyepiecesDlg::ShowTrueField()
{
    UpdateData(TRUE);
    m_strTrueField =
        EyepieceTrueFieldText(m_dTelescopeFocalLength, m_entries.m_dFocalLength, m_entries.m_dFieldOfView);
    UpdateData(FALSE);
}

// Loads the eyepiece at the index into the fields.
void CEyepiecesDlg::SelectItem(int nIndex)
{
    const CEyepiece* eyepiece = static_cast<const CEyepiece*>(ListElementAt(*m_pEyepieces, nIndex));
    if (eyepiece == nullptr) return;
    m_nIndex = nIndex;
    m_entries = *eyepiece;
    const BOOL used = m_pDoc != nullptr && m_pDoc->RegistryObservations().IsEyepieceUsed(eyepiece->m_strLine);
    Enable(*this, IDC_LIST_DELETE, !used);
    UpdateData(FALSE);
    ShowMagnification();
    List().SetCurSel(nIndex);
    Focus(*this, IDC_EYE_LIST);
}

void CEyepiecesDlg::OnSelchangeList()
{
    const int index = List().GetCurSel();
    if (index >= 0) SelectItem(index);
}

void CEyepiecesDlg::OnAdd()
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
    CEyepiece* eyepiece = new CEyepiece;
    m_pEyepieces->AddTail(eyepiece);
    *eyepiece = m_entries;
    SelectItem(FindLine(List(), eyepiece->m_strLine));
}

void CEyepiecesDlg::OnUpdate()
{
    CEyepiece* eyepiece = static_cast<CEyepiece*>(ListElementAt(*m_pEyepieces, m_nIndex));
    if (eyepiece == nullptr || List().GetCurSel() < 0) return;
    if (!UpdateData(TRUE)) return;
    if (!BuildLine()) return;
    const CString oldLine = eyepiece->m_strLine;
    List().DeleteString(static_cast<UINT>(m_nIndex));
    List().InsertString(m_nIndex, m_entries.m_strLine);
    *eyepiece = m_entries;
    SelectItem(m_nIndex);
    if (m_pDoc != nullptr) m_pDoc->RegistryObservations().RenameEyepiece(oldLine, eyepiece->m_strLine);
}

void CEyepiecesDlg::OnDelete()
{
    CEyepiece* eyepiece = static_cast<CEyepiece*>(ListElementAt(*m_pEyepieces, m_nIndex));
    if (eyepiece == nullptr || List().GetCurSel() < 0) return;
    UpdateData(TRUE);
    if (m_pDoc != nullptr && m_pDoc->RegistryObservations().IsEyepieceUsed(eyepiece->m_strLine)) return;
    m_entries = CEyepiece();
    m_strMagnification.Empty();
    m_strTrueField.Empty();
    UpdateData(FALSE);
    m_pEyepieces->RemoveAt(m_pEyepieces->Find(eyepiece));
    delete eyepiece;
    const int left = List().DeleteString(static_cast<UINT>(m_nIndex));
    if (left > 0) {
        SelectItem(m_nIndex < left ? m_nIndex : left - 1);
    } else {
        m_nIndex = -1;
        Enable(*this, IDC_LIST_UPDATE, FALSE);
        Enable(*this, IDC_LIST_DELETE, FALSE);
        Enable(*this, IDCANCEL, FALSE);
    }
}

void CEyepiecesDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (List().GetCount() > 0) {
        EndDialog(IDOK);
        return;
    }
    if (m_entries.m_strType.IsEmpty() && m_entries.m_dFocalLength == 0.0) {
        AfxMessageBox(g_strMsgEyepieceNone, MB_OK);
        OnAdd();
        return;
    }
    if (AfxMessageBox(g_strMsgEyepieceUnsaved, MB_YESNO | MB_ICONQUESTION) == IDYES) {
        OnAdd();
        if (!m_bValid) return;
    }
    EndDialog(IDOK);
}
