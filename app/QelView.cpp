#include "app/QelView.h"

#include <algorithm>

#include "app/QelDoc.h"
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
    MapUpdate(ID_FILE_PRINT, &CQelView::OnUpdateFilePrint);
    MapUpdate(ID_FILE_PRINT_PREVIEW, &CQelView::OnUpdateFilePrint);
}

CQelDoc* CQelView::GetDocument() const { return dynamic_cast<CQelDoc*>(CView::GetDocument()); }

void CQelView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    CView::OnPrepareDC(pDC, pInfo);
    pDC->SetMapMode(pInfo ? MM_TWIPS : MM_LOENGLISH);
}

BOOL CQelView::OnPreparePrinting(CPrintInfo* pInfo)
{
    m_pDoc = GetDocument();
    const int total = m_pDoc ? m_reportPages.Prepare(*m_pDoc) : 0;
    if (m_pDoc && !m_reportPages.m_strFormsRefused.IsEmpty()) {
        AfxMessageBox(m_reportPages.m_strFormsRefused, MB_OK | MB_ICONEXCLAMATION);
        if (total == 0)
            return FALSE;
    }
    pInfo->SetMaxPage(static_cast<UINT>(total));
    pInfo->m_bLandscape = TRUE;
    return DoPreparePrinting(pInfo);
}

void CQelView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    m_reportPages.DrawPage(*pDC, static_cast<int>(pInfo->m_nCurPage));
}

void CQelView::OnUpdateFilePrint(CCmdUI* pCmdUI)
{
    m_pDoc = GetDocument();
    const CReports* reports = m_pDoc ? &m_pDoc->m_files.m_reports : nullptr;
    pCmdUI->Enable(reports && (reports->m_bPredictions || reports->m_bGrazes || reports->m_bForms));
}

namespace {

// The seconds of an angle: below 10 a blank and a zero before "%1.1f", else
// a blank before "%2.1f" (compared before rounding, so 9.96 gives " 010.0");
// then a double quote.
void AppendSeconds(CString& line, double seconds)
{
    CString part;
    if (seconds < 10.0)
        part.Format(" 0%1.1f\"", seconds);
    else
        part.Format(" %2.1f\"", seconds);
    line += part;
}

}  // namespace

CString CQelView::StationLine(const CStation& station)
{
    CString line;
    line.Format("%s (%d\xB0%02d'", station.m_strLocation.c_str(), station.m_nLatDegrees, station.m_nLatMinutes);
    AppendSeconds(line, station.m_fLatSeconds);
    CString part;
    part.Format(" %s,", station.m_strNorthSouth.c_str());
    line += part;
    part.Format("  %d\xB0%02d'", station.m_nLonDegrees, station.m_nLonMinutes);
    line += part;
    AppendSeconds(line, station.m_fLonSeconds);
    part.Format(" %s)", station.m_strEastWest.c_str());
    line += part;
    return line;
}

void CQelView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    FitWidthToLines();
}

void CQelView::OnUpdate(CView* pSender, LPARAM lHint, void* pHint)
{
    CView::OnUpdate(pSender, lHint, pHint);
    FitWidthToLines();
}

void CQelView::FitWidthToLines()
{
    auto* frame = dynamic_cast<CMDIChildWnd*>(GetParentFrame());
    const CQelDoc* doc = GetDocument();
    if (frame == nullptr || doc == nullptr)
        return;
    CClientDC dc(this);
    OnPrepareDC(&dc);
    // The names and lines drawn from x 210 on; the periods are shorter.
    int right = 0;
    auto widen = [&](const CString& text) { right = std::max(right, 210 + dc.GetTextExtent(text).cx); };
    for (POSITION pos = doc->m_settings.m_observers.GetHeadPosition(); pos != nullptr;)
        if (const CObserver* observer = doc->m_settings.m_observers.GetNext(pos))
            widen(observer->m_strName);
    for (POSITION pos = doc->m_settings.m_telescopes.GetHeadPosition(); pos != nullptr;)
        if (const CTelescope* telescope = doc->m_settings.m_telescopes.GetNext(pos))
            widen(telescope->m_strDescription);
    for (POSITION pos = doc->m_settings.m_stations.GetHeadPosition(); pos != nullptr;)
        if (const CStation* station = doc->m_settings.m_stations.GetNext(pos))
            widen(StationLine(*station));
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
    const int h = tm.tmHeight + 2;
    CString text;

    pDC->TextOut(10, -10, CString("Qel file summary"));

    int y = -10 - 2 * h;
    pDC->TextOut(10, y, CString("Observations:"));
    text.Format("%d", doc.m_observations.m_nNumbered);
    pDC->TextOut(160, y, text);
    const CObservation* first = doc.m_observations.GetFirst();
    const CObservation* last = doc.m_observations.GetLast();
    if (doc.m_observations.m_nNumbered > 0 && first && last) {
        text.Format("Period: %s - %s", first->m_strDate.c_str(), last->m_strDate.c_str());
        pDC->TextOut(210, y, text);
    }

    y -= h;
    pDC->TextOut(10, y, CString("Predictions:"));
    text.Format("%d", doc.m_predictions.m_nCount);
    pDC->TextOut(160, y, text);
    if (doc.m_predictions.m_nCount > 0) {
        text.Format("Period: %s - %s", doc.m_predictions.m_strFromDate.c_str(), doc.m_predictions.m_strToDate.c_str());
        pDC->TextOut(210, y, text);
    }

    y -= h;
    pDC->TextOut(10, y, CString("Observers:"));
    text.Format("%d", doc.m_settings.m_observers.GetCount());
    pDC->TextOut(160, y, text);
    for (POSITION pos = doc.m_settings.m_observers.GetHeadPosition(); pos != nullptr;) {
        const CObserver* observer = doc.m_settings.m_observers.GetNext(pos);
        if (observer)
            pDC->TextOut(210, y, observer->m_strName);
        y -= h;
    }
    if (doc.m_settings.m_observers.IsEmpty())
        y -= h;

    pDC->TextOut(10, y, CString("Telescopes:"));
    text.Format("%d", doc.m_settings.m_telescopes.GetCount());
    pDC->TextOut(160, y, text);
    for (POSITION pos = doc.m_settings.m_telescopes.GetHeadPosition(); pos != nullptr;) {
        const CTelescope* telescope = doc.m_settings.m_telescopes.GetNext(pos);
        if (telescope)
            pDC->TextOut(210, y, telescope->m_strDescription);
        y -= h;
    }
    if (doc.m_settings.m_telescopes.IsEmpty())
        y -= h;

    pDC->TextOut(10, y, CString("Stations:"));
    text.Format("%d", doc.m_settings.m_stations.GetCount());
    pDC->TextOut(160, y, text);
    for (POSITION pos = doc.m_settings.m_stations.GetHeadPosition(); pos != nullptr;) {
        const CStation* station = doc.m_settings.m_stations.GetNext(pos);
        if (station)
            pDC->TextOut(210, y, StationLine(*station));
        y -= h;
    }
}
