// A document as big as a No Filtering run makes it: 25,812 predictions a
// year (517 prediction pages), synthesised in date order rather than
// searched. Measured: the print preview of the whole document (the pages
// drawn into Qt's preview widget, as the Print Preview window draws them),
// and a click on Next and one on Previous in Prediction Details, halfway
// down the list. The argument is the number of years.
//
//   build-rel/bin/bench_app

#include <benchmark/benchmark.h>

#include <QObject>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include "DocumentFixture.h"
#include "app/QelDoc.h"
#include "app/QelView.h"
#include "platform/gui/PrintInfo.h"
#include "platform/gui/Printing.h"
#include "platform/gui/QtUiDriver.h"
#include "platform/gui/ScriptedUiDriver.h"
#include "platform/gui/WinApp.h"
#include "predictions/dialogs/BrowsingDialogIds.h"
#include "predictions/dialogs/PredictionDetailsDlg.h"

namespace {

constexpr int kPredictionsPerYear = 25812;

// One prediction a minute from 1 January 2024 on, each fifth a reappearance.
void FillPredictions(CQelDoc& doc, int count)
{
    doc_fixture::SpecifyPredictions(doc, doc_fixture::AddSetup(doc));
    CPredictions& set = doc.m_predictions;
    for (int i = 0; i < count; ++i) {
        doc_fixture::PredictionSpec spec;
        spec.minute = i % 60;
        spec.hour = i / 60 % 24;
        spec.day = 1 + i / 1440 % 28;
        spec.month = 1 + i / (1440 * 28) % 12;
        spec.year = 2024 + i / (1440 * 28 * 12);
        spec.xzNumber = 1 + i % 50000;
        spec.phenomenon = i % 5 == 4 ? "Reappearence" : "Disappearence";
        set.m_list.AddTail(doc_fixture::MakePrediction(spec));
    }
    set.m_nCount = set.m_list.GetCount();
    set.m_statistics.m_nTotal = set.m_nCount;
    set.m_nFilterAlgorithm = 3;
}

void BM_PrintPreviewWholeDocument(benchmark::State& state)
{
    platform::gui::EnsureApplication();
    CQelDoc doc;
    doc.m_bAutoDelete = FALSE;  // on the stack
    FillPredictions(doc, static_cast<int>(state.range(0)) * kPredictionsPerYear);
    CReports& reports = doc.m_files.m_reports;
    reports.m_bPredictions = TRUE;
    reports.m_bGrazes = FALSE;
    reports.m_bForms = FALSE;
    CQelView view;
    view.CreateView(nullptr, &doc);

    CPrintInfo info;
    info.m_bPreview = TRUE;
    if (!view.OnPreparePrinting(&info)) {
        state.SkipWithError("nothing to print");
        return;
    }
    const std::unique_ptr<QPrinter> printer = platform::gui::PrinterForJob();
    printer->setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewWidget preview(printer.get());
    QObject::connect(&preview, &QPrintPreviewWidget::paintRequested,
                     [&view, &info](QPrinter* painted) { platform::gui::PrintViewToPrinter(view, info, *painted); });
    for (auto _ : state)
        preview.updatePreview();
    state.counters["pages"] = preview.pageCount();
}
BENCHMARK(BM_PrintPreviewWholeDocument)->Arg(1)->Arg(10)->Unit(benchmark::kSecond)->Iterations(1);

void BM_PredictionDetailsNextAndPrevious(benchmark::State& state)
{
    platform::gui::EnsureApplication();
    CQelDoc doc;
    const int count = static_cast<int>(state.range(0)) * kPredictionsPerYear;
    FillPredictions(doc, count);
    CPredictions& set = doc.m_predictions;
    set.m_nCurrent = count / 2;
    set.SelectPrediction(set.m_nCurrent);

    platform::gui::ScriptedUiDriver ui;
    ui.ExpectDialog(IDD_PREDICTION_DETAILS, [&state](platform::gui::DialogDriver& d) {
        for (auto _ : state) {
            d.Click(IDC_PD_NEXT);
            d.Click(IDCANCEL);  // "<<&Previous"
        }
        d.Click(IDOK);
    });
    CPredictionDetailsDlg dialog;
    dialog.m_pDoc = &doc;
    dialog.DoModal();
    if (!ui.Errors().empty() || set.m_nCurrent != count / 2)
        state.SkipWithError(ui.Errors().empty() ? "Next and Previous did not come back" : ui.Errors().front().c_str());
}
BENCHMARK(BM_PredictionDetailsNextAndPrevious)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
