/*
 * Draws the lunar limb profile chart in twips. The Watts angle runs along x and the limb height
 * along y inside a frame spanning X to X + W and Y - H to Y + H. A graze adds a distance axis, a
 * minute axis and a bend. The options are a CLunarLimbProfiles held by the document, and the view
 * draws from that object rather than its own members. Each draw resolves the current prediction,
 * copies its angles into the options and derives m_work. The titles, labels, grids, ticks, curves,
 * star path, graze curve and frame then read m_work in that order, so later items paint over
 * earlier ones. Mouse clicks step to the neighbouring prediction, or turn the Watts angle by a
 * degree.
 */
#include "output/LunarLimbProfiles.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "app/QelDoc.h"
#include "app/QelFiles.h"
#include "common/Common.h"
#include "common/WholePart.h"
#include "platform/core/CArchive.h"
#include "platform/gui/DC.h"
#include "platform/gui/GdiObjects.h"
#include "platform/gui/PostedCall.h"
#include "platform/gui/PrintInfo.h"
#include "predictions/Prediction.h"
#include "predictions/Predictions.h"
#include "registry/FileSchema.h"
#include "registry/ObsTelSta.h"
#include "registry/Station.h"
#include "shared/SharedConstants.h"

IMPLEMENT_DYNAMIC(CLunarLimbProfiles, CView)

namespace {

// Short aliases keep the coordinate arithmetic below readable; all are twips in the MM_TWIPS space
// set by OnPrepareDC.
constexpr int X = CLunarLimbProfiles::nFrameX;
constexpr int Y = CLunarLimbProfiles::nFrameY;
constexpr int W = CLunarLimbProfiles::nFrameW;
constexpr int H = CLunarLimbProfiles::nFrameH;
constexpr int T = CLunarLimbProfiles::nTick;
constexpr int L = CLunarLimbProfiles::nTitleX;

constexpr COLORREF crWhite = RGB(255, 255, 255);
constexpr COLORREF crWatts = RGB(0, 255, 0);
constexpr COLORREF crWattsCassini = RGB(255, 0, 0);
constexpr COLORREF crMoonLimb = RGB(0, 127, 127);
constexpr COLORREF crMoonLimbCassini = RGB(127, 127, 0);
constexpr COLORREF crGraze = RGB(255, 0, 255);
constexpr COLORREF crStarPath = RGB(0, 0, 255);
constexpr COLORREF crTick = RGB(64, 66, 15);
constexpr COLORREF crFrame = RGB(128, 159, 213);
constexpr COLORREF crGrid = RGB(0, 27, 183);

// Half the Earth's circumference (km): no distance across a graze path
// comes near it. A larger range comes only from a damaged record and would
// put thousands of ticks on each pixel.
constexpr int nDistanceLimit = 20000;

// Stored scales outside the options dialog's ranges draw with the defaults.
bool IsUsableWattsScale(double scale)
{
    // The isfinite test comes first, so a NaN or infinite scale never reaches WholePart.
    return std::isfinite(scale) && WholePart(scale) >= 6 && WholePart(scale) <= 360;
}
bool IsUsableLimbScale(double scale) { return std::isfinite(scale) && scale >= 1.0 && scale <= 500.0; }

// Selects pens on a DC and gives the DC its previous pen back at the end.
class PenChoice {
public:
    explicit PenChoice(CDC* dc) : m_dc(dc) {}
    PenChoice(const PenChoice&) = delete;
    PenChoice& operator=(const PenChoice&) = delete;
    // Restores the pen that was current before the first Use. Each function declares its CPen
    // objects before the PenChoice, so the old pen goes back into the DC before those pens are
    // destroyed.
    ~PenChoice()
    {
        if (m_previous)
            m_dc->SelectObject(m_previous);
    }
    // Only the first call records the previous pen; later calls return our own pens, which must
    // not be what the destructor restores.
    void Use(CPen& pen)
    {
        CPen* previous = m_dc->SelectObject(&pen);
        if (!m_previous)
            m_previous = previous;
    }

private:
    CDC* m_dc;
    CPen* m_previous = nullptr;
};

}  // namespace

// m_alive exists only so that calls posted by OnDraw can tell whether this view still exists when
// they run.
CLunarLimbProfiles::CLunarLimbProfiles()
    : m_nSamples(50), m_bGrazeCurve(0), m_nDataType(1), m_dLimbScale(3.0), m_dLimbFactor(1900.0 / 3.0),
      m_dWattsScale(10.0), m_dWattsFactor(6900.0 / 10.0), m_dDistanceScale(10.0), m_dLibrationLongitude(0.0),
      m_dLibrationLatitude(0.0), m_dWattsAngle(0.0), m_nDataSource(0), m_bWattsData(1), m_bMoonLimbData(0),
      m_bXAxis(1), m_bYAxis(1), m_bLandscape(0), m_bObjectTrail(1), m_bWattsTicks(1), m_bWattsValues(1),
      m_bWattsGrid(1), m_fStep(0.2f), m_bLimbTicks(1), m_bLimbValues(1), m_bLimbGrid(1), m_bDistanceValues(1),
      m_bDistanceTicks(1), m_bDistanceGrid(0), m_bMinuteValues(1), m_bMinuteTicks(1), m_bMinuteGrid(0),
      m_alive(std::make_shared<int>(0))
{
}

