/*
 * Edits what was occulted for the document's current observation, working on copies held in
 * members. OnInitDialog copies the observation in and disables the lookup controls for an
 * identified star. Typing an XZ number or using the identification search switches the dialog
 * between its identified and unidentified states through SetIdentified and SetUnidentified. OnOK
 * refuses inconsistent values, clears the number of an unidentified star and reports, through
 * SayCommentLoss, a comment line that grew past what a report line holds. Nothing in the
 * observation changes here; the caller reads the members after IDOK.
 */
#include "observations/dialogs/EditObjectDlg.h"

#include "app/QelDoc.h"
#include "catalogue/Astrolex.h"
#include "observations/dialogs/ObservationChoices.h"
#include "observations/dialogs/ObservationDialogIds.h"
#include "output/ILOCRecord.h"
#include "predictions/dialogs/IdentifyStarDlg.h"
#include "shared/Messages.h"

// Both graze radio buttons share one handler, and leaving the XZ number field triggers the
// magnitude lookup.
CEditObjectDlg::CEditObjectDlg(CWnd* pParent) : CDialog(IDD_EDIT_OBJECT, pParent)
{
    MapClicked(IDC_OBJ_IDENTIFIED_YES, &CEditObjectDlg::OnIdentifiedYes);
    MapClicked(IDC_OBJ_IDENTIFIED_NO, &CEditObjectDlg::OnIdentifiedNo);
    MapClicked(IDC_OBJ_GRAZE_YES, &CEditObjectDlg::OnGrazeClicked);
    MapClicked(IDC_OBJ_GRAZE_NO, &CEditObjectDlg::OnGrazeClicked);
    MapNotify(IDC_OBJ_XZ_NUMBER, EN_KILLFOCUS, &CEditObjectDlg::OnKillFocusXZNumber);
    MapClicked(IDC_OBJ_IDENTIFY_STAR, &CEditObjectDlg::OnIdentifyStar);
}

void CEditObjectDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Edit Object").Size(286, 150);
    t.LText("Double Star Component:", IDC_STATIC, 7, 9, 90, 8);
    t.ComboBox(IDC_OBJ_DOUBLE_STAR, 100, 7, 120, 100);
    t.LText("Phenomenon:", IDC_STATIC, 7, 26, 90, 8);
    t.ComboBox(IDC_OBJ_PHENOMENON, 100, 24, 120, 100);
    t.LText("Position:", IDC_STATIC, 7, 43, 90, 8);
    t.ComboBox(IDC_OBJ_POSITION, 100, 41, 120, 70);
    t.LText("Identified:", IDC_STATIC, 7, 60, 90, 8);
    t.RadioButton("Yes", IDC_OBJ_IDENTIFIED_YES, 100, 59, 30, 10, WS_GROUP | WS_TABSTOP);
    t.RadioButton("No", IDC_OBJ_IDENTIFIED_NO, 134, 59, 30, 10);
    t.LText("XZ Number:", IDC_STATIC, 7, 77, 90, 8);
    t.EditText(IDC_OBJ_XZ_NUMBER, 100, 75, 40, 12, ES_AUTOHSCROLL | WS_GROUP);
    t.LText("Magnitude:", IDC_STATIC, 7, 94, 90, 8);
    t.EditText(IDC_OBJ_MAGNITUDE, 100, 92, 40, 12);
    t.LText("Graze:", IDC_STATIC, 7, 111, 90, 8);
    t.RadioButton("Yes", IDC_OBJ_GRAZE_YES, 100, 110, 30, 10, WS_GROUP | WS_TABSTOP);
    t.RadioButton("No", IDC_OBJ_GRAZE_NO, 134, 110, 30, 10);
    t.LText("Cusp Angle:", IDC_STATIC, 7, 128, 90, 8);
    t.EditText(IDC_OBJ_CUSP_ANGLE, 100, 126, 30, 12, ES_AUTOHSCROLL | WS_GROUP);
    t.LText("\xB0", IDC_STATIC, 133, 128, 6, 8);
    t.ComboBox(IDC_OBJ_CUSP_SIDE, 142, 126, 50, 40);
    t.DefPushButton("&OK", IDOK, 229, 7, 50, 14, WS_GROUP);
    t.PushButton("&Cancel", IDCANCEL, 229, 24, 50, 14);
    t.PushButton("&Identify Star", IDC_OBJ_IDENTIFY_STAR, 229, 41, 50, 14);
}

CObservation* CEditObjectDlg::Observation() const
{
    return m_pDoc != nullptr ? m_pDoc->m_observations.m_pCurrent : nullptr;
}

