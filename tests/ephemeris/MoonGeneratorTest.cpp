// The table generators refuse data that would change the abridgement.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Copies the ELP 2000-82B files into a fresh folder; returns its path.
fs::path CopyElpFiles(const std::string& name)
{
    // The caller's name plus the process id separates the folders. Any leftover folder is removed
    // first.
    const fs::path dir = fs::temp_directory_path() / (name + "_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The generator reads all 36 ELP files, numbered 1 to 36.
    for (int i = 1; i <= 36; ++i) {
        const std::string file = "ELP" + std::to_string(i);
        fs::copy_file(fs::path(QEL_DATA_DIR) / "ephemeris/elp2000-82b" / file, dir / file);
    }
    return dir;
}

int RunGenerator(const fs::path& dir)
{
    // Output and errors go to log.txt so a test can search the messages.
    const std::string command = std::string(QEL_BIN_DIR) + "/elp2000_generator " + dir.string() + " " +
                                (dir / "out.h").string() + " > " + (dir / "log.txt").string() + " 2>&1";
    // std::system returns the shell's status, which is non-zero when the generator fails.
    return std::system(command.c_str());
}

} // namespace

TEST(MoonGenerator, WritesTheTablesFromTheFullFiles)
{
    const fs::path dir = CopyElpFiles("qel_elp_full");
    EXPECT_EQ(RunGenerator(dir), 0);
    EXPECT_TRUE(fs::exists(dir / "out.h"));
    fs::remove_all(dir);
}

TEST(MoonGenerator, FailsOnAShortenedOrMissingFile)
{
    const fs::path dir = CopyElpFiles("qel_elp_short");
    // Keep only the first half of the main problem in longitude.
    std::ifstream in(dir / "ELP1");
    std::string text, line;
    int lines = 0;
    // getline runs before the count check, so 512 lines are kept. The 513th line is read but
    // dropped.
    while (std::getline(in, line) && lines++ < 512)
        text += line + "\n";
    in.close();
    std::ofstream(dir / "ELP1") << text;
    EXPECT_NE(RunGenerator(dir), 0);
    // A refused input must not leave a partial header behind.
    EXPECT_FALSE(fs::exists(dir / "out.h"));

    // A file that is missing entirely must be reported as unreadable, not just as short.
    fs::remove(dir / "ELP1");
    EXPECT_NE(RunGenerator(dir), 0);
    std::ifstream log(dir / "log.txt");
    const std::string message((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(message.find("cannot read"), std::string::npos) << message;
    fs::remove_all(dir);
}
