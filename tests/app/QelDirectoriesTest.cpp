// The application's Directories command and the limb data it reopens.

#include <filesystem>
#include <fstream>

#include "QelAppTestSupport.h"
#include "app/FilesDirectories.h"
#include "app/Resource.h"
#include "app/dialogs/DirectoriesDlg.h"

namespace {

void WriteBytes(const std::filesystem::path& path, std::size_t size)
{
    std::ofstream out(path, std::ios::binary);
    out << std::string(size, '\0');
}

TEST_F(QelAppTest, LimbFolderWithOnlyTheMoonLimbFileLeavesLimbAccessClosed)
{
    Start();
    const std::filesystem::path limbFolder = std::filesystem::path(m_folder.Path()) / "Limb";
    std::filesystem::create_directories(limbFolder);
    WriteBytes(limbFolder / "MOONLIMB.DAT", 300);

    ui.ExpectDialog(IDD_DIRECTORIES, [&](platform::gui::DialogDriver& d) {
        d.Type(IDC_DIR_LIMB_PROFILES, (limbFolder.string() + "/").c_str());
        d.Click(IDOK);
    });
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_DIRECTORIES));
    EXPECT_EQ(theFiles.m_directories.m_strLimbProfilesDir, CString((limbFolder.string() + "/").c_str()));
    EXPECT_FALSE(theFiles.m_limbProfileFiles.m_bOpen);
}

}  // namespace
