/*
 * Draws the Moon picture of one event with a panel of its data to the right, and steps through
 * events on mouse clicks. OnDraw stores the document in g_pMoonViewDoc, and FindPrediction sets
 * g_pMoonViewPrediction and g_pMoonViewObservation. Only after that does it draw the picture and
 * the panel, both of which read that shared state. FollowsObservations decides whether the state
 * comes from the observation list or from the prediction list, and Step moves the same list.
 * Printing prepares one page and draws nothing on it.
 */
#include "output/MoonView.h"

#include "app/QelDoc.h"
#include "catalogue/Astrolex.h"
#include "output/MoonPicture.h"
#include "platform/gui/DC.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/PrintInfo.h"
#include "shared/SharedConstants.h"

namespace {

constexpr int kLabelX = 410;
constexpr int kValueX = 530;
constexpr int kFirstLineY = 10;
constexpr int kLineStep = 20;

// The observation list's zone index of UTC.
constexpr int kUtcZone = 21;

// A Moon source of 1 makes the view read the observation list. Any other value reads the
// prediction list's current entry.
BOOL FollowsObservations(const CQelDoc& doc) { return doc.m_animations.m_moon.m_nSource == 1; }

}  // namespace

// Moon views are made by the Moon-view template, always on a Qel document.
CQelDoc* CMoonView::GetDocument() const { return static_cast<CQelDoc*>(CView::GetDocument()); }

void CMoonView::OnInitialUpdate()
{
    // Only an MDI child frame is resized, to 810 wide (label column plus 400) and to the picture
    // height plus 10.
    if (auto* frame = dynamic_cast<CMDIChildWnd*>(GetParentFrame()))
        frame->SetClientSize(kLabelX + 400, g_nMoonPictureSize + kFirstLineY);
    CView::OnInitialUpdate();
}

void CMoonView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    // Text mode makes one logical unit one pixel, so the panel constants above are pixels.
    pDC->SetMapMode(MM_TEXT);
    CView::OnPrepareDC(pDC, pInfo);
}

void CMoonView::OnDraw(CDC* pDC)
{
    CQelDoc* doc = GetDocument();
    if (!doc)
        return;
    // The shared document pointer is set on every draw, before the search and the picture that
    // follow.
    g_pMoonViewDoc = doc;
    // With no prediction, the panel is erased and only the message is drawn; the picture is not
    // redrawn.
    if (FindPrediction()) {
        DrawMoonPicture(pDC);
        EraseTextPanel(pDC);
        DrawEventData(pDC);
    } else {
        EraseTextPanel(pDC);
        DrawNoPredictionText(pDC);
    }
}

BOOL CMoonView::OnPreparePrinting(CPrintInfo* pInfo)
{
    pInfo->SetMaxPage(1);
    return DoPreparePrinting(pInfo);
}

void CMoonView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CMoonView::OnPrint(CDC*, CPrintInfo*) {}
void CMoonView::OnEndPrinting(CDC*, CPrintInfo*) {}

BOOL CMoonView::FindPrediction()
{
    // Both pointers are cleared first, so every early return leaves no stale event for the
    // drawers.
    g_pMoonViewPrediction = nullptr;
    g_pMoonViewObservation = nullptr;
    CQelDoc* doc = GetDocument();
    if (!doc)
        return FALSE;
    if (!FollowsObservations(*doc)) {
        g_pMoonViewPrediction = doc->m_predictions.m_pCurrent;
        return g_pMoonViewPrediction != nullptr;
    }
    CObservations& observations = doc->m_observations;
    if (!observations.m_pCurrent)
        return FALSE;
    // A graze limit event has no phenomenon: show a neighbour instead. This
    // move is the view's reading position only and marks nothing.
    if (observations.m_pCurrent->m_strPhenomenon.IsEmpty()) {
        // m_nCurrent is compared as an index. In a list of 5, index 4 is the last, so the view
        // steps back to 3. Only one step is taken, so a neighbour without a phenomenon is shown as
        // it is.
        if (observations.m_nCurrent < observations.m_list.GetCount() - 1)
            observations.SelectNext();
        else
            observations.SelectPrevious();
    }
    CObservation* current = observations.m_pCurrent;
    // The observation's prediction counts only while it is still in the prediction set. Otherwise
    // the result is FALSE, but the observation is still stored.
    if (current && current->m_pPrediction && doc->m_predictions.m_list.Find(current->m_pPrediction))
        g_pMoonViewPrediction = current->m_pPrediction;
    g_pMoonViewObservation = current;
    return g_pMoonViewPrediction != nullptr;
}

// The framework's background over the panel, so that no older text stays.
void CMoonView::EraseTextPanel(CDC* pDC)
{
    // Opaque mode makes each TextOut paint its own cell background as well.
    pDC->SetBkMode(OPAQUE);
    pDC->SetTextColor(RGB(0, 0, 0));
    // The cleared rectangle spans x 410 to 810 and y 10 to 350, which is room for 17 lines of 20
    // pixels.
    pDC->FillSolidRect(CRect(kLabelX, kFirstLineY, kLabelX + 400, kFirstLineY + 17 * kLineStep), pDC->GetBkColor());
}

void CMoonView::PanelLine(CDC* pDC, const char* label, const CString& value)
{
    pDC->TextOut(kLabelX, m_nLineY, label);
    pDC->TextOut(kValueX, m_nLineY, value);
    // Advances the shared line position, so the panel lines come out in call order.
    m_nLineY += kLineStep;
}

