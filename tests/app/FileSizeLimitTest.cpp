// Under a file-size limit (ulimit -f, prlimit --fsize) a write past it fails
// with EFBIG rather than ending Qel: each save says that it failed, the old
// file keeps its bytes and no temporary file is left beside it. The limit is
// lowered in this test process itself, after the start-up that Qel runs.

#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "QelAppTestSupport.h"
#include "QelDocTestSupport.h"
#include "app/DeltaTime.h"
#include "app/FilesDirectories.h"
#include "app/Resource.h"
#include "output/dialogs/OutputDialogIds.h"
#include "predictions/MonthFileWriter.h"
#include "predictions/MonthlyEphemeris.h"
#include "shared/Messages.h"

namespace {

// This process's file-size limit, lowered for one scope.
class ScopedFileSizeLimit {
public:
    explicit ScopedFileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit lowered = m_old;
        lowered.rlim_cur = bytes;
        EXPECT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &lowered));
    }
    ~ScopedFileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_old); }
    ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;

private:
    rlimit m_old{};
};

// The safe file's temporaries (".name.XXXXXX") left in a folder.
std::vector<std::string> Temporaries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 8 && name[0] == '.' && name[name.size() - 7] == '.')
            names.push_back(name);
    }
    return names;
}

TEST_F(QelAppTest, AFirstStartUnderATinyFileSizeLimitSaysQelIniWasNotCreated)
{
    {
        const ScopedFileSizeLimit limit(16);
        ui.ExpectMessage(g_strMsgSettingsNotCreated);
        Start();
    }
    EXPECT_FALSE(std::filesystem::exists(m_folder.Path() + "Qel.INI"));
    EXPECT_EQ(Temporaries(m_folder.Path()), std::vector<std::string>{});
    EXPECT_EQ(frame->GetChildCount(), 1);
}

TEST_F(QelAppTest, SavesPastTheFileSizeLimitSayTheyFailedAndKeepTheOldFiles)
{
    Start();
    CQelDoc* doc = ActiveDocument();
    CDirectories& directories = theFiles.m_directories;
    const std::string root = m_folder.Path() + "Qel/";

    // The old files, written while there is no limit.
    const std::string document = m_folder.Path() + "evening.qel";
    ui.ExpectFileDialog(FALSE, document.c_str());
    ASSERT_TRUE(frame->ExecuteCommand(ID_FILE_SAVE_AS));
    CDeltaTimes table;
    table.AddEntry(new CDeltaTime);
    table.m_nCount = table.GetCount();
    ASSERT_STREQ("", table.Save(directories).c_str());
    const CString ephemerisFolder = directories.m_strEphemerisDir;
    CMonthlyEphemeris month;
    month.m_pEphemerisFolder = &ephemerisFolder;
    month.m_nMonth = 2, month.m_nYear = 2000, month.m_nEra = 0;
    month.MakeFileName();
    ASSERT_EQ(WriteMonthFile(month), MonthWrite::Written);
    const std::string exported = std::string(directories.m_strExportDir.c_str()) + "PREDICTIONS";
    WriteFileBytes(exported, "older table\n");
    const std::string files[] = {m_folder.Path() + "Qel.INI", document, root + "DeltaTime.dat", month.m_szFileName.c_str(),
                                 exported};
    std::vector<std::string> old;
    for (const std::string& file : files)
        old.push_back(ReadFileBytes(file));

    // New contents, each larger than the limit.
    AddCombination(*doc);
    AddPrediction(*doc);
    doc->SetModifiedFlag();
    directories.m_strDataDir = (m_folder.Path() + "a/longer/folder/for/the/documents/").c_str();
    table.AddEntry(new CDeltaTime);
    table.m_nCount = table.GetCount();
    {
        const ScopedFileSizeLimit limit(24);
        EXPECT_STREQ(g_strMsgSettingsNotSaved, directories.WriteSettings().c_str());
        EXPECT_STREQ(g_strMsgDeltaTimeNotSaved, table.Save(directories).c_str());
        EXPECT_EQ(WriteMonthFile(month), MonthWrite::Failed);
        // Save As and Export through their dialogs, as the user gives them.
        ui.ExpectFileDialog(FALSE, document.c_str());
        ui.ExpectMessage("Failed to save document.");
        frame->ExecuteCommand(ID_FILE_SAVE_AS);
        ui.ExpectDialog(IDD_EXPORT, [](platform::gui::DialogDriver& d) { d.Click(IDOK); });
        ui.ExpectMessage(CString(g_strMsgExportFailed) + "\n" + exported.c_str());
        frame->ExecuteCommand(ID_FILE_EXPORT);
    }
    EXPECT_TRUE(doc->IsModified());
    for (std::size_t i = 0; i < old.size(); ++i)
        EXPECT_EQ(ReadFileBytes(files[i]), old[i]) << files[i];
    for (const std::string& folder : {m_folder.Path(), root, std::string(directories.m_strEphemerisDir.c_str()),
                                      std::string(directories.m_strExportDir.c_str())})
        EXPECT_EQ(Temporaries(folder), std::vector<std::string>{}) << folder;
    doc->SetModifiedFlag(FALSE);
}

}  // namespace
