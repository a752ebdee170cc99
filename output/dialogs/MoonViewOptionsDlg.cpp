/*
 * Edits the document's Moon view settings: the source, dark side, Watts angle and orientation. The
 * constructor routes the three orientation radios to OnOrientation. OnInitDialog copies the
 * document's CMoon values into the members before the base initialization, then shows the
 * orientation's compass words and preview bitmap. Each orientation click reads the controls back
 * and redraws that preview. OK validates, relinks the current prediction or observation when the
 * source changes, writes the four values into CMoon, and marks the document modified only if one
 * of them differs.
 */
#include "output/dialogs/MoonViewOptionsDlg.h"

#include <array>

#include "app/QelDoc.h"
#include "output/MoonPicture.h"
#include "platform/gui/DC.h"
#include "platform/gui/DataExchange.h"
#include "platform/gui/GdiObjects.h"
#include "shared/SharedConstants.h"

namespace {

// The preview's place in the client area, pixels.
constexpr int kPreviewX = 60;
constexpr int kPreviewY = 120;
constexpr int kPreviewSize = 80;

// One orientation's preview bitmap resource and the four compass words placed round it.
// ShowOrientation picks one of kCompass's three entries by m_nOrientation.
struct Compass {
    UINT preview;
    const char* top;
    const char* left;
    const char* right;
    const char* bottom;
};

// Normal, Rotated, Mirrored; any other orientation is drawn as Normal.
const Compass kCompass[] = {
    {IDB_MOON_PREVIEW_NORMAL, g_strNorth, g_strEast, g_strWest, g_strSouth},
    {IDB_MOON_PREVIEW_ROTATED, g_strSouth, g_strWest, g_strEast, g_strNorth},
    {IDB_MOON_PREVIEW_MIRRORED, g_strNorth, g_strWest, g_strEast, g_strSouth},
};

}  // namespace

// m_nOrientation starts at -1, so without a document no orientation radio is ticked and
// ShowOrientation falls back to Normal.
CMoonViewOptionsDlg::CMoonViewOptionsDlg(CQelDoc* pDoc, CWnd* pParentWnd)
    : CDialog(IDD_MOON_VIEW_OPTIONS, pParentWnd), m_pDoc(pDoc), m_nSource(0), m_bDarkSide(FALSE),
      m_bWattsAngle(FALSE), m_nOrientation(-1)
{
    MapClicked(IDC_MVO_NORMAL, &CMoonViewOptionsDlg::OnOrientation);
    MapClicked(IDC_MVO_ROTATED, &CMoonViewOptionsDlg::OnOrientation);
    MapClicked(IDC_MVO_MIRRORED, &CMoonViewOptionsDlg::OnOrientation);
}

void CMoonViewOptionsDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Moon View Options").Size(230, 167);
    t.LText("Source:", IDC_STATIC, 10, 12, 30, 8);
    // WS_GROUP starts the source group here, and the Dark Side box's WS_GROUP ends it, so
    // DDX_Radio counts Predictions as 0 and Observations as 1.
    t.RadioButton("&Predictions", IDC_MVO_PREDICTIONS, 45, 11, 60, 10, WS_GROUP | WS_TABSTOP);
    t.RadioButton("O&bservations", IDC_MVO_OBSERVATIONS, 110, 11, 65, 10);
    t.CheckBox("&Dark Side", IDC_MVO_DARK_SIDE, 10, 30, 70, 10, WS_GROUP);
    t.CheckBox("&Watts Angle", IDC_MVO_WATTS_ANGLE, 10, 44, 70, 10);
    // Round the 80 x 80 pixel preview at (60, 120): 40, 74 and 54 x 50 units.
    t.CText("", IDC_MVO_TOP, 40, 64, 54, 8);
    t.RText("", IDC_MVO_LEFT, 2, 95, 36, 8);
    t.LText("", IDC_MVO_RIGHT, 97, 95, 36, 8);
    t.CText("", IDC_MVO_BOTTOM, 40, 126, 54, 8);
    t.GroupBox("Image Orientation", IDC_STATIC, 142, 60, 80, 66);
    // This starts the second radio group. DDX_Radio numbers Normal, Rotated and Mirrored as 0, 1
    // and 2 from here, which matches kCompass's order.
    t.RadioButton("&Normal", IDC_MVO_NORMAL, 150, 74, 60, 10, WS_GROUP | WS_TABSTOP);
    t.RadioButton("&Rotated", IDC_MVO_ROTATED, 150, 90, 60, 10);
    t.RadioButton("&Mirrored", IDC_MVO_MIRRORED, 150, 106, 60, 10);
    t.DefPushButton("&OK", IDOK, 116, 146, 50, 14, WS_GROUP);
    t.PushButton("&Cancel", IDCANCEL, 172, 146, 50, 14);
}

void CMoonViewOptionsDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, IDC_MVO_PREDICTIONS, m_nSource);
    DDX_Check(pDX, IDC_MVO_DARK_SIDE, m_bDarkSide);
    DDX_Check(pDX, IDC_MVO_WATTS_ANGLE, m_bWattsAngle);
    DDX_Radio(pDX, IDC_MVO_NORMAL, m_nOrientation);
}

