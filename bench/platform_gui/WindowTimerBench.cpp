#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include <QCoreApplication>

#include "platform/gui/Afx.h"

// The real intervals of a 10 ms window timer under the event loop, as the
// reaction-time test's event timer runs beside its 100 ms countdown timer.
// Reports the median, 99th percentile and largest interval in ms.
namespace {

using Clock = std::chrono::steady_clock;

class CTimerDlg : public CDialog {
public:
    CTimerDlg() : CDialog(991) {}
    void OnTimer(UINT_PTR nIDEvent) override
    {
        if (nIDEvent == 2)
            m_ticks.push_back(Clock::now());
    }
    std::vector<Clock::time_point> m_ticks;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override { t.Caption("Timer").Size(100, 60); }
};

void EventTimerIntervals(benchmark::State& state)
{
    platform::gui::EnsureApplication();
    const std::size_t ticks = static_cast<std::size_t>(state.range(0));
    std::vector<double> intervals;
    for (auto _ : state) {
        CTimerDlg dlg;
        dlg.Create(991);
        dlg.m_ticks.reserve(ticks + 1);
        dlg.SetTimer(1, 100);
        dlg.SetTimer(2, 10);
        while (dlg.m_ticks.size() <= ticks)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        dlg.KillTimer(2);
        dlg.KillTimer(1);
        for (std::size_t i = 1; i < dlg.m_ticks.size(); ++i)
            intervals.push_back(std::chrono::duration<double, std::milli>(dlg.m_ticks[i] - dlg.m_ticks[i - 1]).count());
        dlg.DestroyWindow();
    }
    std::sort(intervals.begin(), intervals.end());
    auto at = [&intervals](double share) { return intervals[static_cast<std::size_t>(share * (intervals.size() - 1))]; };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = intervals.back();
}
BENCHMARK(EventTimerIntervals)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
