/*
 * Drives the demonstration app's printing through the scripted driver: each test states the print,
 * preview or message it expects with ui.ExpectPrint, ExpectPreview or ExpectMessage, and only then
 * starts the command that raises it. The destination decides where pages go: a CDrawRecorder that
 * keeps every text drawn, a PDF file, or the process-wide SharedPrinter, which stays set from one
 * test to the next and so is put back at each test's end. Write failures come from lowering
 * RLIMIT_FSIZE around a single print, and PagesOfWholePdf tells a PDF written to its end from a
 * cut-off one.
 */
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include "GuiTestSupport.h"
#include "platform/core/CFile.h"
#include "platform/gui/Afx.h"
#include "platform/gui/DrawRecorder.h"
#include "platform/gui/PrintInfo.h"
#include "platform/gui/PrintProgressDlg.h"
#include "platform/gui/QtText.h"
#include "platform/gui/QtUiDriver.h"
#include "platform/gui/demo/DemoApp.h"
#include "tests/support/ModalAnswer.h"

namespace {

using platform::gui::DialogDriver;

// Reads the whole file in binary; a file that cannot be opened gives an empty string, which never
// equals a real PDF.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// The pages of a PDF file that ends in its trailer; -1 for one that does not.
int PagesOfWholePdf(const std::string& path)
{
    const std::string pdf = ReadBytes(path);
    // The last "startxref" is taken; the file must also begin with "%PDF-" and hold "%%EOF" after
    // it.
    const std::size_t xref = pdf.rfind("startxref");
    if (pdf.rfind("%PDF-", 0) != 0 || xref == std::string::npos || pdf.find("%%EOF", xref) == std::string::npos)
        return -1;
    // The number after the nine letters of "startxref" is the offset of the cross-reference table;
    // atoll skips the line break, so "startxref\n1234\n%%EOF" gives 1234.
    const long long offset = std::atoll(pdf.c_str() + xref + 9);
    // A file cut off before its end has no "xref" at that offset, or no trailer at all, and gives
    // -1.
    if (offset <= 0 || pdf.compare(static_cast<std::size_t>(offset), 4, "xref") != 0)
        return -1;
    int pages = 0;
    // "/Type /Pages" also starts with "/Type /Page" but marks the page tree, not a page: two pages
    // and one tree give three matches, of which two count.
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        pages += pdf.compare(at, 12, "/Type /Pages") != 0;
    return pages;
}

// Starts the demonstration app afresh for each test and keeps its frame and the view of its active
// MDI child, on which the print commands are run.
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
        // Comes before GuiTest::TearDown, which reads the driver's errors, so a box raised while
        // the documents close is among them.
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
    // The recorder destination keeps what each page draws in rec rather than sending it anywhere.
    ui.ExpectPrint(dest);
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_PRINT));
    ASSERT_EQ(rec.TextsOfPage(1).size(), 2u);
    ASSERT_EQ(rec.TextsOfPage(2).size(), 2u);
    const DrawRecord head = rec.TextsOfPage(2)[0];
    EXPECT_EQ(head.text, "Demonstration page 2 of 2");
    EXPECT_EQ(head.mapMode, MM_TWIPS);
    // In MM_TWIPS y grows upward, so a point below the page's top edge is negative: the heading
    // stands 100 twips down and 250 in.
    EXPECT_EQ(head.x1, 250);
    EXPECT_EQ(head.y1, -100);
    EXPECT_EQ(head.fontFace, "Courier New");
    // A negative height is the character height, here 200 twips, ten points.
    EXPECT_EQ(head.fontHeight, -200);

    // A cancelled Print dialog prints nothing, so nothing is recorded.
    ui.ExpectPrintCancel();
    rec.Clear();
    frame->ExecuteCommand(ID_FILE_PRINT);
    EXPECT_TRUE(rec.m_records.empty());

    ui.ExpectPreview(&rec);
    frame->ExecuteCommand(ID_FILE_PRINT_PREVIEW);
    // The preview draws both pages into the recorder: two texts each, four in all.
    EXPECT_EQ(rec.OfKind(DrawRecord::Kind::Text).size(), 4u);
}