CLunarLimbProfiles::~CLunarLimbProfiles() = default;

// Storing and loading must keep the same field order. A reader that skips or reorders one field
// misreads every field after it.
void CLunarLimbProfiles::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_dWattsAngle << m_dLibrationLongitude << m_dLibrationLatitude;
        ar << m_bXAxis << m_bYAxis << m_bLandscape << m_bObjectTrail << m_bGrazeCurve << m_nDataType
           << m_bWattsValues << m_bWattsTicks << m_bWattsGrid;
        ar << m_dWattsScale << m_dWattsFactor << m_dDistanceScale;
        ar << m_bLimbValues << m_bLimbTicks << m_bLimbGrid;
        ar << m_dLimbScale << m_dLimbFactor;
        ar << m_bDistanceValues << m_bDistanceTicks << m_bDistanceGrid << m_bMinuteValues << m_bMinuteTicks
           << m_bMinuteGrid;
        ar << m_bWattsData << m_bMoonLimbData << m_nDataSource;
    } else {
        ar >> m_dWattsAngle >> m_dLibrationLongitude >> m_dLibrationLatitude;
        ar >> m_bXAxis >> m_bYAxis >> m_bLandscape >> m_bObjectTrail >> m_bGrazeCurve >> m_nDataType >>
            m_bWattsValues >> m_bWattsTicks >> m_bWattsGrid;
        ar >> m_dWattsScale >> m_dWattsFactor >> m_dDistanceScale;
        ar >> m_bLimbValues >> m_bLimbTicks >> m_bLimbGrid;
        ar >> m_dLimbScale >> m_dLimbFactor;
        ar >> m_bDistanceValues >> m_bDistanceTicks >> m_bDistanceGrid >> m_bMinuteValues >> m_bMinuteTicks >>
            m_bMinuteGrid;
        // Files of any other schema lack the data-source fields, so these keep their previous
        // values, such as the constructor's defaults.
        if (g_nFileSchema == 14)
            ar >> m_bWattsData >> m_bMoonLimbData >> m_nDataSource;
    }
}

void CLunarLimbProfiles::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    CView::OnPrepareDC(pDC, pInfo);
    // Under MM_TWIPS, y grows upward: Y + H is the frame's top edge and Y - H its bottom.
    pDC->SetMapMode(MM_TWIPS);
}

void CLunarLimbProfiles::OnDraw(CDC* pDC)
{
    m_pDoc = dynamic_cast<CQelDoc*>(GetDocument());
    if (!m_pDoc)
        return;
    const CLunarLimbProfiles& options = m_pDoc->m_animations.m_limbProfiles;
    auto stored = [&options]() {
        return std::make_tuple(options.m_bGrazeCurve, options.m_dWattsAngle, options.m_dLibrationLongitude,
                               options.m_dLibrationLatitude);
    };
    // DrawProfiles can rewrite these option fields from the current prediction, so they are
    // compared before and after to see whether the document changed.
    const auto before = stored();
    m_pDC = pDC;
    DrawProfiles();
    m_pDC = nullptr;
    if (stored() == before)
        return;
    // Marked after the paint: a title change inside it could ask for
    // another paint.
    std::weak_ptr<int> alive = m_alive;
    // The weak_ptr lets the posted call do nothing when the view has been destroyed before the
    // call runs.
    platform::gui::PostCall([alive, this]() {
        if (alive.lock())
            if (CDocument* doc = GetDocument())
                doc->SetModifiedFlag();
    });
}

BOOL CLunarLimbProfiles::OnPreparePrinting(CPrintInfo* pInfo)
{
    // The whole chart fits one page.
    pInfo->SetMaxPage(1);
    return DoPreparePrinting(pInfo);
}

void CLunarLimbProfiles::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CLunarLimbProfiles::OnPrint(CDC* pDC, CPrintInfo*)
{
    m_pDoc = dynamic_cast<CQelDoc*>(GetDocument());
    if (!m_pDoc)
        return;
    // Unlike OnDraw, changes that DrawProfiles makes to the options are not marked as a document
    // modification here.
    m_pDC = pDC;
    DrawProfiles();
    m_pDC = nullptr;
}

void CLunarLimbProfiles::OnEndPrinting(CDC*, CPrintInfo*) {}

