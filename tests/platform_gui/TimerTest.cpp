#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "GuiTestSupport.h"
#include "platform/gui/Afx.h"

using platform::gui::DialogDriver;
using platform::gui::FireTimer;
using platform::gui::HasTimer;

namespace {

// A console-like dialog: its 500 ms timer shows a warning once (the one-shot
// flag is cleared before the box) and beeps on every tick.
class CWarnDlg : public CDialog {
public:
    CWarnDlg() : CDialog(960) {}
    int m_nEntered = 0;
    int m_nDepth = 0;
    int m_nMaxDepth = 0;
    bool m_bShowMessage = true;

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetTimer(1, 500);
        return TRUE;
    }
    void OnTimer(UINT_PTR id) override
    {
        if (id != 1)
            return;
        ++m_nEntered;
        ++m_nDepth;
        m_nMaxDepth = std::max(m_nMaxDepth, m_nDepth);
        MessageBeep(0xFFFFFFFF);
        if (m_bShowMessage) {
            m_bShowMessage = false;
            AfxMessageBox("An occultation is about to occur. Get ready to time the event!");
        }
        --m_nDepth;
    }

protected:
    void OnBuildTemplate(CDialogTemplate& t) override
    {
        t.Caption("Console").Size(100, 40);
        t.DefPushButton("&OK", IDOK, 5, 20, 40, 14);
    }
};

TEST_F(GuiTest, TimerTickWhileMessageBoxOpenReentersHandler)
{
    CWarnDlg dlg;
    ui.ExpectDialog(960, [this, &dlg](DialogDriver& d) {
        ui.ExpectMessage("An occultation is about to occur. Get ready to time the event!", IDOK,
                         [&dlg]() { EXPECT_TRUE(FireTimer(dlg, 1)); });
        EXPECT_TRUE(FireTimer(dlg, 1));
        EXPECT_EQ(dlg.m_nEntered, 2);
        EXPECT_EQ(dlg.m_nMaxDepth, 2);
        EXPECT_EQ(ui.m_beeps.size(), 2u);
        d.Click(IDOK);
    });
    dlg.DoModal();
    EXPECT_FALSE(HasTimer(dlg, 1));  // died with the window
}

// Window timer on a real Qt event loop: while the handler sits in a nested
// loop (as inside a message box), the timer keeps firing and re-enters it.
class CTicker : public CWnd {
public:
    void Create()
    {
        CreateOwnState();
    }
    void OnTimer(UINT_PTR id) override
    {
        ++m_ticks[id];
        if (id == 1 && m_ticks[1] == 1) {
            ++m_depth;
            QEventLoop loop;
            QTimer::singleShot(300, &loop, &QEventLoop::quit);
            loop.exec();
            --m_depth;
        } else if (id == 1 && m_depth > 0) {
            ++m_reentered;
        }
    }
    std::map<UINT_PTR, int> m_ticks;
    int m_depth = 0;
    int m_reentered = 0;
};

TEST_F(GuiTest, RealTimersKeepFiringInNestedLoopsAndStopWhenKilled)
{
    CTicker t;
    t.Create();
    t.SetTimer(1, 20);
    t.SetTimer(2, 10);
    t.SetTimer(2, 10);  // same id: replaced, not doubled
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 450)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_GE(t.m_reentered, 3);
    // 10 ms ticks over 450 ms: roughly 45, of which none are lost to merging
    // beyond the nested loop's own delays.
    EXPECT_GE(t.m_ticks[2], 20);
    EXPECT_TRUE(t.KillTimer(2));
    EXPECT_FALSE(t.KillTimer(2));
    const int before = t.m_ticks[2];
    clock.restart();
    while (clock.elapsed() < 60)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_EQ(t.m_ticks[2], before);
    t.DestroyWindow();
    EXPECT_FALSE(HasTimer(t, 1));
}

TEST_F(GuiTest, WaitCursorIsOneStateClearedAtIdle)
{
    CWinApp app("QelTest");
    {
        CWaitCursor wait;
        app.BeginWaitCursor();
        EXPECT_TRUE(ui.m_bWaitCursor);
    }
    EXPECT_FALSE(ui.m_bWaitCursor);  // no count: one end clears it
    app.BeginWaitCursor();
    platform::gui::RunIdle();
    EXPECT_FALSE(ui.m_bWaitCursor);
    EXPECT_EQ(ui.m_nWaitCursorOn, 2);
}

}  // namespace
