#pragma once

// A modal window answered from a timer, as a user would answer it. The
// answer is given again at every poll until the window is gone, since one
// try may not take; a window still open at the deadline fails the test and
// is closed, so that a missed answer never leaves the test waiting for ever.

#include <chrono>
#include <functional>
#include <utility>

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace qel_test {

class ModalAnswer {
public:
    using Find = std::function<QWidget*()>;         // the window, while it is shown
    using Answer = std::function<void(QWidget&)>;   // one try at answering it
    using GiveUp = std::function<void(QWidget&)>;   // closes it past the deadline

    ModalAnswer(Find find, Answer answer, std::chrono::milliseconds deadline = std::chrono::seconds(30),
                GiveUp giveUp = Reject)
        : m_find(std::move(find)), m_answer(std::move(answer)), m_giveUp(std::move(giveUp)),
          m_deadline(deadline.count())
    {
        m_clock.start();
        QObject::connect(&m_poll, &QTimer::timeout, [this]() { Poll(); });
        m_poll.start(20);
    }
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    // Still looking for the window, or for it to go.
    bool Watching() const { return m_poll.isActive(); }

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
        if (m_bBusy)  // an answer that runs an event loop of its own
            return;
        QWidget* w = m_find();
        if (!w) {
            if (m_bSeen)
                m_poll.stop();
            else if (m_clock.elapsed() > m_deadline) {
                m_poll.stop();
                ADD_FAILURE() << "the modal window to answer never appeared";
            }
            return;
        }
        m_bSeen = true;
        m_bBusy = true;
        if (m_clock.elapsed() <= m_deadline) {
            m_answer(*w);
        } else {
            if (!m_bGaveUp)
                ADD_FAILURE() << "the modal window \"" << w->windowTitle().toStdString()
                              << "\" was still open at the deadline";
            m_bGaveUp = true;
            m_giveUp(*w);  // again at every poll until it goes
        }
        m_bBusy = false;
    }

    Find m_find;
    Answer m_answer;
    GiveUp m_giveUp;
    qint64 m_deadline;
    QElapsedTimer m_clock;
    QTimer m_poll;
    bool m_bSeen = false;
    bool m_bBusy = false;
    bool m_bGaveUp = false;
};

}  // namespace qel_test