void CLunarLimbProfiles::DrawProfiles()
{
    // Without limb data (also after a folder change) the window keeps its
    // background. Whether a file happens to be open does not matter: each
    // curve opens its own, and one that could not be opened before must not
    // blank the next drawing.
    if (!m_pDoc || !m_pDC || theFiles.m_limbProfileFiles.m_bNoData)
        return;
    // These are the document's options, not this view's own members, and DrawProfiles writes to
    // them.
    CLunarLimbProfiles& options = m_pDoc->m_animations.m_limbProfiles;
    const CPredictions& predictions = m_pDoc->m_predictions;
    // Data type 1 draws from the current prediction; any other type reads the limb grid at the
    // options' own angles.
    m_work.bPredictionData = options.m_nDataType == 1;
    m_work.pPrediction = m_work.bPredictionData ? predictions.m_pCurrent : nullptr;
    // The graze flag is recomputed on each draw from the prediction, and is cleared when there is
    // none.
    options.m_bGrazeCurve = m_work.pPrediction && m_work.pPrediction->m_bGraze;
    m_work.bGraze = options.m_bGrazeCurve != 0;
    options.FollowPrediction(m_work.pPrediction);

    m_pDC->SetBkColor(m_pDC->GetNearestColor(crWhite));
    ComputeWorkingValues(options);
    DrawTitles();
    // The landscape layout draws the curves alone, with no axes, star path, graze curve or frame.
    if (options.m_bLandscape) {
        DrawProfileCurves(options);
    } else {
        DrawAxisLabels(options);
        DrawAxisGrids(options);
        DrawAxisTicks(options);
        DrawProfileCurves(options);
        DrawStarPath(options);
        DrawGrazeCurve();
        DrawFrameLines(options);
    }
    // Cleared so that no pointer into the predictions outlives this draw.
    m_work.pPrediction = nullptr;
}

bool CLunarLimbProfiles::FollowPrediction(const CPrediction* p)
{
    // Options not set to prediction data keep their own angles.
    if (m_nDataType != 1 || p == nullptr)
        return false;
    const double watts = p->m_fStationWattsAngle;
    const double longitude = p->m_fLibrationLongitude;
    const double latitude = p->m_fLibrationLatitude;
    // Exact comparison: any difference at all counts as a change, and the return value reports it.
    if (watts == m_dWattsAngle && longitude == m_dLibrationLongitude && latitude == m_dLibrationLatitude)
        return false;
    m_dWattsAngle = watts;
    m_dLibrationLongitude = longitude;
    m_dLibrationLatitude = latitude;
    return true;
}

void CLunarLimbProfiles::ComputeWorkingValues(const CLunarLimbProfiles& options)
{
    Working& w = m_work;
    // A stored angle that is no number (a damaged file) draws as 0.
    auto number = [](double value) { return std::isfinite(value) ? value : 0.0; };
    w.dWattsAngle = number(options.m_dWattsAngle);
    w.dLongitude = number(options.m_dLibrationLongitude);
    w.dLatitude = number(options.m_dLibrationLatitude);
    w.dWattsScale = IsUsableWattsScale(options.m_dWattsScale) ? options.m_dWattsScale : 10.0;
    w.dLimbScale = IsUsableLimbScale(options.m_dLimbScale) ? options.m_dLimbScale : 3.0;
    // One sample per 0.2 degree. A scale of 10 degrees gives 50 samples; 360 gives 1800.
    w.nSamples = WholePart(w.dWattsScale / 0.2 + 0.5);
    w.nSpacing = W / w.nSamples;
    w.dWattsFactor = W / w.dWattsScale;
    w.dLimbFactor = H / w.dLimbScale;
    // The tenths of a degree of the Watts angle, rounded. For 123.46 the expression is 1234.6 -
    // 1230 + 0.5, so nTenths is 5. The check below keeps the result from going negative.
    w.nTenths = WholePart(10.0 * w.dWattsAngle - 10.0 * WholePart(w.dWattsAngle) + 0.5);
    if (w.nTenths < 0)
        w.nTenths += 10;
    // Direction 1, for angles within 90 degrees of 0, puts larger Watts angles to the left and
    // positive heights upward; direction 0 mirrors both.
    w.nDirection = (w.dWattsAngle < 90.0 || w.dWattsAngle > 270.0) ? 1 : 0;
    // Because the scale times the factor is W, this is the frame's centre, X + W / 2, where the
    // Watts angle itself lies.
    w.nCentreX = WholePart(X + w.dWattsScale / 2.0 * w.dWattsFactor);
    const double degreeOffset = w.dWattsFactor * w.nTenths / 10.0;
    // The x of the Watts angle's whole degree, which lies the fraction's width away from the
    // centre on the side of smaller angles.
    w.nDegreeX = WholePart(w.nDirection == 1 ? w.nCentreX + degreeOffset : w.nCentreX - degreeOffset);
    // Keeps labels at least about 600 twips apart. At 300 twips per degree the step is WholePart(2
    // + 1), so every third degree is labelled.
    w.nLabelStep = w.dWattsFactor > 600.0 ? 1 : WholePart(600.0 / w.dWattsFactor + 1.0);

    const CPrediction* p = w.pPrediction;
    if (p) {
        double contactAngle = p->m_fContactAngle;
        ConvertDegreesToRadians(&contactAngle);
        w.dContactAngle = contactAngle;
        // The distance axis covers the limb scale converted by the prediction's vertical scale.
        w.dDistanceRange = p->m_fVerticalScale * w.dLimbScale;
        w.dMinuteFactor = p->m_fWattsAngleRate * w.dWattsFactor;
        w.dCurvature = w.dLimbFactor * 0.022 * p->m_fLimbCurvature;
        w.dMoonDistance = p->m_fMoonDistance;
    } else {
        // Without a prediction there is no contact angle, distance axis, minute axis or bend, and
        // heights use the mean Moon distance.
        w.dContactAngle = 0.0;
        w.dDistanceRange = 0.0;
        w.dMinuteFactor = 0.0;
        w.dCurvature = 0.0;
        w.dMoonDistance = dMeanMoonDistance;
    }
}

