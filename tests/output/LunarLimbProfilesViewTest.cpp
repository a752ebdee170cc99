// The limb-profile view: the working values, the axes and their switches,
// the titles, the star's path and the graze curve, drawn into a recorder in
// twips.

#include <cmath>

#include "LimbProfileViewTestSupport.h"
#include "platform/gui/PostedCall.h"
#include "platform/gui/PrintInfo.h"

using namespace limb_view_test;

namespace {

class LimbProfileView : public LimbProfileViewTest {
protected:
    void SetUp() override
    {
        LimbProfileViewTest::SetUp();
        m_limbData.Write(limb_test::LimbDataFolder::Constant(1.0), nullptr);
    }
    // The angles drawn: in prediction data the view follows the current
    // prediction, so they go there too.
    void WattsAngle(double degrees)
    {
        Options().m_dWattsAngle = degrees;
        if (CPrediction* p = m_doc.m_predictions.m_pCurrent)
            p->m_fStationWattsAngle = static_cast<float>(degrees);
    }
    void Libration(double longitude, double latitude)
    {
        Options().m_dLibrationLongitude = longitude;
        Options().m_dLibrationLatitude = latitude;
        if (CPrediction* p = m_doc.m_predictions.m_pCurrent) {
            p->m_fLibrationLongitude = static_cast<float>(longitude);
            p->m_fLibrationLatitude = static_cast<float>(latitude);
        }
    }
};

TEST_F(LimbProfileView, WorkingValuesFollowTheWattsAngleAndScale)
{
    struct Case {
        double wattsAngle, wattsScale;
        int direction, samples, spacing, tenths, centreX, degreeX, labelStep;
    };
    const Case cases[] = {
        {100.5, 10.0, 0, 50, 138, 5, 4650, 4305, 1},
        {45.0, 10.0, 1, 50, 138, 0, 4650, 4650, 1},
        {275.3, 10.0, 1, 50, 138, 3, 4650, 4857, 1},
        {100.5, 360.0, 0, 1800, 3, 5, 4650, 4640, 32},
    };
    AddPrediction(false);
    for (const Case& c : cases) {
        WattsAngle(c.wattsAngle);
        Options().m_dWattsScale = c.wattsScale;
        Draw();
        const CLunarLimbProfiles::Working& w = m_view.m_work;
        EXPECT_EQ(w.nDirection, c.direction) << c.wattsAngle;
        EXPECT_EQ(w.nSamples, c.samples) << c.wattsAngle;
        EXPECT_EQ(w.nSpacing, c.spacing) << c.wattsAngle;
        EXPECT_EQ(w.nTenths, c.tenths) << c.wattsAngle;
        EXPECT_EQ(w.nCentreX, c.centreX) << c.wattsAngle;
        EXPECT_EQ(w.nDegreeX, c.degreeX) << c.wattsAngle;
        EXPECT_EQ(w.nLabelStep, c.labelStep) << c.wattsAngle;
    }
}

// With direction 0 the Watts angles grow to the right, with direction 1 to
// the left; each label is centred on its degree.
TEST_F(LimbProfileView, WattsLabelsRunWithTheDirection)
{
    AddPrediction(false);
    auto labels = [this]() {
        std::vector<std::pair<std::string, int>> found;
        for (const DrawRecord& r : Draw().OfKind(DrawRecord::Kind::Text))
            if (r.y1 == Y - H - 2 * T)
                found.emplace_back(r.text.c_str(), r.x1);
        return found;
    };
    WattsAngle(100.5);
    auto found = labels();
    ASSERT_EQ(found.size(), 10u);
    EXPECT_EQ(found.front(), std::make_pair(std::string(" 96\xB0"), 1545 + T - 250));
    EXPECT_EQ(found.back(), std::make_pair(std::string("105\xB0"), 7755 + T - 250));

    WattsAngle(45.0);
    found = labels();
    ASSERT_EQ(found.size(), 9u);
    EXPECT_EQ(found.front(), std::make_pair(std::string(" 41\xB0"), 7410 + T - 250));
    EXPECT_EQ(found.back(), std::make_pair(std::string(" 49\xB0"), 1890 + T - 250));

    // Across 0 the labels go from 359 to 0, and 0 stands where Watts angle 0
    // lies: 0.3 degree right of the centre.
    WattsAngle(0.3);
    found = labels();
    ASSERT_EQ(found.size(), 10u);
    EXPECT_EQ(found[3].first, "359\xB0");
    EXPECT_EQ(found[4].first, "  0\xB0");
    EXPECT_EQ(found[4].second, 4650 + 207 + T - 250);

    // Watts scale 360: a label every 32 degrees.
    WattsAngle(100.5);
    Options().m_dWattsScale = 360.0;
    found = labels();
    ASSERT_EQ(found.size(), 11u);
    EXPECT_EQ(found.front(), std::make_pair(std::string("312\xB0"), 1804 + T - 250));
}

TEST_F(LimbProfileView, TitlesNameThePredictionAndTheLibration)
{
    AddPrediction(false);
    Libration(0.35, -0.15);
    CDrawRecorder rec = Draw();
    const DrawRecord* title =
        rec.FindText("Lunar Limb Profile(s): occultation of XZ 1234 on 12-03-2026 at 21:05:00 UTC, Nr 1 of 1");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->x1, 50);
    EXPECT_EQ(title->y1, 0);
    EXPECT_EQ(title->mapMode, MM_TWIPS);
    const DrawRecord* libration = rec.FindText("Libration: Longitude +0.35\xB0, Latitude -0.15\xB0");
    ASSERT_NE(libration, nullptr);
    EXPECT_EQ(libration->x1, 50);
    EXPECT_EQ(libration->y1, -300);

