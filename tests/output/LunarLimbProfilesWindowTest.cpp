// The limb-profile window in the running program: the view command, the
// two dialog commands around it, and printing through the print command.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "LimbDataFolder.h"
#include "QelDocTestSupport.h"
#include "app/Resource.h"
#include "output/LunarLimbProfiles.h"
#include "output/dialogs/LimbProfileDialogIds.h"
#include "output/dialogs/OutputDialogIds.h"
#include "predictions/Prediction.h"

namespace {

using platform::gui::DialogDriver;

// Each test calls StartWithLimbData first and OpenLimbWindow after it when it needs the window.
// The fixture keeps the document pointer and the limb data folder for the whole test.
class LimbProfileWindow : public QelAppTest {
protected:
    // The program with one prediction and a limb data file found and open.
    void StartWithLimbData()
    {
        // The document is read only after Start has run, so the prediction goes into the document
        // the running program shows.
        Start();
        doc = ActiveDocument();
        ASSERT_NE(doc, nullptr);
        // The print test looks for these values in the page title. The list, count, current index
        // and current pointer are set together so that they agree: count 1 with index 0 is "Nr 1
        // of 1".
        auto* p = new CPrediction;
        p->m_nXZNumber = 1234;
        p->m_strDate = "12-03-2026";
        p->m_strTime = "21:05:00";
        p->m_fMoonDistance = 384400.0f;
        doc->m_predictions.m_list.AddTail(p);
        doc->m_predictions.m_nCount = 1;
        doc->m_predictions.m_nCurrent = 0;
        doc->m_predictions.m_pCurrent = p;
        // A constant profile of 1.0 is written into the program's limb-profile directory. The
        // assertion checks that the program then reports the full Watts data as present. The
        // folder is held in the fixture so it lasts until the test ends.
        m_limbData = std::make_unique<limb_test::LimbDataFolder>(theFiles.m_directories.m_strLimbProfilesDir.c_str());
        m_limbData->Write(limb_test::LimbDataFolder::Constant(1.0), nullptr);
        ASSERT_TRUE(theFiles.m_limbProfileFiles.m_bWattsFull);
    }

    CLunarLimbProfiles* OpenLimbWindow()
    {
        // EXPECT is used rather than ASSERT because gtest allows ASSERT only in functions
        // returning void. Two children means the view command opened one window beside the
        // document's own. A failed dynamic_cast returns null, which is why callers assert on the
        // result.
        EXPECT_TRUE(frame->ExecuteCommand(ID_VIEW_LIMBPROFILES));
        EXPECT_EQ(frame->GetChildCount(), 2);
        return dynamic_cast<CLunarLimbProfiles*>(frame->MDIGetActive()->GetActiveView());
    }

    CQelDoc* doc = nullptr;
    std::unique_ptr<limb_test::LimbDataFolder> m_limbData;
};

TEST_F(LimbProfileWindow, ViewCommandOpensAWindowThatOptionsRedraw)
{
    StartWithLimbData();
    CLunarLimbProfiles* view = OpenLimbWindow();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDocument(), doc);

    // Options: OK marks the document; both answers redraw the window.
    for (const UINT answer : {IDCANCEL, IDOK}) {
        // The flag is cleared before each answer so the check below sees only that answer's
        // change. Cancel runs first; its Landscape click must leave m_bLandscape at 0, and OK then
        // stores 1.
        doc->SetModifiedFlag(FALSE);
        ui.ExpectDialog(IDD_LIMB_PROFILE_OPTIONS, [answer](DialogDriver& d) {
            d.Click(IDC_LPO_LANDSCAPE);
            d.Click(answer);
        });
        EXPECT_TRUE(frame->ExecuteCommand(ID_VIEW_LIMBPROFILES_OPTIONS));
        // Comparing with FALSE turns the BOOL into a bool, so it can be matched against answer ==
        // IDOK.
        EXPECT_EQ(doc->IsModified() != FALSE, answer == IDOK);
        EXPECT_EQ(doc->m_animations.m_limbProfiles.m_bLandscape, answer == IDOK ? 1 : 0);
    }
}

TEST_F(LimbProfileWindow, PrintCommandPrintsOnePageWithTheTitles)
{
#ifndef QEL_PDFTOTEXT
    // This test runs only when the build defines QEL_PDFTOTEXT and QEL_PDFINFO as the tools'
    // paths.
    GTEST_SKIP() << "pdftotext and pdfinfo are not installed";
#else
    StartWithLimbData();
    ASSERT_NE(OpenLimbWindow(), nullptr);
    // The PDF goes into the test's own folder. ExpectPrint answers the print command with this PDF
    // destination.
    const std::string pdf = m_folder.Path() + "limb.pdf";
    platform::gui::PrintDestination dest;
    dest.kind = platform::gui::PrintDestination::Kind::Pdf;
    dest.pdfPath = pdf.c_str();
    ui.ExpectPrint(dest);
    doc->SetModifiedFlag(FALSE);
    ASSERT_TRUE(frame->ExecuteCommand(ID_FILE_PRINT));
    ASSERT_TRUE(std::filesystem::exists(pdf));
    // Printing must leave the document unmodified.
    EXPECT_FALSE(doc->IsModified());

    // The lambda sends the command's output to out.txt in the folder and returns the whole file. A
    // nonzero exit status fails the check, but the output is still read and returned.
    auto run = [this](const std::string& command) {
        const std::string out = m_folder.Path() + "out.txt";
        EXPECT_EQ(std::system((command + " > '" + out + "'").c_str()), 0) << command;
        std::ifstream in(out);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    };
    const std::string info = run(std::string(QEL_PDFINFO) + " '" + pdf + "'");
    // pdfinfo pads the field with spaces, and the newline keeps "1" from matching the start of a
    // longer count.
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    const std::string text = run(std::string(QEL_PDFTOTEXT) + " -layout '" + pdf + "' -");
    EXPECT_NE(text.find("Lunar Limb Profile(s): occultation of XZ 1234 on 12-03-2026 at 21:05:00 UTC, Nr 1 of 1"),
              std::string::npos)
        << text;
    // The prediction sets no libration, and the page must show +0.00 for both longitude and
    // latitude.
    EXPECT_NE(text.find("Libration: Longitude +0.00\u00B0, Latitude +0.00\u00B0"), std::string::npos) << text;
#endif
}

// The Data command redraws the document's views also when its dialog ends
// at once for want of a file.
TEST_F(LimbProfileWindow, DataCommandRedrawsAlsoWhenItsDialogEndsAtOnce)
{
    StartWithLimbData();
    // Found at start-up, gone since.
    std::filesystem::remove(std::string(theFiles.m_directories.m_strLimbProfilesDir.c_str()) + "WATTS.DAT");
    // The probe's OnUpdate counts redraws, and exactly one is expected. It lives on the stack, so
    // it is removed from the document before it goes out of scope.
    CountingView probe;
    doc->AddView(&probe);
    doc->SetModifiedFlag(FALSE);
    // The handler only checks that the dialog has already ended by the time it is reached.
    ui.ExpectDialog(IDD_LIMB_PROFILE_DATA, [](DialogDriver& d) { EXPECT_TRUE(d.Ended()); });
    EXPECT_TRUE(frame->ExecuteCommand(ID_VIEW_LIMBPROFILES_DATA));
    EXPECT_EQ(probe.m_nUpdates, 1);
    EXPECT_FALSE(doc->IsModified());
    doc->RemoveView(&probe);
}

}  // namespace