void CLunarLimbProfiles::DrawTitles()
{
    CString title("Lunar Limb Profile(s)");
    if (const CPrediction* p = m_work.pPrediction) {
        const CPredictions& predictions = m_pDoc->m_predictions;
        // m_nCurrent is zero-based, so the title shows it plus one; it is widened to match %lld.
        title.Format("Lunar Limb Profile(s): occultation of XZ %d on %s at %s %s, Nr %lld of %d", p->m_nXZNumber,
                     p->m_strDate, p->m_strTime, predictions.m_timeZone.m_nPredictionsIn != 0 ? "Local" : "UTC",
                     static_cast<long long>(predictions.m_nCurrent) + 1, predictions.m_nCount);
    }
    Text(L, Y + H + 13 * T, title);
    CString libration;
    libration.Format("Libration: Longitude %+1.2f\xB0, Latitude %+1.2f\xB0", m_work.dLongitude, m_work.dLatitude);
    Text(L, Y + H + 10 * T, libration);
}

int CLunarLimbProfiles::WattsLabelX(int k) const
{
    // Label k stands (k - whole half scale) degrees from the whole degree's x. With a scale of 10,
    // label 5 lands exactly on nDegreeX.
    const int d = WholePart((k - WholePart(m_work.dWattsScale / 2.0)) * m_work.dWattsFactor);
    const double degreeX = m_work.nDegreeX;  // at an end of the int range for an absurd Watts angle
    return WholePart(m_work.nDirection == 1 ? degreeX - d : degreeX + d);
}

double CLunarLimbProfiles::GrazeBend(int x) const
{
    // The bend is a parabola about the frame's centre column: zero there, growing with the square
    // of the distance and scaled by the prediction's curvature.
    const double t = m_work.dWattsScale / 10.0 * (static_cast<double>(x) - W / 2 - X);
    return t * t * m_work.dCurvature;
}

int CLunarLimbProfiles::DistanceUnit() const
{
    // The unit the run computed the vertical scale in.
    const int unit = m_work.pPrediction ? m_work.pPrediction->GrazeDistanceUnit() : -1;
    // The prediction's unit wins; otherwise the current station's unit is used, and 0 when there
    // is no station.
    if (unit >= 0)
        return unit;
    const CObsTelSta* combination = m_pDoc->m_settings.GetCurrentCombination();
    if (!combination || !combination->m_pStation)
        return 0;
    return combination->m_pStation->m_nDistanceUnit;
}

bool CLunarLimbProfiles::HasDistanceAxis() const
{
    // DistanceFactor divides by the vertical scale, so its callers test this first.
    return m_work.bGraze && m_work.pPrediction && m_work.pPrediction->m_fVerticalScale > 0.0f;
}

double CLunarLimbProfiles::DistanceFactor() const
{
    // Only valid when HasDistanceAxis holds.
    return m_work.dLimbFactor / m_work.pPrediction->m_fVerticalScale;
}

std::vector<CLunarLimbProfiles::Mark> CLunarLimbProfiles::LimbMarks(bool bLabels) const
{
    // Labels follow the direction of the heights; grid lines and ticks stand
    // at Y - v fL either way (the same places, as v runs from -r to r).
    const double sign = bLabels && m_work.nDirection == 1 ? 1.0 : -1.0;
    std::vector<Mark> marks;
    // A limb scale of 3 gives marks for -3 to 3 arcseconds; 2.6 rounds to the same 3.
    const int r = WholePart(m_work.dLimbScale + 0.5);
    for (int v = -r; v <= r; ++v)
        marks.push_back({v, WholePart(Y + sign * v * m_work.dLimbFactor)});
    return marks;
}

std::vector<CLunarLimbProfiles::Mark> CLunarLimbProfiles::WattsMarks() const
{
    std::vector<Mark> marks;
    // Marks run from 0 to the rounded scale in steps of nLabelStep, so with a step of 3 and a
    // scale of 10 they are 0, 3, 6 and 9.
    const int last = WholePart(m_work.dWattsScale + 0.5);
    for (int k = 0; k <= last; k += m_work.nLabelStep)
        marks.push_back({k, WattsLabelX(k)});
    return marks;
}

