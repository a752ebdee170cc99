/*
 * Exercises CLimbProfileFiles, which reads lunar limb heights from one of two grid files in a
 * folder it is pointed to: WATTS.DAT, with two-byte records, and MOONLIMB.DAT, with one-byte
 * records. Each fixture test gets its own empty temporary folder and writes grid files there
 * through the limb_test writers. It then either calls ProbeFiles to see which files are usable, or
 * calls OpenSource to pick one before reading raw heights with ReadLimbHeight or interpolated,
 * distance-scaled corrections with GetLimbCorrection. When no source is open, reads leave the
 * caller's output untouched, which the Height helper detects through its -99 sentinel.
 * IsCassiniRegion is tested apart, on a limb object that has no folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "LimbFileWriter.h"
#include "predictions/LimbProfileFiles.h"

namespace {

using limb_test::MoonLimbFile;
using limb_test::WattsFile;

class LimbProfileFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder name joins the test name and the process id so that tests and concurrent runs
        // never share files; remove_all then clears anything left by an earlier run that crashed.
        m_dir = std::filesystem::temp_directory_path() /
                ("qel_limb_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        // The trailing slash matters: the code under test appends WATTS.DAT or MOONLIMB.DAT
        // straight to this string, as the expected messages show.
        m_folder = CString((m_dir.string() + "/").c_str());
        // m_limb keeps only a pointer to m_folder, so m_folder must stay alive while m_limb is
        // used; it is declared before m_limb and is therefore destroyed after it.
        m_limb.m_pLimbProfilesFolder = &m_folder;
    }
    void TearDown() override
    {
        // Closes the open grid before its folder is deleted.
        m_limb.Close();
        std::filesystem::remove_all(m_dir);
    }
    std::filesystem::path Watts() const { return m_dir / "WATTS.DAT"; }
    std::filesystem::path MoonLimb() const { return m_dir / "MOONLIMB.DAT"; }
    void WriteZeros(const std::filesystem::path& path, std::uintmax_t length)
    {
        // The unnamed stream creates or empties the file and closes at the end of the statement,
        // before resize_file extends it with zero bytes; a large length gives a sparse file.
        std::ofstream(path, std::ios::binary | std::ios::trunc);
        std::filesystem::resize_file(path, length);
    }
    double Height(int W, int L, int B)
    {
        // -99 lies outside the ±3.2 range that heights are clamped to, so a returned -99 means
        // ReadLimbHeight did not write the output.
        double h = -99.0;
        m_limb.ReadLimbHeight(W, L, B, &h);
        return h;
    }

    std::filesystem::path m_dir;
    CString m_folder;
    CLimbProfileFiles m_limb;
};

// The record decodings of both grids, the 3.2" clamp included.
TEST_F(LimbProfileFilesTest, RecordsDecodeToArcSecondsAndClampAt3Point2)
{
    {
        WattsFile watts(Watts());
        // Five two-byte records go to W 0, 2, 4, 6, 8 at L -4, B 6, in the order of the five
        // expectations below; the last two decode beyond ±3.2, so the clamp limits them.
        const unsigned char records[][2] = {{0x00, 0x41}, {0xFF, 0xC0}, {0xFF, 0xFF}, {0x80, 0x00}, {0x7F, 0xFF}};
        for (int i = 0; i < 5; ++i)
            watts.PutBytes(limb_test::WattsOffset(2 * i, -4, 6), records[i], 2);
    }
    ASSERT_TRUE(m_limb.OpenSource(CLimbProfileFiles::nWatts));
    EXPECT_DOUBLE_EQ(Height(0, -4, 6), 0.01);
    EXPECT_DOUBLE_EQ(Height(2, -4, 6), -0.01);
    EXPECT_DOUBLE_EQ(Height(4, -4, 6), 0.0);
    EXPECT_DOUBLE_EQ(Height(6, -4, 6), -3.2);  // -5.12 before the clamp
    EXPECT_DOUBLE_EQ(Height(8, -4, 6), 3.2);

    {
        MoonLimbFile moonLimb(MoonLimb());
        // The one-byte grid is addressed in W steps of 8, so W 8 and W 16 are neighbouring
        // samples.
        moonLimb.PutMoonLimb(8, -2, 4, 0xC8);
        moonLimb.PutMoonLimb(16, -2, 4, 0x7F);
        moonLimb.PutMoonLimb(3592, -90, -80, 0x19);  // the file's last byte
    }
    ASSERT_TRUE(m_limb.OpenSource(CLimbProfileFiles::nMoonLimb));
    EXPECT_DOUBLE_EQ(Height(8, -2, 4), -2.88);
    EXPECT_DOUBLE_EQ(Height(16, -2, 4), 3.2);  // 5.08 before the clamp
    EXPECT_DOUBLE_EQ(Height(3592, -90, -80), 1.0);
}

TEST_F(LimbProfileFilesTest, OutsideTheGridGivesZeroAndNoFileLeavesTheOutputAlone)
{
    // With no source opened, ReadLimbHeight leaves the sentinel in place and GetLimbCorrection
    // returns exactly 0.
    EXPECT_DOUBLE_EQ(Height(0, 0, 0), -99.0);
    EXPECT_DOUBLE_EQ(m_limb.GetLimbCorrection(10.0, 1.0, 1.0, 384400.0), 0.0);

    {
        WattsFile watts(Watts());
        // Only the eight corners are set (W 0 and 3598, L ±90, B ±80) and every other record stays
        // zero, so reading 1.5 proves that the corner was addressed exactly.
        for (int W : {0, 3598})
            for (int L : {-90, 90})
                for (int B : {-80, 80})
                    watts.Put(W, L, B, 1.5);
    }
    ASSERT_TRUE(m_limb.OpenSource(CLimbProfileFiles::nWatts));
    EXPECT_DOUBLE_EQ(Height(3598, -90, -80), 1.5);  // the grid's corners
    EXPECT_DOUBLE_EQ(Height(0, 90, 80), 1.5);
    // Each point is one grid step past an edge: W below 0 or at 3600, L beyond ±90, B beyond ±80.
    // Each must read as 0.
    const int outside[][3] = {{-2, 0, 0}, {3600, 0, 0}, {0, 92, 0}, {0, -92, 0}, {0, 0, 82}, {0, 0, -82}};
    for (const auto& p : outside)
        EXPECT_DOUBLE_EQ(Height(p[0], p[1], p[2]), 0.0) << p[0] << " " << p[1] << " " << p[2];
}

// Only a file of its full length is used; the flags and the message follow.
TEST_F(LimbProfileFilesTest, FilesAreUsedOnlyAtTheirFullLength)
{
    struct Case {
        // A zero length means the file is not created for that row.
        std::uintmax_t watts, moonLimb;  // 0: absent
        BOOL full, partial, moonLimbFlag, noData, open;
        int unusableLines;
    };
    // WATTS.DAT must hold 1800 W × 91 L × 81 B two-byte records, 26,535,600 bytes, and
    // MOONLIMB.DAT 450 × 46 × 41 one-byte records, 848,700 bytes. Any other length adds one line
    // to m_strUnusable. m_bOpen ends TRUE only in the rows where MOONLIMB.DAT is usable.
    const Case cases[] = {
        {0, 0, FALSE, FALSE, FALSE, TRUE, FALSE, 0},
        {limb_test::nWattsLength, 0, TRUE, FALSE, FALSE, FALSE, FALSE, 0},
        {0, limb_test::nMoonLimbLength, FALSE, FALSE, TRUE, FALSE, TRUE, 0},
        {limb_test::nWattsLength, limb_test::nMoonLimbLength, TRUE, FALSE, TRUE, FALSE, TRUE, 0},
        // A Watts file of the one-byte grid's length is not read as that grid.
        {limb_test::nMoonLimbLength, 0, FALSE, TRUE, FALSE, TRUE, FALSE, 1},
        {limb_test::nWattsLength - 1, 300, FALSE, TRUE, FALSE, TRUE, FALSE, 2},
        {limb_test::nWattsLength, limb_test::nMoonLimbLength + 1, TRUE, FALSE, FALSE, FALSE, FALSE, 1},
    };
    for (const Case& c : cases) {
        // Both files are removed first so that each row sees only the lengths it names.
        std::filesystem::remove(Watts());
        std::filesystem::remove(MoonLimb());
        if (c.watts)
            WriteZeros(Watts(), c.watts);
        if (c.moonLimb)
            WriteZeros(MoonLimb(), c.moonLimb);
        m_limb.ProbeFiles();
        SCOPED_TRACE(testing::Message() << c.watts << " / " << c.moonLimb);
        EXPECT_EQ(m_limb.m_bWattsFull, c.full);
        EXPECT_EQ(m_limb.m_bWattsPartial, c.partial);
        EXPECT_EQ(m_limb.m_bMoonLimb, c.moonLimbFlag);
        EXPECT_EQ(m_limb.m_bNoData, c.noData);
        EXPECT_EQ(m_limb.m_bOpen, c.open);
        const std::string unusable = m_limb.m_strUnusable.c_str();
        // Lines are separated by '\n', so a non-empty message has one more line than it has
        // newlines; an empty message counts as no lines.
        EXPECT_EQ(unusable.empty() ? 0 : 1 + static_cast<int>(std::count(unusable.begin(), unusable.end(), '\n')),
                  c.unusableLines)
            << unusable;
        // OpenSource succeeds exactly for the sources that ProbeFiles found usable.
        EXPECT_EQ(m_limb.OpenSource(CLimbProfileFiles::nWatts), c.full);
        EXPECT_EQ(m_limb.OpenSource(CLimbProfileFiles::nMoonLimb), c.moonLimbFlag);
        // Source 2 is neither grid. This failed open must leave nothing open, even right after the
        // successful open above, so the Height read keeps the sentinel.
        EXPECT_FALSE(m_limb.OpenSource(2));
        EXPECT_FALSE(m_limb.m_bOpen);
        EXPECT_DOUBLE_EQ(Height(0, 2, 0), -99.0);
    }
    std::filesystem::remove(MoonLimb());
    // 1000 zero bytes match neither grid's full length.
    WriteZeros(Watts(), 1000);
    m_limb.ProbeFiles();
    EXPECT_EQ(m_limb.m_strUnusable, "The lunar limb data file " + m_folder +
                                        "WATTS.DAT is not used: it has 1000 bytes instead of 26535600.");
}

// A file that is there but cannot be used is named with the reason; only a
// missing one is not named.
TEST_F(LimbProfileFilesTest, AnUnusableFileIsNamedWithItsReason)
{
    // A narrow copy of the folder lets the expected messages be built with std::string.
    const std::string folder = m_folder.c_str();
    struct Case {
        const char* what;
        std::function<void()> make;
        std::string line;  // the message line; empty: none
        BOOL partial;
    };
    // m_bWattsPartial is TRUE only for a regular WATTS.DAT of the wrong length; a folder under
    // that name does not set it, and the MOONLIMB.DAT rows leave it FALSE. The ASSERT in the
    // named-pipe lambda returns only from the lambda.
    const Case cases[] = {
        {"missing", [] {}, "", FALSE},
        {"empty", [&] { WriteZeros(MoonLimb(), 0); },
         "The lunar limb data file " + folder + "MOONLIMB.DAT is not used: it has 0 bytes instead of 848700.", FALSE},
        {"empty Watts file", [&] { WriteZeros(Watts(), 0); },
         "The lunar limb data file " + folder + "WATTS.DAT is not used: it has 0 bytes instead of 26535600.", TRUE},
        {"a folder", [&] { std::filesystem::create_directory(Watts()); },
         "The lunar limb data file " + folder + "WATTS.DAT is not used: it is a folder.", FALSE},
        {"a named pipe", [&] { ASSERT_EQ(0, ::mkfifo(MoonLimb().c_str(), 0600)); },
         "The lunar limb data file " + folder + "MOONLIMB.DAT is not used: it is a named pipe or a device, not a file.",
         FALSE},
        {"a link to itself", [&] { std::filesystem::create_symlink("MOONLIMB.DAT", MoonLimb()); },
         "The lunar limb data file " + folder + "MOONLIMB.DAT is not used: its path runs into a loop of symbolic links.",
         FALSE},
        // Sparse, 4 GB more than the grid: its own size, not 32 bits of it.
        {"above 4 GB", [&] { WriteZeros(MoonLimb(), (std::uintmax_t{4} << 30) + limb_test::nMoonLimbLength); },
         "The lunar limb data file " + folder + "MOONLIMB.DAT is not used: it has 4295815996 bytes instead of 848700.",
         FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all rather than remove, because one case leaves a folder at WATTS.DAT.
        std::filesystem::remove_all(Watts());
        std::filesystem::remove_all(MoonLimb());
        c.make();
        m_limb.ProbeFiles();
        EXPECT_STREQ(c.line.c_str(), m_limb.m_strUnusable.c_str());
        EXPECT_EQ(c.partial, m_limb.m_bWattsPartial);
        // The other file is always absent here, so no row has a usable grid left.
        EXPECT_TRUE(m_limb.m_bNoData);
        EXPECT_FALSE(m_limb.m_bOpen);
    }

    // A file it may not read (root reads it all the same).
    std::filesystem::remove_all(MoonLimb());
    // The file has its full length, so only the failed read can make it unusable.
    WriteZeros(MoonLimb(), limb_test::nMoonLimbLength);
    ASSERT_EQ(0, ::chmod(MoonLimb().c_str(), 0));
    if (::geteuid() != 0) {
        m_limb.ProbeFiles();
        EXPECT_EQ(m_limb.m_strUnusable,
                  "The lunar limb data file " + m_folder + "MOONLIMB.DAT is not used: it can not be read.");
        EXPECT_TRUE(m_limb.m_bNoData);
    }
}

// Replacing a file in use, as cp does it (cut to nothing, then written
// anew), neither faults a read nor changes the heights until the next open.
TEST_F(LimbProfileFilesTest, AFileReplacedWhileOpenIsReadAsItWasOpened)
{
    for (const int source : {CLimbProfileFiles::nMoonLimb, CLimbProfileFiles::nWatts}) {
        SCOPED_TRACE(source);
        // Writes the same height at an inner point and at the last grid point, W 3592, L -90, B
        // -80, so that a read reaching the file's end is covered too.
        const auto write = [&](double height) {
            if (source == CLimbProfileFiles::nWatts) {
                WattsFile watts(Watts());
                watts.Put(8, -2, 4, height);
                watts.Put(3592, -90, -80, height);
            } else {
                MoonLimbFile moonLimb(MoonLimb());
                moonLimb.Put(8, -2, 4, height);
                moonLimb.Put(3592, -90, -80, height);
            }
        };
        write(1.0);
        ASSERT_TRUE(m_limb.OpenSource(source));
        const std::filesystem::path path = source == CLimbProfileFiles::nWatts ? Watts() : MoonLimb();
        // Cuts the file to nothing while it is open, which is the first half of a cp replacement.
        std::filesystem::resize_file(path, 0);
        EXPECT_DOUBLE_EQ(Height(8, -2, 4), 1.0);
        write(2.0);
        // The file is whole again but now holds 2.0; the height must still come from the contents
        // as they were opened.
        EXPECT_DOUBLE_EQ(Height(3592, -90, -80), 1.0);
        // Only a fresh open picks up the new contents.
        ASSERT_TRUE(m_limb.OpenSource(source));
        EXPECT_DOUBLE_EQ(Height(8, -2, 4), 2.0);
    }
}

// Four sample Watts angles across 360/0; p = 0.5 gives the cubic's midpoint.
TEST_F(LimbProfileFilesTest, AWattsAngleOf359Point9SamplesAcrossZeroAtTheMidpoint)
{
    // W counts tenths of a degree in steps of 2, so 359.9° lies halfway between samples 3598 and
    // 0, with 3596 and 2 as the outer neighbours.
    const int samples[] = {3596, 3598, 0, 2};
    const double y[] = {0.4, 1.0, 2.0, 1.2};
    {
        WattsFile watts(Watts());
        for (int i = 0; i < 4; ++i)
            watts.Put(samples[i], 0, 0, y[i]);
        // Writing -3.0 at the next samples out means that any use of points beyond the four would
        // move the result.
        watts.Put(3594, 0, 0, -3.0);  // outside the four
        watts.Put(4, 0, 0, -3.0);
    }
    ASSERT_TRUE(m_limb.OpenSource(CLimbProfileFiles::nWatts));
    // At librations 0, 0 the cell's corner (0, 0) alone counts.
    const double midpoint = (-y[0] + 9.0 * y[1] + 9.0 * y[2] - y[3]) / 16.0;
    // At p = 0.5 the four-point cubic weights the samples -1/16, 9/16, 9/16, -1/16, giving (-0.4 +
    // 9.0 + 18.0 - 1.2) / 16 = 1.5875.
    EXPECT_NEAR(m_limb.GetLimbCorrection(359.9, 0.0, 0.0, 384400.0), midpoint, 1e-9);
    // On a grid angle p is 0: that sample's height.
    EXPECT_NEAR(m_limb.GetLimbCorrection(359.8, 0.0, 0.0, 384400.0), 1.0, 1e-9);
    EXPECT_NEAR(m_limb.GetLimbCorrection(0.0, 0.0, 0.0, 384400.0), 2.0, 1e-9);
    // The distance scales the height from the mean distance.
    EXPECT_NEAR(m_limb.GetLimbCorrection(359.9, 0.0, 0.0, 356000.0), midpoint * 384400.0 / 356000.0, 1e-9);
    // Angles outside 0..360 are the same limb point.
    EXPECT_NEAR(m_limb.GetLimbCorrection(-0.1, 0.0, 0.0, 384400.0), midpoint, 1e-9);
    // 719.9 is 359.9 plus 360, and -0.1 is 359.9 minus 360.
    EXPECT_NEAR(m_limb.GetLimbCorrection(719.9, 0.0, 0.0, 384400.0), midpoint, 1e-9);
    // Numbers that are none give no correction rather than a grid read at random.
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // An exact 0.0 is required, not a near value; a distance of zero also counts as no number.
    for (const auto& args : {std::array<double, 4>{nan, 0, 0, 384400}, {0, nan, 0, 384400},
                             {0, 0, -inf, 384400}, {0, 0, 0, nan}, {0, 0, 0, 0}})
        EXPECT_EQ(m_limb.GetLimbCorrection(args[0], args[1], args[2], args[3]), 0.0)
            << args[0] << " " << args[1] << " " << args[2] << " " << args[3];
    // A huge angle still names a limb point inside the grid.
    const double far = m_limb.GetLimbCorrection(1e300, 0.0, 0.0, 384400.0);
    // 3.2 is the clamp, so any grid read must stay within it.
    EXPECT_TRUE(std::isfinite(far) && std::fabs(far) <= 3.2) << far;
}

// The librations pick the grid cell that encloses them (clamped inside +-9, +-8).
TEST_F(LimbProfileFilesTest, LibrationBracketsOfBothGrids)
{
    {
        WattsFile watts(Watts());
        // W steps by 2 over a full turn and B stays 0, so only the longitude libration varies; L
        // 90, 88 and 86 are +9.0°, +8.8° and +8.6°.
        for (int W = 0; W < 3600; W += 2) {
            watts.Put(W, 90, 0, 1.0);
            watts.Put(W, 88, 0, 0.5);
            watts.Put(W, 86, 0, 0.0);
        }
    }
    ASSERT_TRUE(m_limb.OpenSource(CLimbProfileFiles::nWatts));
    // 9.5 becomes 8.999999, between +8.8 and +9.0: all but the +9.0 weight vanishes.
    EXPECT_NEAR(m_limb.GetLimbCorrection(100.0, 9.5, 0.0, 384400.0), 1.0, 1e-5);
    // 8.9 is halfway between +8.8 (height 0.5) and +9.0 (height 1.0), so linear weighting gives
    // 0.75.
    EXPECT_NEAR(m_limb.GetLimbCorrection(100.0, 8.9, 0.0, 384400.0), 0.75, 1e-9);

    // One-byte grid: 0.3 lies in (-0.2, +0.2) by its rule and is extrapolated;
    // 0.5 lies in (+0.2, +0.6).
    {
        MoonLimbFile moonLimb(MoonLimb());
        // The one-byte grid steps W by 8 and L by 4: L -2, 2 and 6 are -0.2°, +0.2° and +0.6°, and
        // W 8.0° is sample 80.
        for (int W = 0; W < 3600; W += 8) {
            moonLimb.Put(W, -2, 0, 0.0);
            moonLimb.Put(W, 2, 0, 1.0);
            moonLimb.Put(W, 6, 0, 3.0);
        }
    }
    ASSERT_TRUE(m_limb.OpenSource(CLimbProfileFiles::nMoonLimb));
    // Extrapolating the line through (-0.2, 0.0) and (+0.2, 1.0) out to 0.3 gives 1.0 + 0.1 × 2.5
    // = 1.25.
    EXPECT_NEAR(m_limb.GetLimbCorrection(8.0, 0.3, 0.0, 384400.0), 1.25, 1e-9);
    // Between (+0.2, 1.0) and (+0.6, 3.0), 0.5 lies three quarters of the way along: 1.0 + 0.75 ×
    // 2.0 = 2.5.
    EXPECT_NEAR(m_limb.GetLimbCorrection(8.0, 0.5, 0.0, 384400.0), 2.5, 1e-9);
}

// A grid sampled from a smooth function gives that function back to the
// file's 0.01" step, between grid points and across 360/0.
TEST_F(LimbProfileFilesTest, InterpolationReturnsASmoothGridToItsStep)
{
    // All three arguments are in degrees; the grid callback passes tenths divided by 10.
    auto height = [](double wattsDegrees, double lonDegrees, double latDegrees) {
        return std::sin(3.0 * wattsDegrees * 3.141592653589793 / 180.0) + 0.6 * lonDegrees - 0.4 * latDegrees;
    };
    {
        WattsFile watts(Watts());
        // Only L and B from -10 to 20, that is -1.0° to +2.0°, are filled, and every test point's
        // librations lie inside that range.
        watts.Fill(-10, 20, -10, 20,
                   [&](int W, int L, int B) { return height(W / 10.0, L / 10.0, B / 10.0); });
    }
    ASSERT_TRUE(m_limb.OpenSource(CLimbProfileFiles::nWatts));
    const double points[][3] = {{12.345, 0.13, 0.07},  {200.01, -0.91, 1.77}, {359.95, 1.99, -0.99},
                                {0.05, 0.0, 0.0},      {90.0, 0.5, 0.5},      {271.37, -0.33, 1.01}};
    for (const auto& p : points) {
        const double expected = height(p[0], p[1], p[2]);
        const double actual = m_limb.GetLimbCorrection(p[0], p[1], p[2], 384400.0);
        // 0.01 is the file's height step.
        EXPECT_NEAR(actual, expected, 0.01) << "W " << p[0] << " l " << p[1] << " b " << p[2];
    }
}

TEST(LimbProfileCassini, RegionsAndTheirEdges)
{
    struct Case {
        double watts, lon, lat;
        BOOL cassini;
    };
    // Neighbouring rows such as 2.99/3.0, 6.59/6.6 and 166.19/166.2 sit on either side of a region
    // edge.
    const Case cases[] = {
        {180.0, 0.0, -0.5, FALSE}, {180.0, 0.0, -1.0, TRUE},   {180.0, 6.5, -0.5, TRUE},  {180.0, -6.5, 0.0, TRUE},
        {-0.1, 0.0, 9.0, FALSE},   {0.0, 0.0, 2.0, TRUE},      {2.99, 0.0, 2.5, TRUE},    {3.0, 0.0, 2.5, FALSE},
        {6.59, 0.0, 6.5, TRUE},    {6.6, 0.0, 6.5, FALSE},     {7.99, 0.0, 7.5, TRUE},    {8.0, 0.0, 7.5, FALSE},
        {8.0, 8.0, 0.0, TRUE},     {166.19, -4.0, 0.0, FALSE}, {166.2, -4.0, 0.0, TRUE},  {167.0, -4.0, 0.0, FALSE},
        {167.5, -3.0, 0.0, TRUE},  {172.0, 5.0, -5.0, TRUE},   {172.0, 5.0, -4.9, FALSE}, {185.0, -7.0, 0.0, TRUE},
        {191.0, 6.0, 0.0, TRUE},   {200.0, 6.5, 0.0, FALSE},   {207.0, 6.0, 0.0, TRUE},   {352.99, 0.0, 7.0, FALSE},
        {353.0, 0.0, 7.0, TRUE},   {354.5, -6.0, 0.0, TRUE},   {358.6, 0.0, 3.0, TRUE},   {358.59, 0.0, 3.0, FALSE},
        {359.0, 0.0, 2.0, TRUE},   {400.0, 0.0, 1.9, FALSE},
    };
    // IsCassiniRegion needs no folder and no open file.
    CLimbProfileFiles limb;
    for (const Case& c : cases)
        EXPECT_EQ(limb.IsCassiniRegion(c.watts, c.lon, c.lat), c.cassini)
            << "W " << c.watts << " l " << c.lon << " b " << c.lat;
}

}  // namespace
