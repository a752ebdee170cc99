// CSafeFile: whole or nothing, the target's mode, links followed, refusals,
// and a write that fails half way through the fault seam.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/core/CArchive.h"
#include "platform/core/SafeFile.h"

namespace {

class SafeFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/qel-safe-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = std::string(pattern) + "/";
    }
    void TearDown() override
    {
        platform::ClearSafeFileFault();
        std::filesystem::remove_all(m_folder);
    }
    std::string Path(const char* name) const { return m_folder + name; }

    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    static void Write(const std::string& path, const std::string& bytes)
    {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static unsigned Mode(const std::string& path)
    {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 07777;
    }
    static BOOL Save(const std::string& path, const std::string& bytes, CFileException* error = nullptr)
    {
        return platform::WriteWholeFile(path.c_str(), bytes.data(), bytes.size(), error);
    }
    // Every name in the folder: a temporary file left behind shows here.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string m_folder;
};

}  // namespace

// A new file gets what open() would give it, 0666 less the umask, and the
// umask stays as it was; a file that exists keeps its mode, whatever the
// umask.
TEST_F(SafeFileTest, NewFilesFollowTheUmaskAndExistingFilesKeepTheirMode)
{
    const mode_t oldMask = ::umask(022);
    const struct {
        mode_t mask;
        unsigned mode;
    } cases[] = {{022, 0644}, {077, 0600}, {002, 0664}, {0, 0666}};
    for (const auto& [mask, mode] : cases) {
        ::umask(mask);
        const std::string name = "new" + std::to_string(mask) + ".qel";
        ASSERT_TRUE(Save(Path(name.c_str()), "new"));
        EXPECT_EQ(::umask(022), mask);
        EXPECT_EQ(Read(Path(name.c_str())), "new");
        EXPECT_EQ(Mode(Path(name.c_str())), mode) << std::oct << mask;
        std::filesystem::remove(Path(name.c_str()));
    }
    ASSERT_TRUE(Save(Path("new.qel"), "new"));
    ::umask(077);

    for (unsigned mode : {0600u, 0640u, 0664u, 0604u}) {
        Write(Path("old.qel"), "old contents");
        ASSERT_EQ(::chmod(Path("old.qel").c_str(), mode), 0);
        ASSERT_TRUE(Save(Path("old.qel"), "replaced"));
        EXPECT_EQ(Read(Path("old.qel")), "replaced");
        EXPECT_EQ(Mode(Path("old.qel")), mode);
    }
    ::umask(oldMask);
    EXPECT_EQ(Names(), (std::vector<std::string>{"new.qel", "old.qel"}));
}

// The new file is the old one's owner's and group's as far as the process
// may make it so, never with set-user or set-group ID; another hard link
// keeps the old bytes. Root keeps any owner; a user saving another user's
// file makes it their own, keeping a group they belong to, and the save
// succeeds.
TEST_F(SafeFileTest, ExistingFilesKeepOwnerAndGroupButNoSetIdBits)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    struct Owner {
        uid_t uid;
        gid_t gid;
    };
    auto ownerOf = [](const std::string& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return Owner{info.st_uid, info.st_gid};
    };
    const struct {
        unsigned mode;
        unsigned kept;
    } modes[] = {{0640, 0640}, {06755, 0755}, {02770, 0770}, {04700, 0700}, {01644, 01644}};
    for (const auto& m : modes) {
        Write(Path("theirs.qel"), "old");
        ASSERT_EQ(::chown(Path("theirs.qel").c_str(), 4321, 8765), 0);
        ASSERT_EQ(::chmod(Path("theirs.qel").c_str(), m.mode), 0);
        ASSERT_TRUE(Save(Path("theirs.qel"), "new"));
        const Owner owner = ownerOf(Path("theirs.qel"));
        EXPECT_EQ(owner.uid, 4321u) << std::oct << m.mode;
        EXPECT_EQ(owner.gid, 8765u) << std::oct << m.mode;
        EXPECT_EQ(Mode(Path("theirs.qel")), m.kept) << std::oct << m.mode;
    }

    Write(Path("linked.qel"), "old");
    ASSERT_EQ(::link(Path("linked.qel").c_str(), Path("other-link.qel").c_str()), 0);
    ASSERT_TRUE(Save(Path("linked.qel"), "new"));
    EXPECT_EQ(Read(Path("linked.qel")), "new");
    EXPECT_EQ(Read(Path("other-link.qel")), "old");

    // A user 4321 in group 8765 saves a file of user 1234 and group 8765,
    // and one of group 1234, both writable by all.
    ASSERT_EQ(::chmod(m_folder.c_str(), 0777), 0);
    for (const char* name : {"shared.qel", "foreign.qel"}) {
        Write(Path(name), "old");
        ASSERT_EQ(::chown(Path(name).c_str(), 1234, name[0] == 's' ? 8765 : 1234), 0);
        ASSERT_EQ(::chmod(Path(name).c_str(), 0666), 0);
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const gid_t groups[] = {8765};
        const bool user = ::setgroups(1, groups) == 0 && ::setgid(4321) == 0 && ::setuid(4321) == 0;
        const bool saved = user && Save(Path("shared.qel"), "new") && Save(Path("foreign.qel"), "new");
        ::_exit(saved ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const struct {
        const char* name;
        gid_t group;
    } saved[] = {{"shared.qel", 8765}, {"foreign.qel", 4321}};
    for (const auto& c : saved) {
        EXPECT_EQ(Read(Path(c.name)), "new") << c.name;
        EXPECT_EQ(ownerOf(Path(c.name)).uid, 4321u) << c.name;
        EXPECT_EQ(ownerOf(Path(c.name)).gid, c.group) << c.name;
        EXPECT_EQ(Mode(Path(c.name)), 0666u) << c.name;
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"foreign.qel", "linked.qel", "other-link.qel", "shared.qel",
                                                 "theirs.qel"}));
}

