// Under a file-size limit (ulimit -f, prlimit --fsize) a write past it fails
// with EFBIG rather than ending Qel: each save says that it failed, the old
// file keeps its bytes and no temporary file is left beside it. The limit is
// lowered in this test process itself, after the start-up that Qel runs.

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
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

#ifdef QEL_BINARY
extern "C" char** environ;

// The program itself under a 16-byte limit with stderr sent to a file: Qt's
// first warning (no XDG_RUNTIME_DIR) passes the limit before any window is
// up, and must fail as a write rather than end Qel.
TEST_F(QelAppTest, QelStartedUnderATinyFileSizeLimitWithStderrToAFileIsNotKilled)
{
    const std::string err = m_folder.Path() + "stderr.txt";
    // No folder for the screenshot: Qt's PNG writer, cut by the limit, leaks.
    const std::string shot = m_folder.Path() + "no/such/folder/shot.png";
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("XDG_RUNTIME_DIR=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string binary = QEL_BINARY, option = "--screenshot";
    char* argv[] = {binary.data(), option.data(), const_cast<char*>(shot.c_str()), nullptr};

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const rlimit limit{16, RLIM_INFINITY};
        ::signal(SIGXFSZ, SIG_DFL);  // as a shell starts it
        if (fd < 0 || ::dup2(fd, STDERR_FILENO) < 0 || ::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(126);
        ::execve(argv[0], argv, envp.data());
        ::_exit(127);
    }
    // A start that hangs is a failure, not a stuck test.
    int status = 0;
    pid_t done = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while ((done = ::waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (done == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "Qel did not end within two minutes";
    }
    ASSERT_EQ(done, child);
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < 126) << status;
    // Something was written to stderr, and the limit cut it.
    struct stat info {};
    ASSERT_EQ(::stat(err.c_str(), &info), 0);
    EXPECT_GT(info.st_size, 0);
    EXPECT_LE(info.st_size, 16);
}
#endif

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
        ui.ExpectMessage(CString("Failed to save document.\n") + document.c_str() + "\n" + std::strerror(EFBIG));
        frame->ExecuteCommand(ID_FILE_SAVE_AS);
        ui.ExpectDialog(IDD_EXPORT, [](platform::gui::DialogDriver& d) { d.Click(IDOK); });
        ui.ExpectMessage(CString(g_strMsgExportFailed) + "\n" + exported.c_str() + ": " + std::strerror(EFBIG));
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
