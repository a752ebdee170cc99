/*
 * Shows a document as a summary: counts at one column, with names, periods and station lines at a
 * second column. ColumnX sets that second column both for drawing and for the window-width fit, so
 * the two always agree. OnPrepareDC picks the units for screen or printer. OnPreparePrinting has
 * m_reportPages count the pages once, and OnPrint only asks it to draw them. After the first
 * update and every later one, the frame is widened so the longest second-column text fits.
 */
#include "app/QelView.h"

#include <algorithm>

#include "app/QelDoc.h"
#include "common/RoundedSeconds.h"
#include "platform/gui/CmdTarget.h"
#include "platform/gui/DC.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/PrintInfo.h"
#include "registry/Observer.h"
#include "registry/Station.h"
#include "registry/Telescope.h"

CQelView::CQelView() : m_pDoc(nullptr)
{
    // Print and Print Preview share one enable condition.
    MapUpdate(ID_FILE_PRINT, &CQelView::OnUpdateFilePrint);
    MapUpdate(ID_FILE_PRINT_PREVIEW, &CQelView::OnUpdateFilePrint);
}

CQelDoc* CQelView::GetDocument() const { return dynamic_cast<CQelDoc*>(CView::GetDocument()); }

void CQelView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    CView::OnPrepareDC(pDC, pInfo);
    // Printing passes pInfo, so pages use twips (1/1440 inch). The screen passes null and gets
    // 0.01 inch units with y growing upward, which is why OnDraw's y values are negative.
    pDC->SetMapMode(pInfo ? MM_TWIPS : MM_LOENGLISH);
}

BOOL CQelView::OnPreparePrinting(CPrintInfo* pInfo)
{
    m_pDoc = GetDocument();
    // Prepare fills m_reportPages, which OnPrint then draws from. With no document the total is
    // zero and no box is shown.
    const int total = m_pDoc ? m_reportPages.Prepare(*m_pDoc) : 0;
    if (m_pDoc && !m_reportPages.m_strFormsRefused.IsEmpty()) {
        AfxMessageBox(m_reportPages.m_strFormsRefused, MB_OK | MB_ICONEXCLAMATION);
        // Refused forms with nothing else to print cancel here. When other pages remain, the box
        // is only a warning and printing goes on.
        if (total == 0)
            return FALSE;
    }
    pInfo->SetMaxPage(static_cast<UINT>(total));
    pInfo->m_bLandscape = TRUE;
    return DoPreparePrinting(pInfo);
}

void CQelView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    // Draws from the page list built by Prepare; nothing is recounted per page.
    m_reportPages.DrawPage(*pDC, static_cast<int>(pInfo->m_nCurPage));
}

void CQelView::OnUpdateFilePrint(CCmdUI* pCmdUI)
{
    m_pDoc = GetDocument();
    const CReports* reports = m_pDoc ? &m_pDoc->m_files.m_reports : nullptr;
    // Any one of the three switches enables the commands; with no document they stay disabled.
    pCmdUI->Enable(reports && (reports->m_bPredictions || reports->m_bGrazes || reports->m_bForms));
}

namespace {

// Degrees, minutes and seconds of an angle, the seconds to the tenth with
// the carry (52 05 59.96 is 52 06 00.0): "%d\xB0%02d'", then below 10
// seconds a blank and a zero before "%1.1f", else a blank before "%2.1f",
// then a double quote.
void AppendAngle(CString& line, int degrees, int minutes, float seconds)
{
    RoundSecondsF(&degrees, &minutes, &seconds, 1);
    line.AppendFormat("%d\xB0%02d'", degrees, minutes);
    if (seconds < 10.0f)
        line.AppendFormat(" 0%1.1f\"", static_cast<double>(seconds));
    else
        line.AppendFormat(" %2.1f\"", static_cast<double>(seconds));
}

// Counts stand at x 160 and the rest of their lines at x 210, unless a count
// is too wide for the space between: then that column moves right, clear of
// the widest.
constexpr int kCountX = 160;
constexpr int kColumnX = 210;
constexpr int kColumnGap = 8;

CString CountText(int count)
{
    CString text;
    text.Format("%d", count);
    return text;
}

// Measures every count that OnDraw puts at kCountX, in the same device context the caller draws or
// measures with. Example: a count 60 units wide needs 160 + 60 + 8 = 228, which is more than 210,
// so the whole second column starts at 228.
int ColumnX(const CDC& dc, const CQelDoc& doc)
{
    int x = kColumnX;
    const CSettings& settings = doc.m_settings;
    for (const int count : {doc.m_observations.m_nNumbered, doc.m_predictions.m_nCount, settings.m_observers.GetCount(),
                            settings.m_telescopes.GetCount(), settings.m_stations.GetCount()})
        x = std::max(x, kCountX + dc.GetTextExtent(CountText(count)).cx + kColumnGap);
    return x;
}

}  // namespace

CString CQelView::StationLine(const CStation& station)
{
    CString line;
    line.Format("%s (", station.m_strLocation.c_str());
    AppendAngle(line, station.m_nLatDegrees, station.m_nLatMinutes, station.m_fLatSeconds);
    line.AppendFormat(" %s,  ", station.m_strNorthSouth.c_str());
    AppendAngle(line, station.m_nLonDegrees, station.m_nLonMinutes, station.m_fLonSeconds);
    line.AppendFormat(" %s)", station.m_strEastWest.c_str());
    return line;
}

void CQelView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    // Fitting once the view first has its document sizes the window before the first paint.
    FitWidthToLines();
}

