/*
 * Edits the circumstance texts and the temperature of the document's current observation on copies
 * held in members. OnInitDialog fills the choice lists and copies the observation's values in, and
 * it remembers the temperature text as opened. DoDataExchange validates only a changed temperature
 * text. OnOK previews the export of the edited ILOC comments on a copy of the observation and asks
 * before closing when the line will not hold them. After IDOK the caller reads the members and
 * calls ApplyTemperature on the observation's temperature.
 */
#include "observations/dialogs/EditCircumstancesDlg.h"

#include "app/QelDoc.h"
#include "observations/ObservationTexts.h"
#include "observations/dialogs/ObservationChoices.h"
#include "observations/dialogs/ObservationDialogIds.h"
#include "output/ILOCRecord.h"
#include "platform/core/Parse.h"
#include "shared/Messages.h"

CEditCircumstancesDlg::CEditCircumstancesDlg(CWnd* pParent) : CDialog(IDD_EDIT_CIRCUMSTANCES, pParent) {}

void CEditCircumstancesDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Edit Circumstances").Size(282, 196);
    t.LText("Remarks:", IDC_STATIC, 7, 9, 60, 8);
    t.ComboBox(IDC_EC_REMARKS, 70, 7, 140, 120);
    t.LText("Seeing:", IDC_STATIC, 7, 26, 60, 8);
    t.ComboBox(IDC_EC_SEEING, 70, 24, 140, 60);
    t.LText("Transparency:", IDC_STATIC, 7, 43, 60, 8);
    t.ComboBox(IDC_EC_TRANSPARENCY, 70, 41, 140, 60);
    t.LText("Temperature:", IDC_STATIC, 7, 60, 60, 8);
    t.EditText(IDC_EC_TEMPERATURE, 70, 58, 30, 12);
    t.LText("\xB0" "C", IDC_STATIC, 104, 60, 12, 8);
    t.GroupBox("ILOC Form Comments", IDC_STATIC, 7, 76, 268, 52);
    t.EditText(IDC_EC_ILOC_COMMENTS, 13, 88, 256, 34,
               ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL);
    t.GroupBox("Personal Comments", IDC_STATIC, 7, 132, 268, 52);
    t.EditText(IDC_EC_PERSONAL_COMMENTS, 13, 144, 256, 34,
               ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL);
    t.DefPushButton("&OK", IDOK, 225, 7, 50, 14, WS_GROUP);
    t.PushButton("&Cancel", IDCANCEL, 225, 24, 50, 14);
}

BOOL CEditCircumstancesDlg::OnInitDialog()
{
    FillChoices(*this, IDC_EC_REMARKS, g_aszRemarks);
    FillChoices(*this, IDC_EC_SEEING, g_aszSeeing);
    FillChoices(*this, IDC_EC_TRANSPARENCY, g_aszTransparency);
    // Without a document or a current observation, the members keep whatever values they held
    // before DoModal.
    if (const CObservation* o = m_pDoc ? m_pDoc->m_observations.m_pCurrent : nullptr) {
        m_strRemarks = o->m_strRemarks;
        m_strSeeing = o->m_strSeeing;
        m_strTransparency = o->m_strTransparency;
        m_strILOCComments = o->m_strILOCComments;
        m_strPersonalComments = o->m_strPersonalComments;
        m_strTemperature.Empty();
        // The not-given value shows as an empty field.
        if (o->m_fTemperature != g_fTemperatureNotGiven)
            m_strTemperature = WholeDegreesText(o->m_fTemperature);
    }
    // A later comparison with this text tells whether the user touched the field. An untouched
    // text, which shows only whole degrees, is then neither validated nor written back, so tenths
    // survive.
    m_openedTemperature = m_strTemperature;
    return CDialog::OnInitDialog();
}

void CEditCircumstancesDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Choice(pDX, IDC_EC_REMARKS, m_strRemarks);
    DDX_Choice(pDX, IDC_EC_SEEING, m_strSeeing);
    DDX_Choice(pDX, IDC_EC_TRANSPARENCY, m_strTransparency);
    DDX_Text(pDX, IDC_EC_ILOC_COMMENTS, m_strILOCComments);
    DDX_Text(pDX, IDC_EC_PERSONAL_COMMENTS, m_strPersonalComments);
    DDX_Text(pDX, IDC_EC_TEMPERATURE, m_strTemperature);
    // A typed temperature is read whole, as every number field reads it
    // ("-1O" is no -1, "1e30" no number at all), and must lie in the range.
    // Empty is "not given".
    if (pDX->m_bSaveAndValidate && !m_strTemperature.IsEmpty() && m_strTemperature != m_openedTemperature) {
        double typed = 0.0;
        DDX_Text(pDX, IDC_EC_TEMPERATURE, typed);
        DDV_MinMaxDouble(pDX, typed, g_dLowestTemperature, g_dHighestTemperature);
    }
}

void CEditCircumstancesDlg::ApplyTemperature(float& fTemperature) const
{
    // A zero keeps no sign, as a number field stores it ("-0" shows "0"):
    // typed, or held by an older document.
    if (fTemperature == 0.0f)
        fTemperature = 0.0f;
    // Before OnInitDialog has run, the optional holds nothing and this comparison is false, so the
    // text is then applied.
    if (m_strTemperature == m_openedTemperature)
        return;
    if (m_strTemperature.IsEmpty()) {
        fTemperature = g_fTemperatureNotGiven;
        return;
    }
    // Read as OK checks it: any other text is no temperature.
    double value = 0.0;
    // A text that does not parse or lies outside the range leaves the value unchanged. "-0" parses
    // to a value equal to 0.0 and is stored as +0.0f.
    if (platform::ParseDouble(m_strTemperature.c_str(), value) && value >= g_dLowestTemperature &&
        value <= g_dHighestTemperature)
        fTemperature = value == 0.0 ? 0.0f : static_cast<float>(value);
}

void CEditCircumstancesDlg::OnOK()
{
    // UpdateData(TRUE) runs the validation in DoDataExchange; a failure keeps the dialog open.
    if (!UpdateData(TRUE))
        return;
    if (const CObservation* o = m_pDoc ? m_pDoc->m_observations.m_pCurrent : nullptr) {
        // A copy carries the edited comments and temperature, so the check previews the export
        // without changing the document.
        CObservation edited = *o;
        edited.m_strILOCComments = m_strILOCComments;
        ApplyTemperature(edited.m_fTemperature);
        const CString loss = CommentLoss(ExportCommentLine(edited));
        if (!loss.IsEmpty()) {
            CString text;
            text.Format(g_strMsgCommentsCut, loss.c_str());
            // Any answer but Yes moves the focus to the ILOC comments and leaves the dialog open.
            if (AfxMessageBox(text, MB_YESNO | MB_ICONQUESTION) != IDYES) {
                GotoDlgCtrl(GetDlgItem(IDC_EC_ILOC_COMMENTS));
                return;
            }
        }
    }
    // EndDialog is called directly because UpdateData has already run above.
    EndDialog(IDOK);
}
