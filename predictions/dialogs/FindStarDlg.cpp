/*
 * Runs Find Star with four search modes. A mode is chosen by its radio, by focusing or picking in
 * its fields, or by typing in its boxes. Every mode change but typing goes through TakeMode, which
 * takes all fields with UpdateData and keeps the earlier mode shown when a field is refused.
 * DoDataExchange records what each list shows, so a refused pick can be put back. OnOK takes the
 * fields again and runs the mode's FindBy method; each of these reports a failure with a message
 * box and focus on the field at fault. The dialog ends with the star's XZ index only when one was
 * found.
 */
#include "predictions/dialogs/FindStarDlg.h"

#include "catalogue/Astrolex.h"
#include "common/Common.h"
#include "platform/core/Parse.h"
#include "predictions/dialogs/CatalogueDialogIds.h"
#include "predictions/dialogs/FindStarLists.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "predictions/dialogs/StarNameSearch.h"
#include "shared/Messages.h"

namespace {

// A typed catalogue number is a whole decimal integer with blanks around it,
// nothing else: "21421x" or "2.1421e4" is a slip, not star 21421 or 2.
// Digits beyond the int range make an integer still, but no star's.
bool IsInteger(const CString& text)
{
    double value = 0.0;
    // The dot test turns away decimal fractions that ParseDouble accepts, such as "3.0".
    return platform::ParseDouble(text.c_str(), value) && text.Find('.') < 0;
}

// AGK3, CCDM and DM numbers are designations, looked up as typed.
bool IsDesignationCatalogue(int catalogue) { return catalogue >= 1 && catalogue <= 3; }

// The text a choice stands for; an unknown (typed) one in lower case. Blanks
// typed around it are no part of it.
CString Searched(const CString& shown, const FindStarChoice* choices, int count)
{
    // Matching ignores case: "alpha" typed finds {"Alpha", "alpha"}, and "Xsi" gives "xi". Text
    // that is not listed, such as " Kappa2 ", becomes "kappa2".
    CString typed = WithoutSurroundingBlanks(shown);
    for (int i = 0; i < count; ++i)
        if (typed.CompareNoCase(choices[i].shown) == 0)
            return choices[i].searched;
    typed.MakeLower();
    return typed;
}

template <class T, int N>
constexpr int CountOf(const T (&)[N])
{
    // Gives the element count of a fixed array at compile time, for the choice tables.
    return N;
}

}  // namespace

CFindStarDlg::CFindStarDlg(CWnd* pParent) : CDialog(IDD_FIND_STAR, pParent)
{
    MapNotify(IDC_FS_NUMBER, EN_SETFOCUS, &CFindStarDlg::OnNumberFocus);
    MapNotify(IDC_FS_NAME, CBN_SELCHANGE, &CFindStarDlg::OnNameSelect);
    MapNotify(IDC_FS_NAME, CBN_EDITCHANGE, &CFindStarDlg::OnNameTyped);
    MapNotify(IDC_FS_GREEK, CBN_SELCHANGE, &CFindStarDlg::OnGreekLetterSelect);
    MapNotify(IDC_FS_GREEK, CBN_EDITCHANGE, &CFindStarDlg::OnGreekLetterTyped);
    MapNotify(IDC_FS_CONSTELLATION, CBN_SELCHANGE, &CFindStarDlg::OnConstellationSelect);
    MapNotify(IDC_FS_HOUR, EN_SETFOCUS, &CFindStarDlg::OnRightAscensionFocus);
    // Focus in either the hour or the minute field chooses the right ascension search.
    MapNotify(IDC_FS_MINUTE, EN_SETFOCUS, &CFindStarDlg::OnRightAscensionFocus);
    // The drop-down notice records the entry the list opened on; the close-up notice then takes
    // the pick.
    MapNotify(IDC_FS_CATALOGUE, CBN_DROPDOWN, &CFindStarDlg::OnCatalogueDropDown);
    MapNotify(IDC_FS_CATALOGUE, CBN_CLOSEUP, &CFindStarDlg::OnCatalogueClosed);
    MapClicked(IDC_FS_BY_NUMBER, &CFindStarDlg::OnNumberRadio);
    MapClicked(IDC_FS_BY_NAME, &CFindStarDlg::OnNameRadio);
    MapClicked(IDC_FS_BY_ID, &CFindStarDlg::OnIdentifierRadio);
    MapClicked(IDC_FS_BY_RA, &CFindStarDlg::OnRightAscensionRadio);
}

void CFindStarDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Find Star").Size(262, 112);
    t.RadioButton("&Star Number:", IDC_FS_BY_NUMBER, 7, 10, 72, 10, WS_GROUP | WS_TABSTOP);
    t.RadioButton("Star &Name:", IDC_FS_BY_NAME, 7, 30, 72, 10);
    t.RadioButton("Star &ID:", IDC_FS_BY_ID, 7, 50, 72, 10);
    t.RadioButton("&Right Ascension:", IDC_FS_BY_RA, 7, 70, 72, 10);
    t.ComboBox(IDC_FS_CATALOGUE, 82, 8, 110, 150, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP);
    t.EditText(IDC_FS_NUMBER, 197, 8, 58, 12);
    t.ComboBox(IDC_FS_NAME, 82, 28, 110, 150, CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP);
    t.ComboBox(IDC_FS_GREEK, 82, 48, 70, 150, CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP);
    // The constellation box is a drop-down list with nothing to type, so unlike the name and
    // letter boxes it has no edit-change handler.
    t.ComboBox(IDC_FS_CONSTELLATION, 157, 48, 98, 150, CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL | WS_TABSTOP);
    t.EditText(IDC_FS_HOUR, 82, 68, 24, 12);
    t.LText("h", IDC_STATIC, 109, 70, 8, 8);
    t.EditText(IDC_FS_MINUTE, 120, 68, 24, 12);
    t.FieldName(IDC_FS_MINUTE, "Minutes");
    t.LText("m", IDC_STATIC, 147, 70, 10, 8);
    t.DefPushButton("&OK", IDOK, 76, 92, 50, 14, WS_GROUP);
    t.PushButton("&Cancel", IDCANCEL, 136, 92, 50, 14);
}

BOOL CFindStarDlg::OnInitDialog()
{
    // The lists are filled before CDialog::OnInitDialog, because its data exchange selects
    // m_nCatalogue (18, "XZ") and the shown strings in them.
    auto* catalogues = static_cast<CComboBox*>(GetDlgItem(IDC_FS_CATALOGUE));
    for (const char* catalogue : g_aszFindStarCatalogues)
        catalogues->AddString(catalogue);
    auto* names = static_cast<CComboBox*>(GetDlgItem(IDC_FS_NAME));
    for (const char* name : g_aszFindStarNames)
        names->AddString(name);
    auto* letters = static_cast<CComboBox*>(GetDlgItem(IDC_FS_GREEK));
    for (const FindStarChoice& letter : g_aFindStarGreekLetters)
        letters->AddString(letter.shown);
    auto* constellations = static_cast<CComboBox*>(GetDlgItem(IDC_FS_CONSTELLATION));
    for (const FindStarChoice& constellation : g_aFindStarConstellations)
        constellations->AddString(constellation.shown);
    return CDialog::OnInitDialog();
}

void CFindStarDlg::DoDataExchange(CDataExchange* pDX)
{
    // The radios' ids must run consecutively in mode order from IDC_FS_BY_NUMBER, both for this
    // exchange and for ShowMode's IDC_FS_BY_NUMBER + nMode.
    DDX_Radio(pDX, IDC_FS_BY_NUMBER, m_nMode);
    DDX_CBIndex(pDX, IDC_FS_CATALOGUE, m_nCatalogue);
    DDX_Text(pDX, IDC_FS_NUMBER, m_strNumber);
    // Exact: showing a typed name again must not complete it to a listed one.
    DDX_CBStringExact(pDX, IDC_FS_NAME, m_strName);
    DDX_CBStringExact(pDX, IDC_FS_GREEK, m_strGreekLetter);
    DDX_CBStringExact(pDX, IDC_FS_CONSTELLATION, m_strConstellation);
    DDX_Text(pDX, IDC_FS_HOUR, m_nHour);
    // On saving, an hour of 24 or a minute of 60 is refused here, and the remaining steps are not
    // reached.
    DDV_MinMaxInt(pDX, m_nHour, 0, 23);
    DDX_Text(pDX, IDC_FS_MINUTE, m_nMinute);
    DDV_MinMaxInt(pDX, m_nMinute, 0, 59);
    // Reached only when every field was taken.
    RememberShownEntries();
}

void CFindStarDlg::RememberShownEntries()
{
    // For a drop-down list the window text is the selected entry's text, or empty when nothing is
    // selected.
    m_strShownCatalogue = GetDlgItem(IDC_FS_CATALOGUE)->GetWindowText();
    m_strShownName = GetDlgItem(IDC_FS_NAME)->GetWindowText();
    m_strShownGreekLetter = GetDlgItem(IDC_FS_GREEK)->GetWindowText();
    m_strShownConstellation = GetDlgItem(IDC_FS_CONSTELLATION)->GetWindowText();
}

