/*
 * Lays out and draws the report print, one page per call. Prepare must run first: it keeps the
 * document, counts the prediction, graze and form pages, and records each counted graze with its
 * list neighbours and page count. DrawPage maps a page number to one of the three sections and the
 * page inside it. The page drawers share the nested Fonts helper, which selects Courier New sizes
 * into the device context, shrinks fields that would overrun their room, and restores the caller's
 * font when it goes out of scope. The twip constants place text and grid lines with y running
 * negative down the page.
 */
#include "output/ReportPages.h"

#include <algorithm>
#include <utility>

#include "catalogue/Astrolex.h"
#include "common/Common.h"
#include "common/RoundedSeconds.h"
#include "common/WholePart.h"
#include "observations/Observations.h"
#include "output/AddressText.h"
#include "output/FormEntry.h"
#include "output/Forms.h"
#include "output/GrazePointLine.h"
#include "output/ILOCRecord.h"
#include "output/PredictionLine.h"
#include "output/ReportDocument.h"
#include "output/Reports.h"
#include "platform/gui/DC.h"
#include "platform/gui/GdiObjects.h"
#include "predictions/Predictions.h"
#include "registry/Observer.h"
#include "registry/Station.h"
#include "registry/Telescope.h"
#include "shared/SharedConstants.h"

