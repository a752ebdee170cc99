/*
 * Edits one telescope's eyepiece list on the shared part-list dialog. Beside the focal length and
 * field of view it shows the magnification and true field the eyepiece gives on the telescope
 * whose focal length the opener set. Leaving either field, loading a row or showing a stored row
 * recomputes these texts through EyepieceMagnificationText and EyepieceTrueFieldText, and the
 * magnification path always runs the true-field one too. The Cancel button is disabled while the
 * list is empty. With an empty list, OK closes only after the user answers the add question.
 */
#include "registry/dialogs/telescopes/EyepiecesDlg.h"

#include "observations/Observations.h"
#include "registry/PartEntry.h"
#include "registry/dialogs/telescopes/ListDialogSupport.h"
#include "registry/dialogs/telescopes/TelescopeDialogIds.h"
#include "shared/SharedConstants.h"

using namespace telescope_dialogs;

CEyepiecesDlg::CEyepiecesDlg(CWnd* pParent) : CPartListDlg(IDD_EYEPIECES, IDC_EYE_LIST, IDC_EYE_TYPE, pParent)
{
    // m_bLockCancel makes EnableRowButtons switch Cancel together with Update and Delete, so
    // Cancel is off while the list has no rows.
    m_bLockCancel = TRUE;
    // Only leaving these two fields recomputes the texts.
    MapNotify(IDC_EYE_FOCAL_LENGTH, EN_KILLFOCUS, &CEyepiecesDlg::OnKillfocusFocalLength);
    MapNotify(IDC_EYE_FIELD, EN_KILLFOCUS, &CEyepiecesDlg::OnKillfocusField);
}

void CEyepiecesDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Eyepieces").Size(300, 200);
    AddTelescopeLine(t);
    t.LText("Type:", IDC_STATIC, 7, 27, 60, 8);
    t.ComboBox(IDC_EYE_TYPE, 70, 25, 90, 100, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP);
    t.LText("Focal Length:", IDC_STATIC, 7, 45, 60, 8);
    t.EditText(IDC_EYE_FOCAL_LENGTH, 70, 43, 40, 12);
    t.LText("mm", IDC_STATIC, 113, 45, 15, 8);
    // These static texts have their own ids, so ShowStatic can replace the labels with computed
    // text.
    t.LText("Magnification", IDC_EYE_MAGNIFICATION, 130, 45, 60, 8);
    t.LText("Field of View:", IDC_STATIC, 7, 63, 60, 8);
    t.EditText(IDC_EYE_FIELD, 70, 61, 40, 12);
    t.LText("\xB0", IDC_STATIC, 113, 63, 15, 8);
    t.LText("FOV", IDC_EYE_TRUE_FIELD, 130, 63, 60, 8);
    t.LText("Barrel Diameter:", IDC_STATIC, 7, 81, 60, 8);
    t.ComboBox(IDC_PART_BARREL, 70, 79, 60, 60);
    AddListAndButtons(t, "Eyepieces", 98, 95);
}

void CEyepiecesDlg::DoDataExchange(CDataExchange* pDX)
{
    ShowStatic(pDX, IDC_PART_TELESCOPE, m_strTelescope, "");
    DDX_CBStringExact(pDX, IDC_EYE_TYPE, m_entries.m_strType);
    DDX_Text(pDX, IDC_EYE_FOCAL_LENGTH, m_entries.m_dFocalLength);
    // The eyepiece focal length, shown in mm, must lie between 0 and 100.
    DDV_MinMaxDouble(pDX, m_entries.m_dFocalLength, 0.0, 100.0);
    ShowStatic(pDX, IDC_EYE_MAGNIFICATION, m_strMagnification, "Magnification");
    DDX_Text(pDX, IDC_EYE_FIELD, m_entries.m_dFieldOfView);
    DDV_MinMaxDouble(pDX, m_entries.m_dFieldOfView, 0.0, 180.0);
    ShowStatic(pDX, IDC_EYE_TRUE_FIELD, m_strTrueField, "FOV");
    DDX_CBStringExact(pDX, IDC_PART_BARREL, m_entries.m_strBarrel);
}

