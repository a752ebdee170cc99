/*
 * Edits one telescope's accessory list on the shared part-list dialog. It lays out the type,
 * magnification, field of view and barrel fields, fills their choice lists, and supplies the line
 * composer, the use check and the rename for accessories. Choosing a type in the list runs
 * AccessoryTypePicked on the buffer; when that returns FALSE the three measure fields are
 * disabled. Loading a stored part enables them unless IsAdapterType holds for its type. OK offers
 * to add entered fields while the list is empty, then lets KeepUnstoredChanges hold the dialog
 * open.
 */
#include "registry/dialogs/telescopes/AccessoriesDlg.h"

#include "observations/Observations.h"
#include "registry/PartEntry.h"
#include "registry/dialogs/telescopes/ListDialogSupport.h"
#include "registry/dialogs/telescopes/TelescopeDialogIds.h"
#include "shared/SharedConstants.h"

using namespace telescope_dialogs;

CAccessoriesDlg::CAccessoriesDlg(CWnd* pParent)
    : CPartListDlg(IDD_ACCESSORIES, IDC_ACC_LIST, IDC_ACC_TYPE, pParent)
{
    // Start with no type chosen. ClearEntries keeps the same rule, and OnOK reads an empty type as
    // nothing entered.
    m_entries.m_strType.Empty();
    // Both dropdown and closeup are handled, so that a refused read at closeup can put back the
    // type the list opened on.
    MapNotify(IDC_ACC_TYPE, CBN_DROPDOWN, &CAccessoriesDlg::OnDropdownType);
    MapNotify(IDC_ACC_TYPE, CBN_CLOSEUP, &CAccessoriesDlg::OnCloseupType);
}

void CAccessoriesDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Accessories").Size(300, 200);
    AddTelescopeLine(t);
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
    AddListAndButtons(t, "Accessories", 98, 95);
}

void CAccessoriesDlg::DoDataExchange(CDataExchange* pDX)
{
    ShowStatic(pDX, IDC_PART_TELESCOPE, m_strTelescope, "");
    DDX_CBStringExact(pDX, IDC_ACC_TYPE, m_entries.m_strType);
    DDX_Text(pDX, IDC_ACC_MAGNIFICATION, m_entries.m_dMagnification);
    DDX_Text(pDX, IDC_ACC_FIELD, m_entries.m_dFieldOfView);
    // The field of view must lie between 0 and 180; a value outside stops the read, and
    // UpdateData(TRUE) returns FALSE.
    DDV_MinMaxDouble(pDX, m_entries.m_dFieldOfView, 0.0, 180.0);
    DDX_CBStringExact(pDX, IDC_PART_BARREL, m_entries.m_strBarrel);
}

BOOL CAccessoriesDlg::OnInitDialog()
{
    // Filled before the base class shows the first row, so DDX_CBStringExact can match the stored
    // type and barrel among these items.
    FillCombo(*this, IDC_ACC_TYPE,
              {g_strAdapter245To315, g_strAdapter315To500, g_strAdapter315To245, g_strAdapter500To315, "Barlow",
               "Beamsplitter", "Diagonal Prism", "Rectifier", "Telecompressor", " "});
    FillCombo(*this, IDC_PART_BARREL, {g_strBarrel245, g_strBarrel315, g_strBarrel500});
    return CPartListDlg::OnInitDialog();
}

// The composer writes the line into the buffer's m_strLine and returns the check that BuildLine
// shows.
CEntryCheck CAccessoriesDlg::ComposeLine() { return ComposeAccessoryLine(m_entries, m_entries.m_strLine); }

BOOL CAccessoriesDlg::IsUsedIn(const CObservations& observations, const CString& strLine) const
{
    return observations.IsAccessoryUsed(strLine);
}

void CAccessoriesDlg::RenameIn(CObservations& observations, const CString& strOld, const CString& strNew)
{
    observations.RenameAccessory(m_pTelescope, strOld, strNew);
}

// Magnification, field of view and barrel mean nothing for an adapter.
void CAccessoriesDlg::EnableMeasures(BOOL bEnable)
{
    Enable(*this, IDC_ACC_MAGNIFICATION, bEnable);
    Enable(*this, IDC_ACC_FIELD, bEnable);
    Enable(*this, IDC_PART_BARREL, bEnable);
}

void CAccessoriesDlg::OnDropdownType()
{
    // Saved as the list opens. An index of -1 means the text was typed, and only the saved text
    // can restore it.
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_ACC_TYPE));
    m_nTypeShown = combo->GetCurSel();
    m_strTypeShown = combo->GetWindowText();
}

// The type list closed on an entry. The fields are read before the type's
// values replace them; a refused one keeps the type shown before.
void CAccessoriesDlg::OnCloseupType()
{
    auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_ACC_TYPE));
    const int selected = combo->GetCurSel();
    // The list closed without a choice, so there is nothing to change.
    if (selected < 0) return;
    // Reading first means a bad magnification or field value is refused rather than lost under the
    // type's values.
    if (!UpdateData(TRUE)) {
        combo->SetCurSel(m_nTypeShown);
        if (m_nTypeShown < 0) combo->SetWindowText(m_strTypeShown);
        return;
    }
    // The type comes from the chosen list item, not from the edit text.
    combo->GetLBText(selected, m_entries.m_strType);
    // AccessoryTypePicked gets the whole buffer and may change it. TRUE leaves the measures usable
    // and shows the buffer.
    if (AccessoryTypePicked(m_entries)) {
        EnableMeasures(TRUE);
        UpdateData(FALSE);
        return;
    }
    // Otherwise only the barrel combo is set from the buffer; a barrel not in the list gives -1,
    // which clears the selection. The fields are then read back so the buffer matches what is
    // shown before the measures go off.
    auto* barrel = static_cast<CComboBox*>(GetDlgItem(IDC_PART_BARREL));
    barrel->SetCurSel(barrel->FindStringExact(-1, m_entries.m_strBarrel));
    if (!UpdateData(TRUE)) return;
    EnableMeasures(FALSE);
}

// Edits not yet stored are dropped.
void CAccessoriesDlg::LoadPart(int nIndex, const CAccessory& part)
{
    // The measures are enabled from the stored part's type before the base copies the part into
    // the buffer and shows it.
    UpdateData(FALSE);
    EnableMeasures(!IsAdapterType(part.m_strType));
    CPartListDlg::LoadPart(nIndex, part);
}

// The type stays empty rather than the new accessory's default.
void CAccessoriesDlg::ClearEntries()
{
    CPartListDlg::ClearEntries();
    m_entries.m_strType.Empty();
}

void CAccessoriesDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    // With no rows and a type entered, the user may add it first. A refused add keeps the dialog
    // open, while answering No lets OK go on.
    if (List().GetCount() == 0 && !m_entries.m_strType.IsEmpty() && !OfferToAdd(g_strMsgAccessoryUnsaved)) return;
    // Once rows exist, unstored edits to the shown row can hold the dialog open.
    if (KeepUnstoredChanges()) return;
    EndDialog(IDOK);
}
