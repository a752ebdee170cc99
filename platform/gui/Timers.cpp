#include <unordered_map>

#include <QCoreApplication>
#include <QTimer>
#include <QVariant>

#include "platform/gui/Wnd.h"
#include "platform/gui/detail/WndState.h"

namespace platform::gui::detail {
namespace {

struct LiveTimer {
    WndState* state;
    UINT_PTR id;
};

// Running timers by serial number; a queued tick finds its window here, so a
// tick of a timer that has since been killed finds nothing.
std::unordered_map<unsigned, LiveTimer>& Live()
{
    static std::unordered_map<unsigned, LiveTimer> live;
    return live;
}
unsigned g_nextSerial = 1;

QObject* Context()
{
    static QObject* context = new QObject;
    return context;
}

}  // namespace

// A tick is handed on through a queued call instead of being handled inside
// Qt's timer event: Qt does not let a timer fire again while its own event is
// being handled, and a window timer must re-enter its handler while the
// handler shows a message box. Ticks that pile up are merged into one, as the
// window system does with its timer messages.
void StartTimer(WndState* s, UINT_PTR id, UINT elapse)
{
    StopTimer(s, id);
    TimerEntry& e = s->timers[id];
    e.elapse = elapse;
    if (!QCoreApplication::instance())
        return;
    const unsigned serial = g_nextSerial++;
    Live()[serial] = {s, id};
    auto* timer = new QTimer;
    timer->setTimerType(elapse < 50 ? Qt::PreciseTimer : Qt::CoarseTimer);
    timer->setInterval(static_cast<int>(elapse));
    timer->setProperty("qelSerial", serial);
    QObject::connect(timer, &QTimer::timeout, Context(), [serial]() {
        auto live = Live().find(serial);
        if (live == Live().end())
            return;
        auto it = live->second.state->timers.find(live->second.id);
        if (it == live->second.state->timers.end() || it->second.pending)
            return;
        it->second.pending = true;
        QMetaObject::invokeMethod(
            Context(),
            [serial]() {
                auto l = Live().find(serial);
                if (l != Live().end())
                    DispatchTimer(l->second.state, l->second.id);
            },
            Qt::QueuedConnection);
    });
    e.timer = timer;
    timer->start();
}

bool StopTimer(WndState* s, UINT_PTR id)
{
    auto it = s->timers.find(id);
    if (it == s->timers.end())
        return false;
    if (QTimer* timer = it->second.timer) {
        Live().erase(timer->property("qelSerial").toUInt());
        delete timer;
    }
    s->timers.erase(it);
    return true;
}

void StopAllTimers(WndState* s)
{
    while (!s->timers.empty())
        StopTimer(s, s->timers.begin()->first);
}

void DispatchTimer(WndState* s, UINT_PTR id)
{
    auto it = s->timers.find(id);
    if (it == s->timers.end() || s->destroying)
        return;
    it->second.pending = false;
    if (s->owner)
        s->owner->OnTimer(id);
}

}  // namespace platform::gui::detail