std::vector<CLunarLimbProfiles::Mark> CLunarLimbProfiles::DistanceMarks() const
{
    std::vector<Mark> marks;
    if (!HasDistanceAxis())
        return marks;
    const double fD = DistanceFactor();
    // Capped so that a damaged vertical scale cannot build a vector of millions of marks.
    const int range = std::min(WholePart(m_work.dDistanceRange + 0.5), nDistanceLimit);
    for (int v = -range; v <= range; ++v)
        marks.push_back({v, WholePart(Y - v * fD)});
    return marks;
}

std::vector<CLunarLimbProfiles::Mark> CLunarLimbProfiles::MinuteMarks(bool bLabels) const
{
    // Labels at the minutes divisible by the label step, grid lines and
    // ticks at every label step from minute -10.
    std::vector<Mark> marks;
    // The minute axis always spans -10 to +9. With a label step of 3, labels fall at -9, -6, -3,
    // 0, 3, 6 and 9, while grid lines and ticks fall at -10, -7, -4, -1, 2, 5 and 8.
    for (int m = -10; m <= 9; ++m)
        if ((bLabels ? m : m + 10) % m_work.nLabelStep == 0)
            marks.push_back({m, WholePart(X + W / 2 + m * m_work.dMinuteFactor)});
    return marks;
}

void CLunarLimbProfiles::DrawAxisLabels(const CLunarLimbProfiles& options)
{
    const Working& w = m_work;
    CString text;

    // Axis captions and values sit left of the frame, one tick either side of its centre line.
    Text(L, Y + T, "Limb");
    Text(L, Y - T, " (\")");
    if (options.m_bLimbValues)
        for (const Mark& mark : LimbMarks(true))
            if (Y - H - T < mark.at && mark.at < Y + H + T) {
                text.Format("%d.0\"", mark.value);
                Text(X - 6 * T, mark.at + T, text);
            }

    Text(X + W / 2 - 6 * T, Y - H - 4 * T, "Watts Angle (\xB0)");
    if (options.m_bWattsValues) {
        // Label k stands at the whole degree of WA plus k less the whole
        // half scale; the whole part of (WA - scale / 2) would be a degree
        // off where WA's fraction is the smaller or the difference negative.
        const double first = static_cast<double>(WholePart(w.dWattsAngle)) - WholePart(w.dWattsScale / 2.0);
        // Example: WA 123.4 with a scale of 10 gives first = 118, so labels run 118 to 128
        // degrees. They wrap through Reduce_0_360, and a result at 360 prints as 0.
        for (const Mark& mark : WattsMarks())
            if (X < mark.at && mark.at < X + W) {
                double angle = first + mark.value;
                Reduce_0_360(&angle);
                if (std::fabs(angle - 360.0) < 0.1)
                    angle = 0.0;
                text.Format("%3.0f\xB0", angle);
                Text(mark.at + T - 250, Y - H - 2 * T, text);
            }
    }

    if (HasDistanceAxis()) {
        const int unit = DistanceUnit();
        Text(X + W + 5 * T, Y + T, "Distance");
        Text(X + W + 7 * T, Y - T, unit == 0 ? "(km)" : "(miles)");
        // Values fall every 5 km or every 2 miles; any other unit shows the caption without
        // values.
        const int every = unit == 0 ? 5 : unit == 1 ? 2 : 0;
        if (options.m_bDistanceValues && every != 0)
            for (const Mark& mark : DistanceMarks())
                if (mark.value % every == 0 && Y - H - T < mark.at && mark.at < Y + H + T) {
                    // Positive distances lie below the centre line and are marked S, negative ones
                    // above and marked N.
                    if (mark.value == 0)
                        text = "0";
                    else if (mark.value < 0)
                        text.Format("%d N", -mark.value);
                    else
                        text.Format("%d S", mark.value);
                    Text(X + W + 2 * T, mark.at + T, text);
                }
    }

    // The minute axis exists only for a graze. Its labels include marks exactly on the frame's
    // edges, which the grid lines exclude.
    if (w.bGraze) {
        Text(X + W / 2 - 5 * T, Y + H + 7 * T, "Time (minutes)");
        if (options.m_bMinuteValues)
            for (const Mark& mark : MinuteMarks(true))
                if (X <= mark.at && mark.at <= X + W) {
                    if (mark.value == 0)
                        text = " 0";
                    else
                        text.Format("%+d", mark.value);
                    Text(mark.at - T, Y + H + 4 * T, text);
                }
    }
}

void CLunarLimbProfiles::DrawAxisGrids(const CLunarLimbProfiles& options)
{
    // Grid lines stay strictly inside the frame so they do not overdraw the frame lines drawn
    // last.
    CPen pen(PS_DOT, 1, m_pDC->GetNearestColor(crGrid));
    PenChoice choice(m_pDC);
    choice.Use(pen);
    if (options.m_bLimbGrid)
        for (const Mark& mark : LimbMarks(false))
            if (Y - H < mark.at && mark.at < Y + H)
                Line(X, mark.at, X + W, mark.at);
    if (options.m_bWattsGrid)
        for (const Mark& mark : WattsMarks())
            if (X < mark.at && mark.at < X + W)
                Line(mark.at, Y + H, mark.at, Y - H);
    if (options.m_bDistanceGrid)
        for (const Mark& mark : DistanceMarks())
            if (Y - H < mark.at && mark.at < Y + H)
                Line(X, mark.at, X + W, mark.at);
    if (options.m_bMinuteGrid && m_work.bGraze)
        for (const Mark& mark : MinuteMarks(false))
            if (X < mark.at && mark.at < X + W)
                Line(mark.at, Y + H, mark.at, Y - H);
}

