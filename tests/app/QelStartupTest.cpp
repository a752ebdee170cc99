/*
 * Drives the application's start-up, frame, commands and library loaders through the QelAppTest
 * fixture, checking what the user sees and what lands on disk. Each test either calls Start() and
 * Exit(), or calls app.InitInstance() itself, keeps the result in m_started and takes frame from
 * app.m_pMainWnd once the main window exists. Messages and dialogs are queued on ui before the
 * call that raises them, and their lambdas answer them while start-up is still running. Files,
 * directories and named pipes are placed under m_folder before start to steer what start-up reads.
 */
#include <filesystem>

#include <QAction>

#include "QelAppTestSupport.h"
#include "app/DeltaTime.h"
#include "app/HelpWindow.h"
#include "app/LibraryLoaders.h"
#include "app/Resource.h"
#include "output/LunarLimbProfiles.h"
#include "output/MoonView.h"
#include "platform/core/Library.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/detail/FramePeers.h"
#include "platform/gui/detail/WndState.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"
#include "registry/dialogs/stations/StationDlg.h"
#include "registry/dialogs/telescopes/TelescopeDialogIds.h"
#include "shared/SharedConstants.h"
#include "tests/support/NamedPipe.h"

namespace {

TEST_F(QelAppTest, StartsInOrderWithTheDeltaTimeMessageThenTheAboutBoxOnTheFirstDocument)
{
    // Starts at -1, so an About box that never shows leaves a value the later check for 1 cannot
    // mistake for a pass.
    int childrenDuringAbout = -1;
    CString aboutCaption;
    // The test relies on no Delta T file being present; the missing-file message is queued ahead
    // of the About box.
    ui.ExpectMessage(g_strMsgDeltaTimeFileMissing);
    ui.ExpectDialog(IDD_ABOUTBOX, [&](platform::gui::DialogDriver& d) {
        // Counting children inside the dialog proves the first document window already exists when
        // the About box opens.
        childrenDuringAbout = static_cast<CMainFrame*>(app.m_pMainWnd)->GetChildCount();
        aboutCaption = d.Dialog().GetWindowText();
        d.Click(IDOK);
    });
    // The result goes into m_started, as in the other direct-start tests, and frame can only be
    // read once InitInstance has set app.m_pMainWnd.
    m_started = app.InitInstance();
    ASSERT_TRUE(m_started);
    frame = static_cast<CMainFrame*>(app.m_pMainWnd);

    // m_steps must equal this sequence exactly: libraries, templates, frame and folders come
    // before the limb and Delta T data, and the About box comes only after the first document.
    const std::vector<std::string> order = {"common", "templates", "frame", "folders",
                                            "limb",   "deltat",    "document", "about"};
    EXPECT_EQ(m_steps, order);
    EXPECT_EQ(childrenDuringAbout, 1);
    EXPECT_EQ(aboutCaption, "About Selvarin");
    EXPECT_TRUE(g_bCommonLoaded);

    // Only the summary template is registered; the other two are kept.
    EXPECT_EQ(app.GetDocTemplateCount(), 1);
    // Both extra templates exist and share resource 3 but stay out of the registered list; they
    // are reached through the View! commands, as the window test below shows.
    ASSERT_NE(app.m_pMoonViewTemplate, nullptr);
    ASSERT_NE(app.m_pLimbProfilesTemplate, nullptr);
    EXPECT_EQ(app.m_pMoonViewTemplate->GetResourceID(), 3u);
    EXPECT_EQ(app.m_pLimbProfilesTemplate->GetResourceID(), 3u);

    // The settings file was written with the defaults and the folders made.
    EXPECT_TRUE(std::filesystem::exists(m_folder.Path() + "Qel.INI"));
    EXPECT_TRUE(std::filesystem::is_directory(m_folder.Path() + "Qel/Data/"));

    // No Delta T file: a table of 45 zeros and the command disabled.
    EXPECT_EQ(theFiles.m_deltaTimes.GetCount(), 45);
    EXPECT_FALSE(frame->IsCommandEnabled(ID_PREDICTIONS_DELTATIME));
    // No limb data.
    EXPECT_TRUE(theFiles.m_limbProfileFiles.m_bNoData);

    // One child whose active view is the summary CQelView, with the default document name Qel1 in
    // the frame title.
    ASSERT_EQ(frame->GetChildCount(), 1);
    EXPECT_NE(dynamic_cast<CQelView*>(frame->MDIGetActive()->GetActiveView()), nullptr);
    EXPECT_EQ(frame->GetWindowText(), "Selvarin - Qel1");
}

TEST_F(QelAppTest, ADamagedDeltaTimeFileGivesItsMessageAndStartUpGoesOnWithZeros)
{
    // A null where the one entry should be.
    std::filesystem::create_directories(m_folder.Path() + "Qel/");
    // Six bytes are written as given; the explicit length keeps the embedded zero bytes, which a
    // plain literal would cut off at the first one.
    WriteFileBytes(m_folder.Path() + "Qel/DeltaTime.dat", std::string("\x01\x00\x01\x00\x00\x00", 6));
    // The damaged-file message takes the place of the missing-file one; the About box still
    // follows and the table falls back to 45 entries.
    ui.ExpectMessage(g_strMsgDeltaTimeFileDamaged);
    ui.ExpectDialog(IDD_ABOUTBOX, [](platform::gui::DialogDriver& d) { d.Click(IDOK); });
    m_started = app.InitInstance();
    ASSERT_TRUE(m_started);
    frame = static_cast<CMainFrame*>(app.m_pMainWnd);
    EXPECT_EQ(theFiles.m_deltaTimes.GetCount(), 45);
    EXPECT_FALSE(frame->IsCommandEnabled(ID_PREDICTIONS_DELTATIME));
    EXPECT_EQ(frame->GetChildCount(), 1);
}

TEST_F(QelAppTest, ASettingsFileThatCannotBeWrittenIsToldOnceAtStart)
{
    // Read and written at start-up, the write failing each time.
    std::filesystem::create_directory(m_folder.Path() + "Qel.INI");
    // A directory under the settings file's name makes every write fail; one message is queued,
    // matching the single report start-up gives.
    ui.ExpectMessage(g_strMsgSettingsNotSaved);
    Start();
    // The directory is left in place, neither removed nor replaced by a file.
    EXPECT_TRUE(std::filesystem::is_directory(m_folder.Path() + "Qel.INI"));
    EXPECT_EQ(frame->GetChildCount(), 1);
}

TEST_F(QelAppTest, NamedPipesForItsFilesAreRefusedAndQelStarts)
{
    // Qel.INI, the Delta T table and a limb file, each a named pipe nobody
    // writes to: opening one waits for ever unless it is refused.
    std::filesystem::create_directories(m_folder.Path() + "Qel/");
    // Each NamedPipe creates a FIFO at its path for as long as it lives, so all three exist before
    // InitInstance first opens them.
    const NamedPipe settings(m_folder.Path() + "Qel.INI");
    const NamedPipe deltaTime(m_folder.Path() + "Qel/DeltaTime.dat");
    const NamedPipe limb(m_folder.Path() + "Qel/MOONLIMB.DAT");
    // The refusals are queued as settings, then limb, then Delta T, the same way round as limb
    // before deltat in the start-up order.
    ui.ExpectMessage(g_strMsgSettingsNotSaved);
    CString limbMessage;
    // The limb message is a format string that takes the full path of the refused file.
    limbMessage.Format(g_strMsgLimbFileNotRegular, (m_folder.Path() + "Qel/MOONLIMB.DAT").c_str());
    ui.ExpectMessage(limbMessage);
    ui.ExpectMessage(g_strMsgDeltaTimeFileDamaged);
    ui.ExpectDialog(IDD_ABOUTBOX, [](platform::gui::DialogDriver& d) { d.Click(IDOK); });
    m_started = app.InitInstance();
    ASSERT_TRUE(m_started);
    frame = static_cast<CMainFrame*>(app.m_pMainWnd);
    EXPECT_EQ(frame->GetChildCount(), 1);
    EXPECT_FALSE(frame->IsCommandEnabled(ID_PREDICTIONS_DELTATIME));
    EXPECT_TRUE(theFiles.m_limbProfileFiles.m_bNoData);
    // The defaults are taken, and the pipes are left as they were.
    EXPECT_STREQ((m_folder.Path() + "Qel/Data/").c_str(), theFiles.m_directories.m_strDataDir.c_str());
    EXPECT_TRUE(std::filesystem::is_fifo(m_folder.Path() + "Qel.INI"));
    EXPECT_TRUE(std::filesystem::is_fifo(m_folder.Path() + "Qel/DeltaTime.dat"));
    // Nothing was waited on.
    EXPECT_FALSE(settings.FreedAWaiter());
    EXPECT_FALSE(deltaTime.FreedAWaiter());
    EXPECT_FALSE(limb.FreedAWaiter());
}

TEST_F(QelAppTest, AHugeSettingsFileAndAPipeAsTheProfileAreLeftAsTheyWere)
{
    // A sparse settings file of 512 MB whose data line ends in blanks, and a
    // named pipe where the recent-file list is kept: start-up and exit read
    // neither whole, wait on neither and change neither.
    const std::string settings = m_folder.Path() + "Qel.INI";
    // The folder line ends in trailing blanks and is followed by four more folder lines;
    // resize_file then pads the file with zeros up to the full size.
    WriteFileBytes(settings, "[Directories]\n/srv/qel/Data   \n/b/\n/c/\n/d/\n/e/\n");
    // 512 shifted left by 20 is 512 × 1,048,576 = 536,870,912 bytes.
    const std::uintmax_t size = std::uintmax_t{512} << 20;
    std::filesystem::resize_file(settings, size);
    // The modification time is kept so that after exit it can show nothing wrote to the file.
    const auto written = std::filesystem::last_write_time(settings);
    std::filesystem::create_directories(std::filesystem::path(ProfilePath()).parent_path());
    {
        // The pipe lives for this block only, so it still exists through Exit and the fifo check.
        const NamedPipe profile(ProfilePath());
        // The oversized file is reported as damaged, and the default data folder is taken instead
        // of the folder line in the file.
        ui.ExpectMessage(g_strMsgSettingsDamaged);
        Start();
        EXPECT_TRUE(app.GetRecentFiles().empty());
        EXPECT_STREQ((m_folder.Path() + "Qel/Data/").c_str(), theFiles.m_directories.m_strDataDir.c_str());
        EXPECT_TRUE(std::filesystem::is_directory(m_folder.Path() + "Qel/Ephemeris/"));
        // Adding an entry gives Exit a recent-file list to save while the profile is a pipe.
        app.AddToRecentFileList((m_folder.Path() + "evening.qel").c_str());
        Exit();
        EXPECT_TRUE(std::filesystem::is_fifo(ProfilePath()));
        EXPECT_FALSE(profile.FreedAWaiter());
    }
    // Checked after the pipe is gone: neither the size nor the write time changed.
    EXPECT_EQ(size, std::filesystem::file_size(settings));
    EXPECT_EQ(written, std::filesystem::last_write_time(settings));
}

TEST_F(QelAppTest, TheRecentFileListIsKeptInTheProfileFromExitToStart)
{
    Start();
    const CString path = (m_folder.Path() + "evening.qel").c_str();
    app.AddToRecentFileList(path);
    Exit();
    // The profile must hold the line File1= followed by the exact path that was added.
    EXPECT_NE(ReadFileBytes(ProfilePath()).find("File1=" + std::string(path.c_str()) + "\n"), std::string::npos);
    // Reloading with a maximum of 10 entries reads the saved list back after Exit.
    app.LoadStdProfileSettings(10);
    ASSERT_EQ(1u, app.GetRecentFiles().size());
    EXPECT_EQ(path, app.GetRecentFiles()[0]);
}

TEST_F(QelAppTest, AWindowsFolderLineIsToldAtStartAndTheDefaultTaken)
{
    // A Windows-style first folder line, followed by four placeholder lines.
    WriteFileBytes(m_folder.Path() + "Qel.INI", "[Directories]\nC:\\Qel\\Data\\\n/x/\n/x/\n/x/\n/x/\n");
    // The message is the refusal text, a newline, then the refused line exactly as written.
    ui.ExpectMessage(CString(std::string(g_strMsgSettingsFoldersRefused) + "\nC:\\Qel\\Data\\"));
    Start();
    EXPECT_STREQ((m_folder.Path() + "Qel/Data/").c_str(), theFiles.m_directories.m_strDataDir.c_str());
    // No folder was made under the literal Windows name.
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() + "C:\\Qel\\Data\\"));
}