TEST_F(SafeFileTest, SymbolicLinksAreFollowedAndKept)
{
    std::filesystem::create_directory(Path("real"));
    Write(Path("real/doc.qel"), "old");
    ASSERT_EQ(::chmod(Path("real/doc.qel").c_str(), 0640), 0);
    std::filesystem::create_symlink("real/doc.qel", Path("relative.qel"));
    std::filesystem::create_symlink(Path("relative.qel"), Path("chain.qel"));  // a link to a link
    std::filesystem::create_symlink("real/missing.qel", Path("dangling.qel"));

    ASSERT_TRUE(Save(Path("chain.qel"), "through the chain"));
    EXPECT_EQ(Read(Path("real/doc.qel")), "through the chain");
    EXPECT_EQ(Mode(Path("real/doc.qel")), 0640u);
    EXPECT_TRUE(std::filesystem::is_symlink(Path("chain.qel")));
    EXPECT_TRUE(std::filesystem::is_symlink(Path("relative.qel")));

    // A link to a file that is not there yet makes that file.
    ASSERT_TRUE(Save(Path("dangling.qel"), "made"));
    EXPECT_TRUE(std::filesystem::is_symlink(Path("dangling.qel")));
    EXPECT_EQ(Read(Path("real/missing.qel")), "made");

    // A link cycle is refused.
    std::filesystem::create_symlink("loop-b", Path("loop-a"));
    std::filesystem::create_symlink("loop-a", Path("loop-b"));
    CFileException error;
    EXPECT_FALSE(Save(Path("loop-a"), "x", &error));
    EXPECT_EQ(error.m_cause, CFileException::badPath);
    EXPECT_EQ(Names().size(), 6u);  // nothing left behind
}

TEST_F(SafeFileTest, AFailureHalfWayKeepsTheOldFile)
{
    Write(Path("kept.qel"), "the old bytes");
    const std::string data(10000, 'n');

    // Through the seam: 6000 bytes reach the temporary file, then the disk is full.
    platform::SetSafeFileFault(6000);
    CFileException error;
    EXPECT_FALSE(Save(Path("kept.qel"), data, &error));
    EXPECT_EQ(error.m_cause, CFileException::diskFull);
    EXPECT_FALSE(Save(Path("new.qel"), data));  // every file while the seam is set
    EXPECT_TRUE(Save(Path("small.qel"), "fits"));  // a file within the limit is whole
    platform::ClearSafeFileFault();
    EXPECT_EQ(Read(Path("kept.qel")), "the old bytes");
    EXPECT_EQ(Names(), (std::vector<std::string>{"kept.qel", "small.qel"}));

    // Through an archive, the way documents are written.
    platform::SetSafeFileFault(5000);
    {
        CSafeFile file;
        ASSERT_TRUE(file.Open(Path("kept.qel").c_str(), CFile::modeCreate | CFile::modeWrite));
        EXPECT_THROW(
            {
                CArchive ar(&file, CArchive::store, 4096);
                for (int i = 0; i < 3000; ++i)
                    ar << static_cast<LONG>(i);
                ar.Close();
                file.Close();
            },
            CFileException);
    }
    EXPECT_EQ(Read(Path("kept.qel")), "the old bytes");

    // Given up without Close: the same.
    platform::ClearSafeFileFault();
    {
        CSafeFile file;
        ASSERT_TRUE(file.Open(Path("kept.qel").c_str(), CFile::modeCreate | CFile::modeWrite));
        file.Write("partial", 7);
    }
    EXPECT_EQ(Read(Path("kept.qel")), "the old bytes");
    EXPECT_EQ(Names(), (std::vector<std::string>{"kept.qel", "small.qel"}));
}