void CMoonView::DrawEventData(CDC* pDC)
{
    const CQelDoc* doc = GetDocument();
    const CPrediction* p = g_pMoonViewPrediction;
    const CObservation* o = g_pMoonViewObservation;
    if (!doc || !p)
        return;
    // Observation mode needs an observation too. Without one, the prediction's own date, time and
    // counts are used.
    const BOOL observations = FollowsObservations(*doc) && o;
    m_nLineY = kFirstLineY;
    CString text;

    if (observations)
        text.Format(g_strMoonPanelObservation, doc->m_observations.m_nNumber, doc->m_observations.m_nNumbered);
    else
        text.Format(g_strMoonPanelPrediction, doc->m_predictions.m_nCurrent + 1, doc->m_predictions.m_nCount);
    pDC->TextOut(kLabelX, m_nLineY, text);
    m_nLineY += kLineStep;

    // A star with an XZ number always shows the number. Its name appears only when the catalogue
    // has one.
    if (p->m_nXZNumber != 0) {
        const CString name = GetStarNameFromXZNumber(p->m_nXZNumber);
        if (!name.IsEmpty())
            PanelLine(pDC, g_strSummaryObjectName, name);
        text.Format("%u           ", static_cast<unsigned>(p->m_nXZNumber));
        PanelLine(pDC, g_strSummaryXZNumber, text);
    } else if (!p->m_strName.IsEmpty()) {
        PanelLine(pDC, g_strSummaryObjectName, p->m_strName);
    }

    text.Format("%2.1f        ", p->m_fMagnitude);
    PanelLine(pDC, g_strSummaryMagnitude, text);
    text.Format("%s           ", observations ? o->m_strDate : p->m_strDate);
    PanelLine(pDC, g_strSummaryDate, text);
    // Zone 21 labels the time UTC and any other zone labels it local. For predictions, a non-zero
    // m_nPredictionsIn means local.
    if (observations)
        text.Format("%s %s", o->m_strTime, o->m_nTimeZone == kUtcZone ? g_strUTC : g_strLocal);
    else
        text.Format("%s %s", p->m_strTime, doc->m_predictions.m_timeZone.m_nPredictionsIn != 0 ? g_strLocal : g_strUTC);
    PanelLine(pDC, g_strSummaryTime, text);
    PanelLine(pDC, g_strSummaryPhenomenon, observations ? o->m_strPhenomenon : p->m_strPhenomenon);
    text.Format("%d\xB0", p->m_nAltitude);
    PanelLine(pDC, g_strSummaryAltitude, text);
    text.Format("%d\xB0", p->m_nAzimuth);
    PanelLine(pDC, g_strSummaryAzimuth, text);
    // The sign is always printed: -12 shows as "-12°" and 5 as "+5°".
    text.Format("%+ld\xB0", static_cast<long>(p->m_nSunAltitude));
    PanelLine(pDC, g_strSummarySunAltitude, text);
    text.Format("%.0f\xB0", p->m_fWattsAngle);
    PanelLine(pDC, g_strSummaryWattsAngle, text);
    PanelLine(pDC, g_strSummaryCuspAngle, p->m_strCuspAngle);
    PanelLine(pDC, g_strSummaryMoonPhase, p->m_strPhase);
    if (!p->m_strTerminator.IsEmpty())
        PanelLine(pDC, g_strSummaryTerminator, p->m_strTerminator);
    // -2 and -1 are the two non-size values; any other value is printed in centimetres.
    if (p->m_nMinAperture == -2)
        text = g_strApertureUnknown;
    else if (p->m_nMinAperture == -1)
        text = g_strApertureBeyond100;
    else
        text.Format("%d cm", p->m_nMinAperture);
    PanelLine(pDC, g_strSummaryAperture, text);
    if (p->m_bGraze)
        pDC->TextOut(kLabelX, m_nLineY + kLineStep, g_strSummaryGraze);
}

void CMoonView::DrawNoPredictionText(CDC* pDC)
{
    const CQelDoc* doc = GetDocument();
    if (!doc)
        return;
    CString text;
    // The counts come from the observation list even when the view follows predictions.
    text.Format(g_strMoonPanelObservation, doc->m_observations.m_nNumber, doc->m_observations.m_nNumbered);
    pDC->TextOut(kLabelX, kFirstLineY, text);
    pDC->TextOut(kLabelX, kFirstLineY + kLineStep, g_strSummaryNoPrediction);
}

BOOL CMoonView::Step(BOOL bForward)
{
    CQelDoc* doc = GetDocument();
    if (!doc)
        return FALSE;
    BOOL moved;
    if (FollowsObservations(*doc))
        moved = bForward ? doc->m_observations.SelectNext() : doc->m_observations.SelectPrevious();
    else
        moved = bForward ? doc->m_predictions.SelectNext() : doc->m_predictions.SelectPrevious();
    // Only a real move repaints and marks the document modified. Invalidate(FALSE) skips erasing
    // the background, because EraseTextPanel clears the panel itself.
    if (moved) {
        Invalidate(FALSE);
        doc->SetModifiedFlag();
    }
    return moved;
}

void CMoonView::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The left button goes back and the right button goes forward. The base handler runs after the
    // step in both cases.
    Step(FALSE);
    CView::OnLButtonDown(nFlags, point);
}

void CMoonView::OnRButtonDown(UINT nFlags, CPoint point)
{
    Step(TRUE);
    CView::OnRButtonDown(nFlags, point);
}

void CMoonView::OnMButtonDown(UINT nFlags, CPoint point) { CView::OnMButtonDown(nFlags, point); }