BOOL CMoonViewOptionsDlg::OnInitDialog()
{
    // With no document the members keep the constructor's defaults: Predictions, both boxes clear
    // and no orientation chosen.
    if (m_pDoc) {
        const CMoon& moon = m_pDoc->m_animations.m_moon;
        m_bWattsAngle = moon.m_bWattsAngle;
        m_bDarkSide = moon.m_bDarkSide;
        m_nSource = moon.m_nSource;
        m_nOrientation = moon.m_nOrientation;
    }
    // Called after the copy, so the controls start from the document's values rather than the
    // defaults.
    CDialog::OnInitDialog();
    // Observations can be chosen only while the document has numbered observations; with no
    // document the radio stays disabled.
    if (CWnd* observations = GetDlgItem(IDC_MVO_OBSERVATIONS))
        observations->EnableWindow(m_pDoc && m_pDoc->m_observations.m_nNumbered > 0);
    ShowOrientation();
    return TRUE;
}

void CMoonViewOptionsDlg::OnOrientation()
{
    // Reads every control into the members, not just the orientation group; OK's own UpdateData
    // reads them all again.
    UpdateData(TRUE);
    ShowOrientation();
}

void CMoonViewOptionsDlg::ShowOrientation()
{
    // An orientation outside 0..2 shows Normal's words and bitmap. Examples are -1 when no radio
    // is ticked, or a stored 5.
    const Compass& c = kCompass[m_nOrientation >= 0 && m_nOrientation <= 2 ? m_nOrientation : 0];
    SetDlgItemText(IDC_MVO_TOP, c.top);
    SetDlgItemText(IDC_MVO_LEFT, c.left);
    SetDlgItemText(IDC_MVO_RIGHT, c.right);
    SetDlgItemText(IDC_MVO_BOTTOM, c.bottom);
    CBitmap preview;
    CDC* pDC = GetDC();
    // Without a device context the compass words are already set and only the preview is skipped.
    if (!pDC)
        return;
    if (preview.LoadBitmap(c.preview)) {
        CDC memory;
        // The bitmap is selected into a memory DC compatible with the window's and copied 1:1 into
        // the 80 x 80 square. The old bitmap is put back before memory goes out of scope.
        memory.CreateCompatibleDC(pDC);
        CBitmap* old = memory.SelectObject(&preview);
        pDC->BitBlt(kPreviewX, kPreviewY, kPreviewSize, kPreviewSize, &memory, 0, 0, SRCCOPY);
        memory.SelectObject(old);
    }
    ReleaseDC(pDC);
}

// The other list's current element becomes the partner of this one's; with
// no partner in the list it stays as it was.
void CMoonViewOptionsDlg::RelinkSource()
{
    // Precondition: m_pDoc is not null, and OnOK calls this only with a document. It must run
    // before OnOK stores m_nSource, because comparing stored with m_nSource is what shows that the
    // source changed.
    const int stored = m_pDoc->m_animations.m_moon.m_nSource;
    CPredictions& predictions = m_pDoc->m_predictions;
    CObservations& observations = m_pDoc->m_observations;
    // Switching from Observations to Predictions: the current observation's m_pPrediction is
    // looked up in the prediction list. A negative index leaves the prediction selection as it
    // was.
    if (stored == 1 && m_nSource == 0 && observations.m_pCurrent) {
        const int index = predictions.m_list.IndexOf(observations.m_pCurrent->m_pPrediction);
        if (index >= 0) {
            predictions.m_nCurrent = index;
            predictions.SelectPrediction(index);
        }
    } else if (stored != 1 && m_nSource == 1 && predictions.m_pCurrent) {
        const int index = observations.m_list.IndexOf(predictions.m_pCurrent->m_pObservation);
        if (index >= 0) {
            observations.m_nCurrent = index;
            observations.SelectObservation(index);
        }
    }
}

void CMoonViewOptionsDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_pDoc) {
        RelinkSource();
        CMoon& moon = m_pDoc->m_animations.m_moon;
        // Packs the four stored settings as ints so that one comparison tells whether OK changed
        // any of them. For example, ticking Watts Angle turns {0,1,0,2} into {1,1,0,2}, and the
        // document is marked modified.
        const auto stored = [&moon]() {
            return std::array<int, 4>{moon.m_bWattsAngle, moon.m_bDarkSide, moon.m_nSource, moon.m_nOrientation};
        };
        const std::array<int, 4> before = stored();
        moon.m_bWattsAngle = m_bWattsAngle;
        moon.m_bDarkSide = m_bDarkSide;
        // A radio group with nothing chosen (a stored value outside its
        // choices) keeps the stored value.
        if (m_nSource != -1)
            moon.m_nSource = m_nSource;
        if (m_nOrientation != -1)
            moon.m_nOrientation = m_nOrientation;
        // Whichever window opened the dialog, the document saves them.
        if (stored() != before)
            m_pDoc->SetModifiedFlag();
    }
    EndDialog(IDOK);
}