    m_doc.m_predictions.m_timeZone.m_nPredictionsIn = 1;
    Options().m_nDataType = 0;
    EXPECT_NE(Draw().FindText("Lunar Limb Profile(s)"), nullptr);
    Options().m_nDataType = 1;
    EXPECT_NE(Draw().FindText("Lunar Limb Profile(s): occultation of XZ 1234 on 12-03-2026 at 21:05:00 Local, Nr 1 of 1"),
              nullptr);
}

// The profile is that of the event the title names, also after the current
// prediction moved elsewhere (Prediction Details' Next, the Moon view's
// buttons): the options follow it, and the document is marked after the paint.
TEST_F(LimbProfileView, TheProfileIsTheTitledEvents)
{
    AddPrediction(false);
    CPrediction& second = AddPrediction(false);
    second.m_nXZNumber = 5678;
    second.m_fStationWattsAngle = 45.0f;
    second.m_fLibrationLongitude = -1.5f;
    second.m_fLibrationLatitude = 2.5f;
    CPredictions& set = m_doc.m_predictions;
    set.SelectPrediction(set.m_nCurrent = 0);
    WattsAngle(100.5);  // as View Predictions' OK leaves the options
    m_doc.SetModifiedFlag(FALSE);

    ASSERT_TRUE(set.SelectNext());
    const CDrawRecorder rec = Draw();
    EXPECT_NE(rec.FindText("Lunar Limb Profile(s): occultation of XZ 5678 on 12-03-2026 at 21:05:00 UTC, Nr 2 of 2"),
              nullptr);
    EXPECT_NE(rec.FindText("Libration: Longitude -1.50\xB0, Latitude +2.50\xB0"), nullptr);
    EXPECT_EQ(m_view.m_work.dWattsAngle, 45.0);
    EXPECT_EQ(m_view.m_work.nDirection, 1);
    EXPECT_EQ(Options().m_dWattsAngle, 45.0);
    platform::gui::RunPostedCalls();
    EXPECT_TRUE(m_doc.IsModified());
}

// Label step 3 (Watts scale 30): time labels at the minutes divisible by 3,
// ticks and grid lines at j = 0, 3, ... from minute -10.
TEST_F(LimbProfileView, TimeAxisStepsByTheLabelStep)
{
    AddPrediction(true).m_fWattsAngleRate = 1.0f;  // fM = 230 twips a minute
    Options().m_dWattsScale = 30.0;
    Options().m_bMinuteGrid = 1;
    Options().m_bWattsGrid = 0;  // its lines are vertical too
    CDrawRecorder rec = Draw();
    ASSERT_EQ(m_view.m_work.nLabelStep, 3);
    const std::vector<std::string> labels = Texts(rec, [](const DrawRecord& r) { return r.y1 == Y + H + 4 * T; });
    EXPECT_EQ(labels, (std::vector<std::string>{"-9", "-6", "-3", " 0", "+3", "+6", "+9"}));
    std::vector<int> ticks, grid;
    for (const DrawRecord& r : Lines(rec, crTick))
        if (r.y1 == Y + H + T)
            ticks.push_back((r.x1 - 4650) / 230);
    for (const DrawRecord& r : Lines(rec, crGrid))
        if (r.x1 == r.x2)
            grid.push_back((r.x1 - 4650) / 230);
    const std::vector<int> minutes = {-10, -7, -4, -1, 2, 5, 8};
    EXPECT_EQ(ticks, minutes);
    EXPECT_EQ(grid, minutes);
    EXPECT_NE(rec.FindText("Time (minutes)"), nullptr);

    Options().m_bMinuteValues = 0;
    EXPECT_TRUE(Texts(Draw(), [](const DrawRecord& r) { return r.y1 == Y + H + 4 * T; }).empty());
}

