/*
 * Measures the delay from a left-button press posted on the Occultation Timing dialog's "&Time !"
 * button to the first clock read that the press causes. A WatchedClock is installed as the
 * platform clock and stamps the steady time of its first Read after each reset. The loop resets
 * that stamp, posts the press, spins the Qt event loop until the stamp appears, and reports the
 * gap as manual iteration time. The UI driver and the clock are installed before the dialog is
 * created and removed after it is destroyed.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include "app/QelDoc.h"
#include "observations/dialogs/ObservationDialogIds.h"
#include "observations/dialogs/OccultationTimingDlg.h"
#include "platform/core/Clock.h"
#include "platform/gui/QtUiDriver.h"
#include "platform/gui/WinApp.h"

// Occultation Timing: from a mouse press posted on "&Time !" (as the window
// system hands it to the application) to the reading of the clock, through
// the Qt driver's real widgets. That delay is added to every timing the
// observer makes; it is reported as the median and the worst of the runs.
namespace {

using Steady = std::chrono::steady_clock;

// Notes when the program reads it.
class WatchedClock : public platform::Clock {
public:
    // Only the first Read after readAt is reset records a time, so further reads during the same
    // press leave the end point unchanged; the same fixed reading is returned every time.
    platform::ClockReading Read() const override
    {
        if (!readAt)
            readAt = Steady::now();
        return reading;
    }
    platform::ClockReading reading;
    // mutable because Read is const; empty means the clock has not been read since the last reset.
    mutable std::optional<Steady::time_point> readAt;
};

// Matches the caption together with its ampersand and accepts visible buttons only; returns null
// when none is shown.
QPushButton* TimeButton()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* b = qobject_cast<QPushButton*>(w); b && b->isVisible() && b->text() == "&Time !")
            return b;
    return nullptr;
}

void Post(QWidget* widget, QEvent::Type type)
{
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    // The event is queued rather than sent, so the measured delay includes event-loop dispatch; a
    // press carries the left button in its button state and a release carries none.
    QCoreApplication::postEvent(widget, new QMouseEvent(type, at, widget->mapToGlobal(at), Qt::LeftButton,
                                                        type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                         : Qt::NoButton,
                                                        Qt::NoModifier));
}

void BM_TimePressToClockReading(benchmark::State& state)
{
    platform::gui::EnsureApplication();
    platform::gui::QtUiDriver qt;
    platform::gui::SetUiDriver(&qt);
    WatchedClock clock;
    clock.reading.year = 2024;
    clock.reading.month = 3;
    clock.reading.day = 15;
    clock.reading.hour = 21;
    platform::SetClock(&clock);

    CQelDoc doc;
    COccultationTimingDlg dialog;
    dialog.m_pDoc = &doc;
    dialog.Create(IDD_OCCULTATION_TIMING);
    // Lets the new dialog's widgets appear before the search, because TimeButton only matches
    // visible buttons.
    QCoreApplication::processEvents();
    QPushButton* button = TimeButton();
    if (button == nullptr) {
        state.SkipWithError("no \"&Time !\" button");
        return;
    }

    std::vector<double> delays;
    for (auto _ : state) {
        // The stamp is cleared before the post time is taken, so a read left over from the
        // previous iteration cannot end this one.
        clock.readAt.reset();
        const Steady::time_point posted = Steady::now();
        Post(button, QEvent::MouseButtonPress);
        while (!clock.readAt)
            QCoreApplication::processEvents();
        const double seconds = std::chrono::duration<double>(*clock.readAt - posted).count();
        // With UseManualTime only this interval is counted, and the release and its event
        // processing are left out.
        state.SetIterationTime(seconds);
        delays.push_back(seconds * 1e6);
        // The button is released so that the next press starts from an unpressed button.
        Post(button, QEvent::MouseButtonRelease);
        QCoreApplication::processEvents();
    }
    dialog.DestroyWindow();
    platform::SetClock(nullptr);
    platform::gui::SetUiDriver(nullptr);

    std::sort(delays.begin(), delays.end());
    if (!delays.empty()) {
        // Upper middle element: with the 2000 iterations this is index 1000.
        state.counters["median_us"] = delays[delays.size() / 2];
        state.counters["worst_us"] = delays.back();
    }
}
BENCHMARK(BM_TimePressToClockReading)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