BOOL CEyepiecesDlg::OnInitDialog()
{
    // Filled before the base class shows the first row, so DDX_CBStringExact can match stored
    // types and barrels.
    FillCombo(*this, IDC_EYE_TYPE, {"Erfle", "Huygens", "Kellner", "Nagler", "Orthoscopic", "Pl\xF6ssl", "Ramsden", "Other"});
    FillCombo(*this, IDC_PART_BARREL, {g_strBarrel245, g_strBarrel315, g_strBarrel500});
    return CPartListDlg::OnInitDialog();
}

CEntryCheck CEyepiecesDlg::ComposeLine() { return ComposeEyepieceLine(m_entries, m_entries.m_strLine); }

BOOL CEyepiecesDlg::IsUsedIn(const CObservations& observations, const CString& strLine) const
{
    return observations.IsEyepieceUsed(strLine);
}

void CEyepiecesDlg::RenameIn(CObservations& observations, const CString& strOld, const CString& strNew)
{
    observations.RenameEyepiece(m_pTelescope, strOld, strNew);
}

// Leaving a field the user typed in: a refused one keeps its text to be
// mended (the rules below would show the buffer's old values over it).
void CEyepiecesDlg::OnKillfocusFocalLength()
{
    if (m_leave.Take(*this)) ShowMagnification();
}

void CEyepiecesDlg::OnKillfocusField()
{
    if (m_leave.Take(*this)) ShowTrueField();
}

// Also run as an eyepiece is loaded, where a stored value the read-back
// refuses is named and the rest is shown all the same.
void CEyepiecesDlg::ShowMagnification()
{
    // The result of the read is ignored, so the text is computed from whatever the buffer holds
    // afterwards.
    UpdateData(TRUE);
    // The telescope focal length is in cm and the eyepiece's in mm; the helper gets both
    // unconverted.
    m_strMagnification = EyepieceMagnificationText(m_dTelescopeFocalLength, m_entries.m_dFocalLength);
    UpdateData(FALSE);
    // The true field depends on the focal length too, so it is redone whenever the magnification
    // is.
    ShowTrueField();
}

void CEyepiecesDlg::ShowTrueField()
{
    UpdateData(TRUE);
    m_strTrueField =
        EyepieceTrueFieldText(m_dTelescopeFocalLength, m_entries.m_dFocalLength, m_entries.m_dFieldOfView);
    UpdateData(FALSE);
}

void CEyepiecesDlg::LoadPart(int nIndex, const CEyepiece& part)
{
    CPartListDlg::LoadPart(nIndex, part);
    // Runs after the base has put the stored values in the fields, which ShowMagnification then
    // reads back.
    ShowMagnification();
}

void CEyepiecesDlg::ClearEntries()
{
    CPartListDlg::ClearEntries();
    // Empty texts let ShowStatic put the "Magnification" and "FOV" labels back.
    m_strMagnification.Empty();
    m_strTrueField.Empty();
}

// A stored eyepiece is loaded anew, which also shows its magnification.
void CEyepiecesDlg::ShowStoredRow(int nIndex, BOOL /*bAdded*/) { SelectItem(nIndex); }

void CEyepiecesDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    // With rows stored, only unstored edits to the shown row can hold the dialog open.
    if (List().GetCount() > 0) {
        if (KeepUnstoredChanges()) return;
        EndDialog(IDOK);
        return;
    }
    // Nothing entered: after the message, OnAdd runs the line check on the empty fields, and the
    // dialog stays open either way.
    if (m_entries.m_strType.IsEmpty() && m_entries.m_dFocalLength == 0.0) {
        AfxMessageBox(g_strMsgEyepieceNone, MB_OK);
        OnAdd();
        return;
    }
    // Answering No returns TRUE, and the dialog closes with the list still empty; a refused add
    // keeps it open.
    if (!OfferToAdd(g_strMsgEyepieceUnsaved)) return;
    EndDialog(IDOK);
}