// Distance labels every 5 km or every 2 miles, north above the limb zero,
// in the unit of the run (the station's where the graze distance names
// none); a unit that is neither writes none.
TEST_F(LimbProfileView, DistanceLabelsFollowTheUnitOfTheRun)
{
    AddPrediction(true).m_fVerticalScale = 5.0f;  // R = 15
    struct Case {
        int unit;
        const char* title;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {0, "(km)", {"15 N", "10 N", "5 N", "0", "5 S", "10 S", "15 S"}},
        {1, "(miles)", {"14 N", "12 N", "10 N", "8 N", "6 N", "4 N", "2 N", "0", "2 S", "4 S", "6 S", "8 S", "10 S", "12 S", "14 S"}},
        {2, "(miles)", {}},
    };
    AddStation(0);
    CStation* station = m_doc.m_settings.GetCurrentCombination()->m_pStation;
    for (const Case& c : cases) {
        station->m_nDistanceUnit = c.unit;
        CDrawRecorder rec = Draw();
        EXPECT_EQ(Texts(rec, [](const DrawRecord& r) { return r.x1 == X + W + 2 * T; }), c.labels) << c.unit;
        const DrawRecord* unit = rec.FindText(c.title);
        ASSERT_NE(unit, nullptr) << c.unit;
        EXPECT_EQ(unit->x1, X + W + 7 * T);
    }
    // "15 N" stands at the top of the plot.
    station->m_nDistanceUnit = 0;
    EXPECT_EQ(Draw().FindText("15 N")->y1, Y + H + T);

    // A graze distance names the unit its run computed the scale in.
    station->m_nDistanceUnit = 1;
    m_doc.m_predictions.m_pCurrent->m_strGrazeDistance = "12 km North";
    EXPECT_NE(Draw().FindText("(km)"), nullptr);
    EXPECT_NE(Draw().FindText("15 N"), nullptr);
    station->m_nDistanceUnit = 0;
    m_doc.m_predictions.m_pCurrent->m_strGrazeDistance = "7 miles North";
    EXPECT_NE(Draw().FindText("(miles)"), nullptr);
    m_doc.m_predictions.m_pCurrent->m_strGrazeDistance.Empty();

    // Without a station: km.
    m_doc.m_settings.m_nCurrentCombination = -1;
    EXPECT_NE(Draw().FindText("(km)"), nullptr);
}

// The star's path crosses the plot at its contact angle and is cut where
// it leaves the limb axis; a contact angle of exactly 90 degrees stands
// upright in the middle.
TEST_F(LimbProfileView, StarPathFollowsTheContactAngle)
{
    CPrediction& p = AddPrediction(false);
    WattsAngle(45.0);  // b = -tan(45 deg) = -1
    // s = 1738.09 km / 384400 km x 3600 = 16.2777"; both ends leave the
    // limb axis (3") at x = 4650 + (+-3 - 0.5) / -1 x 690 / s.
    std::vector<DrawRecord> path = Lines(Draw(), crStarPath);
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(std::vector<int>({path[0].x1, path[0].y1, path[0].x2, path[0].y2}),
              std::vector<int>({4544, Y + H, 4798, Y - H}));

    p.m_fContactAngle = 90.0f;
    path = Lines(Draw(), crStarPath);
    ASSERT_EQ(path.size(), 1u);
    EXPECT_EQ(std::vector<int>({path[0].x1, path[0].y1, path[0].x2, path[0].y2}),
              std::vector<int>({X + W / 2, Y - H, X + W / 2, Y + H}));

    // No path without "Object Trail", for a graze or without a distance.
    Options().m_bObjectTrail = 0;
    EXPECT_TRUE(Lines(Draw(), crStarPath).empty());
    Options().m_bObjectTrail = 1;
    p.m_fMoonDistance = 0.0f;
    EXPECT_TRUE(Lines(Draw(), crStarPath).empty());
    p.m_fMoonDistance = 384400.0f;
    p.m_bGraze = 1;
    EXPECT_TRUE(Lines(Draw(), crStarPath).empty());
}