TEST_F(PrintTest, TwoPagesGoToPdfAndPdftotextFindsBoth)
{
#ifndef QEL_PDFTOTEXT
    // The build names pdftotext's path in QEL_PDFTOTEXT; without it there is nothing to read the
    // PDF back with.
    GTEST_SKIP() << "pdftotext is not installed";
#else
    // A folder per process, so that runs side by side do not write over each other's files.
    const auto dir = std::filesystem::temp_directory_path() / ("qel_gui_print_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string pdf = (dir / "two.pdf").string();
    const std::string txt = (dir / "two.txt").string();
    // With any earlier file gone, the exists check proves this print wrote it.
    std::filesystem::remove(pdf);
    platform::gui::PrintDestination dest;
    dest.kind = platform::gui::PrintDestination::Kind::Pdf;
    dest.pdfPath = pdf.c_str();
    ui.ExpectPrint(dest);
    view->OnFilePrint();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // pdftotext puts a form feed between pages, which the checks below use to place each heading
    // on its own page.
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
    // mkdtemp makes a new, empty folder, so the listing of names below sees only what the prints
    // left.
    char pattern[] = "/tmp/qel-print-pdf-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string folder = std::string(pattern) + "/";
    const std::string pdf = folder + "print.pdf";
    const std::string old = "%PDF-1.4 the old print\n";
    auto names = [&folder]() {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            found.push_back(entry.path().filename().string());
        return found;
    };
    // The shared printer outlives the test; the Print to File pass changes it and its file name is
    // cleared at that pass's end.
    QPrinter& shared = platform::gui::SharedPrinter();
    for (const bool printToFile : {false, true}) {
        SCOPED_TRACE(printToFile ? "Print to File" : "PDF destination");
        // Each pass starts from the same old contents, which a failed write must leave as they
        // are.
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
            // Past the limit a write fails with EFBIG, whose text the expected message ends with;
            // the limit is restored right after the print.
            lowered.rlim_cur = 4000;  // the pages' fonts alone pass it
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
            ui.ExpectPrint(dest);
            ui.ExpectMessage(CString("The PDF file could not be written; any older file was kept:\n") + pdf.c_str() +
                             "\n" + std::strerror(EFBIG));
            view->OnFilePrint();
            ::setrlimit(RLIMIT_FSIZE, &saved);
        }
        EXPECT_TRUE(ReadBytes(pdf) == old) << "the old PDF was not kept";
        EXPECT_EQ(names(), std::vector<std::string>{"print.pdf"});  // no temporary left

        // Files that cannot be made at all, each with its cause.
        std::filesystem::create_directory(folder + "folder.pdf");
        // The link exists but leads to a device, so the refusal names kNotARegularFile rather than
        // an error number.
        std::filesystem::create_symlink("/dev/full", folder + "device.pdf");
        const struct {
            std::string path;
            CString cause;
        } refusals[] = {
            {folder + "missing/print.pdf", std::strerror(ENOENT)},
            {folder + "folder.pdf", std::strerror(EISDIR)},
            {folder + "device.pdf", platform::kNotARegularFile},
        };
        // Each refused path goes the same way as the pass: into the shared printer for Print to
        // File, into the destination otherwise.
        for (const auto& r : refusals) {
            if (printToFile)
                shared.setOutputFileName(platform::gui::PathToQString(r.path.c_str()));
            else
                dest.pdfPath = r.path.c_str();
            ui.ExpectPrint(dest);
            ui.ExpectMessage(CString("The PDF file could not be written; any older file was kept:\n") +
                             r.path.c_str() + "\n" + r.cause);
            view->OnFilePrint();
        }
        if (printToFile)
            shared.setOutputFileName(platform::gui::PathToQString(pdf.c_str()));
        else
            dest.pdfPath = pdf.c_str();
        // The helper entries go, so the listing can show that the refusals left nothing of their
        // own.
        std::filesystem::remove(folder + "folder.pdf");
        std::filesystem::remove(folder + "device.pdf");
        EXPECT_EQ(names(), std::vector<std::string>{"print.pdf"});

        // Without the limit the print runs whole: bigger than the 4000 bytes the failed one was
        // allowed, starting with the header and ending on "%%EOF" in its last eight bytes.
        ui.ExpectPrint(dest);
        view->OnFilePrint();
        const std::string written = ReadBytes(pdf);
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


// The demonstration's pages, enough of them that the PDF writer's buffer
// fills before the end: a write that fails then fails in the writer itself.
class CManyPagesView : public CDemoView {
public:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        // Fifty pages, the count every test of this view checks its output against.
        pInfo->SetMaxPage(50);
        return DoPreparePrinting(pInfo);
    }
};

// Qt's PDF writer stays failed after a write that failed: a print that
// failed must leave every later one of the session whole, from the Print
// dialog (Print to File) and from Print Preview alike.
TEST_F(PrintTest, APrintAfterAFailedOneIsWholeFromTheDialogAndFromPreview)
{
    char pattern[] = "/tmp/qel-print-again-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string folder = std::string(pattern) + "/";
    std::filesystem::create_directory(folder + "full");
    std::filesystem::create_directory(folder + "healthy");
    const std::string failed = folder + "full/print.pdf";
    const std::string printed = folder + "healthy/print.pdf";
    const std::string previewed = folder + "healthy/preview.pdf";
    CManyPagesView pages;
    QPrinter& shared = platform::gui::SharedPrinter();
    shared.setOutputFormat(QPrinter::PdfFormat);
    // The first print writes into full/, under the file-size limit set below; the later ones write
    // into healthy/.
    shared.setOutputFileName(platform::gui::PathToQString(failed.c_str()));
    {
        rlimit saved{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit lowered = saved;
        lowered.rlim_cur = 4000;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
        // A default destination, with the shared printer set to PDF output as Print to File leaves
        // it.
        ui.ExpectPrint(platform::gui::PrintDestination{});
        ui.ExpectMessage(CString("The PDF file could not be written; any older file was kept:\n") + failed.c_str() +
                         "\n" + std::strerror(EFBIG));
        pages.OnFilePrint();
        ::setrlimit(RLIMIT_FSIZE, &saved);
    }
    // No file was there before, and the failed print leaves none.
    EXPECT_FALSE(std::filesystem::exists(failed));

    shared.setOutputFileName(platform::gui::PathToQString(printed.c_str()));
    ui.ExpectPrint(platform::gui::PrintDestination{});
    pages.OnFilePrint();
    // All fifty pages and a whole trailer: the writer's earlier failure did not carry over to this
    // job.
    EXPECT_EQ(PagesOfWholePdf(printed), 50);
    EXPECT_GT(ReadBytes(printed).size(), 32u * 1024) << ReadBytes(printed).size();  // past the writer's buffer
    EXPECT_EQ(shared.outputFileName(), platform::gui::PathToQString(printed.c_str()));  // as the dialog left it

    // Printed from the preview's window, as its Print button does.
    shared.setOutputFileName(platform::gui::PathToQString(previewed.c_str()));
    // A Qt driver of its own runs the preview; ModalAnswer finds the visible preview dialog,
    // prints from its widget as its Print button does, and accepts it.
    platform::gui::QtUiDriver qt;
    qel_test::ModalAnswer answer(
        []() -> QWidget* {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<QPrintPreviewDialog*>(w) && w->isVisible())
                    return w;
            return nullptr;
        },
        [](QWidget& w) {
            w.findChild<QPrintPreviewWidget*>()->print();
            static_cast<QDialog&>(w).accept();
        });
    CPrintInfo info;
    // With m_bPreview set, OnPreparePrinting prepares the fifty pages for a preview.
    info.m_bPreview = TRUE;
    ASSERT_TRUE(pages.OnPreparePrinting(&info));
    qt.PrintPreview(pages, info);
    EXPECT_EQ(PagesOfWholePdf(previewed), 50);

    shared.setOutputFileName(QString());
    std::filesystem::remove_all(folder);
}

// A print shows its page among the pages of the run, a step at each page;
// Cancel stops it before the page in hand, writes nothing and says so: on
// paper (here the recorder), in a PDF file, which keeps the older one, and
// in the preview, which says so when it closes.
TEST_F(PrintTest, ALongPrintShowsItsPageAndCancelStopsItWithoutWritingAnything)
{
    char pattern[] = "/tmp/qel-print-cancel-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string folder = std::string(pattern) + "/";
    const std::string pdf = folder + "print.pdf";
    const std::string old = "%PDF-1.4 the old print\n";
    CManyPagesView pages;
    // Paper prints into the recorder, Pdf into the file, and Preview draws into the recorder
    // through the preview.
    enum class Way { Paper, Pdf, Preview };
    const struct {
        Way way;
        CString message;
    } cases[] = {
        {Way::Paper, "Printing was cancelled; nothing was printed."},
        {Way::Pdf, CString("Printing was cancelled; the PDF file was not written, any older file was kept:\n") +
                       pdf.c_str()},
        {Way::Preview, "Print Preview was cancelled before its last page."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.c_str());
        std::ofstream(pdf, std::ios::binary) << old;
        CDrawRecorder rec;
        platform::gui::PrintDestination dest;
        dest.kind = platform::gui::PrintDestination::Kind::Recorder;
        dest.recorder = &rec;
        if (c.way == Way::Pdf) {
            dest.kind = platform::gui::PrintDestination::Kind::Pdf;
            dest.pdfPath = pdf.c_str();
        }
        // Sets the expectations before starting, since the driver answers each box as it comes; an
        // empty message means no box is expected.
        auto run = [&](const CString& message) {
            if (c.way == Way::Preview)
                ui.ExpectPreview(&rec);
            else
                ui.ExpectPrint(dest);
            if (!message.IsEmpty())
                ui.ExpectMessage(message);
            if (c.way == Way::Preview)
                pages.OnFilePrintPreview();
            else
                pages.OnFilePrint();
        };

        // Run to its end: a step and the page shown at each page.
        std::vector<CString> shown;
        // The script runs at every step of the print, and the progress dialog's page label is read
        // each time.
        ui.WhileRunning([&shown](DialogDriver& d) { shown.push_back(d.Text(CPrintProgressDlg::IDC_PAGE)); });
        run(CString());
        // One step per page, fifty in all, numbered from the first page to the last.
        ASSERT_EQ(shown.size(), 50u);
        EXPECT_EQ(shown.front(), "Page 1 of 50");
        EXPECT_EQ(shown.back(), "Page 50 of 50");
        if (c.way == Way::Pdf) {
            EXPECT_EQ(PagesOfWholePdf(pdf), 50);
            // Puts the old contents back, so the cancelled pass can show they are kept.
            std::ofstream(pdf, std::ios::binary) << old;
        } else {
            // For paper and preview, the last page's two texts were recorded.
            EXPECT_EQ(rec.TextsOfPage(50).size(), 2u);
        }

        // Cancelled at its third page.
        rec.Clear();
        shown.clear();
        // Cancel is clicked at the third step, while the third page is the one in hand.
        ui.WhileRunning([&shown](DialogDriver& d) {
            shown.push_back(d.Text(CPrintProgressDlg::IDC_PAGE));
            if (shown.size() == 3)
                d.Click(IDCANCEL);
        });
        run(c.message);
        // Clears the script, so no later print of the loop is cancelled by it.
        ui.WhileRunning({});
        EXPECT_EQ(shown.size(), 3u);
        // Not even the two pages before the cancel are kept.
        EXPECT_TRUE(rec.m_records.empty());
        // Holds in every case: the Pdf pass must keep the old file, and the other two never touch
        // it.
        EXPECT_TRUE(ReadBytes(pdf) == old) << "the old PDF was not kept";
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"print.pdf"});  // no temporary left
    }
    std::filesystem::remove_all(folder);
}

