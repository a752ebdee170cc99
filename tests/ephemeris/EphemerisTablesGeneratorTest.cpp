// The table generator refuses data whose term counts differ from the
// published ones, so a damaged or different data file fails the build.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Each test works on its own copy of the real data files, so edits never reach the source data.
class EphemerisTablesGenerator : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and test name keep concurrent runs and different tests out of each
        // other's folders. remove_all clears anything left by an earlier run.
        m_folder = fs::temp_directory_path() / ("qel_ephemeris_tables_" + std::to_string(getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "data" / "vsop87");
        fs::create_directories(m_folder / "data" / "nutation");
        const fs::path source = fs::path(QEL_DATA_DIR) / "ephemeris";
        for (const char* body : {"mer", "ven", "ear", "mar", "jup", "sat", "ura", "nep"})
            fs::copy_file(source / "vsop87" / (std::string("VSOP87D.") + body),
                          m_folder / "data" / "vsop87" / (std::string("VSOP87D.") + body));
        fs::copy_file(source / "nutation" / "iau1980_nutation.csv",
                      m_folder / "data" / "nutation" / "iau1980_nutation.csv");
        // Copied files keep the source permissions, which may be read-only. Edit and the rewrites
        // need owner write access.
        for (auto& entry : fs::recursive_directory_iterator(m_folder))
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Runs the generator; returns its exit status and keeps its messages.
    int Run()
    {
        // Redirecting stderr into the pipe lets the test check the generator's error messages.
        const std::string command = std::string(QEL_BIN_DIR) + "/ephemeris_tables " + (m_folder / "data").string() +
                                    " " + (m_folder / "out").string() + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[512];
        m_output.clear();
        while (pipe && std::fgets(buffer, sizeof buffer, pipe))
            m_output += buffer;
        const int status = pipe ? pclose(pipe) : -1;
        // pclose returns a wait status. A failed popen or an abnormal exit gives -1, which no test
        // expects.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Replaces the first occurrence of a text in one of the copied files.
    void Edit(const fs::path& file, const std::string& from, const std::string& to)
    {
        // Binary mode keeps line endings byte for byte, so only the chosen text changes.
        std::ifstream in(m_folder / "data" / file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string bytes = text.str();
        const size_t at = bytes.find(from);
        // A missing text fails the test, so a changed data file cannot turn an edit into a silent
        // no-op.
        ASSERT_NE(at, std::string::npos) << from;
        bytes.replace(at, from.size(), to);
        std::ofstream(m_folder / "data" / file, std::ios::binary | std::ios::trunc) << bytes;
    }

    fs::path m_folder;
    std::string m_output;
};

TEST_F(EphemerisTablesGenerator, AcceptsThePublishedData)
{
    EXPECT_EQ(Run(), 0) << m_output;
    // The summary counts pin the exact published data set.
    EXPECT_NE(m_output.find("140 tables, 31479 terms (98 zero-amplitude lines left out)"), std::string::npos)
        << m_output;
    EXPECT_TRUE(fs::exists(m_folder / "out" / "Vsop87DTables.cpp"));
}

TEST_F(EphemerisTablesGenerator, RejectsATableWithATermMissing)
{
    // Venus L tau^0 announces 366 terms and holds 366: consistent, but not
    // the published 367.
    const std::string lastTerm = "\n 4210  367";
    std::ifstream in(m_folder / "data" / "vsop87" / "VSOP87D.ven");
    std::stringstream text;
    text << in.rdbuf();
    std::string bytes = text.str();
    const size_t start = bytes.find(lastTerm);
    ASSERT_NE(start, std::string::npos);
    // This erases from the newline before the term up to the next newline, removing one whole
    // line.
    bytes.erase(start, bytes.find('\n', start + 1) - start);
    const size_t header = bytes.find("    367 TERMS");
    ASSERT_NE(header, std::string::npos);
    // The 13 characters are exactly the length of "    367 TERMS". The header now matches the 366
    // remaining lines, so only the check against the published count can reject the file.
    bytes.replace(header, 13, "    366 TERMS");
    std::ofstream(m_folder / "data" / "vsop87" / "VSOP87D.ven", std::ios::trunc) << bytes;

    EXPECT_EQ(Run(), 1);
    EXPECT_NE(m_output.find("Venus L tau^0: expected 367, found 366"), std::string::npos) << m_output;
    // A rejected run must leave no output file.
    EXPECT_FALSE(fs::exists(m_folder / "out" / "Vsop87DTables.cpp"));
}

TEST_F(EphemerisTablesGenerator, RejectsAHeaderThatDisagreesWithItsLines)
{
    // The header now claims one term fewer than the lines that follow.
    Edit("vsop87/VSOP87D.ear", "    559 TERMS", "    558 TERMS");
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(m_output.find("announces 558 terms, holds 559"), std::string::npos) << m_output;
}

TEST_F(EphemerisTablesGenerator, RejectsAnIncompleteNutationTable)
{
    // Prefixing the row with # makes the generator skip it, which the expected "found 105" relies
    // on.
    Edit("nutation/iau1980_nutation.csv", "\n106,", "\n#106,");
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(m_output.find("expected 106 terms, found 105"), std::string::npos) << m_output;
}

TEST_F(EphemerisTablesGenerator, RejectsAMalformedNumber)
{
    // Only the last digit of the second number is replaced, so the line stays well formed apart
    // from that number.
    Edit("vsop87/VSOP87D.ear", "1.75347045673     1.75347045673", "1.75347045673     1.7534704567x");
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(m_output.find("bad number"), std::string::npos) << m_output;
}

} // namespace