// The graze curve bends with the limb's curvature and is cut at the bottom
// of the plot; only a graze in prediction data has it.
TEST_F(LimbProfileView, GrazeCurveBendsAndIsClippedToThePlot)
{
    CPrediction& p = AddPrediction(true);
    WattsAngle(0.0);  // direction 1
    p.m_fLimbCurvature = 0.0717703f;  // k = fL x 0.022 x curvature = 0.001
    std::vector<DrawRecord> curve = Lines(Draw(), crGraze);
    ASSERT_FALSE(curve.empty());
    EXPECT_EQ(Options().m_bGrazeCurve, 1);
    int lowest = 0;
    bool throughMiddle = false;
    for (const DrawRecord& r : curve) {
        lowest = std::min({lowest, r.y1, r.y2});
        throughMiddle = throughMiddle || (r.x1 == 4650 && r.y1 == Y) || (r.x2 == 4650 && r.y2 == Y);
    }
    EXPECT_EQ(lowest, Y - H);  // the crossings, nothing below
    EXPECT_TRUE(throughMiddle);
    // Points 1380 twips from the middle lie 1904 twips down: outside.
    EXPECT_LT(curve.size(), 50u);

    p.m_fLimbCurvature = 0.0f;
    curve = Lines(Draw(), crGraze);
    ASSERT_EQ(curve.size(), 50u);
    EXPECT_EQ(std::vector<int>({curve.front().x1, curve.front().y1, curve.back().x2, curve.back().y2}),
              std::vector<int>({X + W, Y, X, Y}));  // direction 1: from the right

    Options().m_nDataType = 0;
    EXPECT_TRUE(Lines(Draw(), crGraze).empty());
    EXPECT_EQ(Options().m_bGrazeCurve, 0);
}

// Each switch removes its own element and nothing else; "Landscape View"
// leaves only the titles and the curves.
TEST_F(LimbProfileView, EachSwitchRemovesOnlyItsOwnElement)
{
    using Member = BOOL CLunarLimbProfiles::*;
    using Test = std::function<bool(const DrawRecord&)>;
    const auto text = DrawRecord::Kind::Text;
    auto dotted = [](const DrawRecord& r) { return r.kind == DrawRecord::Kind::Line && r.penStyle == PS_DOT; };
    auto tick = [](const DrawRecord& r) { return r.kind == DrawRecord::Kind::Line && r.color == crTick; };
    auto frame = [](const DrawRecord& r) { return r.kind == DrawRecord::Kind::Line && r.color == crFrame; };
    struct Case {
        const char* name;
        bool graze;
        Member member;
        Test own;
    };
    const Case cases[] = {
        {"limb values", false, &CLunarLimbProfiles::m_bLimbValues,
         [=](const DrawRecord& r) { return r.kind == text && r.x1 == X - 6 * T; }},
        {"Watts values", false, &CLunarLimbProfiles::m_bWattsValues,
         [=](const DrawRecord& r) { return r.kind == text && r.y1 == Y - H - 2 * T; }},
        {"limb grid", false, &CLunarLimbProfiles::m_bLimbGrid, [=](const DrawRecord& r) { return dotted(r) && r.y1 == r.y2; }},
        {"Watts grid", false, &CLunarLimbProfiles::m_bWattsGrid, [=](const DrawRecord& r) { return dotted(r) && r.x1 == r.x2; }},
        {"limb ticks", false, &CLunarLimbProfiles::m_bLimbTicks, [=](const DrawRecord& r) { return tick(r) && r.x2 == X - T; }},
        {"Watts ticks", false, &CLunarLimbProfiles::m_bWattsTicks,
         [=](const DrawRecord& r) { return tick(r) && r.y2 == Y - H - T; }},
        {"X axis", false, &CLunarLimbProfiles::m_bXAxis, [=](const DrawRecord& r) { return frame(r) && r.y1 == r.y2; }},
        {"Y axis", false, &CLunarLimbProfiles::m_bYAxis, [=](const DrawRecord& r) { return frame(r) && r.x1 == r.x2; }},
        {"object trail", false, &CLunarLimbProfiles::m_bObjectTrail,
         [](const DrawRecord& r) { return r.color == crStarPath; }},
        {"distance values", true, &CLunarLimbProfiles::m_bDistanceValues,
         [=](const DrawRecord& r) { return r.kind == text && r.x1 == X + W + 2 * T; }},
        {"minute values", true, &CLunarLimbProfiles::m_bMinuteValues,
         [=](const DrawRecord& r) { return r.kind == text && r.y1 == Y + H + 4 * T; }},
        {"distance grid", true, &CLunarLimbProfiles::m_bDistanceGrid,
         [=](const DrawRecord& r) { return dotted(r) && r.y1 == r.y2; }},
        {"minute grid", true, &CLunarLimbProfiles::m_bMinuteGrid, [=](const DrawRecord& r) { return dotted(r) && r.x1 == r.x2; }},
        {"distance ticks", true, &CLunarLimbProfiles::m_bDistanceTicks,
         [=](const DrawRecord& r) { return tick(r) && r.x1 == X + W + T; }},
        {"minute ticks", true, &CLunarLimbProfiles::m_bMinuteTicks,
         [=](const DrawRecord& r) { return tick(r) && r.y1 == Y + H + T; }},
        {"landscape", false, nullptr,
         [=](const DrawRecord& r) {
             const bool title = r.kind == text && r.x1 == 50 && (r.y1 == 0 || r.y1 == -300);
             return !title && r.color != crWatts && r.color != crWattsCassini;
         }},
    };
    CPrediction& p = AddPrediction(false);
    Options().m_bDistanceGrid = Options().m_bMinuteGrid = 1;
    for (const Case& c : cases) {
        p.m_bGraze = c.graze ? 1 : 0;
        const std::vector<DrawRecord> all = Draw().m_records;
        if (c.member)
            Options().*c.member = 0;
        else
            Options().m_bLandscape = 1;
        const std::vector<DrawRecord> without = Draw().m_records;
        if (c.member)
            Options().*c.member = 1;
        else
            Options().m_bLandscape = 0;
        const std::vector<DrawRecord> removed = Missing(all, without);
        EXPECT_FALSE(removed.empty()) << c.name;
        EXPECT_TRUE(Missing(without, all).empty()) << c.name;
        for (const DrawRecord& r : removed)
            EXPECT_TRUE(c.own(r)) << c.name << ": " << Key(r);
        for (const DrawRecord& r : without) {
            if (!c.member) {  // landscape: only titles and curves stay
                EXPECT_FALSE(c.own(r)) << Key(r);
            }
        }
    }
}