namespace {

// Layout in twips.
constexpr int kLeft = 250;
constexpr int kRight = 8750;
constexpr int kColumnGap = 150;       // header: left column's end to the right column
constexpr int kPageNumberX = 8500;
// All page y values are negative offsets from the top, so the footer lies 11111 twips down.
constexpr int kFooterY = -11111;
constexpr int kLineStep = 150;        // prediction lines and graze point rows
constexpr int kColumnWidth = 5300;    // graze point columns
constexpr int kRow = 298;             // form rows, front and back
constexpr int kCell = 168;            // form cells
// 23 form rows span the grid: -3250 - 23 * 298 = -10104.
constexpr int kGridTop = -3250;
constexpr int kGridBottom = -10104;
// The front grid has a 330-twip record-number column before the cells, and its 64 cells end at the
// right edge: 2830 + 64 * 168 = 13582.
constexpr int kFrontLeft = 2500;
constexpr int kFrontFirstCell = 2830;
constexpr int kFrontRight = 13582;
// The back grid has the same 330-twip number column before the comments cell.
constexpr int kBackLeft = 1000;
constexpr int kBackComments = 1330;
constexpr int kBackRight = 15000;

// The page's right margin: as far inside the printable area as kLeft.
int PageRight(CDC& dc)
{
    // The printable area in device units, turned into logical twips; taking the larger x copes
    // with a mapping whose x axis runs either way.
    CRect r(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    dc.DPtoLP(&r);
    return std::max(r.left, r.right) - kLeft;
}

// An empty side text gives a space, so the %c below never reads past the string.
char FirstLetter(const CString& text) { return text.IsEmpty() ? ' ' : text[0]; }

// "Longitude  : 5\xB012'3.4\" E" or "Latitude   : ..." of the set's station,
// the seconds to the tenth as the form has them (59.95 is the next minute).
CString CoordinateText(const char* caption, int degrees, int minutes, float seconds, const CString& side)
{
    RoundSecondsF(&degrees, &minutes, &seconds, 1);
    CString text;
    // %c keeps only the side's first letter, so "East" prints as E.
    text.Format("%s: %d\xB0%d'%.1f\" %c", caption, degrees, minutes, static_cast<double>(seconds),
                FirstLetter(side));
    return text;
}

// Without a station the header's right column is left blank.
CString LongitudeText(const CStation* s)
{
    return s ? CoordinateText("Longitude  ", s->m_nLonDegrees, s->m_nLonMinutes, s->m_fLonSeconds, s->m_strEastWest)
             : CString();
}

CString LatitudeText(const CStation* s)
{
    return s ? CoordinateText("Latitude   ", s->m_nLatDegrees, s->m_nLatMinutes, s->m_fLatSeconds, s->m_strNorthSouth)
             : CString();
}

// Whole and within the int range; not a number is not whole.
bool IsWhole(double value) { return 10.0 * value == 10.0 * WholePart(value); }

// Two predictions of one object: the same XZ number, and for number 0
// (planets) the same name.
bool SameObject(const CPrediction& a, const CPrediction& b)
{
    // Stars compare by number alone; number 0 is shared by every planet, so those also need equal
    // names.
    return a.m_nXZNumber == b.m_nXZNumber && (a.m_nXZNumber != 0 || a.m_strName == b.m_strName);
}

}  // namespace

// Courier New at 10, 7.5 and 14 pt, selected while a page is drawn.
class CReportPages::Fonts {
public:
    // Negative heights ask GDI for the character height rather than the cell height. The previous
    // font is kept for the destructor.
    explicit Fonts(CDC& dc) : m_dc(dc)
    {
        Create(m_normal, -200);
        Create(m_small, -150);
        Create(m_large, -280);
        m_pOld = m_dc.SelectObject(&m_normal);
    }
    // Restores the caller's font before the member fonts are destroyed, so none is deleted while
    // still selected.
    ~Fonts() { m_dc.SelectObject(m_pOld); }
    void Normal() { Select(m_normal, -200); }
    void Small() { Select(m_small, -150); }
    void Large() { Select(m_large, -280); }
    // Fields on one line each from x to right: in the current font when the
    // widest fits, else all in one smaller size, so the page never cuts them
    // and columns stay aligned.
    void Fitted(int x, const std::vector<std::pair<int, CString>>& lines, int right)
    {
        const int room = right - x;
        int width = 0;
        for (const auto& line : lines)
            width = std::max(width, m_dc.GetTextExtent(line.second).cx);
        // With no room at all there is nothing to shrink to, so the lines print at the current
        // size.
        if (width <= room || room <= 0) {
            for (const auto& [y, text] : lines)
                m_dc.TextOut(x, y, text);
            return;
        }
        CFont* current = m_pCurrent;
        CFont smaller;
        // Starts from the height scaled by room / width, e.g. -200 * 4000 / 5000 = -160. Each step
        // makes the height less negative, so the font gets smaller until every line fits.
        for (int height = static_cast<int>(static_cast<long long>(m_nHeight) * room / width);; ++height) {
            // The font's rounding may leave it a little too wide.
            smaller.DeleteObject();
            Create(smaller, height);
            m_dc.SelectObject(&smaller);
            bool fits = true;
            for (const auto& line : lines)
                fits = fits && m_dc.GetTextExtent(line.second).cx <= room;
            // -1 is the smallest height; the lines then print even if they still overrun.
            if (fits || height >= -1)
                break;
        }
        for (const auto& [y, text] : lines)
            m_dc.TextOut(x, y, text);
        // The size chosen before the call comes back, and the temporary font is deleted only after
        // it is deselected.
        m_dc.SelectObject(current);
    }
    // A single field on one line.
    void Fitted(int x, int y, const CString& text, int right) { Fitted(x, {{y, text}}, right); }

private:
    // The height is kept so Fitted can scale from the size in use.
    void Select(CFont& font, int height)
    {
        m_dc.SelectObject(&font);
        m_pCurrent = &font;
        m_nHeight = height;
    }
    static void Create(CFont& font, int height)
    {
        font.CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New");
    }
    CDC& m_dc;
    CFont m_normal, m_small, m_large;
    CFont* m_pOld = nullptr;
    CFont* m_pCurrent = &m_normal;
    int m_nHeight = -200;
};

// Measures the font currently selected, so callers get different steps before and after switching
// size.
int CReportPages::LineHeight(CDC& dc) const
{
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    return tm.tmHeight + tm.tmExternalLeading;
}

int CReportPages::Prepare(CReportDocument& doc)
{
    m_pDoc = &doc;
    const CReports& reports = doc.ReportSettings();
    const CPredictions& set = doc.ReportPredictions();

    // A ceiling division, e.g. 120 predictions give 119 / 50 + 1 = 3 pages. An empty list still
    // gives one page, since -1 / 50 truncates to 0.
    m_nPredictionPages = reports.m_bPredictions ? (set.m_list.GetCount() - 1) / nPredictionsPerPage + 1 : 0;

    // Each counted graze takes the pages of its own points.
    m_grazes.clear();
    m_nGrazePages = 0;
    if (reports.m_bGrazes && set.m_pGrazePrediction != nullptr) {
        const CPrediction* previous = nullptr;
        int index = 0;
        // At most m_nCount entries are read, even if the list holds more.
        for (POSITION pos = set.m_list.GetHeadPosition(); pos != nullptr && index < set.m_nCount; ++index) {
            CPrediction* p = set.m_list.GetNext(pos);
            // A null entry breaks the chain, so the next graze is never taken as a continuation
            // across it.
            if (p == nullptr) {
                previous = nullptr;
                continue;
            }
            // A graze's second event of the same star prints with the first; a plain
            // occultation before it must not swallow the graze's pages.
            const bool continues =
                previous != nullptr && previous->m_bSelected && previous->m_bGraze && SameObject(*previous, *p);
            if (p->m_bGraze && p->m_bSelected && !continues) {
                // Ceiling division again; a graze without points still takes one page.
                const int pages = (p->m_grazePoints.GetCount() - 1) / nPointsPerPage + 1;
                // GetNext has already moved pos to the following entry, so GetAt yields the event
                // after the graze, or nothing at the end of the list.
                m_grazes.push_back({p, previous, pos != nullptr ? set.m_list.GetAt(pos) : nullptr, pages});
                m_nGrazePages += pages;
            }
            previous = p;
        }
    }

    m_nFormPages = 0;
    m_strFormsRefused.Empty();
    // The form groups are rebuilt on every Prepare. A refusal message leaves the form count at 0,
    // so no form page is ever drawn.
    if (reports.m_bForms) {
        CForms& forms = doc.ReportSettings().m_forms;
        forms.BuildPrintForms(&doc);
        m_strFormsRefused = forms.CheckOrganisations();
        if (m_strFormsRefused.IsEmpty())
            m_nFormPages = forms.m_nPagesTotal;
    }
    m_nTotalPages = m_nPredictionPages + m_nGrazePages + m_nFormPages;
    return m_nTotalPages;
}

// Sections follow one another: with 3 prediction, 4 graze and 2 form pages, page 6 is graze page 3
// and page 8 is form page 1. Before Prepare, m_pDoc is null and nothing is drawn.
void CReportPages::DrawPage(CDC& dc, int page)
{
    if (m_pDoc == nullptr || page < 1)
        return;
    if (page <= m_nPredictionPages)
        DrawPredictionPage(dc, page);
    else if (page <= m_nPredictionPages + m_nGrazePages && m_nGrazePages > 0)
        DrawGrazePage(dc, page - m_nPredictionPages);
    else if (page <= m_nTotalPages && m_nFormPages > 0)
        DrawFormPage(dc, page - m_nPredictionPages - m_nGrazePages);
}

void CReportPages::DrawFooter(CDC& dc, int page, int pages)
{
    dc.TextOut(kLeft, kFooterY, g_strReportFooter);
    CString text;
    text.Format("Page %d of %d", page, pages);
    dc.TextOut(kPageNumberX, kFooterY, text);
}

// Rows start at y -100 and step down one line height. Left texts are fitted to 8600 twips, the
// right column's start less the gap; right texts are printed as they are.
int CReportPages::DrawHeader(CDC& dc, Fonts& fonts, const CString& first, const CString& firstRight,
                             const CString& fourthRight)
{
    const CPredictions& set = m_pDoc->ReportPredictions();
    const int h = LineHeight(dc);
    CString observer, telescope, station;
    observer.Format("Observer   : %s (age %d, experience %d)", set.m_strObserver, set.m_nObserverAge,
                    set.m_nExperience);
    telescope.Format("Telescope  : %d cm (%d%% optical efficiency)", WholePart(set.m_dAperture),
                     WholePart(set.m_dOpticalEfficiency));
    station.Format("Station    : %s (local horizon%s", set.m_strStation, set.m_nLocalHorizon == 0 ? " on)" : " off)");
    const CString rows[4][2] = {{first, firstRight},
                                {observer, LongitudeText(set.m_pStation)},
                                {telescope, LatitudeText(set.m_pStation)},
                                {station, fourthRight}};
    int y = -100;
    for (int r = 0; r < 4; ++r, y -= h) {
        // Long names are set smaller rather than run under the right column.
        fonts.Fitted(kLeft, y, rows[r][0], kRight - kColumnGap);
        dc.TextOut(kRight, y, rows[r][1]);
    }
    // The loop leaves y one step below the fourth row, so h is added back.
    return y + h;
}

int CReportPages::DrawColumnTitles(CDC& dc, int y)
{
    const int h = LineHeight(dc);
    CString line;
    FormatPredictionHeader(line, m_pDoc->ReportSettings().m_fields);
    dc.TextOut(0, y, line);
    // 100 extra twips separate the titles from the units line.
    y -= h + 100;
    FormatPredictionUnits(line, m_pDoc->ReportSettings().m_fields);
    dc.TextOut(0, y, line);
    // Leaves two blank lines under the units.
    return y - 2 * h;
}

void CReportPages::DrawPredictionPage(CDC& dc, int page)
{
    Fonts fonts(dc);
    const CPredictions& set = m_pDoc->ReportPredictions();
    // Indexed by the filter algorithm; a value outside 0..3 leaves the caption bare.
    static const char* const filtering[] = {" Default", " Custom", " Maximum Aperture", " No filtering"};
    CString first, period, filter = "Filtering  :";
    first.Format("Predictions: %d", set.m_statistics.m_nTotal);
    period.Format("Period     : %s - %s", set.m_strFromDate, set.m_strToDate);
    if (set.m_nFilterAlgorithm >= 0 && set.m_nFilterAlgorithm <= 3)
        filter += filtering[set.m_nFilterAlgorithm];
    DrawHeader(dc, fonts, first, period, filter);

    // Measured in the normal font, before the switch to the small one below.
    const int y = -5 * LineHeight(dc);
    // Prediction and graze pages number together; the form pages keep their own numbering.
    DrawFooter(dc, page, m_nPredictionPages + m_nGrazePages);
    fonts.Small();
    DrawColumnTitles(dc, y);

    // Every prediction whatever the selection, an empty row after each fifth.
    int row = -10 * LineHeight(dc);
    const int firstIndex = (page - 1) * nPredictionsPerPage;
    // Page 2, for example, covers indices 50..99; the last page stops at the list's end.
    const int last = std::min(page * nPredictionsPerPage, set.m_list.GetCount());
    const CFields& fields = m_pDoc->ReportSettings().m_fields;
    CString line;
    // One walk from the page's first row: a row looked up from the head of
    // the list each would make a big document's print take hours.
    POSITION pos = set.m_list.FindIndex(firstIndex);
    for (int i = firstIndex; i < last && pos != nullptr; ++i) {
        // A gap after every fifth row, counted from the page's first row.
        if (i > firstIndex && (i - firstIndex) % 5 == 0)
            row -= kLineStep;
        // A null entry prints nothing but still takes its row.
        if (const CPrediction* p = set.m_list.GetNext(pos)) {
            FormatPredictionLine(line, *p, fields);
            dc.TextOut(0, row, line);
        }
        row -= kLineStep;
    }
}

void CReportPages::DrawGrazePage(CDC& dc, int grazePage)
{
    // The graze of this page and the page inside it.
    int inside = grazePage - 1;
    const Graze* graze = nullptr;
    for (const Graze& g : m_grazes) {
        if (inside < g.pages) {
            graze = &g;
            break;
        }
        inside -= g.pages;
    }
    if (graze == nullptr)
        return;
    CPredictions& set = m_pDoc->ReportPredictions();
    CPrediction& p = *graze->prediction;
    // Each graze page sets this afresh, which is what keeps drawing in any page order consistent.
    set.m_pGrazePrediction = &p;

    Fonts fonts(dc);
    CString first, time, declination;
    first.Format("Graze      : X %d (distance %s)", p.m_nXZNumber, p.m_strGrazeDistance);
    // A predictions-in setting of 1 means local time; any other value prints UTC.
    time.Format("Time       : %s  %s %s", p.m_strDate, p.m_strTime, set.m_timeZone.m_nPredictionsIn == 1 ? "Local" : "UTC");
    // Catalogues without position errors give 0: no such line then.
    const int xzIndex = p.m_nXZNumber > 0 ? GetXZIndex(p.m_nXZNumber) : 0;
    const double error = xzIndex > 0 ? GetStarErrorDeclination(xzIndex) : 0.0;
    if (error != 0.0)
        declination.Format("Declination: \xB1 %.2f \" error star position", error);
    // Two blank lines below the header's last row.
    int y = DrawHeader(dc, fonts, first, time, declination) - 2 * LineHeight(dc);
    DrawFooter(dc, m_nPredictionPages + grazePage, m_nPredictionPages + m_nGrazePages);

    fonts.Small();
    const int h = LineHeight(dc);
    CString line;
    FormatPredictionHeader(line, m_pDoc->ReportSettings().m_fields);
    // Column titles are drawn only while the title line stays under 175 characters; otherwise the
    // prediction lines follow the header directly.
    if (line.GetLength() < 175)
        y = DrawColumnTitles(dc, y);

    // The graze with the event it pairs with; never outside the list.
    std::vector<const CPrediction*> lines;
    // A conjunction prints alone, a disappearance is followed by the next entry, and any other
    // phenomenon is preceded by the previous entry. A missing neighbour is skipped below.
    if (p.m_strPhenomenon == "Conjunction") {
        lines = {&p};
    } else if (p.m_strPhenomenon == "Disappearence") {
        lines = {&p, graze->after};
    } else {
        lines = {graze->before, &p};
    }
    for (const CPrediction* q : lines) {
        if (q == nullptr)
            continue;
        FormatPredictionLine(line, *q, m_pDoc->ReportSettings().m_fields);
        dc.TextOut(0, y, line);
        y -= kLineStep;
    }
    y -= 2 * h;

    // The page's points: on the Dutch grid only those on the grid count.
    std::vector<CString> points;
    const int count = p.m_grazePoints.GetCount();
    // Off the grid every point prints: the earlier pages' points need no
    // formatting to be passed.
    int shown = set.m_bDutchGrid ? 0 : std::min(inside * nPointsPerPage, count);
    for (int i = shown; i < count && static_cast<int>(points.size()) < nPointsPerPage; ++i) {
        CString point;
        FormatGrazePointLine(point, set, i);
        if (point.IsEmpty())
            continue;
        // Off the grid, shown already equals the page's start, so every nonempty point is kept.
        if (shown++ >= inside * nPointsPerPage)
            points.push_back(point);
    }
    const CString pointHeader = CString("    Date       Time") +
                                (set.m_bDutchGrid ? "          X          Y" : "       Longitude        Latitude");
    // Points fill columns of 50, e.g. 120 points give 3 columns. With no points, one header is
    // still drawn.
    const int columns = points.empty() ? 1 : (static_cast<int>(points.size()) - 1) / nPointsPerColumn + 1;
    for (int c = 0; c < columns; ++c) {
        const int x = c * kColumnWidth;
        dc.TextOut(x, y, pointHeader);
        // The first point sits two lines below its column header.
        int row = y - 2 * h;
        for (int i = c * nPointsPerColumn; i < std::min((c + 1) * nPointsPerColumn, static_cast<int>(points.size()));
             ++i, row -= kLineStep)
            dc.TextOut(x, row, points[i]);
    }
}

void CReportPages::DrawFormPage(CDC& dc, int formPage)
{
    CForms& forms = m_pDoc->ReportSettings().m_forms;
    const int index = forms.FindEntryForPage(formPage);
    CFormEntry* form = forms.GetEntry(index);
    if (form == nullptr)
        return;

    // The sheet's rows: the form observer's observations in list order.
    const int start = (form->m_nPage - 1) / 2 * CForms::nObservationsPerSheet;
    std::vector<CObservation*> rows;
    int n = 0;
    const auto& list = m_pDoc->ReportObservations().m_list;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        CObservation* o = list.GetNext(pos);
        // Null entries and other observers' observations are neither counted nor shown.
        if (o == nullptr || o->m_pObserver != form->m_pObserver)
            continue;
        if (n >= start && n < start + CForms::nObservationsPerSheet)
            rows.push_back(o);
        ++n;
    }

