#pragma once

// A modal window answered from a timer, as a user would answer it. The
// answer is given again at every poll until the window is gone, since one
// try may not take; a window still open at the deadline fails the test and
// is closed, so that a missed answer never leaves the test waiting for ever.

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace qel_test {

// The timers of an answer: a poll every 20 ms; a deadline of its own, since
// Qt does not fire the poll again while an answer waits in a box of its
// own, which the deadline closes; and a closer that goes on closing.
struct ModalTimers {
    ModalTimers(std::chrono::milliseconds deadline, std::function<void()> onPoll,
                std::function<void()> onDeadline, std::function<void()> onClose)
    {
        QObject::connect(&poll, &QTimer::timeout, std::move(onPoll));
        poll.start(20);
        this->deadline.setSingleShot(true);
        QObject::connect(&this->deadline, &QTimer::timeout, std::move(onDeadline));
        this->deadline.start(deadline);
        QObject::connect(&closer, &QTimer::timeout, std::move(onClose));
    }
    void Stop()
    {
        poll.stop();
        deadline.stop();
        closer.stop();
    }

    QTimer poll;
    QTimer deadline;
    QTimer closer;
};

class ModalAnswer {
public:
    using Find = std::function<QWidget*()>;        // the window, while it is shown
    using Answer = std::function<void(QWidget&)>;  // one try at answering it
    using GiveUp = std::function<void(QWidget&)>;  // closes it past the deadline

    ModalAnswer(Find find, Answer answer, std::chrono::milliseconds deadline = std::chrono::seconds(30),
                GiveUp giveUp = Reject)
        : m_find(std::move(find)),
          m_answer(std::move(answer)),
          m_giveUp(std::move(giveUp)),
          m_timers(deadline, [this]() { Poll(); }, [this]() { Deadline(); }, [this]() { Close(); })
    {
    }
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    // Still looking for the window, or for it to go.
    bool Watching() const { return m_timers.poll.isActive() || m_timers.closer.isActive(); }

    static void Reject(QWidget& w)
    {
        if (auto* d = qobject_cast<QDialog*>(&w))
            d->reject();
        else
            w.close();
    }

private:
    void Poll()
    {
        QWidget* w = m_find();
        if (!w) {
            if (m_bSeen)
                Stop();
            return;
        }
        m_bSeen = true;
        m_answer(*w);
    }

    void Deadline()
    {
        m_timers.poll.stop();
        QWidget* w = m_find();
        if (!w) {
            if (!m_bSeen)
                ADD_FAILURE() << "the modal window to answer never appeared";
            Stop();
            return;
        }
        ADD_FAILURE() << "the modal window \"" << w->windowTitle().toStdString()
                      << "\" was still open at the deadline";
        Close();
        m_timers.closer.start(20);
    }

    // Again at every tick until it goes; first whatever box the answer
    // opened on top of it.
    void Close()
    {
        QWidget* w = m_find();
        if (!w) {
            Stop();
            return;
        }
        QWidget* top = QApplication::activeModalWidget();
        if (top && top != w)
            Reject(*top);
        else
            m_giveUp(*w);
    }

    void Stop() { m_timers.Stop(); }

    Find m_find;
    Answer m_answer;
    GiveUp m_giveUp;
    ModalTimers m_timers;
    bool m_bSeen = false;
};

// Modal windows that come one after another, each answered by its step: a
// step answers its window and says so, or says it is not shown yet. Steps
// left at the deadline fail the test, and whatever modal window is open
// then is closed, the top one first, until none is left.
class ModalSteps {
public:
    using Step = std::function<bool()>;

    explicit ModalSteps(std::vector<Step> steps, std::chrono::milliseconds deadline = std::chrono::seconds(30))
        : m_steps(std::move(steps)),
          m_timers(deadline, [this]() { Poll(); }, [this]() { Deadline(); }, [this]() { Close(); })
    {
    }
    ModalSteps(const ModalSteps&) = delete;
    ModalSteps& operator=(const ModalSteps&) = delete;

    bool AllDone() const { return !m_bStuck && m_next == m_steps.size(); }

private:
    void Poll()
    {
        if (m_next < m_steps.size() && m_steps[m_next]())
            ++m_next;
        if (m_next == m_steps.size()) {
            m_timers.poll.stop();
            m_timers.deadline.stop();
        }
    }

    void Deadline()
    {
        m_timers.poll.stop();
        m_bStuck = true;
        ADD_FAILURE() << "step " << m_next + 1 << " of " << m_steps.size()
                      << " had not answered its window at the deadline";
        Close();
        m_timers.closer.start(20);
    }

    void Close()
    {
        if (QWidget* top = QApplication::activeModalWidget())
            ModalAnswer::Reject(*top);
        else
            m_timers.closer.stop();
    }

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    bool m_bStuck = false;
    ModalTimers m_timers;
};

}  // namespace qel_test