// A list can hold predictions while none is current: the plot then takes
// the options' point at the mean distance, with no star path and no graze.
TEST_F(LimbProfileView, WithoutACurrentPredictionDrawsAsRawData)
{
    AddPrediction(true);
    m_doc.m_predictions.m_pCurrent = nullptr;
    m_doc.m_predictions.m_nCurrent = -1;
    Options().m_bGrazeCurve = 1;
    const CDrawRecorder rec = Draw();
    EXPECT_NE(rec.FindText("Lunar Limb Profile(s)"), nullptr);
    EXPECT_NE(rec.FindText("Libration: Longitude +0.00\xB0, Latitude +0.00\xB0"), nullptr);
    EXPECT_EQ(rec.FindText("Time (minutes)"), nullptr);
    EXPECT_TRUE(Lines(rec, crStarPath).empty());
    EXPECT_TRUE(Lines(rec, crGraze).empty());
    EXPECT_EQ(Options().m_bGrazeCurve, 0);
    EXPECT_EQ(m_view.m_work.dMoonDistance, CLunarLimbProfiles::dMeanMoonDistance);
}

// Stored values no dialog would let through draw without harm: scales out
// of range with the defaults, a vertical scale of 0 without a distance
// axis, a huge one in bounded time.
TEST_F(LimbProfileView, DamagedStoredValuesDrawSafely)
{
    CPrediction& p = AddPrediction(true);
    const double nan = std::nan("");
    const struct {
        double watts, limb;
    } scales[] = {{0.0, 0.0}, {5.9, 0.99}, {361.0, 500.1}, {nan, nan}, {-1e300, 1e300}};
    for (const auto& scale : scales) {
        Options().m_dWattsScale = scale.watts;
        Options().m_dLimbScale = scale.limb;
        Draw();
        EXPECT_EQ(m_view.m_work.nSamples, 50) << scale.watts;
        EXPECT_EQ(m_view.m_work.dLimbScale, 3.0) << scale.limb;
        EXPECT_TRUE(Options().m_dWattsScale == scale.watts || std::isnan(scale.watts));  // kept as read
    }
    Options().m_dWattsScale = 10.0;
    Options().m_dLimbScale = 3.0;
    p.m_fVerticalScale = 0.0f;
    EXPECT_EQ(Draw().FindText("Distance"), nullptr);
    p.m_fVerticalScale = 1e30f;
    EXPECT_NE(Draw().FindText("0"), nullptr);
    for (const double angle : {nan, 1e300, -1e300}) {
        Options().m_dWattsAngle = angle;
        Options().m_dLibrationLongitude = angle;
        p.m_fStationWattsAngle = static_cast<float>(angle);
        p.m_fLibrationLongitude = static_cast<float>(angle);
        p.m_fWattsAngleRate = static_cast<float>(angle);
        p.m_fLimbCurvature = static_cast<float>(angle);
        Draw();
    }
}

