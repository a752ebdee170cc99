// On a full file system the settings file, the Delta T table and a document
// keep their old bytes and each save says that it failed; on a read-only
// one with no old files the saves say that none was kept. The file system is
// a small tmpfs mounted in a private mount namespace of a child process, so
// nothing outside the test sees it and root may not write it either; a
// machine that allows no such mount skips the test (the same saves fail
// through the safe file's seam in the tests beside each file).

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "AppTestFolder.h"
#include "ChildReport.h"
#include "app/DeltaTime.h"
#include "app/FilesDirectories.h"
#include "app/QelDoc.h"
#include "shared/Messages.h"
#include "tests/registry/RegistryTestSupport.h"

namespace {

bool WriteText(const std::string& path, const std::string& text)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return ::close(fd) == 0 && written;
}

// Root of a private mount namespace: as root directly, otherwise inside a
// new user namespace that maps the caller to root.
bool EnterPrivateMounts()
{
    if (::geteuid() == 0)
        return ::unshare(CLONE_NEWNS) == 0;
    const std::string uid = std::to_string(::geteuid());
    const std::string gid = std::to_string(::getegid());
    return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && WriteText("/proc/self/setgroups", "deny") &&
           WriteText("/proc/self/uid_map", "0 " + uid + " 1") && WriteText("/proc/self/gid_map", "0 " + gid + " 1");
}

// Runs the scenario in a child process in which folder is an empty 64 KiB
// tmpfs, mounted with the flags given. Returns the scenario's report (""
// when everything held), or nothing when the machine does not allow the
// mount.
std::optional<std::string> OnSmallFileSystem(const std::string& folder,
                                             const std::function<std::string()>& scenario,
                                             unsigned long flags = 0)
{
    return ReportFromChild(
        [&folder, flags]() {
            return EnterPrivateMounts() && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                   ::mount("tmpfs", folder.c_str(), "tmpfs", flags, "size=64k,mode=0700") == 0;
        },
        scenario);
}

// Takes every free block of the file system the folder lies on.
void FillUp(const std::string& folder)
{
    const int fd = ::open((folder + "filler").c_str(), O_WRONLY | O_CREAT, 0600);
    const std::string block(4096, 'f');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    ::close(fd);
}

} // namespace

TEST(FullFileSystem, SettingsDeltaTimeAndDocumentKeepTheirOldBytes)
{
    AppTestFolder folder;
    const std::string disk = folder.Path() + "disk/";
    std::filesystem::create_directory(disk);
    const std::string ini = disk + "Qel.INI";
    const std::string table = disk + "DeltaTime.dat";
    const std::string document = disk + "Observers.qel";

    const auto report = OnSmallFileSystem(disk, [&]() -> std::string {
        // The old files, written while there is room.
        CDirectories directories;
        directories.m_strSettingsFile = ini.c_str();
        directories.m_strDataDir = directories.m_strExportDir = directories.m_strEphemerisDir = disk.c_str();
        directories.m_strLimbProfilesDir = disk.c_str();
        directories.SetDeltaTimeFolder(disk.c_str());
        CDeltaTimes deltaTimes;
        deltaTimes.FillZero();
        deltaTimes.m_nCount = deltaTimes.GetCount();
        CQelDoc doc;
        registry_test::AddObserver(doc.m_settings, "Anna Example");
        if (!directories.WriteSettings().IsEmpty() || !deltaTimes.Save(directories).IsEmpty() ||
            !doc.SerializeFile(document.c_str(), TRUE))
            return "the old files could not be written";
        const std::string oldIni = ReadFileBytes(ini);
        const std::string oldTable = ReadFileBytes(table);
        const std::string oldDocument = ReadFileBytes(document);

        // Bigger new contents, on a full disk.
        FillUp(disk);
        directories.m_strDataDir = (disk + "a/much/longer/folder/for/the/data/").c_str();
        deltaTimes.AddEntry(new CDeltaTime);
        deltaTimes.m_nCount = deltaTimes.GetCount();
        registry_test::AddObserver(doc.m_settings, "Bram Sample");

        std::string failures;
        if (directories.WriteSettings() != g_strMsgSettingsNotSaved)
            failures += "the settings write did not say it failed; ";
        if (deltaTimes.Save(directories) != g_strMsgDeltaTimeNotSaved)
            failures += "the Delta T save did not say it failed; ";
        if (doc.SerializeFile(document.c_str(), TRUE))
            failures += "the document save reported success; ";
        if (ReadFileBytes(ini) != oldIni)
            failures += "Qel.INI changed; ";
        if (ReadFileBytes(table) != oldTable)
            failures += "DeltaTime.dat changed; ";
        if (ReadFileBytes(document) != oldDocument)
            failures += "the document changed; ";
        if (std::distance(std::filesystem::directory_iterator(disk), {}) != 4)
            failures += "a temporary file was left behind; ";
        return failures;
    });
    if (!report)
        GTEST_SKIP() << "this machine allows no private tmpfs mount";
    EXPECT_EQ(*report, "");
}

TEST(FullFileSystem, AnEmptyReadOnlyFolderHasNoOldFileToKeep)
{
    // Qel started in an empty ~/Qel it may not write, as run.sh starts it.
    AppTestFolder folder;
    const std::string disk = folder.Path() + "disk/";
    std::filesystem::create_directory(disk);

    const auto report = OnSmallFileSystem(
        disk,
        [&]() -> std::string {
            CDirectories directories;
            directories.m_strSettingsFile = (disk + "Qel.INI").c_str();
            directories.m_strDataDir = (disk + "Data/").c_str();
            directories.SetDeltaTimeFolder(disk.c_str());
            CDeltaTimes deltaTimes;
            deltaTimes.AddEntry(new CDeltaTime);
            deltaTimes.m_nCount = deltaTimes.GetCount();

            std::string failures;
            if (directories.ReadSettings() != g_strMsgSettingsNotCreated)
                failures += "the settings message is not that no file was made; ";
            if (deltaTimes.Save(directories) != g_strMsgDeltaTimeNotCreated)
                failures += "the Delta T message is not that no file was made; ";
            if (!std::filesystem::is_empty(disk))
                failures += "something was made; ";
            return failures;
        },
        MS_RDONLY);
    if (!report)
        GTEST_SKIP() << "this machine allows no private tmpfs mount";
    EXPECT_EQ(*report, "");
}
