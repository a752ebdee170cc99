// CFile open modes, I/O and folder creation on a scratch folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/CFile.h"
#include "tests/support/NamedPipe.h"

namespace {

// Fixture that gives each test its own new scratch folder under /tmp and removes it, with
// everything in it, after the test, so no test sees another's files.
class FileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X's in place, which is why the pattern is a writable array;
        // ASSERT_NE stops the test if the folder could not be made.
        char pattern[] = "/tmp/qel-file-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        // The trailing slash lets Path append a bare name, and m_folder itself serves as a folder
        // path in the tests that try to open a directory.
        m_folder = std::string(pattern) + "/";
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    std::string Path(const char* name) const { return m_folder + name; }

    std::string m_folder;
};

}  // namespace

TEST_F(FileTest, OpenModes)
{
    const std::string path = Path("Qel.INI");
    CFile file;
    CFileException error;
    // With an exception pointer a failed Open returns false and reports its cause there; the
    // constructor form at the end of this test throws instead.
    EXPECT_FALSE(file.Open(path.c_str(), CFile::modeRead, &error));  // missing
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_FALSE(file.Open(path.c_str(), CFile::modeReadWrite));      // read/write without create

    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareDenyNone));
    file.Write("hello world", 11);
    file.Close();

    // modeNoTruncate together with modeCreate opens the existing file without emptying it, so the
    // 11 bytes written above remain.
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite));
    EXPECT_EQ(file.GetLength(), 11u);  // kept
    EXPECT_EQ(file.SeekToEnd(), 11u);
    file.Write("!", 1);
    // After the write the file holds "hello world!", 12 bytes, so seeking -6 from the end lands at
    // 12 - 6 = 6, the offset Seek returns.
    EXPECT_EQ(file.Seek(-6, CFile::end), 6);
    char buffer[16] = {};
    // The buffer was zeroed first, so the 6 bytes read stay terminated for EXPECT_STREQ.
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 6u);  // fewer at the end
    EXPECT_STREQ(buffer, "world!");
    // Cuts the file to "hello".
    file.SetLength(5);
    EXPECT_EQ(file.GetLength(), 5u);
    file.Close();

    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
    EXPECT_THROW(file.Write("x", 1), CFileException);  // read-only
    // Only the last path component comes back, not the scratch folder.
    EXPECT_EQ(file.GetFileName(), "Qel.INI");
    file.Close();
    file.Close();  // a second close does nothing

    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));  // create empties
    EXPECT_EQ(file.GetLength(), 0u);
    file.Close();

    EXPECT_FALSE(file.Open(m_folder.c_str(), CFile::modeRead));  // a folder is no file
    EXPECT_FALSE(file.Open("", CFile::modeRead));
    EXPECT_THROW(CFile(Path("missing").c_str(), CFile::modeRead), CFileException);
}

// Every non-regular path must fail to open and leave the object closed, and the last check expects
// no open attempt to have freed a waiter on the pipe.
TEST_F(FileTest, OnlyRegularFilesOpenAndNothingWaits)
{
    const std::string pipe = Path("DeltaTime.dat");
    const NamedPipe named(pipe);
    struct Case {
        std::string path;
        UINT flags;
    };
    // Each access mode on a FIFO, creation over a FIFO, two character devices and a directory;
    // modeCreate must not replace any of them.
    const Case cases[] = {
        {pipe, CFile::modeRead},
        {pipe, CFile::modeWrite},
        {pipe, CFile::modeReadWrite},
        {pipe, CFile::modeCreate | CFile::modeWrite},
        {"/dev/null", CFile::modeRead},
        {"/dev/zero", CFile::modeCreate | CFile::modeReadWrite},
        {m_folder, CFile::modeRead},
    };
    for (const Case& c : cases) {
        CFile file;
        EXPECT_FALSE(file.Open(c.path.c_str(), c.flags)) << c.path << ", flags " << c.flags;
        EXPECT_FALSE(file.IsOpen()) << c.path;
    }
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(pipe.c_str(), CFile::modeRead, &error));
    // The path exists, so the reported cause is accessDenied rather than fileNotFound.
    EXPECT_EQ(CFileException::accessDenied, error.m_cause);
    EXPECT_FALSE(named.FreedAWaiter());
}