// Pages that take their time, as a big document's do.
class CSlowPagesView : public CManyPagesView {
public:
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        // At 20 ms a page the fifty pages take at least a second, time for the progress window to
        // show and take the click on Cancel.
        QThread::msleep(20);
        CManyPagesView::OnPrint(pDC, pInfo);
    }
};

// In Qt's own windows: Cancel in the progress window of a preview stops the
// pages and closes the preview, which would otherwise wait for the user.
TEST_F(PrintTest, CancelInThePreviewsProgressClosesThePreview)
{
    CSlowPagesView pages;
    platform::gui::QtUiDriver qt;
    // The real Qt driver runs this test's windows; the scripted one is put back once the preview
    // returns.
    platform::gui::SetUiDriver(&qt);
    auto progressWindow = []() -> QWidget* {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == "Print Preview" && !qobject_cast<QPrintPreviewDialog*>(w))
                return w;
        return nullptr;
    };
    qel_test::ModalAnswer answer(progressWindow, [](QWidget& w) {
        for (QPushButton* button : w.findChildren<QPushButton*>())
            if (button->text() == "Cancel")
                button->click();
    });
    // A preview left open fails the test rather than waiting for ever.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // Twenty seconds on, any visible preview is a failure and is rejected, so that PrintPreview
    // returns.
    QObject::connect(&watchdog, &QTimer::timeout, []() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(w); preview && preview->isVisible()) {
                ADD_FAILURE() << "the preview stayed open";
                preview->reject();
            }
    });
    watchdog.start(20000);
    CPrintInfo info;
    info.m_bPreview = TRUE;
    ASSERT_TRUE(pages.OnPreparePrinting(&info));
    qt.PrintPreview(pages, info);
    platform::gui::SetUiDriver(&ui);
    // Cancelled before the last page, with the progress window closed.
    EXPECT_TRUE(info.m_bCancelled);
    EXPECT_LT(info.m_nCurPage, 50u);
    EXPECT_EQ(progressWindow(), nullptr);
}

