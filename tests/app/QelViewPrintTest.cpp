/*
 * Prints the report set of a document filled with one observer setup, 51 plain predictions, one
 * graze of 160 points and 21 observations, and checks the pages. Printing runs through frame
 * commands, with ui.ExpectPrint choosing the destination: either a CDrawRecorder that logs each
 * text with its page, map mode, position and font height, or a PDF file examined by external tools
 * through Output. PageTexts reduces a recorded page to its texts so that runs can be compared page
 * by page. SetUp clears the modified flag so a test can show printing left the document unchanged.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "QelDocTestSupport.h"
#include "app/Resource.h"
#include "platform/gui/DC.h"
#include "platform/gui/DrawRecorder.h"
#include "shared/ReportTexts.h"
#include "tests/support/DocumentFixture.h"
#include "tests/support/TextBox.h"

using namespace doc_fixture;

namespace {

// Runs the command through popen and collects its whole output in 4096-byte reads; if the pipe
// cannot open the result is empty, and the exit status is ignored.
std::string Output(const std::string& command)
{
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

class QelViewPrintTest : public QelDocCommandsTest {
protected:
    void SetUp() override
    {
        QelDocCommandsTest::SetUp();
        StartWithProbe();
        s = AddSetup(*doc);
        SpecifyPredictions(*doc, s);
        // The minute goes from 0 to 50, so the 51 predictions differ from one another.
        for (int i = 0; i < 51; ++i) {
            PredictionSpec spec;
            spec.minute = i;
            AddPrediction(*doc, spec);
        }
        PredictionSpec graze;
        graze.graze = true;
        graze.day = 20;
        graze.name = "Mars";
        AddGrazePoints(AddPrediction(*doc, graze), 160);
        AddObservations(*doc, s, 21);
        // Cleared last, so that only printing could set the flag again.
        doc->SetModifiedFlag(FALSE);
    }
    std::vector<CString> PageTexts(const CDrawRecorder& recorder, int page)
    {
        std::vector<CString> texts;
        for (const DrawRecord& r : recorder.TextsOfPage(page))
            texts.push_back(r.text);
        return texts;
    }
    // Wraps the recorder as a print destination; the recorder must outlive the print run.
    static platform::gui::PrintDestination ToRecorder(CDrawRecorder& recorder)
    {
        platform::gui::PrintDestination dest;
        dest.kind = platform::gui::PrintDestination::Kind::Recorder;
        dest.recorder = &recorder;
        return dest;
    }
    ObserverSetup s;
};

// Print and preview give the same pages, whatever their order or range.
TEST_F(QelViewPrintTest, PreviewAndPartialRunsGiveThePagesOfAWholeRun)
{
    CDrawRecorder all;
    ui.ExpectPrint(ToRecorder(all));
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_PRINT));
    // Eight pages in all; page 8 must hold text and page 9 must be empty.
    const int total = 2 + 2 + 4;
    EXPECT_FALSE(all.TextsOfPage(total).empty());
    EXPECT_TRUE(all.TextsOfPage(total + 1).empty());
    for (const DrawRecord& r : all.m_records)
        EXPECT_EQ(r.mapMode, MM_TWIPS);

    CDrawRecorder preview;
    ui.ExpectPreview(&preview);
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_PRINT_PREVIEW));
    for (int page = 1; page <= total; ++page)
        EXPECT_EQ(PageTexts(preview, page), PageTexts(all, page)) << page;

    // Single pages are printed out of order; each must match its page in the whole run with
    // nothing after it.
    for (int page : {4, 3, 7}) {
        CDrawRecorder one;
        ui.ExpectPrint(ToRecorder(one), page, page);
        EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_PRINT));
        EXPECT_EQ(PageTexts(one, page), PageTexts(all, page)) << page;
        EXPECT_TRUE(one.TextsOfPage(page + 1).empty());
    }
    EXPECT_FALSE(doc->IsModified());
}

// Fields too long for the page are set smaller, whole and on their line; the
// others keep their size.
TEST_F(QelViewPrintTest, LongFormFieldsStayOnThePage)
{
    s.station->m_strObservatory = "Sterrenwacht en Museum Sonnenborgh, Koninklijk Nederlands Meteorologisch Instituut";
    s.observer->m_strEmail = CString('x', 130) + "@example.invalid";
    ObservationSpec spec;
    CObservation* o = AddObservation(*doc, s, spec);
    for (int i = 0; i < 8; ++i)
        o->m_strILOCComments += "seeing poor, star faint, wind gusts at the telescope; ";
    CDrawRecorder all;
    ui.ExpectPrint(ToRecorder(all));
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_PRINT));

    // Widths measured as the page is printed: landscape, in twips.
    CDrawRecorder none;
    // A recording DC set up as the page is printed, its drawing sent to an unused recorder,
    // measures the texts.
    CRecordingDC measure(none, 600, true);
    measure.SetMapMode(MM_TWIPS);
    // VERTRES becomes the width and HORZRES the height, and DPtoLP then turns the rectangle into
    // twips.
    CRect page(0, 0, measure.GetDeviceCaps(VERTRES), measure.GetDeviceCaps(HORZRES));
    measure.DPtoLP(&page);
    int shrunk = 0;
    // On pages 5 to 8 every text must end within the page's right edge.
    for (int p = 5; p <= 8; ++p)
        for (const DrawRecord& r : all.TextsOfPage(p)) {
            EXPECT_LE(MeasureText(measure, r).right, page.right) << p << " " << r.text.c_str();
            // A height above -200 other than -150 counts as shrunk; -200 and -150 are taken as the
            // regular sizes.
            if (r.fontHeight > -200 && r.fontHeight != -150)
                ++shrunk;
        }
    const DrawRecord* place = all.FindText(CString("O C C U L T A T I O N   O B S E R V A T I O N S        PLACE NAME  ") +
                                           s.station->m_strObservatory + ",  Utrecht, The Netherlands");
    ASSERT_NE(place, nullptr);
    // The place line sits at y -600 in a font smaller than -200.
    EXPECT_EQ(place->y1, -600);
    EXPECT_GT(place->fontHeight, -200);
    // The set-up table keeps its columns under their titles.
    const DrawRecord* titles = all.FindText(g_strFormTelescopeTitles);
    ASSERT_NE(titles, nullptr);
    for (const DrawRecord& r : all.TextsOfPage(5)) {
        // Texts at y -1800 and -2200 must share the titles' font height, and texts starting with
        // the address label keep -200.
        if (r.y1 == -1800 || r.y1 == -2200) {
            EXPECT_EQ(r.fontHeight, titles->fontHeight) << r.text.c_str();
        }
        if (r.text.Find(g_strFormAddress) == 0) {
            EXPECT_EQ(r.fontHeight, -200);
        }
    }
    EXPECT_GE(shrunk, 2 + 3);  // the place of both fronts, the observer of both backs, the comment
}

TEST_F(QelViewPrintTest, SwitchesOffDisableTheCommandsAndDrawNothing)
{
    CReports& reports = doc->m_files.m_reports;
    // With all three report choices off both commands are disabled, and a direct OnFilePrint draws
    // nothing.
    reports.m_bPredictions = reports.m_bGrazes = reports.m_bForms = 0;
    EXPECT_FALSE(frame->IsCommandEnabled(ID_FILE_PRINT));
    EXPECT_FALSE(frame->IsCommandEnabled(ID_FILE_PRINT_PREVIEW));
    CDrawRecorder none;
    ui.ExpectPrint(ToRecorder(none));
    static_cast<CView*>(summary)->OnFilePrint();
    EXPECT_TRUE(none.m_records.empty());
}

// The PDF: landscape A4, every page's footer inside it, the texts with the
// degree sign, Liberation Mono embedded for Courier New.
TEST_F(QelViewPrintTest, PdfPagesFontsAndTexts)
{
#if !defined(QEL_PDFTOTEXT) || !defined(QEL_PDFINFO) || !defined(QEL_PDFFONTS)
    // Skipped when the build did not define the paths of all three PDF tools.
    GTEST_SKIP() << "poppler tools are not installed";
#else
    const std::string pdf = (m_folder.Path() + "/report.pdf");
    platform::gui::PrintDestination dest;
    dest.kind = platform::gui::PrintDestination::Kind::Pdf;
    dest.pdfPath = pdf.c_str();
    ui.ExpectPrint(dest);
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_PRINT));
    ASSERT_TRUE(std::filesystem::exists(pdf));

    // The PDF path is single-quoted for the shell that popen runs.
    const std::string info = Output(std::string(QEL_PDFINFO) + " '" + pdf + "'");
    const auto pagesAt = info.find("Pages:");
    ASSERT_NE(pagesAt, std::string::npos) << info;
    // Adding 6 skips the Pages: label, and stoi passes over the blanks before the count.
    EXPECT_EQ(std::stoi(info.substr(pagesAt + 6)), 8) << info;
    EXPECT_NE(info.find("842 x 595"), std::string::npos) << info;  // A4 landscape, points
    const std::string fonts = Output(std::string(QEL_PDFFONTS) + " '" + pdf + "'");
    EXPECT_NE(fonts.find("LiberationMono"), std::string::npos) << fonts;

    const std::string text = Output(std::string(QEL_PDFTOTEXT) + " -layout '" + pdf + "' -");
    std::vector<std::string> pages;
    std::stringstream split(text);
    // The text tool separates pages with form feeds, so splitting on them gives one string per
    // page.
    for (std::string page; std::getline(split, page, '\f');)
        pages.push_back(page);
    ASSERT_GE(pages.size(), 8u);
    const char* const footers[] = {"Page 1 of 4", "Page 2 of 4", "Page 3 of 4", "Page 4 of 4",
                                   "Page 1 of 4", "Page 2 of 4", "Page 3 of 4", "Page 4 of 4"};
    for (int p = 0; p < 8; ++p) {
        EXPECT_NE(pages[p].find("The Selvarin (Qel), version 2.0"), std::string::npos) << p;
        EXPECT_NE(pages[p].find(footers[p]), std::string::npos) << p << pages[p];
    }
    // The longitude must come through with the UTF-8 degree sign intact.
    EXPECT_NE(pages[0].find("5\xC2\xB0" "12'3.4\" E"), std::string::npos) << pages[0];
    // 52 predictions: the 51 plain ones plus the graze.
    EXPECT_NE(pages[0].find("Predictions: 52"), std::string::npos);
    EXPECT_NE(pages[4].find("O C C U L T A T I O N"), std::string::npos);
#endif
}

}  // namespace