    Fonts fonts(dc);
    // Odd pages are fronts, even pages backs.
    if (form->m_nPage % 2 == 1)
        DrawFormFront(dc, fonts, *form, rows);
    else
        DrawFormBack(dc, fonts, *form, rows);
    // Both sides leave the 14 pt font selected, so the footer goes back to 10 pt.
    fonts.Normal();
    DrawFooter(dc, form->m_nPage, form->m_nPages);
}

void CReportPages::DrawFormFront(CDC& dc, Fonts& fonts, CFormEntry& form, const std::vector<CObservation*>& rows)
{
    // An entry without an observer reads from one empty observer, so its fields print empty.
    static const CObserver noObserver;
    const CObserver& observer = form.m_pObserver ? *form.m_pObserver : noObserver;
    // The first set-up's station names the place in the title line.
    const CStation* firstStation = form.m_pStations[0];
    const int right = PageRight(dc);

    CString place = CString(g_strFormTitle) + "  ";
    if (firstStation != nullptr) {
        if (!firstStation->m_strObservatory.IsEmpty())
            place += firstStation->m_strObservatory + ",  ";
        place += firstStation->m_strCity + ", " + firstStation->m_strCountry;
    }
    fonts.Fitted(kLeft, -600, place, right);
    const COrganisation& organisation = observer.m_organisation;
    const CString address = CString(g_strFormAddress) + "  " +
                            JoinAddress({organisation.m_strName, organisation.m_strAddress1,
                                         organisation.m_strAddress2, organisation.m_strAddress3},
                                        organisation.m_strCountry);
    fonts.Fitted(kLeft, -1000, address, right);
    // The set-up table is set smaller as a whole, so its columns stay under
    // their titles.
    std::vector<std::pair<int, CString>> table{{-1400, g_strFormTelescopeTitles}};
    for (int s = 0; s < CFormEntry::nSetups; ++s) {
        const CString letter = GetTelescopeLetter(s);
        // The form keeps the first set-up's letter.
        if (s == 0)
            form.m_strTelescopeLetter = letter;
        CString line;
        if (form.IsSetupEmpty(s)) {
            line.Format("%s %s", letter, g_strFormEmptySetup);
        } else {
            const CTelescope& telescope = *form.m_pTelescopes[s];
            const CStation& station = *form.m_pStations[s];
            // These calls fill the form's telescope, mounting and drive codes, which the line
            // below reads straight after.
            form.SetTelescopeCode(s);
            form.SelectMounting(s);
            form.SetMountingCode();
            form.SetDriveCode();
            const CString longitude = form.FormatLongitude(s);
            const CString latitude = form.FormatLatitude(s);
            line.Format("%s      %s                 ", letter, form.m_strTelescopeCode);
            // A whole value gets an extra leading space so both forms are four wide: 20 prints as
            // "  20" and 20.5 as "20.5".
            if (IsWhole(telescope.m_fAperture))
                line.AppendFormat(" %3.0f cm       ", telescope.m_fAperture);
            else
                line.AppendFormat("%3.1f cm       ", telescope.m_fAperture);
            if (IsWhole(telescope.m_fFocalLength))
                line.AppendFormat(" %4.0f cm      ", telescope.m_fFocalLength);
            else
                line.AppendFormat("%4.1f cm      ", telescope.m_fFocalLength);
            line.AppendFormat("%s          %s     %s  %s   ", form.m_strMountingCode, form.m_strDriveCode, longitude,
                              latitude);
            if (IsWhole(station.m_fHeight))
                line.AppendFormat("%4.0f m     ", station.m_fHeight);
            else
                line.AppendFormat("%4.1f m     ", station.m_fHeight);
            line += station.m_strDatum;
        }
        // Each set-up is 400 twips below the one before.
        table.emplace_back(-1800 - 400 * s, line);
    }
    fonts.Fitted(kLeft, table, right);

    // The column ruler, cell by cell: 1..55, 73..78, S1..S3.
    fonts.Small();
    CString label;
    // Cell i holds label i + 1 up to 55, then i + 18 (73..78), then S1..S3 for cells 61..63.
    for (int i = 0; i < 64; ++i) {
        if (i <= 54)
            label.Format("%2d", i + 1);
        else if (i <= 60)
            label.Format("%2d", i + 18);
        else
            label.Format("S%d", i - 60);
        // From the tenth cell on, labels move 64 twips right.
        dc.TextOut(2752 + kCell * i + (i >= 9 ? 64 : 0), -3325, label);
    }
    dc.TextOut(kFrontLeft, -3623, g_strFormHeading1);
    dc.TextOut(kFrontLeft, -3921, g_strFormHeading2);

    // 14 pt records, one row each; rows without an observation show their number.
    fonts.Large();
    // 'B' marks the record as made with a recorder when the observer names one.
    const char recorderLetter = observer.m_strRecorder.IsEmpty() ? ' ' : 'B';
    // The first record row lies 223 twips below the second heading: y = -4144.
    int y = -3921 - (kRow - 75);
    for (int r = 0; r < CForms::nObservationsPerSheet; ++r, y -= kRow) {
        CString text;
        if (r < static_cast<int>(rows.size())) {
            CObservation& o = *rows[r];
            char telescopeLetter = ' ';
            // The set-up whose telescope and station both match gives the letter; no match leaves
            // a space.
            for (int s = 0; s < form.m_nSetups && telescopeLetter == ' '; ++s)
                if (form.m_pTelescopes[s] == o.m_pTelescope && form.m_pStations[s] == o.m_pStation)
                    telescopeLetter = GetTelescopeLetter(s)[0];
            text = BuildILOCRecord(0, r, o, telescopeLetter, recorderLetter, FALSE);
        } else {
            // Empty rows show just their number, 01, 02 and so on.
            text.Format("%02d", r + 1);
        }
        dc.TextOut(kFrontLeft, y, text);
    }

    // The grid.
    auto cellX = [](int k) { return kFrontFirstCell + k * kCell; };
    dc.MoveTo(kFrontLeft, kGridTop);
    dc.LineTo(kFrontLeft, kGridBottom);
    // 24 horizontal lines from the grid top to its bottom. The third is drawn only over cells
    // 0-23, 38-41 and 48-50.
    for (int i = 0; i <= 23; ++i) {
        const int lineY = kGridTop - i * kRow;
        if (i == 2) {
            for (const auto& [from, to] : {std::pair{0, 23}, std::pair{38, 41}, std::pair{48, 50}}) {
                dc.MoveTo(cellX(from), lineY);
                dc.LineTo(cellX(to), lineY);
            }
        } else {
            dc.MoveTo(kFrontLeft, lineY);
            dc.LineTo(kFrontRight, lineY);
        }
    }
    // Cell boundaries drawn through the second band.
    auto inSecondBand = [](int j) {
        static const int marks[] = {0, 15, 23, 28, 30, 32, 34, 35, 37, 38, 41, 44, 45, 47, 48, 50, 51};
        return std::find(std::begin(marks), std::end(marks), j) != std::end(marks) || (j >= 53 && j <= 56) ||
               (j >= 60 && j <= 64);
    };
    // Cell boundaries drawn through the third band; every boundary outside the gaps is drawn.
    auto inThirdBand = [](int j) {
        static const int gaps[] = {1, 3, 5, 7, 9, 29, 31, 33, 36, 40, 42, 43, 46, 52};
        const bool gap = std::find(std::begin(gaps), std::end(gaps), j) != std::end(gaps) || (j >= 11 && j <= 14) ||
                         (j >= 17 && j <= 22) || (j >= 24 && j <= 27) || (j >= 57 && j <= 59);
        return !gap;
    };
    // 65 boundaries; the last one, j = 64, lies on the front's right edge.
    for (int j = 0; j <= 64; ++j) {
        const int x = cellX(j);
        dc.MoveTo(x, kGridTop);
        dc.LineTo(x, kGridTop - kRow);
        if (inSecondBand(j)) {
            dc.MoveTo(x, kGridTop - kRow);
            dc.LineTo(x, kGridTop - 2 * kRow);
        }
        if (inThirdBand(j)) {
            dc.MoveTo(x, kGridTop - 2 * kRow);
            dc.LineTo(x, kGridTop - 3 * kRow);
        }
        // Below the three bands, every boundary runs down to the grid bottom.
        dc.MoveTo(x, kGridTop - 3 * kRow);
        dc.LineTo(x, kGridBottom);
    }
}