bool CFindStarDlg::TakeMode(int nMode)
{
    // The mode is saved first, because the exchange reads the radio the user just clicked into
    // m_nMode. Example: in RA mode with hour 25, clicking "Star &Name:" is refused and ShowMode(3)
    // checks the RA radio again.
    const int shown = m_nMode;
    if (!UpdateData(TRUE)) {
        // The refused field stays to be mended with the search it was
        // entered for, whatever was chosen over it.
        ShowMode(shown);
        return false;
    }
    m_nMode = nMode;
    // Writing back shows the fields as taken and checks the new mode's radio.
    UpdateData(FALSE);
    return true;
}

void CFindStarDlg::TakePick(UINT nListId, int nMode, CString shownBefore)
{
    if (TakeMode(nMode))
        return;
    // As the search stays, so does the entry it was shown with.
    auto* list = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(nListId)));
    // The whole list is searched. A typed entry is found nowhere, so the selection is cleared and
    // its text is written back into the box.
    const int row = list->FindStringExact(-1, shownBefore);
    list->SetCurSel(row);
    if (row < 0)
        list->SetWindowText(shownBefore);
}

void CFindStarDlg::OnNameSelect() { TakePick(IDC_FS_NAME, 1, m_strShownName); }

void CFindStarDlg::OnGreekLetterSelect() { TakePick(IDC_FS_GREEK, 2, m_strShownGreekLetter); }

// A constellation pick belongs to the identifier search, the same mode as a Greek letter.
void CFindStarDlg::OnConstellationSelect() { TakePick(IDC_FS_CONSTELLATION, 2, m_strShownConstellation); }

void CFindStarDlg::OnNameTyped()
{
    // Only the radio changes here and no field is taken, so a refused field elsewhere is not
    // raised at each keystroke.
    m_strShownName = GetDlgItem(IDC_FS_NAME)->GetWindowText();
    ShowMode(1);
}

void CFindStarDlg::OnGreekLetterTyped()
{
    m_strShownGreekLetter = GetDlgItem(IDC_FS_GREEK)->GetWindowText();
    ShowMode(2);
}

void CFindStarDlg::ShowMode(int nMode)
{
    m_nMode = nMode;
    CheckRadioButton(IDC_FS_BY_NUMBER, IDC_FS_BY_RA, IDC_FS_BY_NUMBER + nMode);
}

// Keys may change the closed list without a word: the entry shown is the
// one it opened on.
void CFindStarDlg::OnCatalogueDropDown() { m_strShownCatalogue = GetDlgItem(IDC_FS_CATALOGUE)->GetWindowText(); }

void CFindStarDlg::OnCatalogueClosed()
{
    // Focus moves to the number field first, which is where a catalogue pick leads.
    GotoDlgCtrl(GetDlgItem(IDC_FS_NUMBER));
    TakePick(IDC_FS_CATALOGUE, 0, m_strShownCatalogue);
}

void CFindStarDlg::OnNumberRadio()
{
    // Focus moves to the mode's field before the mode is taken, so after a refusal the user is
    // still left in that field.
    GotoDlgCtrl(GetDlgItem(IDC_FS_NUMBER));
    TakeMode(0);
}

void CFindStarDlg::OnNameRadio()
{
    GotoDlgCtrl(GetDlgItem(IDC_FS_NAME));
    TakeMode(1);
}

void CFindStarDlg::OnIdentifierRadio()
{
    GotoDlgCtrl(GetDlgItem(IDC_FS_GREEK));
    TakeMode(2);
}

void CFindStarDlg::OnRightAscensionRadio()
{
    GotoDlgCtrl(GetDlgItem(IDC_FS_HOUR));
    TakeMode(3);
}

void CFindStarDlg::Refuse(const CString& message, UINT nFocusId)
{
    m_strMessage = message;
    // The message box is modal, and focus goes to the field at fault afterwards.
    AfxMessageBox(m_strMessage);
    GotoDlgCtrl(GetDlgItem(static_cast<int>(nFocusId)));
}