TEST_F(QelAppTest, CommonMissingEndsStartUpWithItsMessageAndNoWindow)
{
    // Forces the Common.dll load to fail; the failure is cleared right after InitInstance so later
    // loads succeed.
    platform::SetLibraryLoadFailure("Common.dll", true);
    ui.ExpectMessage(g_strMsgCommonNotFound);
    const BOOL started = app.InitInstance();
    platform::SetLibraryLoadFailure("Common.dll", false);
    EXPECT_FALSE(started);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(app.GetDocTemplateCount(), 0);
    // An empty m_steps shows start-up stopped before recording even the common step.
    EXPECT_EQ(m_steps.size(), 0u);
    app.ExitInstance();  // runs also after a failed start
    // ExitInstance copes with a start that never loaded the library and leaves the flag false.
    EXPECT_FALSE(g_bCommonLoaded);
}

TEST_F(QelAppTest, FrameHasTheMenusAcceleratorsToolbarAndStatusBar)
{
    Start();
    auto* peer = dynamic_cast<platform::gui::detail::MainPeer*>(frame->GetState()->peer.get());
    ASSERT_NE(peer, nullptr);
    // The document menu is shown while a document window is active.
    EXPECT_EQ(peer->MenuText(ID_FILE_EXPORT), "&Export...\tCtrl+E");
    EXPECT_EQ(peer->MenuText(ID_FILE_DIRECTORIES), "&Directories... \tCtrl+D");
    EXPECT_EQ(peer->MenuText(ID_FILE_REPORTS), "Repor&ts... \tCtrl+T");
    EXPECT_EQ(peer->MenuText(ID_SETTINGS_TIMINGMETHODS), "Timing &Methods...");
    EXPECT_EQ(peer->MenuText(ID_PREDICTIONS_NEW), "&New Predictions...");
    EXPECT_EQ(peer->MenuText(ID_VIEW_MOON), "&View!");
    EXPECT_EQ(peer->MenuText(ID_VIEW_REACTIONTIMETEST), "&Reaction Time Test...");
    EXPECT_EQ(peer->MenuText(ID_HELP_WIZARD), "&Qel Wizard...");
    // The Window menu as it opens with the document: every command can be
    // chosen, the bars are checked, and the document window is listed.
    ASSERT_TRUE(peer->PrepareMenuOf(ID_WINDOW_CASCADE));
    for (const UINT id : {ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR})
        EXPECT_TRUE(peer->FindMenuAction(id)->isEnabled()) << id;
    EXPECT_TRUE(peer->FindMenuAction(ID_VIEW_TOOLBAR)->isChecked());
    EXPECT_TRUE(peer->FindMenuAction(ID_VIEW_STATUS_BAR)->isChecked());
    // The single document window is listed as &1 Qel1 and checked as the active one.
    EXPECT_EQ(peer->MenuText(AFX_IDM_FIRST_MDICHILD), "&1 Qel1");
    EXPECT_TRUE(peer->FindMenuAction(AFX_IDM_FIRST_MDICHILD)->isChecked());

    // Nine items in this order: seven buttons and two separators.
    ASSERT_EQ(frame->m_wndToolBar.GetCount(), 9);
    const UINT buttons[9] = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_SEPARATOR, ID_FILE_PRINT,
                             ID_FILE_PRINT_PREVIEW, ID_SEPARATOR, ID_APP_ABOUT, ID_CONTEXT_HELP};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(frame->m_wndToolBar.GetItemID(i), buttons[i]) << i;
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), "For Help, press F1");

    // Enable rules of an empty document.
    EXPECT_FALSE(frame->IsCommandEnabled(ID_FILE_SAVE));
    EXPECT_TRUE(frame->IsCommandEnabled(ID_SETTINGS_OBSERVER));
    // On an empty document Telescope, Export and View! are off, while Observer and Ephemeris are
    // on.
    EXPECT_FALSE(frame->IsCommandEnabled(ID_SETTINGS_TELESCOPE));
    EXPECT_FALSE(frame->IsCommandEnabled(ID_FILE_EXPORT));
    EXPECT_FALSE(frame->IsCommandEnabled(ID_VIEW_MOON));
    EXPECT_TRUE(frame->IsCommandEnabled(ID_PREDICTIONS_EPHEMERIS));
    // Print in the summary view follows the three print choices.
    EXPECT_TRUE(frame->IsCommandEnabled(ID_FILE_PRINT));
    CReports& reports = ActiveDocument()->m_files.m_reports;
    // With all three report choices off, Print Preview becomes disabled.
    reports.m_bPredictions = reports.m_bGrazes = reports.m_bForms = FALSE;
    EXPECT_FALSE(frame->IsCommandEnabled(ID_FILE_PRINT_PREVIEW));

    // The always-enabled prediction commands reach their dialogs.
    ui.ExpectDialog(IDD_MONTHLY_EPHEMERIS, [](platform::gui::DialogDriver& d) { d.Click(IDOK); });
    // OK in the ephemeris dialog leads to a missing-file question, which is answered No.
    ui.ExpectMessage(g_strMsgMonthEphemerisMissing, IDNO);
    EXPECT_TRUE(frame->ExecuteCommand(ID_PREDICTIONS_EPHEMERIS));
    ui.ExpectDialog(IDD_XZ_CATALOGUE, [](platform::gui::DialogDriver& d) { d.Click(IDOK); });
    EXPECT_TRUE(frame->ExecuteCommand(ID_PREDICTIONS_STARCATALOGUE));
    // Directories runs its dialog; Cancel changes nothing.
    const CString dataFolder = theFiles.m_directories.m_strDataDir;
    // Cancel in the dialog the command opens leaves the data folder as it was.
    ui.ExpectDialog(219, [](platform::gui::DialogDriver& d) { d.Click(IDCANCEL); });
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_DIRECTORIES));
    EXPECT_EQ(theFiles.m_directories.m_strDataDir, dataFolder);
}

