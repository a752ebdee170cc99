// The application's Directories command and the limb data it reopens.

#include <filesystem>
#include <fstream>

#include "QelAppTestSupport.h"
#include "app/FilesDirectories.h"
#include "app/Resource.h"
#include "app/dialogs/DirectoriesDlg.h"
#include "shared/SharedConstants.h"

namespace {

void WriteBytes(const std::filesystem::path& path, std::size_t size)
{
    std::ofstream out(path, std::ios::binary);
    out << std::string(size, '\0');
}

// Directories probes the new limb folder: its flags, its open file and
// the limb commands follow it, and a file of a wrong length is named.
TEST_F(QelAppTest, DirectoriesProbesTheNewLimbFolder)
{
    Start();
    EXPECT_TRUE(theFiles.m_limbProfileFiles.m_bNoData);
    const std::filesystem::path limbFolder = std::filesystem::path(m_folder.Path()) / "Limb";
    std::filesystem::create_directories(limbFolder);
    WriteBytes(limbFolder / "MOONLIMB.DAT", 848700);
    WriteBytes(limbFolder / "WATTS.DAT", 300);
    const CString folderText = (limbFolder.string() + "/").c_str();

    ui.ExpectDialog(IDD_DIRECTORIES, [&](platform::gui::DialogDriver& d) {
        d.Type(IDC_DIR_LIMB_PROFILES, folderText);
        d.Click(IDOK);
    });
    CString unusable;
    unusable.Format(g_strMsgLimbFileUnusable, (folderText + "WATTS.DAT").c_str(), 300UL, 26535600UL);
    ui.ExpectMessage(unusable);
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_DIRECTORIES));
    EXPECT_EQ(theFiles.m_directories.m_strLimbProfilesDir, folderText);
    const CLimbProfileFiles& limb = theFiles.m_limbProfileFiles;
    EXPECT_FALSE(limb.m_bNoData);
    EXPECT_TRUE(limb.m_bMoonLimb);
    EXPECT_TRUE(limb.m_bWattsPartial);
    EXPECT_FALSE(limb.m_bWattsFull);
    EXPECT_TRUE(limb.m_bOpen);
    EXPECT_EQ(limb.m_strPath, folderText + "MOONLIMB.DAT");

    // Back to a folder without data: the flags are cleared again.
    std::filesystem::remove(limbFolder / "MOONLIMB.DAT");
    std::filesystem::remove(limbFolder / "WATTS.DAT");
    ui.ExpectDialog(IDD_DIRECTORIES, [](platform::gui::DialogDriver& d) { d.Click(IDOK); });
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_DIRECTORIES));
    EXPECT_TRUE(limb.m_bNoData);
    EXPECT_FALSE(limb.m_bMoonLimb);
    EXPECT_FALSE(limb.m_bOpen);
}

// Start-up names a limb data file of a wrong length once, before the Delta T message.
TEST_F(QelAppTest, StartUpNamesAnUnusableLimbFileOnce)
{
    std::filesystem::create_directories(m_folder.Path() + "Qel");
    WriteBytes(m_folder.Path() + "Qel/MOONLIMB.DAT", 1000);
    CString unusable;
    unusable.Format(g_strMsgLimbFileUnusable, (m_folder.Path() + "Qel/MOONLIMB.DAT").c_str(), 1000UL, 848700UL);
    ui.ExpectMessage(unusable);
    Start();
    EXPECT_TRUE(theFiles.m_limbProfileFiles.m_bNoData);
    EXPECT_FALSE(theFiles.m_limbProfileFiles.m_bOpen);
}

}  // namespace
