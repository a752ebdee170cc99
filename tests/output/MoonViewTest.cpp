// The Moon view: its event panel through the recording DC, what it shows for
// each source, its mouse steps and its printing.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "MoonDocumentSupport.h"
#include "MoonTestSupport.h"
#include "catalogue/Astrolex.h"
#include "observations/Observation.h"
#include "output/MoonView.h"
#include "platform/gui/DrawRecorder.h"
#include "platform/gui/PrintInfo.h"
#include "shared/SharedConstants.h"

namespace {

// One drawn text reduced to its start point and string, so a whole panel compares as a plain
// vector; the defaulted == compares x, y and text.
struct Text {
    int x, y;
    CString text;
    bool operator==(const Text&) const = default;
};

// Lets gtest print a Text in failure messages as its position and quoted string, so a panel
// mismatch shows which line differs.
std::ostream& operator<<(std::ostream& out, const Text& t) { return out << "(" << t.x << ", " << t.y << ") \"" << t.text.c_str() << "\""; }

// A real CMoonView on the fixture's document, plus a counting view on the same document, so a test
// can check whether drawing asked the document for redraws.
class MoonViewTest : public moon_test::MoonTest {
protected:
    void SetUp() override
    {
        MoonTest::SetUp();
        doc.m_bAutoDelete = FALSE;  // the fixture owns it
        // The view is given no parent window; the tests draw through DrawOn and call the mouse
        // handlers directly, so nothing needs to be shown.
        view.CreateView(nullptr, &doc);
        // The probe is added after the view exists; its update count is what the observation test
        // reads to prove drawing sent no redraw.
        doc.AddView(&probe);
    }
    void TearDown() override
    {
        // Undoes the AddView of SetUp before the MoonTest teardown clears the drawing state.
        doc.RemoveView(&probe);
        MoonTest::TearDown();
    }

    // A star prediction with every panel field set, added to the list.
    CPrediction* AddPrediction(int xz = 0, const char* name = "")
    {
        // The shared helper gives the prediction a Watts angle of 123.4, which the panel shows
        // rounded as "123°".
        CPrediction* p = moon_test::AddPrediction(doc, 123.4f);
        p->m_nXZNumber = xz;
        p->m_strName = name;
        p->m_fMagnitude = 4.46f;
        p->m_strDate = "12-03-2026";
        // The panel adds "UTC" or "Local" to this time according to the set's m_nPredictionsIn:
        // the default gives "UTC", and the first test sets it to 1 for "Local".
        p->m_strTime = "21:14:05";
        p->m_nAltitude = 35;
        p->m_nAzimuth = 210;
        p->m_nSunAltitude = -12;
        p->m_strCuspAngle = "45N";
        p->m_strPhase = "63+";
        // Shown as "12 cm"; the failed-lines test overwrites it with -2, -1 and 0 to reach the
        // aperture's special words.
        p->m_nMinAperture = 12;
        return p;
    }
    void MakeCurrent(int index) { moon_test::MakeCurrent(doc, index); }
    CObservation* AddObservation(const char* phenomenon, CPrediction* partner = nullptr)
    {
        // Date and time differ from the prediction's, so a panel that follows observations can be
        // told apart from one that follows predictions.
        CObservation* o = moon_test::AddObservation(doc, phenomenon, partner);
        o->m_strDate = "13-03-2026";
        o->m_strTime = "21:14:07.3";
        // With zone 21 the panel writes "UTC"; the observation test switches it to 3 to get
        // "Local".
        o->m_nTimeZone = 21;
        return o;
    }
    void MakeCurrentObservation(int index) { moon_test::MakeCurrentObservation(doc, index); }