// Drawing on screen marks the document only when it changed the stored
// graze display, and only after the paint; printing marks nothing.
TEST_F(LimbProfileView, RepaintingMarksOnlyAChangedGrazeDisplayAfterThePaint)
{
    AddPrediction(true);
    m_doc.SetModifiedFlag(FALSE);
    Options().m_bGrazeCurve = 0;
    Draw();
    EXPECT_EQ(Options().m_bGrazeCurve, 1);
    EXPECT_FALSE(m_doc.IsModified());
    platform::gui::RunPostedCalls();
    EXPECT_TRUE(m_doc.IsModified());

    m_doc.SetModifiedFlag(FALSE);
    Draw();
    platform::gui::RunPostedCalls();
    EXPECT_FALSE(m_doc.IsModified());

    // A mark posted by a window that is closed before it runs does nothing.
    {
        CLunarLimbProfiles second;
        m_doc.AddView(&second);
        Options().m_bGrazeCurve = 0;
        CDrawRecorder rec;
        CRecordingDC dc(rec);
        second.DrawOn(&dc);
        m_doc.RemoveView(&second);
    }
    platform::gui::RunPostedCalls();
    EXPECT_FALSE(m_doc.IsModified());

    CDrawRecorder rec;
    CPrintInfo info;
    info.m_destination.kind = platform::gui::PrintDestination::Kind::Recorder;
    info.m_destination.recorder = &rec;
    ui.ExpectPrint(info.m_destination);
    Options().m_bGrazeCurve = 0;
    m_view.OnFilePrint();
    platform::gui::RunPostedCalls();
    EXPECT_FALSE(m_doc.IsModified());
    ASSERT_NE(rec.FindText("Libration: Longitude +0.00\xB0, Latitude +0.00\xB0"), nullptr);
    EXPECT_EQ(rec.FindText("Libration: Longitude +0.00\xB0, Latitude +0.00\xB0")->page, 1);
    EXPECT_EQ(rec.FindText("Libration: Longitude +0.00\xB0, Latitude +0.00\xB0")->y1, -300);
}

// At 96 dpi the frame runs from x 80 to 540 pixels and y 87 to 340; the
// star's path is blue, the graze curve magenta.
TEST_F(LimbProfileView, PictureAt96DpiShowsTheFrameAndPaths)
{
    CPrediction& p = AddPrediction(false);
    p.m_fContactAngle = 90.0f;  // upright in the middle: x 310 pixels
    QImage image = Render("limb-straight");
    for (const int x : {80, 540})
        for (const int y : {100, 200, 330})
            EXPECT_EQ(PixelAt(image, x, y), crFrame) << x << " " << y;
    EXPECT_EQ(PixelAt(image, 300, 340), crFrame);
    EXPECT_TRUE(ColumnHas(image, 300, 85, 88, crFrame));
    EXPECT_TRUE(ColumnHas(image, 310, 150, 150, crStarPath));
    EXPECT_FALSE(ColumnHas(image, 310, 87, 340, crGraze));

    p.m_bGraze = 1;
    image = Render("limb-graze");
    EXPECT_FALSE(ColumnHas(image, 310, 150, 150, crStarPath));
    EXPECT_TRUE(ColumnHas(image, 200, 212, 215, crGraze));  // y = -3200 twips: 213 pixels
}

