// The seed documents of the records fuzzer (tools/fuzz/records-corpus) are
// what the program writes today: the registry, the prediction set and the
// observation list in document order. With QEL_WRITE_FUZZ_SEEDS set in the
// environment the test writes them instead of comparing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "RecordsTestSupport.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Clock.h"

namespace {

using namespace records_test;

struct Records {
    CSettings settings;
    CPredictions predictions;
    CObservations observations;
};

std::vector<BYTE> Store(Records& r)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    r.settings.Serialize(ar);
    r.predictions.Serialize(ar);
    r.observations.Serialize(ar);
    ar.Close();
    return file.GetData();
}

void CheckSeed(const char* name, Records& records)
{
    const std::vector<BYTE> bytes = Store(records);
    const std::string path = std::string(QEL_SOURCE_DIR) + "/tools/fuzz/records-corpus/" + name;
    if (std::getenv("QEL_WRITE_FUZZ_SEEDS") != nullptr) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return;
    }
    std::ifstream in(path, std::ios::binary);
    const std::vector<BYTE> seed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(seed, bytes) << name << " is out of date: run this test with QEL_WRITE_FUZZ_SEEDS=1";
    // The fuzzer's length limit (-max_len in tools/fuzz/run-qel-fuzzer.sh) must fit them.
    EXPECT_LE(bytes.size(), 20480u) << name;
}

TEST(RecordsFuzzSeeds, AreWhatTheProgramWrites)
{
    // A new prediction set's period is this year's.
    platform::ClockReading reading;
    reading.year = 2026;
    platform::FakeClock clock(reading);
    platform::SetClock(&clock);
    {
        Records empty;
        CheckSeed("empty.bin", empty);
    }
    {
        Records full;
        FillRecordsDocument(full.settings, full.predictions, full.observations);
        CheckSeed("records.bin", full);
    }
    {
        // One graze with points, linked both ways, current on both sides.
        Records small;
        CPrediction* graze = MakePrediction(2460000.25, 1, 2);
        CObservation* observation = MakeObservation(2460000.25, 1);
        Link(graze, observation);
        small.predictions.m_list.AddTail(graze);
        small.predictions.m_nCount = 1;
        small.predictions.m_pCurrent = graze;
        small.predictions.m_pGrazePrediction = graze;
        small.predictions.m_selection.m_bShowAll = 0;
        small.predictions.m_selection.m_nType = 2;
        small.predictions.m_bDutchGrid = 1;
        small.observations.m_list.AddTail(observation);
        small.observations.m_nNumbered = 1;
        small.observations.m_pCurrent = observation;
        CheckSeed("graze.bin", small);
    }
    platform::SetClock(nullptr);
}

}  // namespace
