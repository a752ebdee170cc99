#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "LimbFileWriter.h"
#include "predictions/LimbProfileFiles.h"

namespace {

// A full WATTS.DAT, every record filled from a smooth limb, in a scratch folder.
class WattsGrid {
public:
    WattsGrid()
    {
        m_dir = std::filesystem::temp_directory_path() / ("qel_limb_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        m_folder = CString((m_dir.string() + "/").c_str());
        limb_test::WattsFile watts(m_dir / "WATTS.DAT");
        watts.Fill(-90, 90, -80, 80, [](int W, int L, int B) {
            return 1.5 * std::sin(W * 0.0174533 * 7.0) + 0.01 * L - 0.01 * B;
        });
    }
    ~WattsGrid() { std::filesystem::remove_all(m_dir); }
    CString m_folder;

private:
    std::filesystem::path m_dir;
};

// One limb correction as the engine asks for it: 16 grid reads and the cubic.
void BM_GetLimbCorrection(benchmark::State& state)
{
    WattsGrid grid;
    CLimbProfileFiles limb;
    limb.m_pLimbProfilesFolder = &grid.m_folder;
    if (!limb.OpenSource(CLimbProfileFiles::nWatts)) {
        state.SkipWithError("no WATTS.DAT");
        return;
    }
    double watts = 0.0;
    for (auto _ : state) {
        watts += 0.37;
        if (watts >= 360.0)
            watts -= 360.0;
        benchmark::DoNotOptimize(limb.GetLimbCorrection(watts, 3.7 * std::sin(watts), -2.1, 370000.0));
    }
}
BENCHMARK(BM_GetLimbCorrection);

// Opening WATTS.DAT, as the limb-profile view does for each drawing: the
// whole file read into memory.
void BM_OpenWattsFile(benchmark::State& state)
{
    WattsGrid grid;
    CLimbProfileFiles limb;
    limb.m_pLimbProfilesFolder = &grid.m_folder;
    for (auto _ : state) {
        if (!limb.OpenSource(CLimbProfileFiles::nWatts)) {
            state.SkipWithError("no WATTS.DAT");
            return;
        }
    }
}
BENCHMARK(BM_OpenWattsFile)->Unit(benchmark::kMillisecond);

}  // namespace
