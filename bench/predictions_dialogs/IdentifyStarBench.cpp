// Identify Star: the dialog's search around an observed time at a station,
// through the scripted driver as the dialog tests run it. The month file of
// March 2024 is written beforehand (untimed) in a temporary folder. The
// observation is 15 March 2024 21:07:30 UT at Utrecht, next to the
// disappearance of XZ 7853 (21:07:29 UT), a candidate of the search. Its
// ten minutes lie inside the 3-hour step of 21 h; the search visits the
// steps of 18, 21 and 24 h around it. No Delta T table is read (0 s).
//
//   build-rel/bin/bench_prediction_dialogs

#include <benchmark/benchmark.h>

#include <string>

#include <QTemporaryDir>

#include "DocumentFixture.h"
#include "app/QelDoc.h"
#include "app/QelFiles.h"
#include "platform/gui/ScriptedUiDriver.h"
#include "platform/gui/WinApp.h"
#include "predictions/MonthFileWriter.h"
#include "predictions/dialogs/IdentifyStarDlg.h"
#include "predictions/dialogs/PredictionDialogIds.h"

namespace {

void BM_IdentifyStarSearch(benchmark::State& state)
{
    platform::gui::EnsureApplication();
    platform::gui::ScriptedUiDriver ui;
    QTemporaryDir folder;
    const std::string path = folder.path().toStdString() + "/";
    const CString savedFolder = theFiles.m_directories.m_strEphemerisDir;
    theFiles.m_directories.m_strEphemerisDir = path.c_str();
    CMonthlyEphemeris& table = theFiles.m_monthlyEphemeris;
    table.m_nMonth = 3;
    table.m_nYear = 2024;
    table.m_nEra = 0;
    table.MakeFileName();
    if (!folder.isValid() || WriteMonthFile(table) != MonthWrite::Written) {
        theFiles.m_directories.m_strEphemerisDir = savedFolder;
        state.SkipWithError("no month file");
        return;
    }

    CQelDoc doc;
    const doc_fixture::ObserverSetup setup = doc_fixture::AddSetup(doc);
    doc_fixture::ObservationSpec spec;
    spec.hour = 21;
    spec.minute = 7;
    spec.seconds = 30.0;
    CObservation* observation = doc_fixture::AddObservation(doc, setup, spec);
    observation->m_nXZNumber = 0;
    observation->m_bIdentified = FALSE;
    doc.m_observations.m_pCurrent = observation;

    int candidates = 0;
    for (auto _ : state) {
        ui.ExpectDialog(IDD_IDENTIFY_STAR, [&candidates](platform::gui::DialogDriver& d) {
            d.Click(IDC_IS_SEARCH);
            candidates = d.Count(IDC_IS_LIST);
            d.Click(IDCANCEL);
        });
        CIdentifyStarDlg dialog;
        dialog.m_pDoc = &doc;
        dialog.DoModal();
    }
    theFiles.m_directories.m_strEphemerisDir = savedFolder;

    if (!ui.Errors().empty() || candidates == 0) {
        state.SkipWithError(candidates == 0 ? "no candidate found" : ui.Errors().front().c_str());
        return;
    }
    const CPredictions::CSearchCounters& counters = doc.m_identifyPredictions.m_counters;
    state.counters["candidates"] = candidates;
    state.counters["steps"] = static_cast<double>(counters.m_nSteps);
    state.counters["events"] = static_cast<double>(counters.m_nEvents);
}
BENCHMARK(BM_IdentifyStarSearch)->Unit(benchmark::kMillisecond);

}  // namespace
