/*
 * Exercises CReportPages on documents built with the fixture helpers, checking page counts and
 * where each text and line lands. Prepare returns the number of pages for the current document,
 * and DrawPage draws one of them into a recording device context that keeps every text and line as
 * a record with twip coordinates. Tests locate texts by their exact string, then compare
 * positions, font heights and order. Prepare is always called before drawing, yet the time-zone
 * and recorder checks show that some settings changed after Prepare already appear on the next
 * draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "output/GrazePointLine.h"
#include "output/PredictionLine.h"
#include "output/ReportPages.h"
#include "platform/gui/DC.h"
#include "platform/gui/DrawRecorder.h"
#include "platform/gui/WinApp.h"
#include "registry/DutchGrid.h"
#include "tests/support/DocumentFixture.h"
#include "tests/support/TextBox.h"

namespace {

using namespace doc_fixture;

// Each test starts from a fresh document holding one observer set-up that its predictions are
// specified for; the same CReportPages is prepared again whenever a test changes the document.
class ReportPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::gui::EnsureApplication();
        // The default set-up prints as Jan Jansen at Utrecht in the header checks further down.
        setup = AddSetup(doc);
        // Links the prediction set to this set-up, which is where the page header takes its
        // observer, telescope and station lines from.
        SpecifyPredictions(doc, setup);
    }
    // Every record of one page drawn alone, in twips.
    std::vector<DrawRecord> Page(int page)
    {
        // Draws the page by itself into a fresh recorder, so the records never mix with an earlier
        // draw.
        CDrawRecorder recorder;
        CRecordingDC dc(recorder, 600, true);
        // Under MM_TWIPS y grows upward from the top of the page, so anything below the top has a
        // negative y, such as the first header row at -100.
        dc.SetMapMode(MM_TWIPS);
        // Set before drawing so the records are stamped with this page number.
        recorder.m_nPage = page;
        pages.DrawPage(dc, page);
        return recorder.m_records;
    }
    // Keeps the text records in drawing order and drops line records.
    static std::vector<DrawRecord> Texts(const std::vector<DrawRecord>& records)
    {
        std::vector<DrawRecord> texts;
        for (const DrawRecord& r : records)
            if (r.kind == DrawRecord::Kind::Text)
                texts.push_back(r);
        return texts;
    }
    // Returns the first text whose string is equal in full, not merely a prefix. The pointer aims
    // into the vector passed in, so it is valid only while that vector lives.
    static const DrawRecord* Find(const std::vector<DrawRecord>& records, const CString& text)
    {
        for (const DrawRecord& r : records)
            if (r.kind == DrawRecord::Kind::Text && r.text == text)
                return &r;
        return nullptr;
    }
    // Compares the left x exactly, so it picks out one column of a page, such as the third column
    // of graze points at 10600.
    static std::vector<CString> TextsAt(const std::vector<DrawRecord>& records, int x)
    {
        std::vector<CString> texts;
        for (const DrawRecord& r : Texts(records))
            if (r.x1 == x)
                texts.push_back(r.text);
        return texts;
    }
    // Builds a graze prediction from the given phenomenon, day, XZ number and name, then adds the
    // given number of graze points to it.
    CPrediction* AddGraze(const char* phenomenon, int points, int day = 15, int xz = 0, const char* name = "Star")
    {
        PredictionSpec spec;
        spec.graze = true;
        spec.phenomenon = phenomenon;
        spec.day = day;
        spec.xzNumber = xz;
        spec.name = name;
        CPrediction* p = AddPrediction(doc, spec);
        AddGrazePoints(p, points);
        return p;
    }

    CQelDoc doc;
    ObserverSetup setup;
    CReportPages pages;
};

// Pages of each section: an empty list still has its prediction page; 50
// predictions a page; every graze its own points' pages; 2 form pages per
// 20 observations; nothing with every switch off.
TEST_F(ReportPagesTest, PageCounts)
{
    // An empty list still gives one prediction page, holding a zero count and the column title.
    EXPECT_EQ(pages.Prepare(doc), 1);
    const std::vector<DrawRecord> empty = Page(1);
    EXPECT_NE(Find(empty, "Predictions: 0"), nullptr);
    CString title;
    // The title comes from the same formatter and report fields the page uses, so the test never
    // depends on the wording of the title.
    FormatPredictionHeader(title, doc.m_files.m_reports.m_fields);
    EXPECT_NE(Find(empty, title), nullptr);

    for (int i = 0; i < 51; ++i) {
        PredictionSpec spec;
        spec.day = 1 + i % 28;
        spec.minute = i % 60;
        AddPrediction(doc, spec);
    }
    // 160 points fill 2 pages of 150 and 20 points fill one, giving 3 graze pages. 21 observations
    // need 2 sheets of 20, each with a front and a back, giving 4 form pages.
    AddGraze("Disappearence", 160, 20, 0, "Mars");
    AddGraze("Reappearence", 20, 21, 0, "Venus");
    AddObservations(doc, setup, 21);
    EXPECT_EQ(pages.Prepare(doc), 2 + 3 + 4);
    EXPECT_EQ(pages.m_nPredictionPages, 2);
    EXPECT_EQ(pages.m_nGrazePages, 3);
    EXPECT_EQ(pages.m_nFormPages, 4);

    CReports& reports = doc.m_files.m_reports;
    // With all three sections switched off Prepare counts no pages, and drawing page 1 produces no
    // records at all.
    reports.m_bPredictions = reports.m_bGrazes = reports.m_bForms = 0;
    EXPECT_EQ(pages.Prepare(doc), 0);
    EXPECT_TRUE(Page(1).empty());
}

// The page header's coordinates carry a rounding up to 60 into the minute
// and degree, as the report form does.
TEST_F(ReportPagesTest, HeaderCoordinatesCarryTheRoundedSeconds)
{
    AddPrediction(doc, {});
    CStation* station = doc.m_predictions.m_pStation;
    ASSERT_NE(station, nullptr);
    station->m_nLatDegrees = 52;
    station->m_nLatMinutes = 5;
    // 5'59.96" rounds to 60.0 seconds, which carries into 6'0.0"; 5°59'59.95" carries twice, into
    // 6°0'0.0".
    station->m_fLatSeconds = 59.96f;
    station->m_nLonDegrees = 5;
    station->m_nLonMinutes = 59;
    station->m_fLonSeconds = 59.95f;
    ASSERT_EQ(pages.Prepare(doc), 1);
    const std::vector<DrawRecord> first = Page(1);
    EXPECT_NE(Find(first, "Latitude   : 52\xB0" "6'0.0\" N"), nullptr);
    EXPECT_NE(Find(first, "Longitude  : 6\xB0" "0'0.0\" E"), nullptr);
}

TEST_F(ReportPagesTest, PredictionPage)
{
    for (int i = 0; i < 51; ++i) {
        PredictionSpec spec;
        spec.hour = i / 60;
        spec.minute = i % 60;
        CPrediction* p = AddPrediction(doc, spec);
        // Every second prediction is left unselected, yet the count and line checks below show
        // that all 51 are still listed.
        p->m_bSelected = i % 2;
    }
    doc.m_predictions.m_selection.m_bShowAll = 0;
    doc.m_predictions.m_selection.m_nType = 2;
    // A local horizon of 1 prints as "local horizon off" and 0 as "on", as the check at the end
    // shows; filter algorithm 2 prints as "Maximum Aperture".
    doc.m_predictions.m_nLocalHorizon = 1;
    doc.m_predictions.m_nFilterAlgorithm = 2;
    ASSERT_EQ(pages.Prepare(doc), 2);
    const std::vector<DrawRecord> first = Page(1);
    const std::vector<CString> left = {"Predictions: 51", "Observer   : Jan Jansen (age 53, experience 3)",
                                       "Telescope  : 20 cm (100% optical efficiency)",
                                       "Station    : Utrecht (local horizon off)"};
    const std::vector<CString> right = {"Period     : 01-03-2024 - 31-03-2024", "Longitude  : 5\xB0" "12'3.4\" E",
                                        "Latitude   : 52\xB0" "5'23.0\" N", "Filtering  : Maximum Aperture"};
    // Four header rows: the left column at x 250 and the right at 8750 share a baseline on every
    // row, in 200-twip characters (a negative font height gives the character height).
    for (std::size_t r = 0; r < 4; ++r) {
        const DrawRecord* l = Find(first, left[r]);
        const DrawRecord* rt = Find(first, right[r]);
        ASSERT_NE(l, nullptr) << left[r];
        ASSERT_NE(rt, nullptr) << right[r];
        EXPECT_EQ(l->x1, 250);
        EXPECT_EQ(rt->x1, 8750);
        EXPECT_EQ(l->y1, rt->y1);
        EXPECT_EQ(l->fontHeight, -200);
    }
    EXPECT_EQ(Find(first, left[0])->y1, -100);

    // Lines at x = 0, 150 apart with 300 before lines 6, 11, 16, ...
    std::vector<int> ys;
    // Prediction lines are taken to be the texts at x 0 that begin with " 15"; the page holds 50
    // of them.
    for (const DrawRecord& r : Texts(first))
        if (r.x1 == 0 && r.text.Left(3) == " 15")
            ys.push_back(r.y1);
    ASSERT_EQ(ys.size(), 50u);
    // The sixth line sits 300 below the fifth: ys[4] - ys[5] is 300, while ys[0] - ys[1] is 150.
    for (std::size_t i = 1; i < ys.size(); ++i)
        EXPECT_EQ(ys[i - 1] - ys[i], i % 5 == 0 ? 300 : 150) << i;
    // The footer at x 8500 and the program line share the baseline -11111 at the bottom of the
    // page.
    const DrawRecord* footer = Find(first, "Page 1 of 2");
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->x1, 8500);
    EXPECT_EQ(footer->y1, -11111);
    ASSERT_NE(Find(first, "The Selvarin (Qel), version 2.0"), nullptr);
    EXPECT_EQ(Find(first, "The Selvarin (Qel), version 2.0")->y1, -11111);

    // The 51st prediction spills onto the second page alone.
    const std::vector<DrawRecord> second = Page(2);
    int lines = 0;
    for (const DrawRecord& r : Texts(second))
        lines += r.x1 == 0 && r.text.Left(3) == " 15";
    EXPECT_EQ(lines, 1);
    EXPECT_NE(Find(second, "Page 2 of 2"), nullptr);

    // After another Prepare, horizon 0 reads "on", and algorithm 7 prints the label with nothing
    // after it, since Find needs the whole text to match.
    doc.m_predictions.m_nLocalHorizon = 0;
    doc.m_predictions.m_nFilterAlgorithm = 7;
    pages.Prepare(doc);
    const std::vector<DrawRecord> again = Page(1);
    EXPECT_NE(Find(again, "Station    : Utrecht (local horizon on)"), nullptr);
    EXPECT_NE(Find(again, "Filtering  :"), nullptr);
}

// A graze prints with the event it pairs with, never reaching outside the
// list; two planets' grazes count apart.
TEST_F(ReportPagesTest, GrazePairsAndCounting)
{
    // List order is Mars reappearance (0), the plain prediction (1), Venus (2) and Jupiter (3);
    // the graze pointer starts at Mars.
    CPrediction* reappearance = AddGraze("Reappearence", 3, 10, 0, "Mars");  // first in the list
    PredictionSpec normal;
    normal.day = 11;
    AddPrediction(doc, normal);
    AddGraze("Conjunction", 3, 12, 0, "Venus");
    AddGraze("Disappearence", 3, 13, 0, "Jupiter");  // last in the list
    doc.m_predictions.m_pGrazePrediction = reappearance;
    // One prediction page, then one graze page for each of the three grazes.
    ASSERT_EQ(pages.Prepare(doc), 1 + 3);

    // Each graze page lists only its own graze. Mars, first in the list, finds no disappearance
    // before it, and Jupiter, last, finds no reappearance after it.
    const std::map<int, std::vector<CString>> expected = {{2, {"Mars"}}, {3, {"Venus"}}, {4, {"Jupiter"}}};
    for (const auto& [page, names] : expected) {
        const std::vector<DrawRecord> records = Page(page);
        std::vector<CString> found;
        for (const DrawRecord& r : Texts(records))
            if (r.x1 == 0 && r.text.GetLength() > 14 && r.text[3] == '-' && std::isalpha(static_cast<unsigned char>(r.text[12])))
                found.push_back(r.text.Right(r.text.GetLength() - r.text.ReverseFind(' ') - 1));
        EXPECT_EQ(found, names) << page;
        // Maps a page number to the list index of the graze drawn on it, so pages 2, 3 and 4 give
        // 0, 2 and 3; the first two entries only pad the array. Drawing a graze page leaves the
        // document's graze pointer on that graze.
        const int listIndex[] = {0, 0, 0, 2, 3};
        EXPECT_EQ(doc.m_predictions.m_pGrazePrediction, doc.m_predictions.GetAt(listIndex[page])) << page;
    }

    // Between the Disappearence and the Reappearence of one star: its pair.
    CQelDoc pair;
    AddSetup(pair);
    SpecifyPredictions(pair, setup);
    PredictionSpec d;
    d.graze = true;
    d.xzNumber = 7;
    d.name = "Seven";
    CPrediction* first = AddPrediction(pair, d);
    AddGrazePoints(first, 2);
    d.phenomenon = "Reappearence";
    d.minute = 40;
    AddGrazePoints(AddPrediction(pair, d), 2);
    CReportPages pairPages;
    // A disappearance and a reappearance of XZ 7 form one pair, so they share a single graze page.
    EXPECT_EQ(pairPages.Prepare(pair), 1 + 1);  // the same star counts once

    // A plain occultation of the star just before its graze leaves the graze its page.
    CQelDoc plainFirst;
    AddSetup(plainFirst);
    SpecifyPredictions(plainFirst, setup);
    PredictionSpec plain = d;
    plain.graze = false;
    plain.phenomenon = "Disappearence";
    plain.minute = 10;
    AddPrediction(plainFirst, plain);
    CPrediction* graze = AddPrediction(plainFirst, d);
    AddGrazePoints(graze, 2);
    // The plain occultation is at minute 10 and comes before the graze of the same star, yet the
    // graze still gets its own page.
    plainFirst.m_predictions.m_pGrazePrediction = graze;
    CReportPages plainPages;
    EXPECT_EQ(plainPages.Prepare(plainFirst), 1 + 1);
}

TEST_F(ReportPagesTest, GrazePageHeaderColumnsAndPages)
{
    // Predictions given in 1 print their time as "Local"; the last check shows that 0 prints
    // "UTC".
    doc.m_predictions.m_timeZone.m_nPredictionsIn = 1;
    CPrediction* graze = AddGraze("Disappearence", 160, 15, 0, "Mars");
    PredictionSpec after;
    after.minute = 45;
    after.name = "Pairing";
    AddPrediction(doc, after);
    // The 160 points need two graze pages after the one prediction page.
    ASSERT_EQ(pages.Prepare(doc), 1 + 2);
    const std::vector<DrawRecord> first = Page(2);
    EXPECT_NE(Find(first, "Graze      : X 0 (distance 12 km North)"), nullptr);
    EXPECT_NE(Find(first, "Time       : 15-03-2024  21:30:12 Local"), nullptr);
    EXPECT_NE(Find(first, "Page 2 of 3"), nullptr);
    for (const DrawRecord& r : Texts(first))
        EXPECT_EQ(r.text.Find("Declination"), -1);  // no position errors in this catalogue
    const CString header = "    Date       Time       Longitude        Latitude";
    std::vector<int> columns;
    for (const DrawRecord& r : Texts(first))
        if (r.text == header)
            columns.push_back(r.x1);
    // The points are printed in three columns, each under its own copy of the header, at x 0, 5300
    // and 10600.
    EXPECT_EQ(columns, (std::vector<int>{0, 5300, 10600}));
    // The third column holds its header plus 50 points, so a page holds 3 × 50 = 150 points.
    EXPECT_EQ(TextsAt(first, 10600).size(), 51u);
    CString point;
    FormatGrazePointLine(point, doc.m_predictions, 0);
    EXPECT_NE(Find(first, point), nullptr);
    // The disappearance graze, then the prediction after it.
    std::vector<CString> predictionLines;
    for (const DrawRecord& r : Texts(first))
        if (r.x1 == 0 && r.text.GetLength() > 14 && r.text[3] == '-' && std::isalpha(static_cast<unsigned char>(r.text[12])))
            predictionLines.push_back(r.text.Right(r.text.GetLength() - r.text.ReverseFind(' ') - 1));
    // The following prediction at minute 45 is listed after the disappearance graze as its pair.
    EXPECT_EQ(predictionLines, (std::vector<CString>{"Mars", "Pairing"}));

    const std::vector<DrawRecord> second = Page(3);
    // The first column shrinks from 50 points to the last 10 (160 - 150), and the other texts at x
    // 0 stay the same in number.
    EXPECT_EQ(static_cast<int>(TextsAt(second, 0).size()) - static_cast<int>(TextsAt(first, 0).size()), 10 - 50);
    FormatGrazePointLine(point, doc.m_predictions, 150);
    EXPECT_NE(Find(second, point), nullptr);
    // Drawing page 3 leaves the graze pointer on this graze.
    EXPECT_EQ(doc.m_predictions.m_pGrazePrediction, graze);

    doc.m_predictions.m_timeZone.m_nPredictionsIn = 0;
    // Takes effect without another Prepare.
    EXPECT_NE(Find(Page(2), "Time       : 15-03-2024  21:30:12 UTC"), nullptr);
}

// On the Dutch grid off-grid points take no row and no count: page k holds
// the on-grid points 150k .. 150k + 149 whatever pages were drawn before.
TEST_F(ReportPagesTest, DutchGridPagesDependOnTheirNumberOnly)
{
    doc.m_predictions.m_bDutchGrid = 1;
    CPrediction* graze = AddGraze("Conjunction", 0);
    double height = 0.0;
    for (int i = 0; i < 170; ++i) {
        CGrazePoint* g = new CGrazePoint;
        g->m_strDate = "15-03-2024";
        g->m_strTime.Format("21:%02d:%02d", i / 60, i % 60);
        // x = 300 for i = 3, 13, … 163, which is 17 points off the grid, leaving 153 on it: two
        // pages.
        const double x = i % 10 == 3 ? 300.0 : 100.0 + i * 0.1;  // every tenth point off the grid
        // Converts the grid position (x, 450) into the longitude and latitude that the point
        // stores.
        GridToGeographic(&g->m_dLongitude, &g->m_dLatitude, &height, x, 450.0, 0.0, 0);
        graze->m_grazePoints.AddTail(g);
    }
    ASSERT_EQ(pages.Prepare(doc), 1 + 2);
    // Point rows are the texts that begin with the date and have the first ':' of the time at
    // index 15.
    const auto rows = [this](int page) {
        std::vector<CString> texts;
        for (const DrawRecord& r : Texts(Page(page)))
            if (r.text.Left(11) == " 15-03-2024" && r.text.Find(':') == 15)
                texts.push_back(r.text);
        return texts;
    };
    // Page 3 is drawn before and after page 2 and must match both times, so its rows do not depend
    // on the order of drawing.
    const std::vector<CString> secondAlone = rows(3);
    const std::vector<CString> first = rows(2);
    EXPECT_EQ(rows(3), secondAlone);
    EXPECT_EQ(first.size(), 150u);
    // 170 points minus 17 off the grid minus 150 on page 2 leaves 3 for page 3.
    EXPECT_EQ(secondAlone.size(), 170u - 17u - 150u);
    EXPECT_EQ(first.front().Mid(13, 8), "21:00:00");
    // Points 0..166 contain 17 off the grid and 150 on it, so page 3 starts with point 167, at 2
    // minutes and 47 seconds after 21:00.
    EXPECT_EQ(secondAlone.front().Mid(13, 8), "21:02:47");  // the 151st point on the grid is number 167
    // With the Dutch grid on, the point header shows X and Y columns in place of longitude and
    // latitude.
    EXPECT_NE(Find(Page(2), "    Date       Time          X          Y"), nullptr);
}

TEST_F(ReportPagesTest, FormFront)
{
    setup.observer->m_strRecorder = "Marie Jansen";
    JoinOrganisation(setup.observer, "Occultation Section");
    setup.station->m_strObservatory = "Sonnenborgh";
    // A copy of the set-up with a station at Leiden 2.5 m high; it prints as telescope and
    // position row B.
    ObserverSetup second = setup;
    second.station = AddStation(doc, setup.telescope, "Leiden");
    second.station->m_fHeight = 2.5f;
    ObserverSetup other = AddSetup(doc, "Piet Pieters", "Zwolle");
    ObservationSpec early;
    early.year = 2023;
    // Piet's one 2023 observation sorts first, giving a two-page form (pages 1 and 2), so Jan's
    // form runs from page 3.
    AddObservations(doc, other, 1, early);  // another observer's form comes first
    AddObservations(doc, setup, 20);
    ObservationSpec late;
    late.month = 5;
    // A May observation made from the second station, with its telescope number cleared.
    AddObservation(doc, second, late)->m_strTelescopeNumber = "";
    doc.m_files.m_reports.m_bPredictions = 0;
    // Predictions are off: 2 pages for Piet, and 2 sheets of 20 for Jan's 21 observations, giving
    // 4 pages.
    ASSERT_EQ(pages.Prepare(doc), 2 + 4);

    const std::vector<DrawRecord> front = Page(3);
    // The place name joins the observatory, the station and the country.
    EXPECT_NE(Find(front, "O C C U L T A T I O N   O B S E R V A T I O N S        PLACE NAME  Sonnenborgh,  "
                          "Utrecht, The Netherlands"),
              nullptr);
    // The address comes from the organisation the observer joined.
    EXPECT_NE(Find(front, "TELESCOPES and POSITIONS      ADDRESS  Occultation Section, Postbus 1, 1000 AA "
                          "Amsterdam, The Netherlands"),
              nullptr);
    // Letter and codes, aperture, focal length, mounting and drive, the
    // coordinates, height and datum.
    const CString place = CString("  5\xB0" "12' 3.4\" E") + "  " + "52\xB0 5'23.0\" N" + "   ";
    const CString codes = CString("      N") + CString(' ', 17) + "  20 cm       " + "  120 cm      " + "A" +
                          CString(' ', 10) + "M" + CString(' ', 5);
    const DrawRecord* a = Find(front, "A" + codes + place + "  12 m     WGS84");
    ASSERT_NE(a, nullptr);
    // Row A, the first station with its 12 m height, is at -1800.
    EXPECT_EQ(a->y1, -1800);
    EXPECT_NE(Find(front, "B" + codes + place + " 2.5 m     WGS84"), nullptr);
    EXPECT_NE(Find(front, "C                             cm             cm"), nullptr);
    // Column labels sit at y -3325, 168 twips apart from x 2752, with 64 more after column 9.
    // Label 73 directly follows 55, so "10" lands at 2752 + 168 × 9 + 64 = 4328.
    for (const auto& [label, x] : {std::pair{" 1", 2752}, std::pair{" 9", 2752 + 168 * 8},
                                   std::pair{"10", 2752 + 168 * 9 + 64}, std::pair{"55", 2752 + 168 * 54 + 64},
                                   std::pair{"73", 2752 + 168 * 55 + 64}, std::pair{"78", 2752 + 168 * 60 + 64},
                                   std::pair{"S1", 2752 + 168 * 61 + 64}, std::pair{"S3", 2752 + 168 * 63 + 64}}) {
        const DrawRecord* r = Find(front, label);
        ASSERT_NE(r, nullptr) << label;
        EXPECT_EQ(r->x1, x) << label;
        EXPECT_EQ(r->y1, -3325);
    }
    // Observation rows are the texts at x 2500 in 280-twip characters.
    std::vector<DrawRecord> rows;
    for (const DrawRecord& r : Texts(front))
        if (r.x1 == 2500 && r.fontHeight == -280)
            rows.push_back(r);
    ASSERT_EQ(rows.size(), 20u);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].text.GetLength(), 66) << r;
        // Rows are 298 apart starting at -4144, so row 20 sits at -4144 - 19 × 298 = -9806.
        EXPECT_EQ(rows[r].y1, -4144 - 298 * static_cast<int>(r));
    }
    EXPECT_EQ(rows[0].text.Left(2), "01");
    EXPECT_EQ(rows[19].text.Right(3), "AAB");
    EXPECT_NE(Find(front, "Page 1 of 4"), nullptr);

    // The second sheet: the 21st observation in row 1, made with the
    // second set-up, then numbers only.
    const std::vector<DrawRecord> sheet2 = Page(5);
    std::vector<CString> rows2;
    for (const DrawRecord& r : Texts(sheet2))
        if (r.x1 == 2500 && r.fontHeight == -280)
            rows2.push_back(r.text);
    ASSERT_EQ(rows2.size(), 20u);
    // Unused rows on this sheet print only their two-digit number.
    EXPECT_EQ(rows2[0].Left(10), "0124 51521");
    EXPECT_EQ(rows2[0].Right(3), "BAB");
    for (int r = 1; r < 20; ++r) {
        CString number;
        number.Format("%02d", r + 1);
        EXPECT_EQ(rows2[r], number);
    }
    // Page numbers count within each observer's form, so pages 3 to 6 print 1 to 4 of 4 while page
    // 1 prints 1 of 2.
    for (int page = 3; page <= 6; ++page) {
        CString text;
        text.Format("Page %d of 4", page - 2);
        EXPECT_NE(Find(Page(page), text), nullptr) << page;
    }
    EXPECT_NE(Find(Page(1), "Page 1 of 2"), nullptr);

    // The grid closes at -10104: 24 rows of 298 below -3250.
    int lines = 0, bottom = 0;
    for (const DrawRecord& r : front)
        if (r.kind == DrawRecord::Kind::Line) {
            ++lines;
            bottom = std::min({bottom, r.y1, r.y2});
        }
    EXPECT_EQ(bottom, -10104);
    EXPECT_GT(lines, 24 + 65);
}

TEST_F(ReportPagesTest, FormBack)
{
    ObservationSpec spec;
    spec.xzNumber = 0;
    // One sheet holding three observations, only the first with a comment, gives a front and a
    // back page.
    CObservation* o = AddObservation(doc, setup, spec);
    o->m_strILOCComments = "gradual";
    AddObservations(doc, setup, 2);
    doc.m_files.m_reports.m_bPredictions = 0;
    ASSERT_EQ(pages.Prepare(doc), 2);
    std::vector<DrawRecord> back = Page(2);
    const DrawRecord* ret = Find(back, "PLEASE RETURN THIS FORM TO: International Lunar Occultation Centre");
    ASSERT_NE(ret, nullptr);
    EXPECT_EQ(ret->x1, 4000);
    EXPECT_EQ(ret->y1, -600);
    // The return address continues on lines indented by 28 spaces.
    EXPECT_NE(Find(back, CString(' ', 28) + "Hydrographic Department"), nullptr);
    EXPECT_NE(Find(back, CString(' ', 28) + "Japan"), nullptr);
    EXPECT_NE(Find(back, "OBSERVERS AND RECORDERS"), nullptr);
    // Row a joins the observer and the e-mail; row b prints only its letter when there is no
    // recorder.
    EXPECT_NE(Find(back, " a  Jan Jansen , E-mail: jan@example.invalid (observer)"), nullptr);
    EXPECT_NE(Find(back, " b"), nullptr);
    // The comments column at x 1330 holds one entry per observation, indented by four spaces, with
    // an empty text for each observation that has no comment.
    const std::vector<CString> comments = TextsAt(back, 1330);
    EXPECT_EQ(comments, (std::vector<CString>{"    gradual", "", ""}));
    // -3250 - 3 × 298 = -4144, the same y as the first observation row on the front.
    EXPECT_EQ(Find(back, "    gradual")->y1, -3250 - 3 * 298);
    EXPECT_NE(Find(back, "Page 2 of 2"), nullptr);

    // Changed after Prepare and seen on the redraw: with no e-mail the separator disappears and
    // the recorder takes row b.
    setup.observer->m_strRecorder = "Marie";
    setup.observer->m_strEmail = "";
    back = Page(2);
    EXPECT_NE(Find(back, " a  Jan Jansen  (observer)"), nullptr);
    EXPECT_NE(Find(back, " b  Marie (recorder)"), nullptr);
}

// Long names and a long comment set small: the header's left column ends
// before its right column starts, the long names whole on their rows, and
// no text's cell (white on paper) reaches over the letters of a row drawn
// before it.
TEST_F(ReportPagesTest, LongValuesNeverPrintOverOtherTexts)
{
    CPredictions& set = doc.m_predictions;
    set.m_strObserver = "Johanna Cornelia van der Westhuizen-Oosterbroek";
    set.m_strStation = "Publieksobservatorium Sonnenborgh, Zonnenburg 2, Utrecht (dak)";
    AddGraze("Conjunction", 3);
    CObservation* o = AddObservation(doc, setup, ObservationSpec());
    for (int i = 0; i < 3; ++i)
        o->m_strILOCComments += "seeing poor, star faint, wind gusts at the telescope; ";
    // One prediction page, one graze page, and a front and a back for the single observation.
    ASSERT_EQ(pages.Prepare(doc), 1 + 1 + 2);

    // A second recording DC used only to measure each text's box; its records are never read.
    CDrawRecorder none;
    CRecordingDC measure(none, 600, true);
    measure.SetMapMode(MM_TWIPS);
    const CString observer = "Observer   : " + set.m_strObserver + " (age 53, experience 3)";
    const CString station = "Station    : " + set.m_strStation + " (local horizon on)";
    for (int page = 1; page <= 4; ++page) {
        const std::vector<DrawRecord> texts = Texts(Page(page));
        std::vector<TextBox> boxes;
        for (const DrawRecord& r : texts)
            boxes.push_back(MeasureText(measure, r));
        if (page <= 2) {
            int rows = 0;
            for (std::size_t l = 0; l < texts.size(); ++l)
                for (const DrawRecord& r : texts)
                    if (texts[l].x1 == 250 && r.x1 == 8750 && r.y1 == texts[l].y1) {
                        ++rows;
                        EXPECT_LT(boxes[l].right, 8750) << page << " " << texts[l].text.c_str();
                    }
            EXPECT_EQ(rows, 4) << page;
            // Rows 2 and 4 set smaller; row 3 keeps its size.
            const DrawRecord* telescope = Find(texts, "Telescope  : 20 cm (100% optical efficiency)");
            ASSERT_NE(telescope, nullptr);
            EXPECT_EQ(telescope->fontHeight, -200);
            // The telescope line is row 3, so half its distance below the first row gives the row
            // pitch: if it were at -500, the pitch would be 200, with the observer at -300 and the
            // station at -700.
            const int row = (-100 - telescope->y1) / 2;
            for (const auto& [text, y] : {std::pair{observer, -100 - row}, std::pair{station, -100 - 3 * row}}) {
                const DrawRecord* name = Find(texts, text);
                ASSERT_NE(name, nullptr) << page << " " << text.c_str();
                EXPECT_EQ(name->x1, 250);
                EXPECT_EQ(name->y1, y);
                // A height above -200 means smaller characters than the standard 200 twips.
                EXPECT_GT(name->fontHeight, -200) << page;
            }
        }
        for (std::size_t later = 1; later < texts.size(); ++later)
            for (std::size_t earlier = 0; earlier < later; ++earlier) {
                const TextBox& e = boxes[earlier];
                const TextBox& l = boxes[later];
                // A later text covers an earlier one when their baselines differ and their boxes
                // overlap across and from the earlier one's baseline to its top; texts on one
                // baseline are exempt.
                const bool covers = texts[earlier].y1 != texts[later].y1 &&
                                    std::max(e.left, l.left) < std::min(e.right, l.right) &&
                                    std::max(e.baseline, l.bottom) < std::min(e.top, l.top);
                EXPECT_FALSE(covers) << "page " << page << ": \"" << texts[later].text.c_str() << "\" over \""
                                     << texts[earlier].text.c_str() << "\"";
            }
    }
    const std::vector<DrawRecord> back = Page(4);
    // The long comment is printed whole, indented, at the comment row and in a smaller size.
    const DrawRecord* comment = Find(back, "    " + o->m_strILOCComments);
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(comment->y1, -3250 - 3 * 298);
    EXPECT_GT(comment->fontHeight, -200);
}

}  // namespace
