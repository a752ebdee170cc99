/*
 * Times catalogue-sized list box work inside a live CListDlg that has a single list box with id
 * 100: filling it with tab-separated rows, with and without SetRedraw, an exact search for the
 * last row, and drawing 1,700 blank texts on the dialog's canvas. Each benchmark makes sure the Qt
 * application exists, creates the dialog from template id 990, runs its loop, and then destroys
 * the dialog.
 */
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/gui/Afx.h"

// Filling and searching a list box of catalogue size inside a live dialog
// (with its Qt widget): the star catalogue and prediction lists need this.
namespace {

class CListDlg : public CDialog {
public:
    // The 990 given here is the same id that every benchmark passes to Create.
    CListDlg() : CDialog(990) {}

protected:
    void OnBuildTemplate(CDialogTemplate& t) override
    {
        t.Caption("List").Size(300, 200);
        t.ListBox(100, 5, 5, 290, 190, LBS_NOTIFY | LBS_USETABSTOPS | WS_VSCROLL | WS_TABSTOP);
    }
};

CString Row(int i)
{
    CString s;
    // For example, i = 123 gives "   123\t5.23\t03 03 12.3\t+11 03 03".
    s.Format("%6d\t%5.2f\t%02d %02d %04.1f\t+%02d %02d %02d", i, 4.0 + (i % 500) / 100.0, i % 24, i % 60, (i % 600) / 10.0,
             i % 28, i % 60, i % 60);
    return s;
}

void FillRows(benchmark::State& state)
{
    platform::gui::EnsureApplication();
    const int rows = static_cast<int>(state.range(0));
    // The rows are formatted before the timed loop, so only the list box work is measured.
    std::vector<CString> lines;
    for (int i = 0; i < rows; ++i)
        lines.push_back(Row(i));
    CListDlg dlg;
    dlg.Create(990);
    auto* list = static_cast<CListBox*>(dlg.GetDlgItem(100));
    for (auto _ : state) {
        list->SetRedraw(FALSE);
        list->ResetContent();
        for (const CString& line : lines)
            list->AddString(line);
        list->SetRedraw(TRUE);
        // Selects the last row; processEvents then lets the widget handle the updates that are
        // still pending inside the timed pass.
        list->SetCurSel(rows - 1);
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * rows);
    dlg.DestroyWindow();
}
BENCHMARK(FillRows)->Arg(30000)->Arg(53920)->Unit(benchmark::kMillisecond);

// The same without SetRedraw: the view is still reset only once.
void FillRowsPlain(benchmark::State& state)
{
    platform::gui::EnsureApplication();
    const int rows = static_cast<int>(state.range(0));
    CListDlg dlg;
    dlg.Create(990);
    auto* list = static_cast<CListBox*>(dlg.GetDlgItem(100));
    for (auto _ : state) {
        list->ResetContent();
        // Here every row is formatted inside the timed loop, so the Format cost is counted as
        // well.
        for (int i = 0; i < rows; ++i)
            list->AddString(Row(i));
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * rows);
    dlg.DestroyWindow();
}
BENCHMARK(FillRowsPlain)->Arg(30000)->Unit(benchmark::kMillisecond);

void FindExact(benchmark::State& state)
{
    platform::gui::EnsureApplication();
    CListDlg dlg;
    dlg.Create(990);
    auto* list = static_cast<CListBox*>(dlg.GetDlgItem(100));
    list->SetRedraw(FALSE);
    for (int i = 0; i < 53920; ++i)
        list->AddString(Row(i));
    list->SetRedraw(TRUE);
    // The row added last, number 53,919, so the search has to match the final entry.
    const CString last = Row(53919);
    for (auto _ : state)
        benchmark::DoNotOptimize(list->FindStringExact(-1, last));
    dlg.DestroyWindow();
}
BENCHMARK(FindExact)->Unit(benchmark::kMillisecond);

// The Moon view's text panel: 1,700 one-blank texts on a window canvas.
void EraseTextPanel(benchmark::State& state)
{
    platform::gui::EnsureApplication();
    CListDlg dlg;
    dlg.Create(990);
    CDC* dc = dlg.GetDC();
    for (auto _ : state) {
        // Both loops together make 1,700 calls per pass: 100 columns 4 px apart from x = 410, and
        // 17 rows 20 px apart from y = 10.
        dc->SetBkMode(OPAQUE);
        for (int i = 0; i < 100; ++i)
            for (int j = 0; j < 17; ++j)
                dc->TextOut(410 + 4 * i, 10 + 20 * j, " ");
    }
    // The DC taken with GetDC is released before the dialog is destroyed.
    dlg.ReleaseDC(dc);
    dlg.DestroyWindow();
}
BENCHMARK(EraseTextPanel)->Unit(benchmark::kMillisecond);

}  // namespace