void CQelView::OnUpdate(CView* pSender, LPARAM lHint, void* pHint)
{
    CView::OnUpdate(pSender, lHint, pHint);
    // Refitting after every update lets a name or station just added through a dialog widen the
    // window at once.
    FitWidthToLines();
}

void CQelView::FitWidthToLines()
{
    // Only a view inside an MDI child frame is fitted; any other frame, or no document, leaves the
    // width alone.
    auto* frame = dynamic_cast<CMDIChildWnd*>(GetParentFrame());
    const CQelDoc* doc = GetDocument();
    if (frame == nullptr || doc == nullptr)
        return;
    CClientDC dc(this);
    // Without pInfo this sets the screen mapping mode, so text extents come out in the same 0.01
    // inch units OnDraw uses.
    OnPrepareDC(&dc);
    // The names and lines drawn in the second column; the periods are shorter.
    const int column = ColumnX(dc, *doc);
    int right = 0;
    // right keeps the largest end point of any second-column text; null entries are skipped.
    auto widen = [&](const CString& text) { right = std::max(right, column + dc.GetTextExtent(text).cx); };
    for (POSITION pos = doc->m_settings.m_observers.GetHeadPosition(); pos != nullptr;)
        if (const CObserver* observer = doc->m_settings.m_observers.GetNext(pos))
            widen(observer->m_strName);
    for (POSITION pos = doc->m_settings.m_telescopes.GetHeadPosition(); pos != nullptr;)
        if (const CTelescope* telescope = doc->m_settings.m_telescopes.GetNext(pos))
            widen(telescope->m_strDescription);
    for (POSITION pos = doc->m_settings.m_stations.GetHeadPosition(); pos != nullptr;)
        if (const CStation* station = doc->m_settings.m_stations.GetNext(pos))
            widen(StationLine(*station));
    // Adds 20 logical units of margin, then converts to device pixels for the frame. With no names
    // at all, right stays 0 and only the margin is asked for.
    CPoint edge(right + 20, 0);
    dc.LPtoDP(&edge);
    frame->EnsureClientWidth(edge.x);
}

void CQelView::OnDraw(CDC* pDC)
{
    m_pDoc = GetDocument();
    if (!m_pDoc)
        return;
    CQelDoc& doc = *m_pDoc;

    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    // Two units of spacing per line. Example: a 16-unit font gives h = 18, so the title sits at y
    // -10, Observations at -46, Predictions at -64 and Observers at -82.
    const int h = tm.tmHeight + 2;
    const int column = ColumnX(*pDC, doc);
    CString text;

    pDC->TextOut(10, -10, CString("Qel file summary"));

    // Starting two lines below the title leaves one blank line after it.
    int y = -10 - 2 * h;
    pDC->TextOut(10, y, CString("Observations:"));
    pDC->TextOut(kCountX, y, CountText(doc.m_observations.m_nNumbered));
    const CObservation* first = doc.m_observations.GetFirst();
    const CObservation* last = doc.m_observations.GetLast();
    // The period is drawn only with numbered observations and both ends of the list found.
    if (doc.m_observations.m_nNumbered > 0 && first && last) {
        text.Format("Period: %s - %s", first->m_strDate.c_str(), last->m_strDate.c_str());
        pDC->TextOut(column, y, text);
    }

    y -= h;
    pDC->TextOut(10, y, CString("Predictions:"));
    pDC->TextOut(kCountX, y, CountText(doc.m_predictions.m_nCount));
    if (doc.m_predictions.m_nCount > 0) {
        // The prediction period comes from the set's stored from and to dates, not from its
        // records.
        text.Format("Period: %s - %s", doc.m_predictions.m_strFromDate.c_str(), doc.m_predictions.m_strToDate.c_str());
        pDC->TextOut(column, y, text);
    }

    y -= h;
    pDC->TextOut(10, y, CString("Observers:"));
    pDC->TextOut(kCountX, y, CountText(doc.m_settings.m_observers.GetCount()));
    // The label shares its line with the first entry; every entry, a null one included, moves y
    // down one line.
    for (POSITION pos = doc.m_settings.m_observers.GetHeadPosition(); pos != nullptr;) {
        const CObserver* observer = doc.m_settings.m_observers.GetNext(pos);
        if (observer)
            pDC->TextOut(column, y, observer->m_strName);
        y -= h;
    }
    // An empty list still takes one line, so the next label does not overwrite this one.
    if (doc.m_settings.m_observers.IsEmpty())
        y -= h;

    pDC->TextOut(10, y, CString("Telescopes:"));
    pDC->TextOut(kCountX, y, CountText(doc.m_settings.m_telescopes.GetCount()));
    for (POSITION pos = doc.m_settings.m_telescopes.GetHeadPosition(); pos != nullptr;) {
        const CTelescope* telescope = doc.m_settings.m_telescopes.GetNext(pos);
        if (telescope)
            pDC->TextOut(column, y, telescope->m_strDescription);
        y -= h;
    }
    if (doc.m_settings.m_telescopes.IsEmpty())
        y -= h;

    // Stations come last, so an empty station list needs no extra line.
    pDC->TextOut(10, y, CString("Stations:"));
    pDC->TextOut(kCountX, y, CountText(doc.m_settings.m_stations.GetCount()));
    for (POSITION pos = doc.m_settings.m_stations.GetHeadPosition(); pos != nullptr;) {
        const CStation* station = doc.m_settings.m_stations.GetNext(pos);
        if (station)
            pDC->TextOut(column, y, StationLine(*station));
        y -= h;
    }
}