// A constant +1.00" grid: 51 points across the plot at the height of 1",
// upwards with direction 1 and downwards with direction 0.
TEST_F(LimbProfileView, CurveOfAConstantGridLiesAtItsHeight)
{
    AddPrediction(false);
    struct Case {
        double wattsAngle;
        int y, firstX, lastX;
    };
    for (const Case& c : {Case{45.0, -2566, X + W, X}, Case{100.5, -3833, X, X + W}}) {
        WattsAngle(c.wattsAngle);
        const std::vector<DrawRecord> curve = Lines(Draw(), crWatts);
        ASSERT_EQ(curve.size(), 50u) << c.wattsAngle;
        EXPECT_EQ(curve.front().x1, c.firstX) << c.wattsAngle;
        EXPECT_EQ(curve.back().x2, c.lastX) << c.wattsAngle;
        for (const DrawRecord& r : curve) {
            EXPECT_EQ(r.y1, c.y) << c.wattsAngle;
            EXPECT_EQ(r.y2, c.y) << c.wattsAngle;
        }
        EXPECT_NEAR(m_doc.m_predictions.m_dWattsAngle, c.wattsAngle + 5.0, 1e-9);  // the last point read
    }

    // A full circle: 1800 points, not closed, and no segment across the plot
    // (166.2 to 170.2 degrees are a Cassini region at these librations).
    Options().m_dWattsScale = 360.0;
    const CDrawRecorder rec = Draw();
    std::vector<DrawRecord> circle = Lines(rec, crWatts);
    const std::vector<DrawRecord> cassini = Lines(rec, crWattsCassini);
    circle.insert(circle.end(), cassini.begin(), cassini.end());
    std::sort(circle.begin(), circle.end(), [](const DrawRecord& a, const DrawRecord& b) { return a.x1 < b.x1; });
    ASSERT_EQ(circle.size(), 1799u);
    EXPECT_EQ(circle.front().x1, X);
    for (const DrawRecord& r : circle)
        EXPECT_LE(std::abs(r.x2 - r.x1), 4) << Key(r);
}

// Cassini parts are drawn in the curve's second colour; "MOONLIMB.DAT" has
// colours of its own.
TEST_F(LimbProfileView, CassiniPartsAndTheMoonLimbCurveHaveTheirColours)
{
    m_limbData.Write(limb_test::LimbDataFolder::Constant(1.0), limb_test::LimbDataFolder::Constant(1.0));
    AddPrediction(false);
    WattsAngle(180.0);
    Libration(0.0, -0.5);
    Options().m_bMoonLimbData = 1;
    CDrawRecorder rec = Draw();
    EXPECT_EQ(Lines(rec, crWatts).size(), 50u);
    EXPECT_EQ(Lines(rec, crMoonLimb).size(), 50u);
    EXPECT_TRUE(Lines(rec, crWattsCassini).empty());

    // Latitude -1.0: Watts angles 176.2 to 184 lie in a Cassini region.
    Libration(0.0, -1.0);
    rec = Draw();
    const std::vector<DrawRecord> red = Lines(rec, crWattsCassini);
    const std::vector<DrawRecord> moonLimbRed = Lines(rec, crMoonLimbCassini);
    ASSERT_FALSE(red.empty());
    EXPECT_EQ(red.size(), moonLimbRed.size());
    EXPECT_EQ(red.size() + Lines(rec, crWatts).size(), 50u);
    // x = 4650 + (a - 180) x 690 from 176.2 to 184, give or take a point at
    // each end: the running angle reaches a bound rounded either way.
    EXPECT_GE(red.front().x1, 2028);
    EXPECT_LE(red.front().x1, 2028 + 138);
    EXPECT_GE(red.back().x2, 7410);
    EXPECT_LE(red.back().x2, 7410 + 138);

    // In pixels, each curve alone (they lie on each other).
    Options().m_bMoonLimbData = 0;
    QImage image = Render("limb-cassini-watts");
    EXPECT_TRUE(ColumnHas(image, 300, 254, 257, crWattsCassini));
    EXPECT_TRUE(ColumnHas(image, 100, 254, 257, crWatts));
    Options().m_bWattsData = 0;
    Options().m_bMoonLimbData = 1;
    image = Render("limb-cassini-moonlimb");
    EXPECT_TRUE(ColumnHas(image, 300, 254, 257, crMoonLimbCassini));
    EXPECT_TRUE(ColumnHas(image, 100, 254, 257, crMoonLimb));
}

// Pixels at 96 dpi: the curve at -2566 twips (171 pixels) for Watts angle
// 45, at -3833 (255.5) for 100.5.
TEST_F(LimbProfileView, PictureShowsTheCurveAtItsHeight)
{
    AddPrediction(false);
    WattsAngle(45.0);
    EXPECT_TRUE(ColumnHas(Render("limb-45"), 200, 170, 172, crWatts));
    WattsAngle(100.5);
    EXPECT_TRUE(ColumnHas(Render("limb-100"), 200, 254, 257, crWatts));
}

