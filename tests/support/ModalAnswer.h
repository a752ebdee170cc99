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

class ModalAnswer {
public:
    using Find = std::function<QWidget*()>;        // the window, while it is shown
    using Answer = std::function<void(QWidget&)>;  // one try at answering it
    using GiveUp = std::function<void(QWidget&)>;  // closes it past the deadline

    ModalAnswer(Find find, Answer answer, std::chrono::milliseconds deadline = std::chrono::seconds(30),
                GiveUp giveUp = Reject)
        : m_find(std::move(find)), m_answer(std::move(answer)), m_giveUp(std::move(giveUp))
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this]() { Poll(); });
        m_poll.start(20);
        // A timer of its own: Qt does not fire the poll again while an
        // answer waits in a box of its own, which this one closes.
        m_deadline.setSingleShot(true);
        QObject::connect(&m_deadline, &QTimer::timeout, [this]() { Deadline(); });
        m_deadline.start(deadline);
        QObject::connect(&m_closer, &QTimer::timeout, [this]() { Close(); });
    }
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    // Still looking for the window, or for it to go.
    bool Watching() const { return m_poll.isActive() || m_closer.isActive(); }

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
        m_poll.stop();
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
        m_closer.start(20);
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

    void Stop()
    {
        m_poll.stop();
        m_deadline.stop();
        m_closer.stop();
    }

    Find m_find;
    Answer m_answer;
    GiveUp m_giveUp;
    QTimer m_poll;
    QTimer m_deadline;
    QTimer m_closer;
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
        : m_steps(std::move(steps))
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this]() { Poll(); });
        m_poll.start(20);
        m_deadline.setSingleShot(true);
        QObject::connect(&m_deadline, &QTimer::timeout, [this]() { Deadline(); });
        m_deadline.start(deadline);
        QObject::connect(&m_closer, &QTimer::timeout, [this]() { Close(); });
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
            m_poll.stop();
            m_deadline.stop();
        }
    }

    void Deadline()
    {
        m_poll.stop();
        m_bStuck = true;
        ADD_FAILURE() << "step " << m_next + 1 << " of " << m_steps.size()
                      << " had not answered its window at the deadline";
        Close();
        m_closer.start(20);
    }

    void Close()
    {
        if (QWidget* top = QApplication::activeModalWidget())
            ModalAnswer::Reject(*top);
        else
            m_closer.stop();
    }

    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    bool m_bStuck = false;
    QTimer m_poll;
    QTimer m_deadline;
    QTimer m_closer;
};

}  // namespace qel_test
