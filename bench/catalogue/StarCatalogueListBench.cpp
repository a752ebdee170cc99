// The star catalogue dialog filling one half of the sky: a catalogue line a
// row from the library, added to the list with redraw off.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "catalogue/Astrolex.h"
#include "platform/gui/ScriptedUiDriver.h"
#include "platform/gui/WinApp.h"
#include "predictions/dialogs/CatalogueDialogIds.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "predictions/dialogs/XZCatalogueDlg.h"

namespace {

// Clicks the other half untimed, then times the click on this one.
void FillHalf(benchmark::State& state, UINT otherHalf, UINT half, int rows)
{
    platform::gui::EnsureApplication();
    CXZCatalogueDlg dlg;
    dlg.Create(IDD_XZ_CATALOGUE);
    platform::gui::DialogDriver driver(dlg);
    for (auto _ : state) {
        state.PauseTiming();
        driver.Click(otherHalf);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        driver.Click(half);
        QCoreApplication::processEvents();
    }
    if (driver.Count(IDC_XZC_LIST) != rows)
        state.SkipWithError("the list does not hold the half");
    state.SetItemsProcessed(state.iterations() * rows);
    dlg.DestroyWindow();
}

void BM_FillFirstHalf(benchmark::State& state)
{
    FillHalf(state, IDC_XZC_SECOND_HALF, IDC_XZC_FIRST_HALF, g_nXZLastIndexBefore13h);
}
BENCHMARK(BM_FillFirstHalf)->Unit(benchmark::kMillisecond);

void BM_FillSecondHalf(benchmark::State& state)
{
    FillHalf(state, IDC_XZC_FIRST_HALF, IDC_XZC_SECOND_HALF, g_nXZStarCount - g_nXZFirstIndexFrom13h + 1);
}
BENCHMARK(BM_FillSecondHalf)->Unit(benchmark::kMillisecond);

}  // namespace