    // The texts of the panel (x 410 and beyond), in drawing order.
    std::vector<Text> Panel()
    {
        // Cleared first, because a test may call Panel several times and must see only the records
        // of this drawing.
        m_recorder.Clear();
        CRecordingDC dc(m_recorder);
        // The recording DC keeps each text and blit as a record instead of drawing pixels.
        view.DrawOn(&dc);
        std::vector<Text> texts;
        // Only texts starting at x 410 or beyond are kept, which leaves out anything drawn over
        // the 400 pixel wide Moon picture on the left.
        for (const DrawRecord& r : m_recorder.OfKind(DrawRecord::Kind::Text))
            if (r.x1 >= 410)
                texts.push_back({r.x1, r.y1, r.text});
        return texts;
    }
    // Counts the picture copies of the last Panel call: two for a Moon with its star, none for the
    // no-prediction panel.
    size_t Blits() const { return m_recorder.OfKind(DrawRecord::Kind::Blit).size(); }
    // The value at the value column on the label's line, or "(none)".
    static CString ValueOf(const std::vector<Text>& panel, const char* label)
    {
        // Finds the label in the label column (x 410), then the text in the value column (x 530)
        // on the same y; the first match wins, and a missing label or a label without a value
        // gives "(none)".
        for (const Text& t : panel)
            if (t.x == 410 && t.text == label)
                for (const Text& v : panel)
                    if (v.x == 530 && v.y == t.y)
                        return v.text;
        return "(none)";
    }

