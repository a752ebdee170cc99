#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include <QPrinter>

#include "GuiTestSupport.h"
#include "platform/gui/Afx.h"
#include "platform/gui/DrawRecorder.h"
#include "platform/gui/QtText.h"
#include "platform/gui/demo/DemoApp.h"

namespace {

class PrintTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        ASSERT_TRUE(app.InitInstance());
        frame = static_cast<CDemoFrame*>(app.m_pMainWnd);
        view = static_cast<CDemoView*>(frame->MDIGetActive()->GetActiveView());
    }
    void TearDown() override
    {
        app.CloseAllDocuments(TRUE);
        delete app.m_pMainWnd;
        app.m_pMainWnd = nullptr;
        GuiTest::TearDown();
    }
    CDemoApp app;
    CDemoFrame* frame = nullptr;
    CDemoView* view = nullptr;
};

TEST_F(PrintTest, RecorderSinkGetsEveryPageInTwips)
{
    CDrawRecorder rec;
    platform::gui::PrintDestination dest;
    dest.kind = platform::gui::PrintDestination::Kind::Recorder;
    dest.recorder = &rec;
    ui.ExpectPrint(dest);
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_PRINT));
    ASSERT_EQ(rec.TextsOfPage(1).size(), 2u);
    ASSERT_EQ(rec.TextsOfPage(2).size(), 2u);
    const DrawRecord head = rec.TextsOfPage(2)[0];
    EXPECT_EQ(head.text, "Demonstration page 2 of 2");
    EXPECT_EQ(head.mapMode, MM_TWIPS);
    EXPECT_EQ(head.x1, 250);
    EXPECT_EQ(head.y1, -100);
    EXPECT_EQ(head.fontFace, "Courier New");
    EXPECT_EQ(head.fontHeight, -200);

    ui.ExpectPrintCancel();
    rec.Clear();
    frame->ExecuteCommand(ID_FILE_PRINT);
    EXPECT_TRUE(rec.m_records.empty());

    ui.ExpectPreview(&rec);
    frame->ExecuteCommand(ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(rec.OfKind(DrawRecord::Kind::Text).size(), 4u);
}

TEST_F(PrintTest, TwoPagesGoToPdfAndPdftotextFindsBoth)
{
#ifndef QEL_PDFTOTEXT
    GTEST_SKIP() << "pdftotext is not installed";
#else
    const auto dir = std::filesystem::temp_directory_path() / ("qel_gui_print_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string pdf = (dir / "two.pdf").string();
    const std::string txt = (dir / "two.txt").string();
    std::filesystem::remove(pdf);
    platform::gui::PrintDestination dest;
    dest.kind = platform::gui::PrintDestination::Kind::Pdf;
    dest.pdfPath = pdf.c_str();
    ui.ExpectPrint(dest);
    view->OnFilePrint();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const std::string cmd = std::string(QEL_PDFTOTEXT) + " -layout '" + pdf + "' '" + txt + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(txt);
    std::stringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    const auto page1 = text.find("Demonstration page 1 of 2");
    const auto page2 = text.find("Demonstration page 2 of 2");
    ASSERT_NE(page1, std::string::npos) << text;
    ASSERT_NE(page2, std::string::npos) << text;
    EXPECT_LT(page1, text.find('\f'));  // a page break between them
    EXPECT_GT(page2, text.find('\f'));
    EXPECT_NE(text.find("Graze limit table"), std::string::npos);
    std::filesystem::remove_all(dir);
#endif
}

// The two ways a PDF file is printed: Qel's own PDF destination, and Print
// to File in the print dialog, which leaves the shared printer writing PDF.
// Under a file-size limit each says that it failed and keeps the old file;
// without one each replaces it whole.
TEST_F(PrintTest, APdfThatCannotBeWrittenWholeKeepsTheOldFileAndSaysSo)
{
    char pattern[] = "/tmp/qel-print-pdf-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string folder = std::string(pattern) + "/";
    const std::string pdf = folder + "print.pdf";
    const std::string old = "%PDF-1.4 the old print\n";
    auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    };
    auto names = [&folder]() {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            found.push_back(entry.path().filename().string());
        return found;
    };
    QPrinter& shared = platform::gui::SharedPrinter();
    for (const bool printToFile : {false, true}) {
        SCOPED_TRACE(printToFile ? "Print to File" : "PDF destination");
        std::ofstream(pdf, std::ios::binary) << old;
        platform::gui::PrintDestination dest;
        if (printToFile) {
            shared.setOutputFormat(QPrinter::PdfFormat);
            shared.setOutputFileName(platform::gui::PathToQString(pdf.c_str()));
        } else {
            dest.kind = platform::gui::PrintDestination::Kind::Pdf;
            dest.pdfPath = pdf.c_str();
        }
        {
            rlimit saved{};
            ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
            rlimit lowered = saved;
            lowered.rlim_cur = 4000;  // the pages' fonts alone pass it
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
            ui.ExpectPrint(dest);
            ui.ExpectMessage(CString("The PDF file could not be written; any older file was kept:\n") + pdf.c_str());
            view->OnFilePrint();
            ::setrlimit(RLIMIT_FSIZE, &saved);
        }
        EXPECT_TRUE(read(pdf) == old) << "the old PDF was not kept";
        EXPECT_EQ(names(), std::vector<std::string>{"print.pdf"});  // no temporary left

        ui.ExpectPrint(dest);
        view->OnFilePrint();
        const std::string written = read(pdf);
        EXPECT_EQ(written.rfind("%PDF-", 0), 0u);
        EXPECT_GT(written.size(), 4000u);
        EXPECT_NE(written.find("%%EOF", written.size() - 8), std::string::npos);
        EXPECT_EQ(names(), std::vector<std::string>{"print.pdf"});
        if (printToFile) {
            EXPECT_EQ(shared.outputFileName(), platform::gui::PathToQString(pdf.c_str()));  // as the dialog left it
            shared.setOutputFileName(QString());
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