BOOL CEditObjectDlg::OnInitDialog()
{
    FillChoices(*this, IDC_OBJ_DOUBLE_STAR, g_aszDoubleStarComponents);
    FillChoices(*this, IDC_OBJ_PHENOMENON, g_aszObservedPhenomena);
    FillChoices(*this, IDC_OBJ_POSITION, g_aszObservedLimbs);
    FillChoices(*this, IDC_OBJ_CUSP_SIDE, g_aszCuspSides);
    // This stays FALSE when there is no observation, so all the lookup controls then start
    // enabled.
    BOOL identified = FALSE;
    if (const CObservation* o = Observation()) {
        m_strDoubleStar = o->m_strDoubleStar;
        m_strPhenomenon = o->m_strPhenomenon;
        m_strLimb = o->m_strLimb;
        identified = o->m_bIdentified;
        // The radio index is 0 for "Yes" and 1 for "No", the order the buttons are built in.
        m_nIdentified = identified ? 0 : 1;
        // A zero or negative stored number shows as 0, meaning no number.
        m_nXZNumber = o->m_nXZNumber > 0 ? static_cast<UINT>(o->m_nXZNumber) : 0u;
        m_fMagnitude = o->m_fMagnitude;
        m_nGraze = o->m_bGraze ? 0 : 1;
        m_nCuspAngle = o->m_nCuspAngle;
        m_strCuspSide = o->m_strCuspSide;
    }
    // The members are set before this call because the base OnInitDialog transfers them into the
    // controls.
    const BOOL result = CDialog::OnInitDialog();
    // What an identified star is, is settled.
    for (UINT id : {IDC_OBJ_XZ_NUMBER, IDC_OBJ_MAGNITUDE, IDC_OBJ_CUSP_ANGLE, IDC_OBJ_CUSP_SIDE, IDC_OBJ_IDENTIFY_STAR})
        GetDlgItem(static_cast<int>(id))->EnableWindow(!identified);
    return result;
}

void CEditObjectDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Choice(pDX, IDC_OBJ_DOUBLE_STAR, m_strDoubleStar);
    DDX_Choice(pDX, IDC_OBJ_PHENOMENON, m_strPhenomenon);
    DDX_Choice(pDX, IDC_OBJ_POSITION, m_strLimb);
    DDX_Radio(pDX, IDC_OBJ_IDENTIFIED_YES, m_nIdentified);
    DDX_Text(pDX, IDC_OBJ_XZ_NUMBER, m_nXZNumber);
    // An out-of-range number fails validation, so UpdateData(TRUE) returns false and nothing is
    // taken.
    DDV_MinMaxUInt(pDX, m_nXZNumber, 0, static_cast<UINT>(g_nXZNumberMax));
    DDX_Text(pDX, IDC_OBJ_MAGNITUDE, m_fMagnitude);
    DDX_Radio(pDX, IDC_OBJ_GRAZE_YES, m_nGraze);
    DDX_Text(pDX, IDC_OBJ_CUSP_ANGLE, m_nCuspAngle);
    DDX_Choice(pDX, IDC_OBJ_CUSP_SIDE, m_strCuspSide);
    // Runs after every exchange in both directions, so whether "No" can be chosen always follows
    // m_nGraze.
    EnableGrazeNo();
}

void CEditObjectDlg::EnableGrazeNo() { GetDlgItem(IDC_OBJ_GRAZE_NO)->EnableWindow(m_nGraze == 1); }

void CEditObjectDlg::OnGrazeClicked()
{
    // The button is read directly because no UpdateData runs on a click.
    m_nGraze = IsDlgButtonChecked(IDC_OBJ_GRAZE_YES) ? 0 : 1;
    EnableGrazeNo();
}

void CEditObjectDlg::SetIdentified()
{
    GetDlgItem(IDC_OBJ_IDENTIFY_STAR)->EnableWindow(FALSE);
    GetDlgItem(IDC_OBJ_CUSP_ANGLE)->EnableWindow(FALSE);
    // The focus moves only when the number is still missing, prompting the user to type it.
    if (m_nXZNumber == 0)
        GotoDlgCtrl(GetDlgItem(IDC_OBJ_XZ_NUMBER));
}

void CEditObjectDlg::SetUnidentified()
{
    // The controls are read first. If validation fails, nothing is enabled and the number stays as
    // typed.
    if (!UpdateData(TRUE))
        return;
    GetDlgItem(IDC_OBJ_IDENTIFY_STAR)->EnableWindow(TRUE);
    GetDlgItem(IDC_OBJ_CUSP_ANGLE)->EnableWindow(TRUE);
    m_nXZNumber = 0;
    // Writes the zeroed number back into its field.
    UpdateData(FALSE);
}

void CEditObjectDlg::OnIdentifiedYes() { SetIdentified(); }

void CEditObjectDlg::OnIdentifiedNo() { SetUnidentified(); }