TEST_F(QelAppTest, ViewTwiceOpensTwoFurtherWindowsOnOneDocumentFreedWithItsLastWindow)
{
    Start();
    CQelDoc* doc = ActiveDocument();
    // Two Moon views and one limb-profile view join the summary: four children and four views on
    // one document.
    frame->OnMoonView();
    frame->OnMoonView();
    frame->OnLimbProfilesView();
    EXPECT_EQ(frame->GetChildCount(), 4);
    EXPECT_EQ(doc->GetViewCount(), 4);
    EXPECT_EQ(app.GetDocTemplate(0)->GetDocumentCount(), 1);
    EXPECT_NE(dynamic_cast<CLunarLimbProfiles*>(frame->MDIGetActive()->GetActiveView()), nullptr);

    // Closing windows frees nothing until the last one goes (not modified: no question).
    while (frame->GetChildCount() > 1) {
        // Each close removes one window, and the document count stays at 1 until the last window
        // closes.
        frame->MDIGetActive()->OnClose();
        EXPECT_EQ(app.GetDocTemplate(0)->GetDocumentCount(), 1);
    }
    frame->MDIGetActive()->OnClose();
    EXPECT_EQ(app.GetDocTemplate(0)->GetDocumentCount(), 0);
    EXPECT_EQ(frame->GetChildCount(), 0);

    // With no document window the View! commands do nothing.
    frame->OnMoonView();
    // With no document window the command adds no child.
    EXPECT_EQ(frame->GetChildCount(), 0);
}

