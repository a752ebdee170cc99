#pragma once

// The real driver with Qt's own windows in an X server (Xvfb), for tests that
// act as the user does, with real mouse and key events (see RealInput.h).
// Every message box goes through the program's seam, where it is counted
// and then shown as a real box, which the Enter key answers once the box
// has the focus. A modal dialog runs in its own event loop, as in the
// program, with the test's script for it acting on it from inside that loop.

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/gui/Dialog.h"
#include "platform/gui/QtUiDriver.h"
#include "tests/support/RealInput.h"

namespace qel_test {

class ScreenDriver : public platform::gui::QtUiDriver {
public:
    using Script = std::function<void(CDialog&)>;

    // The script for the dialog of that template; any other dialog fails
    // the test and is not shown.
    void ExpectDialog(UINT nIDTemplate, Script script) { m_scripts[nIDTemplate] = std::move(script); }

    // Called as each box is about to show: the dialog behind it can be
    // looked at as it stands while the box is up.
    void BeforeEachBox(std::function<void()> look) { m_beforeBox = std::move(look); }

    // The texts of the boxes shown so far, in order.
    const std::vector<CString>& Said() const { return m_said; }

    // Handles events until the condition holds; false at the deadline.
    static bool WaitFor(const std::function<bool()>& condition, int milliseconds = 20000)
    {
        QElapsedTimer waited;
        waited.start();
        while (!condition()) {
            if (waited.elapsed() > milliseconds)
                return false;
            QEventLoop loop;
            QTimer::singleShot(10, &loop, &QEventLoop::quit);
            loop.exec();
        }
        return true;
    }

    // Handles events until an action's aftermath is over: no box is open and
    // none has been shown or closed for half a second (a mnemonic clicks
    // 100 ms after its key, and a closed box hands the focus back through the
    // window manager).
    void Settle()
    {
        QElapsedTimer quiet;
        quiet.start();
        std::size_t said = m_said.size();
        std::size_t closed = m_closed;
        WaitFor([&] {
            if (m_said.size() != said || m_closed != closed) {
                said = m_said.size();
                closed = m_closed;
                quiet.restart();
            }
            return quiet.elapsed() >= 500;
        });
    }

    int MessageBox(const CString& text, const CString& caption, UINT type) override
    {
        m_said.push_back(text);
        if (m_beforeBox)
            m_beforeBox();
        // Enter once the box has the focus; again only if a key went astray.
        QElapsedTimer sinceEnter;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&sinceEnter] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || QApplication::activeWindow() != box)
                return;
            if (sinceEnter.isValid() && sinceEnter.elapsed() < 3000)
                return;
            sinceEnter.start();
            RealInput::Key("Return");
        });
        answer.start(20);
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, [text] {
            ADD_FAILURE() << "the box \"" << text.c_str() << "\" was still open at the deadline";
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->reject();
        });
        deadline.start(20000);
        const int answered = QtUiDriver::MessageBox(text, caption, type);
        ++m_closed;
        return answered;
    }

    int DoModal(CDialog& dialog) override
    {
        const auto found = m_scripts.find(dialog.GetTemplateID());
        if (found == m_scripts.end()) {
            ADD_FAILURE() << "dialog " << dialog.GetTemplateID() << " was not expected";
            return IDCANCEL;
        }
        const Script script = found->second;
        QTimer::singleShot(0, [&dialog, script] {
            script(dialog);
            if (!dialog.IsEnded()) {
                ADD_FAILURE() << "dialog " << dialog.GetTemplateID() << " was still open after its script";
                dialog.EndDialog(IDCANCEL);
            }
        });
        return QtUiDriver::DoModal(dialog);
    }

private:
    std::map<UINT, Script> m_scripts;
    std::vector<CString> m_said;
    std::function<void()> m_beforeBox;
    std::size_t m_closed = 0;
};

}  // namespace qel_test