void CEditObjectDlg::OnKillFocusXZNumber()
{
    if (!m_leave.Take(*this))
        return;
    // Leaving the field with 0 counts as no identification, and the lookup controls come back.
    if (m_nXZNumber == 0) {
        SetUnidentified();
        return;
    }
    SetIdentified();
    // A number that no star carries leaves the magnitude as it is.
    if (const int index = GetXZIndex(static_cast<int>(m_nXZNumber)); index != 0)
        m_fMagnitude = static_cast<float>(GetStarVisualMagnitude(index));
    // Shows the looked-up magnitude and the number in their fields.
    UpdateData(FALSE);
}

void CEditObjectDlg::OnIdentifyStar()
{
    // The search starts from what is currently typed, not from the stored observation.
    if (!UpdateData(TRUE))
        return;
    const CObservation* o = Observation();
    CIdentifyStarDlg identify(this);
    identify.m_pDoc = m_pDoc;
    identify.m_fObservedMagnitude = m_fMagnitude;
    identify.m_strObservedPhenomenon = m_strPhenomenon;
    identify.m_strObservedLimb = m_strLimb;
    identify.m_nObservedCuspAngle = m_nCuspAngle;
    identify.m_strObservedCuspSide = m_strCuspSide;
    if (o != nullptr) {
        identify.m_strObservedDate = o->m_strDate;
        identify.m_strObservedTime = o->m_strTime;
        // The time scale label follows the observation's zone: the UTC zone gives UTC, any other
        // zone gives local time.
        identify.m_strTimeScale = o->m_nTimeZone == g_nUtcZone ? g_strUTC : g_strLocal;
    }
    if (identify.DoModal() == IDOK) {
        // The search's result replaces every field it covers, and "Identified" becomes "Yes". A
        // non-positive number from the search is shown as 0.
        m_nXZNumber = identify.m_nXZNumber > 0 ? static_cast<UINT>(identify.m_nXZNumber) : 0u;
        m_fMagnitude = identify.m_fMagnitude;
        m_strPhenomenon = identify.m_strPhenomenon;
        m_strLimb = identify.m_strLimb;
        m_nCuspAngle = identify.m_nCuspAngle;
        m_strCuspSide = identify.m_strCuspSide;
        m_nIdentified = 0;
        UpdateData(FALSE);
        SetIdentified();
    } else {
        // Cancelling the search sets "No", and SetUnidentified then clears the number as well.
        m_nIdentified = 1;
        UpdateData(FALSE);
        SetUnidentified();
    }
}

void CEditObjectDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // A planet has no XZ number: it is identified by its name.
    const CObservation* o = Observation();
    // A non-empty planet name marks a planet, which needs no XZ number.
    const bool planet = o != nullptr && !PlanetName(*o).IsEmpty();
    // Refused case: "Identified" is "Yes", the number is 0 and the object is not a planet.
    if (m_nXZNumber == 0 && m_nIdentified == 0 && !planet) {
        AfxMessageBox(g_strMsgNoXZNumber);
        GotoDlgCtrl(GetDlgItem(IDC_OBJ_XZ_NUMBER));
        return;
    }
    // An unidentified star with a magnitude of exactly 0 is taken as having no estimate yet.
    if (m_nIdentified == 1 && m_fMagnitude == 0.0f) {
        AfxMessageBox(g_strMsgEstimateMagnitude);
        GotoDlgCtrl(GetDlgItem(IDC_OBJ_MAGNITUDE));
        return;
    }
    // An unidentified star has no number, even one typed for its magnitude.
    if (m_nIdentified == 1)
        m_nXZNumber = 0;
    // Only a notice: the dialog closes whatever the comment line holds.
    SayCommentLoss();
    EndDialog(IDOK);
}

// A star without an SAO number is named on the comment line, which may then
// no longer hold the comments whole.
void CEditObjectDlg::SayCommentLoss() const
{
    const CObservation* o = Observation();
    if (o == nullptr)
        return;
    // Only the fields that can change the comment line are copied in. Everything else comes from
    // the stored observation.
    CObservation edited = *o;
    edited.m_nXZNumber = static_cast<int>(m_nXZNumber);
    edited.m_bIdentified = m_nIdentified == 0;
    edited.m_strPhenomenon = m_strPhenomenon;
    edited.m_strLimb = m_strLimb;
    edited.m_bGraze = m_nGraze == 0;
    CString line = ExportCommentLine(edited);
    CString before = ExportCommentLine(*o);
    // Trailing blanks are trimmed so that padding does not count in the length comparison.
    line.TrimRight();
    before.TrimRight();
    const CString loss = CommentLoss(line);
    // Tells only about a line that loses text and grew. A stored line of 70 characters with a
    // loss, edited to another 70, gives no message.
    if (loss.IsEmpty() || line.GetLength() <= before.GetLength())
        return;
    CString text;
    text.Format(g_strMsgObjectCommentCut, loss.c_str());
    AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
}