// Each job's printer takes over what the user chose for the shared one.
TEST_F(PrintTest, AJobsPrinterTakesOverTheUsersChoices)
{
    QPrinter& shared = platform::gui::SharedPrinter();
    // The user's page layout is saved so that it can be put back at the end.
    const QPageLayout layout = shared.pageLayout();
    shared.setOutputFormat(QPrinter::PdfFormat);
    shared.setOutputFileName("/tmp/evening.pdf");
    shared.setPageSize(QPageSize(QPageSize::A5));
    shared.setPageOrientation(QPageLayout::Landscape);
    shared.setCopyCount(3);
    // The job's printer is a new object, yet carries every choice made on the shared one.
    const std::unique_ptr<QPrinter> job = platform::gui::PrinterForJob();
    EXPECT_NE(job.get(), &shared);
    EXPECT_EQ(job->outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(job->outputFileName(), "/tmp/evening.pdf");
    EXPECT_EQ(job->pageLayout().pageSize().id(), QPageSize::A5);
    EXPECT_EQ(job->pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(job->copyCount(), 3);
    EXPECT_EQ(job->resolution(), shared.resolution());
    // Undoes the copy count, layout and file name set above, so later tests see the shared printer
    // as they would.
    shared.setCopyCount(1);
    shared.setPageLayout(layout);
    shared.setOutputFileName(QString());
}

}  // namespace