void CReportPages::DrawFormBack(CDC& dc, Fonts& fonts, CFormEntry& form, const std::vector<CObservation*>& rows)
{
    static const CObserver noObserver;
    const CObserver& observer = form.m_pObserver ? *form.m_pObserver : noObserver;
    const int right = PageRight(dc);

    // The international centre's entry of the report address table.
    const ReportAddress& centre = ReportAddressTable[g_nInternationalAddressIndex];
    dc.TextOut(4000, -600, g_strFormReturnTo);
    // Each address line goes one row lower, indented 28 spaces under the return-to text.
    const char* const addressLines[] = {centre.contact, centre.address1, centre.address2, centre.address3};
    int y = -600;
    for (const char* line : addressLines) {
        y -= kRow;
        dc.TextOut(4000, y, CString(' ', 28) + line);
    }
    y -= kRow;
    dc.TextOut(kBackLeft, y, g_strFormObservers);
    y -= 400;
    CString text;
    text.Format(" a  %s ", observer.m_strName);
    if (!observer.m_strEmail.IsEmpty())
        text.AppendFormat(", E-mail: %s", observer.m_strEmail);
    text += " (observer)";
    // Fitted to the page's right margin, so a long name or e-mail is set smaller rather than cut
    // off.
    fonts.Fitted(kBackLeft, y, text, right);
    y -= 400;
    if (observer.m_strRecorder.IsEmpty())
        text = " b";
    else
        text.Format(" b  %s (recorder)", observer.m_strRecorder);
    fonts.Fitted(kBackLeft, y, text, right);

    // The heading before the rows: its cell reaches into row 01, and its
    // background must not wipe the tops of that row's letters.
    fonts.Large();
    dc.TextOut(kBackLeft, kGridTop - 2 * kRow, g_strFormComments);
    fonts.Normal();

    // Comment lines; the record is built first for its generated remarks.
    const int top = kGridTop - 3 * kRow;
    const char recorderLetter = observer.m_strRecorder.IsEmpty() ? ' ' : 'B';
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        BuildILOCRecord(0, r, *rows[r], ' ', recorderLetter, FALSE);
        // Comments are clipped to the grid's right edge or the page margin, whichever is nearer.
        fonts.Fitted(kBackComments, top - r * kRow, BuildObservationComment(rows[r]), std::min(kBackRight, right));
    }

    fonts.Large();
    // Row numbers are printed for every row, used or not.
    for (int r = 0; r < CForms::nObservationsPerSheet; ++r) {
        text.Format("%02d", r + 1);
        dc.TextOut(kBackLeft, top - r * kRow, text);
    }
    for (int i = 0; i <= 23; ++i) {
        if (i == 2)
            continue;  // the heading's place
        const int lineY = kGridTop - kRow * i;
        dc.MoveTo(kBackLeft, lineY);
        dc.LineTo(kBackRight, lineY);
    }
    // Outer edges and the divider between the number and comment cells.
    for (const int x : {kBackLeft, kBackComments, kBackRight}) {
        dc.MoveTo(x, kGridTop);
        dc.LineTo(x, kGridBottom);
    }
}
