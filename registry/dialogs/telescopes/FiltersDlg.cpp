/*
 * Edits one telescope's filter list on the shared part-list dialog. The name, number, colour,
 * passband limits, FWHM and barrel fields feed ComposeFilterLine, while the use check and the
 * rename go through the registry's observations. Cancel stays enabled, and deleting a row clears
 * the fields. OK offers to add the entered fields while the list is empty, and only a non-empty
 * filter name counts as entered.
 */
#include "registry/dialogs/telescopes/FiltersDlg.h"

#include "observations/Observations.h"
#include "registry/PartEntry.h"
#include "registry/dialogs/telescopes/ListDialogSupport.h"
#include "registry/dialogs/telescopes/TelescopeDialogIds.h"
#include "shared/SharedConstants.h"

using namespace telescope_dialogs;

// IDC_FIL_NAME is the field focused when the dialog opens on an empty list.
CFiltersDlg::CFiltersDlg(CWnd* pParent) : CPartListDlg(IDD_FILTERS, IDC_FIL_LIST, IDC_FIL_NAME, pParent) {}

void CFiltersDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Filters").Size(300, 220);
    AddTelescopeLine(t);
    t.LText("Filter Name:", IDC_STATIC, 7, 27, 60, 8);
    // CBS_SORT shows the name and colour choices in alphabetical order, whatever order FillCombo
    // adds them in.
    t.ComboBox(IDC_FIL_NAME, 70, 25, 90, 60, CBS_DROPDOWN | CBS_SORT | WS_VSCROLL | WS_TABSTOP);
    t.LText("Filter Nr:", IDC_STATIC, 7, 45, 60, 8);
    t.EditText(IDC_FIL_NUMBER, 70, 43, 40, 12);
    t.LText("Colour:", IDC_STATIC, 7, 63, 60, 8);
    t.ComboBox(IDC_FIL_COLOUR, 70, 61, 90, 80, CBS_DROPDOWN | CBS_SORT | WS_VSCROLL | WS_TABSTOP);
    t.LText("Passband:", IDC_STATIC, 7, 81, 60, 8);
    t.EditText(IDC_FIL_FROM, 70, 79, 35, 12);
    t.LText("to", IDC_STATIC, 108, 81, 10, 8);
    t.EditText(IDC_FIL_TO, 120, 79, 35, 12);
    // FieldName gives the second passband box a name of its own; the label beside it reads only
    // "to".
    t.FieldName(IDC_FIL_TO, "Passband to");
    t.LText("nm", IDC_STATIC, 158, 81, 15, 8);
    t.LText("FWHM:", IDC_STATIC, 7, 99, 60, 8);
    t.EditText(IDC_FIL_FWHM, 70, 97, 35, 12);
    t.LText("nm", IDC_STATIC, 108, 99, 15, 8);
    t.LText("Barrel Diameter:", IDC_STATIC, 7, 117, 60, 8);
    t.ComboBox(IDC_PART_BARREL, 70, 115, 60, 60);
    AddListAndButtons(t, "Filters", 133, 80);
}

void CFiltersDlg::DoDataExchange(CDataExchange* pDX)
{
    ShowStatic(pDX, IDC_PART_TELESCOPE, m_strTelescope, "");
    DDX_CBStringExact(pDX, IDC_FIL_NAME, m_entries.m_strName);
    DDX_Text(pDX, IDC_FIL_NUMBER, m_entries.m_strNumber);
    DDX_CBStringExact(pDX, IDC_FIL_COLOUR, m_entries.m_strColour);
    // The passband limits and FWHM have no range check here; ComposeFilterLine gets them as typed.
    DDX_Text(pDX, IDC_FIL_FROM, m_entries.m_dPassbandFrom);
    DDX_Text(pDX, IDC_FIL_TO, m_entries.m_dPassbandTo);
    DDX_Text(pDX, IDC_FIL_FWHM, m_entries.m_dFwhm);
    DDX_CBStringExact(pDX, IDC_PART_BARREL, m_entries.m_strBarrel);
}

BOOL CFiltersDlg::OnInitDialog()
{
    // Filled before the base class shows the first row, so DDX_CBStringExact can match stored
    // values.
    FillCombo(*this, IDC_FIL_NAME, {"Lumicon", "Polariser"});
    FillCombo(*this, IDC_FIL_COLOUR, {"Blue", "Gray", "Green", "Orange", "Red", "Yellow"});
    FillCombo(*this, IDC_PART_BARREL, {g_strBarrel245, g_strBarrel315, g_strBarrel500});
    return CPartListDlg::OnInitDialog();
}

CEntryCheck CFiltersDlg::ComposeLine() { return ComposeFilterLine(m_entries, m_entries.m_strLine); }

BOOL CFiltersDlg::IsUsedIn(const CObservations& observations, const CString& strLine) const
{
    return observations.IsFilterUsed(strLine);
}

void CFiltersDlg::RenameIn(CObservations& observations, const CString& strOld, const CString& strNew)
{
    observations.RenameFilter(m_pTelescope, strOld, strNew);
}

// Edits not yet stored are dropped.
void CFiltersDlg::LoadPart(int nIndex, const CFilter& part)
{
    UpdateData(FALSE);
    CPartListDlg::LoadPart(nIndex, part);
}

void CFiltersDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    // Once rows exist the question is skipped, and only unstored edits to the shown row can hold
    // the dialog.
    if (List().GetCount() == 0 && !m_entries.m_strName.IsEmpty() && !OfferToAdd(g_strMsgFilterUnsaved)) return;
    if (KeepUnstoredChanges()) return;
    EndDialog(IDOK);
}
