#pragma once

// The program started as it starts, in a fresh home and working folder, with
// the scripted UI seam (any box or dialog not announced fails the test).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>


#include "AppTestFolder.h"
#include "app/MainFrm.h"
#include "app/QelApp.h"
#include "app/QelDoc.h"
#include "app/QelFiles.h"
#include "app/QelView.h"
#include "platform/gui/Afx.h"
#include "platform/gui/ScriptedUiDriver.h"
#include "shared/SharedConstants.h"
#include "platform/gui/WinApp.h"

// The application's folders as a start in the current home folder finds
// them, no Delta T table and no limb data read.
inline void ResetApplicationFolders()
{
    const CDirectories fresh;  // defaults under the home folder
    CDirectories& d = theFiles.m_directories;
    d.m_strDataDir = fresh.m_strDataDir;
    d.m_strExportDir = fresh.m_strExportDir;
    d.m_strEphemerisDir = fresh.m_strEphemerisDir;
    d.m_strDeltaTimeDir = fresh.m_strDeltaTimeDir;
    d.m_strDeltaTimeFile = fresh.m_strDeltaTimeFile;
    d.m_strLimbProfilesDir = fresh.m_strLimbProfilesDir;
    d.m_bDeltaTimeLoaded = FALSE;
    theFiles.m_deltaTimes.RemoveAll();
    theFiles.m_limbProfileFiles.Close();
}

class QelAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::gui::EnsureApplication();
        m_oldDir = std::filesystem::current_path();
        std::filesystem::current_path(m_folder.Path());
        m_oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
        ::setenv("HOME", m_folder.Path().c_str(), 1);
        // The profile goes where a start in this home folder puts it.
        m_oldXdg = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
        m_hadXdg = std::getenv("XDG_CONFIG_HOME") != nullptr;
        ::unsetenv("XDG_CONFIG_HOME");
        // The application-wide settings start afresh for each test.
        ResetApplicationFolders();
        app.m_onStep = [this](const char* step) { m_steps.push_back(step); };
    }
    void TearDown() override
    {
        Exit();
        ::setenv("HOME", m_oldHome.c_str(), 1);
        if (m_hadXdg)
            ::setenv("XDG_CONFIG_HOME", m_oldXdg.c_str(), 1);
        std::filesystem::current_path(m_oldDir);
        std::string all;
        for (const CString& e : ui.Errors())
            all += std::string(e.c_str()) + "\n";
        EXPECT_TRUE(all.empty()) << all;
    }

    // Starts with no Delta T file: its message, then the About box.
    void Start()
    {
        ui.ExpectMessage(g_strMsgDeltaTimeFileMissing);
        ui.ExpectDialog(100, [](platform::gui::DialogDriver& d) { d.Click(IDOK); });
        m_started = app.InitInstance();
        ASSERT_TRUE(m_started);
        frame = static_cast<CMainFrame*>(app.m_pMainWnd);
    }
    // Ends the program as its exit does, once.
    void Exit()
    {
        if (!m_started)
            return;
        app.CloseAllDocuments(TRUE);
        app.ExitInstance();
        delete app.m_pMainWnd;
        app.m_pMainWnd = nullptr;
        m_started = false;
    }
    CQelDoc* ActiveDocument() { return dynamic_cast<CQelDoc*>(frame->MDIGetActive()->GetActiveDocument()); }

    AppTestFolder m_folder;
    std::filesystem::path m_oldDir;
    std::string m_oldHome;
    std::string m_oldXdg;
    bool m_hadXdg = false;
    // Where the profile lies in this home folder.
    std::string ProfilePath() const
    {
        return m_folder.Path() + ".config/Local AppWizard-Generated Applications/Qel.ini";
    }
    platform::gui::ScriptedUiDriver ui;
    CQelApp app;
    CMainFrame* frame = nullptr;
    bool m_started = false;
    std::vector<std::string> m_steps;
};