TEST_F(QelAppTest, FileNewOpensAFurtherSummaryWindowOnANewDocument)
{
    Start();
    // File New adds a second summary document, while the Moon view template still has none.
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_NEW));
    EXPECT_EQ(frame->GetChildCount(), 2);
    EXPECT_EQ(app.GetDocTemplate(0)->GetDocumentCount(), 2);
    EXPECT_NE(dynamic_cast<CQelView*>(frame->MDIGetActive()->GetActiveView()), nullptr);
    EXPECT_EQ(app.m_pMoonViewTemplate->GetDocumentCount(), 0);
}

TEST_F(QelAppTest, LibraryLoadersHoldOnceAndReleaseOnlyWhatWasLoaded)
{
    // A release without a load does nothing.
    FreeEphemerisLibrary();
    // A release before any load leaves the handle null.
    EXPECT_EQ(g_hEphemerisLibrary, nullptr);

    g_bEphemerisLoaded = LoadEphemerisLibrary();
    ASSERT_TRUE(g_bEphemerisLoaded);
    HMODULE first = g_hEphemerisLibrary;
    // A second load keeps the same handle, so a single release frees it and clears the flag.
    g_bEphemerisLoaded = LoadEphemerisLibrary();  // held: no second load
    EXPECT_EQ(g_hEphemerisLibrary, first);
    FreeEphemerisLibrary();
    EXPECT_EQ(g_hEphemerisLibrary, nullptr);
    EXPECT_FALSE(g_bEphemerisLoaded);

    platform::SetLibraryLoadFailure("Astrolex.dll", true);
    ui.ExpectMessage(g_strMsgAstrolexNotFound);
    g_bAstrolexLoaded = LoadAstrolexLibrary();
    // This message is queued before its failure is set; nothing loads in between, so the order
    // still holds.
    ui.ExpectMessage(g_strMsgEphemerisNotFound);
    platform::SetLibraryLoadFailure("Ephemeris.dll", true);
    g_bEphemerisLoaded = LoadEphemerisLibrary();
    // Both failures are cleared so that later tests load normally.
    platform::SetLibraryLoadFailure("Astrolex.dll", false);
    platform::SetLibraryLoadFailure("Ephemeris.dll", false);
    EXPECT_FALSE(g_bAstrolexLoaded);
    EXPECT_FALSE(g_bEphemerisLoaded);
    // Loading goes by absolute path beside the program.
    EXPECT_EQ(platform::LibraryPath("Astrolex.dll").front(), '/');
}