// ReadWholeFile reads the entire file into a string only when its length is within the bound,
// otherwise reports tooLarge.
TEST_F(FileTest, AFileIsReadWholeOnlyUpToItsBound)
{
    const std::string path = Path("whole");
    struct Case {
        std::uintmax_t size;
        platform::WholeFile result;
    };
    constexpr std::size_t bound = 1000;
    const Case cases[] = {
        {0, platform::WholeFile::read},
        {bound, platform::WholeFile::read},
        {bound + 1, platform::WholeFile::tooLarge},
        // Sparse: its true size, above 32 bits, and nothing read.
        {(std::uintmax_t{4} << 30) + 10, platform::WholeFile::tooLarge},
    };
    // Each pass recreates the file as "abc"; resize_file then cuts it or extends it with zero
    // bytes to the case's size.
    for (const Case& c : cases) {
        {
            // The inner block ends create's lifetime before the resize.
            CFile create;
            ASSERT_TRUE(create.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
            create.Write("abc", 3);
        }
        std::filesystem::resize_file(path, c.size);
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
        EXPECT_EQ(c.size, file.GetLength());
        // bytes starts as "old" so the test shows ReadWholeFile replaces its contents, and that on
        // tooLarge it comes back empty instead of keeping "old".
        std::string bytes = "old";
        EXPECT_EQ(c.result, platform::ReadWholeFile(file, bound, bytes)) << c.size;
        // For read: the first min(size, 3) bytes of "abc" then size - 3 zeros; size 0 gives "",
        // size 1000 gives "abc" and 997 zero bytes.
        const std::string expected = c.result == platform::WholeFile::read ? std::string("abc").substr(0, c.size) +
                                                                                 std::string(c.size > 3 ? c.size - 3 : 0, '\0')
                                                                           : std::string();
        EXPECT_EQ(expected, bytes) << c.size;
    }
}

// CMemFile behaves like a file in memory: Write grows one buffer and Seek and Read share one
// position.
TEST_F(FileTest, MemoryFile)
{
    CMemFile file;
    file.Write("abcdef", 6);
    EXPECT_EQ(file.Seek(2, CFile::begin), 2);
    char buffer[8] = {};
    // From offset 2 of 6 bytes a read of 8 returns only the 4 left.
    EXPECT_EQ(file.Read(buffer, 8), 4u);
    EXPECT_STREQ(buffer, "cdef");
    // A seek before the start throws rather than stopping at 0.
    EXPECT_THROW(file.Seek(-1, CFile::begin), CFileException);
    file.SetLength(3);
    EXPECT_EQ(file.GetLength(), 3u);
}

// MakeFolder makes a single level and returns 0 or -1; MakeFolders makes every missing level in
// turn and returns nothing, ignoring failures.
TEST_F(FileTest, FoldersAreCreatedOneLevelAtATime)
{
    const std::string root = Path("Qel/");
    // Qel itself does not exist yet, so Data cannot be made inside it.
    EXPECT_EQ(platform::MakeFolder((root + "Data/").c_str()), -1);  // parent missing
    EXPECT_EQ(platform::MakeFolder(root.c_str()), 0);
    EXPECT_EQ(platform::MakeFolder(root.c_str()), -1);  // exists
    platform::MakeFolders((root + "Ephemeris/2026/").c_str());
    EXPECT_TRUE(std::filesystem::is_directory(root + "Ephemeris/2026"));
    platform::MakeFolders((root + "Ephemeris/2026/").c_str());  // again: failures ignored
    platform::MakeFolders("/proc/qel-cannot-exist/x/");          // cannot: ignored
}