void CLunarLimbProfiles::DrawAxisTicks(const CLunarLimbProfiles& options)
{
    // Ticks stand outside the frame: limb ticks left, Watts ticks below, distance ticks right and
    // minute ticks above.
    CPen pen(PS_SOLID, 1, m_pDC->GetNearestColor(crTick));
    PenChoice choice(m_pDC);
    choice.Use(pen);
    if (options.m_bLimbTicks)
        for (const Mark& mark : LimbMarks(false))
            if (Y - H - T < mark.at && mark.at < Y + H + T)
                Line(X, mark.at, X - T, mark.at);
    if (options.m_bWattsTicks)
        for (const Mark& mark : WattsMarks())
            if (X < mark.at && mark.at < X + W)
                Line(mark.at, Y - H, mark.at, Y - H - T);
    if (options.m_bDistanceTicks)
        for (const Mark& mark : DistanceMarks())
            if (Y - H < mark.at && mark.at < Y + H)
                Line(X + W + T, mark.at, X + W, mark.at);
    if (options.m_bMinuteTicks && m_work.bGraze)
        for (const Mark& mark : MinuteMarks(false))
            if (X <= mark.at && mark.at <= X + W)
                Line(mark.at, Y + H + T, mark.at, Y + H);
}

// A curve whose file cannot be opened is left out; the rest of the plot is
// drawn.
void CLunarLimbProfiles::DrawProfileCurves(const CLunarLimbProfiles& options)
{
    // The Watts data are drawn first, so the Moon limb curve paints over them where they cross.
    CLimbProfileFiles& files = theFiles.m_limbProfileFiles;
    if (options.m_bWattsData && files.OpenSource(CLimbProfileFiles::nWatts))
        DrawProfileCurve(crWatts, crWattsCassini);
    if (options.m_bMoonLimbData && files.OpenSource(CLimbProfileFiles::nMoonLimb))
        DrawProfileCurve(crMoonLimb, crMoonLimbCassini);
}

void CLunarLimbProfiles::DrawProfileCurve(COLORREF crLimb, COLORREF crCassini)
{
    Working& w = m_work;
    CLimbProfileFiles& files = theFiles.m_limbProfileFiles;
    CPredictions& predictions = m_pDoc->m_predictions;
    const int n = w.nSamples;
    // For 50 samples the half span is (25 + 1) * 0.2 = 5.2. The loop adds 0.2 before each sample,
    // so the samples run from WA - 5.0 to WA + 5.0. The tiny addend keeps 52 from truncating to
    // 51.
    const double halfSpan = WholePart(((n / 2 + 1) * 0.2 + 0.00001) * 10.0) / 10.0;
    double angle = w.dWattsAngle - halfSpan;
    int longitudeIndex = 0, latitudeIndex = 0;
    // In prediction mode the running angle and the Moon's librations and distance are kept in the
    // predictions object, which this loop changes as it goes.
    if (w.bPredictionData) {
        predictions.m_dWattsAngle = angle;
        predictions.m_dLibrationLongitude = w.dLongitude;
        predictions.m_dLibrationLatitude = w.dLatitude;
        predictions.m_dMoonDistance = w.dMoonDistance;
    } else {
        // The grid's own librations; the libration line, already written,
        // keeps the options' values.
        longitudeIndex = EvenTenths(w.dLongitude);
        // The grid mode snaps the librations to the grid indices that EvenTenths gives and draws
        // with those values.
        latitudeIndex = EvenTenths(w.dLatitude);
        w.dLongitude = longitudeIndex / 10.0;
        w.dLatitude = latitudeIndex / 10.0;
    }

    CPen limbPen(PS_SOLID, 1, m_pDC->GetNearestColor(crLimb));
    CPen cassiniPen(PS_SOLID, 1, m_pDC->GetNearestColor(crCassini));
    PenChoice choice(m_pDC);
    CurvePen curve;
    BOOL cassiniBefore = FALSE, cassiniTwoBefore = FALSE;
    for (int i = 0; i <= n; ++i) {
        // With a scale of 360, the last sample would repeat the first point one full circle on.
        if (w.dWattsScale == 360.0 && i == n)
            break;  // a full circle has no closing point
        double height = 0.0;
        if (w.bPredictionData) {
            predictions.m_dWattsAngle += 0.2;
            Reduce_0_360(&predictions.m_dWattsAngle);
            angle = predictions.m_dWattsAngle;
            height = files.GetLimbCorrection(angle, w.dLongitude, w.dLatitude, w.dMoonDistance);
        } else {
            angle += 0.2;
            Reduce_0_360(&angle);
            // The grid holds every second tenth of a degree, so an odd index moves up one: 123.3
            // degrees reads grid 1234. Reduce_0_3600 then wraps the raised index.
            int grid = WholePart(10.0 * angle);
            if (grid % 2 != 0)
                ++grid;
            Reduce_0_3600(&grid);
            files.ReadLimbHeight(grid, longitudeIndex, latitudeIndex, &height);
        }
        // Cassini regions are tested on the same angle and librations the height was read with.
        const BOOL cassini = files.IsCassiniRegion(angle, w.dLongitude, w.dLatitude);

        // Taken the short way round. The wrap lies half a step short of
        // +180 degrees, so that the first point of a full circle (at +180,
        // give or take the rounding of the running angle) joins the left
        // end and no line crosses the plot.
        double offset = angle - w.dWattsAngle;
        if (offset >= 179.9)
            offset -= 360.0;
        else if (offset < -180.1)
            offset += 360.0;
        // The offset from the centre in twips; direction 1 puts larger angles left of the centre.
        const int o = WholePart(offset * w.dWattsFactor);
        const double centreX = w.nCentreX;
        const int x = WholePart(w.nDirection == 1 ? centreX - o : centreX + o);
        // Direction 1 draws positive heights upward, matching the limb labels' sign in LimbMarks.
        int y = WholePart(w.nDirection == 1 ? Y + height * w.dLimbFactor : Y - height * w.dLimbFactor);
        // For a graze the whole profile is bent by the same parabola that DrawGrazeCurve draws.
        if (w.bGraze) {
            const double q = GrazeBend(x);
            y = WholePart(w.nDirection == 1 ? y - q : y + q);
        }
        // The pen follows the Cassini state one point late: a segment takes
        // the colour of the point it starts from (the first segment that of
        // its end).
        if (i <= 1 || cassiniBefore != cassiniTwoBefore)
            choice.Use(cassini ? cassiniPen : limbPen);
        CurveTo(curve, x, y);
        cassiniTwoBefore = cassiniBefore;
        cassiniBefore = cassini;
    }
}

