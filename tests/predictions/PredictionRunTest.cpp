// The command-line driver prediction_run.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/DeltaTime.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "shared/Messages.h"

#include "tests/predictions/EngineTestSupport.h"

namespace {

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(PredictionRun, WritesTheSameCsvAndCountersTwice)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qel_prediction_run_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::string csv[2], counters[2];
    for (int i = 0; i < 2; ++i) {
        const std::string file = (folder / ("run" + std::to_string(i) + ".csv")).string();
        std::ostringstream out, err;
        ASSERT_EQ(PredictionRunMain({"--lat", "-33.9", "--lon", "151.2", "--height", "40", "--from", "2024-05-10",
                                     "--to", "2024-05-14T12:00", "--ephemeris-dir", engine_test::EphemerisDir(),
                                     "--csv", file},
                                    out, err),
                  0)
            << err.str();
        csv[i] = ReadFile(file);
        counters[i] = err.str();
    }
    EXPECT_EQ(csv[0], csv[1]);
    EXPECT_EQ(csv[0].rfind("star,hip,sao,planet,phenomenon,ut,jd_ut_mean_limb,limb_correction_s,"
                           "libration_correction_s,delta_t_s,pa_deg,cusp_deg,altitude_deg,sun_altitude_deg,"
                           "magnitude,rate,graze_line\n",
                           0),
              0u);
    EXPECT_GT(std::count(csv[0].begin(), csv[0].end(), '\n'), 2);
    EXPECT_EQ(csv[0].find('\r'), std::string::npos);
    // One JSON line of counters; only the CPU time may differ.
    for (std::string& line : counters) {
        EXPECT_EQ(line.front(), '{');
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
        EXPECT_NE(line.find("\"steps\":"), std::string::npos);
        line.erase(0, line.find(",\"predictions\""));
    }
    EXPECT_EQ(counters[0], counters[1]);
    std::filesystem::remove_all(folder);
}

TEST(PredictionRun, BadOptionsGiveTheUsageAndStatus2)
{
    std::vector<std::vector<std::string>> bad = {
        {},
        {"--lat", "52", "--lon", "5", "--from", "2024-01-01", "--to", "2024-02-01"},  // no folder
        {"--lat", "95", "--lon", "5", "--from", "2024-01-01", "--to", "2024-02-01", "--ephemeris-dir", "x"},
        {"--lat", "52", "--lon", "5", "--from", "2024-13-01", "--to", "2024-02-01", "--ephemeris-dir", "x"},
        {"--lat", "52", "--lon", "5", "--from", "2024-03-01", "--to", "2024-02-01", "--ephemeris-dir", "x"},
        {"--lat", "52", "--lon", "5", "--from", "2024-01-01", "--to", "2024-02-01", "--ephemeris-dir", "x",
         "--filter", "strict"},
        {"--lat", "52", "--lon", "5", "--from", "2024-01-01", "--to", "2024-02-01", "--ephemeris-dir", "x",
         "--delta-t"},
        {"--lat", "52", "--lon", "5", "--from", "2024-01-01", "--to", "2024-02-01", "--ephemeris-dir", "x",
         "--colour", "red"},
    };
    // Only what the Delta Time dialog takes.
    for (const char* deltaT : {"1e9", "20000.5", "0", "-3", "1e300"})
        bad.push_back({"--lat", "52", "--lon", "5", "--from", "2024-01-01", "--to", "2024-02-01", "--ephemeris-dir",
                       "x", "--delta-t", deltaT});
    for (const auto& args : bad) {
        std::ostringstream out, err;
        EXPECT_EQ(PredictionRunMain(args, out, err), 2) << (args.empty() ? "" : args.back());
        EXPECT_NE(err.str().find("usage: prediction_run"), std::string::npos);
    }
}

// Each row's last column is its graze line's text as the document stores it,
// empty where the row has none.
TEST(PredictionRun, TheCsvGivesEachRowsGrazeLine)
{
    auto run = engine_test::MakeRun(64.1, -21.9, "2024-05-12", "2024-05-13", {"--aperture", "20", "--filter", "none"});
    run->Run();
    std::ostringstream csv;
    run->WriteCsv(csv);
    std::istringstream rows(csv.str());
    std::string row;
    std::getline(rows, row);
    int lines = 0;
    for (POSITION pos = run->m_set.m_list.GetHeadPosition(); pos;) {
        const CPrediction* p = run->m_set.m_list.GetNext(pos);
        ASSERT_TRUE(std::getline(rows, row));
        EXPECT_EQ(std::count(row.begin(), row.end(), ','), 16) << row;
        EXPECT_EQ(row.substr(row.rfind(',') + 1), static_cast<const char*>(p->m_strGrazeDistance)) << row;
        lines += !p->m_strGrazeDistance.IsEmpty();
    }
    EXPECT_FALSE(std::getline(rows, row));
    EXPECT_GT(lines, 0) << "XZ 18047's conjunction has a line";
}

// A Delta T table the program would refuse is refused here too: the run
// takes the table built in, and the message says so.
TEST(PredictionRun, ARefusedDeltaTTableGivesTheBuiltInOne)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("qel_prediction_run_dt_" + std::to_string(getpid()) + ".dat");
    {
        CDeltaTimes table;
        CFile shipped;
        ASSERT_TRUE(table.Read(shipped, engine_test::DeltaTFile().c_str()).IsEmpty());
        table.GetEntry(table.GetCount() - 1)->m_fDeltaT = std::nanf("");
        CFile out;
        ASSERT_TRUE(out.Open(file.c_str(), CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&out, CArchive::store);
        table.Serialize(ar);
        ar.Close();
        out.Close();
    }
    auto run = engine_test::MakeRun(52.0, 5.0, "2024-05-10", "2024-05-14");
    EXPECT_EQ(run->ReadDeltaTTable(file.string()), g_strMsgDeltaTimeFileDamaged);
    EXPECT_TRUE(run->m_deltaT.empty());
    run->Run();
    ASSERT_GT(run->m_set.m_nCount, 0);
    const CPrediction* first = run->m_set.m_list.GetHead();
    EXPECT_NEAR(first->m_fDeltaT, 69.2, 0.5) << "seconds, from the table built in";
    std::filesystem::remove(file);
}

// Limb data asked for, and the file there but unusable: named with its
// reason, counted, and the run goes on without limb corrections.
TEST(PredictionRun, AnUnusableLimbFileIsNamed)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qel_prediction_run_limb_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "WATTS.DAT").close();  // empty
    std::ostringstream out, err;
    ASSERT_EQ(PredictionRunMain({"--lat", "52", "--lon", "5", "--from", "2024-05-10", "--to", "2024-05-11",
                                 "--ephemeris-dir", folder.string(), "--limb", "watts"},
                                out, err),
              0)
        << err.str();
    const std::string text = err.str();
    EXPECT_NE(text.find((folder / "WATTS.DAT").string()), std::string::npos) << text;
    EXPECT_NE(text.find("No limb corrections."), std::string::npos) << text;
    EXPECT_NE(text.find("\"limb_files_unusable\":1}"), std::string::npos) << text;
    std::filesystem::remove_all(folder);
}