    CMoonView view;
    moon_test::CountingView probe;
    // Shared by Panel and Blits, so Blits reads the records of the most recent Panel call.
    CDrawRecorder m_recorder;
};

// A named catalogue star, found by its name.
int NamedStar(CString* name)
{
    // Walks catalogue indices from 1 and returns the first XZ number whose name lookup is not
    // empty, leaving that name in *name; with no named star it returns 0.
    for (int index = 1; index <= g_nXZStarCount; ++index) {
        const int number = GetXZNumber(index);
        *name = GetStarNameFromXZNumber(number);
        if (!name->IsEmpty())
            return number;
    }
    return 0;
}

// Labels sit at x 410 and values at 530, each row 20 pixels below the last from y 10; the heading
// counts the second of two predictions because index 1 is made current.
TEST_F(MoonViewTest, PanelShowsEveryLineOfAStarPredictionTwentyPixelsApart)
{
    CString name;
    const int xz = NamedStar(&name);
    ASSERT_NE(xz, 0);
    AddPrediction();
    CPrediction* p = AddPrediction(xz);
    // The terminator and the graze flag are set only here, adding the Terminator line and the
    // closing graze line, which falls at 330 because the row at 310 stays empty.
    p->m_strTerminator = "12.3\" dark";
    p->m_bGraze = 1;
    // Set to 1 so that the time reads "Local" rather than "UTC".
    doc.m_predictions.m_timeZone.m_nPredictionsIn = 1;
    MakeCurrent(1);
    CString number;
    // The XZ value is followed by a run of blanks in the panel, so the expected text is built with
    // the same trailing padding.
    number.Format("%u           ", xz);
    const std::vector<Text> expected = {
        {410, 10, "Prediction nr 2 of 2"},
        {410, 30, "Object Name:"}, {530, 30, name},
        {410, 50, "XZ Number:"}, {530, 50, number},
        {410, 70, "Magnitude:"}, {530, 70, "4.5        "},
        {410, 90, "Date:"}, {530, 90, "12-03-2026           "},
        {410, 110, "Time:"}, {530, 110, "21:14:05 Local"},
        {410, 130, "Phenomenon:"}, {530, 130, "Disappearence"},
        {410, 150, "Altitude:"}, {530, 150, "35\xB0"},
        {410, 170, "Azimuth:"}, {530, 170, "210\xB0"},
        {410, 190, "Altitude Sun:"}, {530, 190, "-12\xB0"},
        {410, 210, "Watts Angle:"}, {530, 210, "123\xB0"},
        {410, 230, "Cusp Angle:"}, {530, 230, "45N"},
        {410, 250, "Moon Phase:"}, {530, 250, "63+"},
        {410, 270, "Terminator:"}, {530, 270, "12.3\" dark"},
        {410, 290, "Aperture:"}, {530, 290, "12 cm"},
        {410, 330, "A (nearby) grazing occultation !"},  // after one empty line
    };
    EXPECT_EQ(Panel(), expected);
    EXPECT_EQ(Blits(), 2u);  // the Moon and the star
}

// A failed line leaves no gap: with no XZ number and no name, Magnitude moves up to the second row
// at y 30; with a name, Object Name takes that row.
TEST_F(MoonViewTest, FailedLinesTakeNoRoomAndTheApertureHasItsWords)
{
    const struct {
        int xz;
        const char* name;
        int aperture;
        const char* second;  // label of the second line
        const char* apertureText;
    } cases[] = {
        {0, "", -2, "Magnitude:", "Unknown"},
        {0, "Jupiter", -1, "Object Name:", "> 100 cm"},
        {0, "", 0, "Magnitude:", "0 cm"},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty list, so the one new prediction is index 0 and the
        // heading reads "1 of 1".
        doc.m_predictions.DeleteContents();
        doc.m_predictions.m_nCount = 0;
        CPrediction* p = AddPrediction(c.xz, c.name);
        p->m_nMinAperture = c.aperture;
        MakeCurrent(0);
        const std::vector<Text> panel = Panel();
        ASSERT_GE(panel.size(), 2u);
        EXPECT_EQ(panel[1], (Text{410, 30, c.second})) << c.name;
        EXPECT_EQ(ValueOf(panel, "Aperture:"), c.apertureText);
        EXPECT_EQ(ValueOf(panel, "Terminator:"), "(none)");
        EXPECT_EQ(ValueOf(panel, "XZ Number:"), "(none)");
        // The default set gives its times in UTC, unlike the first test.
        EXPECT_EQ(ValueOf(panel, "Time:"), "21:14:05 UTC");
        if (*c.name) {
            EXPECT_EQ(ValueOf(panel, "Object Name:"), c.name);
        }
    }
}

// With source 1 the panel follows the current observation: heading, date, time and phenomenon come
// from the observation, while altitude still comes from its linked prediction.
TEST_F(MoonViewTest, FollowingObservationsShowsTheObservationsDateTimeAndPhenomenon)
{
    CPrediction* p = AddPrediction();
    AddObservation("Reappearence", p);
    MakeCurrentObservation(0);
    Settings().m_nSource = 1;
    const std::vector<Text> panel = Panel();
    ASSERT_FALSE(panel.empty());
    EXPECT_EQ(panel[0], (Text{410, 10, "Observation nr 1 of 1"}));
    EXPECT_EQ(ValueOf(panel, "Date:"), "13-03-2026           ");
    EXPECT_EQ(ValueOf(panel, "Time:"), "21:14:07.3 UTC");
    EXPECT_EQ(ValueOf(panel, "Phenomenon:"), "Reappearence");
    EXPECT_EQ(ValueOf(panel, "Altitude:"), "35\xB0");  // the prediction's
    // Zone 3 changes only the suffix, from "UTC" to "Local".
    doc.m_observations.m_pCurrent->m_nTimeZone = 3;
    EXPECT_EQ(ValueOf(Panel(), "Time:"), "21:14:07.3 Local");
}

TEST_F(MoonViewTest, WithoutAPredictionToShowOnlyTheNoPredictionPanelIsDrawn)
{
    const std::vector<Text> noPrediction = {
        {410, 10, "Observation nr 1 of 1"},
        {410, 30, "No prediction information is available for this observation."},
    };
    // An observation of no listed prediction.
    CPrediction stray;
    AddPrediction();
    // The stray prediction is not in the document's list, so the observation links to a prediction
    // the panel cannot show.
    AddObservation("Disappearence", &stray);
    MakeCurrentObservation(0);
    Settings().m_nSource = 1;
    EXPECT_EQ(Panel(), noPrediction);
    EXPECT_EQ(Blits(), 0u);
    // Clears the link to the local prediction before the test moves on.
    doc.m_observations.m_pCurrent->m_pPrediction = nullptr;

    // A list without a current prediction (the console deleted it).
    Settings().m_nSource = 0;
    // The index stays 0 but there is no current prediction, which draws the same two-line panel
    // and no pictures.
    doc.m_predictions.m_nCurrent = 0;
    doc.m_predictions.m_pCurrent = nullptr;
    EXPECT_EQ(Panel(), noPrediction);
    EXPECT_EQ(Blits(), 0u);

    // Any source but 1 follows the predictions.
    Settings().m_nSource = 5;
    MakeCurrent(0);
    EXPECT_EQ(Panel()[0].text, "Prediction nr 1 of 1");
}

// The right button steps forward and the left back; the document is marked modified only when the
// current index moves, so a step past either end changes nothing.
TEST_F(MoonViewTest, TheRightButtonStepsToTheNextPredictionAndMarksOnlyARealMove)
{
    AddPrediction();
    AddPrediction();
    MakeCurrent(0);
    view.OnRButtonDown(0, CPoint(10, 10));
    EXPECT_EQ(doc.m_predictions.m_nCurrent, 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Panel()[0].text, "Prediction nr 2 of 2");

    doc.SetModifiedFlag(FALSE);
    CPrediction* last = doc.m_predictions.m_pCurrent;
    view.OnRButtonDown(0, CPoint(10, 10));  // the last selected prediction
    EXPECT_EQ(doc.m_predictions.m_nCurrent, 1);
    EXPECT_EQ(doc.m_predictions.m_pCurrent, last);
    EXPECT_FALSE(doc.IsModified());

    view.OnLButtonDown(0, CPoint(10, 10));
    EXPECT_EQ(doc.m_predictions.m_nCurrent, 0);
    EXPECT_TRUE(doc.IsModified());
    doc.SetModifiedFlag(FALSE);
    // Neither the middle button nor a left step at the first prediction moves the current index or
    // marks the document.
    view.OnMButtonDown(0, CPoint(10, 10));
    view.OnLButtonDown(0, CPoint(10, 10));  // the first: no move
    EXPECT_EQ(doc.m_predictions.m_nCurrent, 0);
    EXPECT_FALSE(doc.IsModified());
}

// Observations without a phenomenon are graze limit events; stepping from observation 0 skips
// observation 1 and lands on 2, whose linked prediction supplies "Reappearence".
TEST_F(MoonViewTest, FollowingObservationsStepsOverGrazeLimitEventsAndDrawingStepsBackUnmarked)
{
    CPrediction* first = AddPrediction();
    CPrediction* second = AddPrediction();
    second->m_strPhenomenon = "Reappearence";
    AddObservation("Disappearence", first);
    AddObservation("");  // a graze limit event
    AddObservation("Reappearence", second);
    AddObservation("");
    Settings().m_nSource = 1;
    MakeCurrentObservation(0);

    view.OnRButtonDown(0, CPoint());
    EXPECT_EQ(doc.m_observations.m_nCurrent, 2);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(ValueOf(Panel(), "Phenomenon:"), "Reappearence");

    // The last observation has no phenomenon: drawing steps back to the one
    // before it, marks nothing and sends no redraw.
    MakeCurrentObservation(3);
    doc.SetModifiedFlag(FALSE);
    // Reset so only updates caused by the drawing below are counted.
    probe.m_nUpdates = 0;
    const std::vector<Text> panel = Panel();
    EXPECT_EQ(doc.m_observations.m_nCurrent, 2);
    EXPECT_EQ(ValueOf(panel, "Phenomenon:"), "Reappearence");
    // Four observations are listed, yet the heading reads "2 of 2": graze limit events count
    // neither in the number nor in the total.
    EXPECT_EQ(panel[0].text, "Observation nr 2 of 2");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(probe.m_nUpdates, 0);
}

// Printing draws nothing: the recorder gets no records, and the PDF holds exactly one page.
TEST_F(MoonViewTest, APrintedMoonViewIsOneEmptyPage)
{
    AddPrediction();
    MakeCurrent(0);
    CDrawRecorder printed;
    platform::gui::PrintDestination toRecorder;
    toRecorder.kind = platform::gui::PrintDestination::Kind::Recorder;
    toRecorder.recorder = &printed;
    ui.ExpectPrint(toRecorder);
    view.OnFilePrint();
    EXPECT_TRUE(printed.m_records.empty());

    // The process id in the folder name keeps parallel test runs from writing the same file.
    const auto dir = std::filesystem::temp_directory_path() / ("qel_moon_print_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string pdf = (dir / "moon.pdf").string();
    platform::gui::PrintDestination toPdf;
    toPdf.kind = platform::gui::PrintDestination::Kind::Pdf;
    toPdf.pdfPath = pdf.c_str();
    ui.ExpectPrint(toPdf);
    view.OnFilePrint();
    std::ifstream in(pdf, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    const std::string text = bytes.str();
    int pages = 0;  // page objects, not the page tree ("/Type /Pages")
    // Each match of "/Type /Page" counts unless the 12 characters there read "/Type /Pages"; the
    // search resumes one byte on, so no later match is skipped.
    for (auto at = text.find("/Type /Page"); at != std::string::npos; at = text.find("/Type /Page", at + 1))
        pages += text.compare(at, 12, "/Type /Pages") != 0;
    EXPECT_EQ(pages, 1);
    // Removes the temporary folder and the PDF inside it.
    std::filesystem::remove_all(dir);
}

}  // namespace