TEST_F(SafeFileTest, TargetsThatCannotBeReplacedAreRefused)
{
    std::filesystem::create_directory(Path("folder.qel"));
    ASSERT_EQ(::mkfifo(Path("pipe.qel").c_str(), 0600), 0);
    struct Case {
        const char* what;
        std::string path;
        int cause;
    };
    const Case cases[] = {
        {"a folder", Path("folder.qel"), CFileException::accessDenied},
        {"a named pipe", Path("pipe.qel"), CFileException::accessDenied},
        {"a missing folder", Path("no/such/doc.qel"), CFileException::fileNotFound},
        {"an empty name", "", CFileException::badPath},
    };
    for (const Case& c : cases) {
        CFileException error;
        EXPECT_FALSE(Save(c.path, "x", &error)) << c.what;
        EXPECT_EQ(error.m_cause, c.cause) << c.what;
    }
    EXPECT_TRUE(std::filesystem::is_directory(Path("folder.qel")));
    EXPECT_TRUE(std::filesystem::is_fifo(Path("pipe.qel")));

    // A read-only file stays as it is (root may write any file).
    Write(Path("readonly.qel"), "old");
    ASSERT_EQ(::chmod(Path("readonly.qel").c_str(), 0444), 0);
    if (::geteuid() != 0) {
        EXPECT_FALSE(Save(Path("readonly.qel"), "new"));
        EXPECT_EQ(Read(Path("readonly.qel")), "old");
    }

    // The target turns into a folder before the rename: Close fails and
    // leaves nothing behind.
    CSafeFile file;
    ASSERT_TRUE(file.Open(Path("late.qel").c_str(), CFile::modeCreate | CFile::modeWrite));
    file.Write("data", 4);
    std::filesystem::create_directories(Path("late.qel/inner"));
    EXPECT_THROW(file.Close(), CFileException);
    EXPECT_TRUE(std::filesystem::is_directory(Path("late.qel/inner")));
    EXPECT_EQ(Names(), (std::vector<std::string>{"folder.qel", "late.qel", "pipe.qel", "readonly.qel"}));
}

TEST_F(SafeFileTest, NamesUpToTheFileSystemsLimitAreWritten)
{
    std::string accents;
    for (int i = 0; i < 122; ++i)
        accents += "\xC3\xA9";  // é in UTF-8
    const std::string names[] = {
        std::string(247, 'a'),            // the longest whose temporary needs no cut
        std::string(248, 'b'),
        accents + ".qel",                 // 248 bytes of two-byte letters
        accents + "\xC3\xA9\xC3\xA9\xC3\xA9x.qel",  // 255 bytes, the cut falls inside a letter
        std::string(255, 'c'),
    };
    for (const std::string& name : names) {
        ASSERT_TRUE(Save(Path(name.c_str()), "first")) << name.size();
        ASSERT_TRUE(Save(Path(name.c_str()), "second")) << name.size();  // over the old file
        EXPECT_EQ(Read(Path(name.c_str())), "second") << name.size();
    }
    std::vector<std::string> expected(std::begin(names), std::end(names));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(), expected);  // no temporary left
}

// The temporary's added bytes must not push a path the system takes past its
// limit (PATH_MAX with the closing NUL): its name is cut, down to the six
// random letters where the target's name has no more room, and a folder
// that leaves less room than that is refused as too long before anything is
// written.
TEST_F(SafeFileTest, PathsUpToTheSystemsLimitAreWritten)
{
    // A folder whose path, with its closing slash, has exactly that many bytes.
    auto deepFolder = [this](std::size_t length) {
        std::string folder = m_folder;
        while (folder.size() < length) {
            std::size_t part = std::min<std::size_t>(200, length - folder.size() - 1);
            if (length - folder.size() - part - 1 == 1)
                --part;  // no one-byte rest: it could not hold a slash too
            folder += std::string(part, 'd') + "/";
        }
        std::filesystem::create_directories(folder);
        return folder;
    };
    struct Case {
        std::size_t folder;
        std::string name;
        bool saved;
    };
    const Case cases[] = {
        {4079, "evening.qel", true},            // 4,090 bytes
        {4000, std::string(95, 'n'), true},     // 4,095, the longest there is
        {4087, "12345678", true},               // 4,095, the temporary's name cut away
        {4088, "shortn", true},                 // 4,094: ".XXXXXX"
        {4089, "shortn", true},                 // 4,095: "XXXXXX"
        {4090, "short", false},                 // no room for the temporary
        {4080, std::string(16, 'x'), false},    // 4,096: too long for any file
    };
    for (const Case& c : cases) {
        const std::string folder = deepFolder(c.folder);
        ASSERT_EQ(folder.size(), c.folder);
        const std::string path = folder + c.name;
        CFileException error;
        if (c.saved) {
            ASSERT_TRUE(Save(path, "first", &error)) << path.size() << " " << error.m_lOsError;
            ASSERT_TRUE(Save(path, "second")) << path.size();  // over the old file
            EXPECT_EQ(Read(path), "second") << path.size();
        } else {
            EXPECT_FALSE(Save(path, "first", &error)) << path.size();
            EXPECT_EQ(error.m_lOsError, ENAMETOOLONG) << path.size();
        }
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        EXPECT_EQ(names, c.saved ? std::vector<std::string>{c.name} : std::vector<std::string>{}) << path.size();
        std::filesystem::remove_all(m_folder + std::string(200, 'd'));
    }
}