int CFindStarDlg::FindByNumber()
{
    // An empty field is always refused. Numbered catalogues also need integer text, while the
    // designation catalogues take any text.
    if (m_strNumber.IsEmpty() || (!IsDesignationCatalogue(m_nCatalogue) && !IsInteger(m_strNumber))) {
        Refuse(g_strMsgEnterInteger, IDC_FS_NUMBER);
        return 0;
    }
    int n = 0;
    // inRange is false when the text does not parse as an int, for example digits beyond the int
    // range.
    const bool inRange = platform::ParseInt(m_strNumber.c_str(), n);
    // Only the XZ catalogue is range-checked here, against 1..g_nXZNumberMax.
    if (m_nCatalogue == g_nFindStarCatalogueXZ && (!inRange || n < 1 || n > g_nXZNumberMax)) {
        Refuse(CString(g_strMsgEnterStarNumberBegin) + g_szXZNumberMaxText + g_strMsgEnterStarNumberEnd, IDC_FS_NUMBER);
        return 0;
    }
    int index = 0;
    // A numbered catalogue whose number failed to parse skips the lookup, so index stays 0 and the
    // star is reported as not found.
    if (inRange || IsDesignationCatalogue(m_nCatalogue)) {
        switch (m_nCatalogue) {
        case 0: index = GetXZIndexFromACRSNumber(n); break;
        case 1: index = GetXZIndexFromAGK3Identifier(m_strNumber); break;
        case 2: index = GetXZIndexFromCCDMIdentifier(m_strNumber); break;
        case 3: index = GetXZIndexFromDMIdentifier(m_strNumber); break;
        case 4: index = GetXZIndexFromFK4Number(n); break;
        case 5: index = GetXZIndexFromFK5Number(n); break;
        case 6: index = GetXZIndexFromGCNumber(n); break;
        case 7: index = GetXZIndexFromHIPNumber(n); break;
        // 'L' and 'K' select the two halves of the L/K catalogue.
        case 8: index = GetXZIndexFromLKNumber('L', n); break;
        case 9: index = GetXZIndexFromLKNumber('K', n); break;
        case 10:
        case 11:
        case 12:
        case 13:
        // Catalogues 10 to 14 pass 1 to 5; for example, Saturn at index 11 passes 2.
        case 14: index = GetXZIndexFromLickVoyagerNumber(m_nCatalogue - 9, n); break;
        case 15: index = GetXZIndexFromPleiadesNumber(n); break;
        case 16: index = GetXZIndexFromPPMNumber(n); break;
        case 17: index = GetXZIndexFromSAONumber(n); break;
        case 18:
            // By the numbers stored in the slots: a number is not its slot.
            for (int i = 1; i <= g_nXZStarCount && index == 0; ++i)
                if (GetXZNumber(i) == n)
                    index = i;
            break;
        case 19: index = GetXZIndexFromZCNumber(n); break;
        default: break;
        }
    }
    if (index == 0)
        Refuse(g_strMsgStarNotFound, IDC_FS_NUMBER);
    return index;
}

int CFindStarDlg::FindByName()
{
    const int index = FindStarByName(m_strName);
    if (index == 0)
        Refuse(g_strMsgStarNotFoundBegin + m_strName + g_strMsgStarNotFoundEnd, IDC_FS_NAME);
    return index;
}

int CFindStarDlg::FindByIdentifier()
{
    // A letter made only of blanks counts as none. When both parts are missing, focus goes to the
    // letter first.
    const bool noLetter = WithoutSurroundingBlanks(m_strGreekLetter).IsEmpty();
    if (noLetter || m_strConstellation.IsEmpty()) {
        Refuse(g_strMsgEnterStarId, noLetter ? IDC_FS_GREEK : IDC_FS_CONSTELLATION);
        return 0;
    }
    // Example: "Xsi" and "Tauri" become "xi" and "Tau" for the name-entry search.
    const CString letter = Searched(m_strGreekLetter, g_aFindStarGreekLetters, CountOf(g_aFindStarGreekLetters));
    const CString abbreviation =
        Searched(m_strConstellation, g_aFindStarConstellations, CountOf(g_aFindStarConstellations));
    const int index = FindStarByBayer(letter, abbreviation);
    if (index == 0)
        Refuse(g_strMsgStarNotFoundBegin + m_strGreekLetter + " " + m_strConstellation + g_strMsgStarNotFoundEnd,
               IDC_FS_GREEK);
    return index;
}

int CFindStarDlg::FindByRightAscension() const
{
    // Example: 6 h 30 m gives 6.5 × 15 = 97.5°, which is then converted to radians.
    double ra = (m_nHour + m_nMinute / 60.0) * 15.0;
    ConvertDegreesToRadians(&ra);
    // The first star in index order whose right ascension is strictly greater is taken, so a star
    // lying exactly at the given time is passed over.
    for (int i = 1; i <= g_nXZStarCount; ++i)
        if (GetStarRightAscension(i) > ra)
            return i;
    return 0;
}

void CFindStarDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    int index = 0;
    switch (m_nMode) {
    case 0: index = FindByNumber(); break;
    case 1: index = FindByName(); break;
    case 2: index = FindByIdentifier(); break;
    default:
        index = FindByRightAscension();
        // The last star lies at 23 h 59 m 54 s: only a changed catalogue gets here.
        if (index == 0)
            Refuse(g_strMsgStarNotFound, IDC_FS_HOUR);
        break;
    }
    // Each FindBy method has already reported its own failure, so the dialog simply stays open.
    if (index == 0)
        return;
    m_nXZIndex = index;
    EndDialog(IDOK);
}