TEST_F(QelAppTest, HelpCommandsOpenTheShippedHelpAtTheirTopics)
{
    Start();
    // The help file must exist before any help command is tried.
    ASSERT_TRUE(std::filesystem::exists(CHelpWindow::HelpFilePath().c_str()));
    EXPECT_TRUE(frame->ExecuteCommand(ID_HELP_INDEX));
    EXPECT_EQ(CHelpWindow::LastTopic(), "index");
    EXPECT_TRUE(CHelpWindow::IsOpen());
    EXPECT_TRUE(frame->ExecuteCommand(ID_HELP_USING));
    EXPECT_EQ(CHelpWindow::LastTopic(), "usinghelp");
    // With the summary view active, both F1 help and context help open the summary topic.
    EXPECT_TRUE(frame->ExecuteCommand(ID_HELP));
    EXPECT_EQ(CHelpWindow::LastTopic(), "summary");
    EXPECT_TRUE(frame->ExecuteCommand(ID_CONTEXT_HELP));
    EXPECT_EQ(CHelpWindow::LastTopic(), "summary");

    // Every topic the program sends the user to is in the file.
    const std::string html = ReadFileBytes(CHelpWindow::HelpFilePath().c_str());
    // Each topic must appear as a name= anchor in the help file's HTML.
    for (const char* topic : {"index", "usinghelp", "summary", "moonview", "limbprofiles", "organisations"})
        EXPECT_NE(html.find(std::string("name=\"") + topic + "\""), std::string::npos) << topic;
    EXPECT_NE(html.find(">Organisations<"), std::string::npos);
}

}  // namespace