void CLunarLimbProfiles::DrawStarPath(const CLunarLimbProfiles& options)
{
    const Working& w = m_work;
    const CPrediction* p = w.pPrediction;
    // The star path is drawn only outside grazes, and needs a prediction with a positive Moon
    // distance for the scale below.
    if (!p || !options.m_bObjectTrail || w.bGraze || !(p->m_fMoonDistance > 0.0f))
        return;
    CPen pen(PS_SOLID, 1, m_pDC->GetNearestColor(crStarPath));
    PenChoice choice(m_pDC);
    choice.Use(pen);

    const double halfPi = g_dPi / 2.0;
    // At exactly 90 degrees the tangent below has no finite value, so the path is drawn as the
    // frame's centre column.
    if (w.dContactAngle == halfPi) {
        Line(X + W / 2, Y - H, X + W / 2, Y + H);
        return;
    }
    // s converts Watts degrees along the path into the limb axis's units; the end lambda divides
    // by it to convert back.
    const double s = g_dMoonRadius / 1000.0 / p->m_fMoonDistance * 3600.0;
    double b = std::tan(halfPi - w.dContactAngle);
    const double wa = w.dWattsAngle;
    // The slope's sign is set by the Watts angle's quadrant, so the drawn path tilts the same way
    // as the chart's mirrored axes.
    if ((0.0 < wa && wa <= 180.0) || (180.0 < wa && wa <= 270.0 && b < 0.0) || (270.0 < wa && wa <= 360.0 && b > 0.0))
        b = -b;
    // A limb correction of 0 is taken as not given and is computed from the limb files, but only
    // when all three angles are numbers.
    double intercept = p->m_fLimbCorrection;
    if (intercept == 0.0 && std::isfinite(p->m_fWattsAngle) && std::isfinite(p->m_fLibrationLongitude) &&
        std::isfinite(p->m_fLibrationLatitude))
        intercept = theFiles.m_limbProfileFiles.GetLimbCorrection(p->m_fWattsAngle, p->m_fLibrationLongitude,
                                                                   p->m_fLibrationLatitude, p->m_fMoonDistance);
    // One end of the path: at the side of the plot, or where it leaves the
    // limb axis.
    auto end = [&](double side, int xSide) {
        // The height where the path meets the plot's left (side -1) or right (side +1) edge, half
        // the scale away from the centre.
        double r = b * (side * w.dWattsScale / 2.0 * s) + intercept;
        int x = xSide;
        // A path that would leave the frame vertically is cut at the limb scale, with x moved to
        // where it reaches that height.
        if (std::fabs(r) > w.dLimbScale) {
            r = r > 0.0 ? w.dLimbScale : -w.dLimbScale;
            x = WholePart(X + W / 2 + ((r - intercept) / b) * w.dWattsFactor / s);
        }
        return CPoint(x, WholePart(Y + r * w.dLimbFactor));
    };
    const CPoint left = end(-1.0, X);
    const CPoint right = end(1.0, X + W);
    Line(left.x, left.y, right.x, right.y);
}