// Raw data reads the grid at the librations rounded away from zero to even
// tenths, while the libration line shows them as they are.
TEST_F(LimbProfileView, RawDataReadsTheGridAtEvenTenths)
{
    // A height that tells the grid rows apart: (L + 10 B) / 100".
    m_limbData.Write([](int, int L, int B) { return (L + 10.0 * B) / 100.0; }, nullptr);
    Options().m_nDataType = 0;
    Options().m_dWattsAngle = 100.5;
    Options().m_dLibrationLongitude = 0.35;
    Options().m_dLibrationLatitude = -0.15;
    const CDrawRecorder rec = Draw();
    EXPECT_NE(rec.FindText("Libration: Longitude +0.35\xB0, Latitude -0.15\xB0"), nullptr);
    const std::vector<DrawRecord> curve = Lines(rec, crWatts);
    ASSERT_EQ(curve.size(), 50u);
    for (const DrawRecord& r : curve)
        EXPECT_EQ(r.y1, -3098) << Key(r);  // L 4, B -2: -0.16" downwards from -3200
    EXPECT_EQ(m_view.m_work.dLongitude, 0.4);
    EXPECT_EQ(m_view.m_work.dLatitude, -0.2);
}

// A curve whose file is missing is left out and the rest is drawn, again
// and again; without limb data the window keeps its background.
TEST_F(LimbProfileView, MissingFilesLeaveOutTheirCurvesOnly)
{
    AddPrediction(false);
    Options().m_bMoonLimbData = 1;  // not there
    for (int repaint = 0; repaint < 2; ++repaint) {
        const CDrawRecorder rec = Draw();
        EXPECT_EQ(Lines(rec, crWatts).size(), 50u) << repaint;
        EXPECT_TRUE(Lines(rec, crMoonLimb).empty()) << repaint;
        EXPECT_EQ(Lines(rec, crFrame).size(), 4u) << repaint;
    }
    Options().m_bWattsData = 0;
    EXPECT_EQ(Lines(Draw(), crFrame).size(), 4u);

    m_limbData.Remove("WATTS.DAT");  // as after a folder change
    EXPECT_TRUE(Draw().m_records.empty());
}

// The mouse: in raw data one degree of Watts angle, always a move; in
// prediction data the previous or next selected prediction, whose point the
// options take; a move marks the document, no move changes nothing.
TEST_F(LimbProfileView, MouseButtonsStepThroughTheData)
{
    Options().m_nDataType = 0;
    Options().m_dWattsAngle = 0.5;
    m_doc.SetModifiedFlag(FALSE);
    m_view.OnLButtonDown(0, CPoint(100, 100));
    EXPECT_EQ(Options().m_dWattsAngle, 359.5);
    EXPECT_TRUE(m_doc.IsModified());
    m_view.OnRButtonDown(0, CPoint(100, 100));
    EXPECT_EQ(Options().m_dWattsAngle, 0.5);

    Options().m_nDataType = 1;
    CPrediction& first = AddPrediction(false);
    CPrediction& second = AddPrediction(true);
    second.m_fStationWattsAngle = 200.25f;
    second.m_fLibrationLongitude = -1.5f;
    second.m_fLibrationLatitude = 2.5f;
    CPredictions& set = m_doc.m_predictions;
    set.m_nCurrent = 0;
    set.m_pCurrent = &first;
    m_doc.SetModifiedFlag(FALSE);
    m_view.OnLButtonDown(0, CPoint(100, 100));  // before the first: no move
    EXPECT_EQ(set.m_nCurrent, 0);
    EXPECT_FALSE(m_doc.IsModified());
    m_view.OnRButtonDown(0, CPoint(100, 100));
    EXPECT_EQ(set.m_pCurrent, &second);
    EXPECT_EQ(Options().m_dWattsAngle, 200.25);
    EXPECT_EQ(Options().m_dLibrationLongitude, -1.5);
    EXPECT_EQ(Options().m_dLibrationLatitude, 2.5);
    EXPECT_EQ(Options().m_bGrazeCurve, 1);
    EXPECT_TRUE(m_doc.IsModified());

    // No current prediction: the right button starts at the first.
    set.m_nCurrent = -1;
    set.m_pCurrent = nullptr;
    Draw();
    m_view.OnRButtonDown(0, CPoint(100, 100));
    EXPECT_EQ(set.m_pCurrent, &first);
    EXPECT_EQ(Options().m_dWattsAngle, 100.5);
    EXPECT_EQ(Options().m_bGrazeCurve, 0);
}

}  // namespace