void CLunarLimbProfiles::DrawGrazeCurve()
{
    const Working& w = m_work;
    // The graze curve is the bend alone, drawn across the full width with zero height.
    if (!w.bGraze)
        return;
    CPen pen(PS_SOLID, 1, m_pDC->GetNearestColor(crGraze));
    PenChoice choice(m_pDC);
    choice.Use(pen);
    CurvePen curve;
    const int n = w.nSamples;
    for (int i = 0; i <= n; ++i) {
        // Points run in the same x order as the profile curve for each direction, nSpacing apart.
        const int x = w.nDirection == 1 ? X + (n - i) * w.nSpacing : X + i * w.nSpacing;
        const double q = GrazeBend(x);
        CurveTo(curve, x, WholePart(w.nDirection == 1 ? Y - q : Y + q));
    }
}

void CLunarLimbProfiles::DrawFrameLines(const CLunarLimbProfiles& options)
{
    CPen pen(PS_SOLID, 1, m_pDC->GetNearestColor(crFrame));
    PenChoice choice(m_pDC);
    choice.Use(pen);
    // The X axis option draws the frame's bottom and top lines, the Y axis option its left and
    // right ones.
    if (options.m_bXAxis) {
        Line(X, Y - H, X + W, Y - H);
        Line(X, Y + H, X + W, Y + H);
    }
    if (options.m_bYAxis) {
        Line(X, Y + H, X, Y - H);
        Line(X + W, Y + H, X + W, Y - H);
    }
}

void CLunarLimbProfiles::CurveTo(CurvePen& pen, int x, int y)
{
    // The first point only sets the pen's position; nothing is drawn until a second point arrives.
    if (!pen.bStarted) {
        pen.bStarted = true;
        pen.x = x;
        pen.y = y;
        return;
    }
    // Points count as inside from the frame's bottom up to 5 twips above its top, leaving a little
    // room for the curve above the top line.
    auto inside = [](int yy) { return Y - H <= yy && yy < Y + H + 5; };
    const bool wasInside = inside(pen.y);
    const bool isInside = inside(y);
    if (wasInside && isInside) {
        Line(pen.x, pen.y, x, y);
    } else if (wasInside != isInside) {
        // (x1, y1) the point outside, (x2, y2) the one inside.
        const double x1 = isInside ? pen.x : x, y1 = isInside ? pen.y : y;
        const double x2 = isInside ? x : pen.x, y2 = isInside ? y : pen.y;
        // The crossing is taken at the top, 2 twips above the frame, when the outside point is
        // above the centre line, else at the frame's bottom. A segment with both points outside is
        // dropped.
        const int yb = y1 > Y ? Y + H + 2 : Y - H;
        const double slope = x2 != x1 ? (y2 - y1) / (x2 - x1) : 100.0;
        const int xb = WholePart(x1 + (yb - y1) / slope);
        if (wasInside)
            Line(pen.x, pen.y, xb, yb);
        else
            Line(xb, yb, x, y);
    }
    pen.x = x;
    pen.y = y;
}

void CLunarLimbProfiles::Line(int x1, int y1, int x2, int y2)
{
    m_pDC->MoveTo(x1, y1);
    m_pDC->LineTo(x2, y2);
}

void CLunarLimbProfiles::Text(int x, int y, const CString& text) { m_pDC->TextOut(x, y, text); }

void CLunarLimbProfiles::OnLButtonDown(UINT nFlags, CPoint point)
{
    // A left click steps back and a right click steps forward. The base handler runs only when a
    // step happened.
    if (Step(-1))
        CView::OnLButtonDown(nFlags, point);
}

void CLunarLimbProfiles::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (Step(1))
        CView::OnRButtonDown(nFlags, point);
}

bool CLunarLimbProfiles::Step(int nWay)
{
    CQelDoc* doc = dynamic_cast<CQelDoc*>(GetDocument());
    if (!doc)
        return false;
    CLunarLimbProfiles& options = doc->m_animations.m_limbProfiles;
    if (options.m_nDataType == 1) {
        CPredictions& predictions = doc->m_predictions;
        // At either end of the predictions the click does nothing: no redraw and no modification.
        if (!(nWay < 0 ? predictions.SelectPrevious() : predictions.SelectNext()))
            return false;
        if (const CPrediction* p = predictions.m_pCurrent) {
            options.FollowPrediction(p);
            options.m_bGrazeCurve = p->m_bGraze;
        }
    } else {
        // Without predictions, each click turns the Watts angle by one degree, wrapping past 0 and
        // 360.
        options.m_dWattsAngle += nWay;
        Reduce_0_360(&options.m_dWattsAngle);
    }
    // The redraw recomputes everything from the changed options.
    Invalidate(TRUE);
    doc->SetModifiedFlag();
    return true;
}
