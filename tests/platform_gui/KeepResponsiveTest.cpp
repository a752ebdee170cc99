// A long run inside a dialog's handler stays painted and cancellable.

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QThread>
#include <QTimer>

#include "GuiTestSupport.h"
#include "platform/gui/Afx.h"
#include "tests/support/ModalAnswer.h"

namespace {

constexpr UINT IDD_LONG_RUN = 9001;
constexpr UINT IDC_OTHER = 9002;

// "Start" runs for at most a few seconds, step by step; Cancel stops it.
class CLongRunDlg : public CDialog {
public:
    CLongRunDlg() : CDialog(IDD_LONG_RUN) { MapClicked(IDC_OTHER, &CLongRunDlg::OnOther); }

    void OnOK() override
    {
        m_bRunning = TRUE;
        QElapsedTimer clock;
        clock.start();
        while (!m_bCancelled && clock.elapsed() < 5000 && m_nSteps < m_nMaxSteps) {
            ++m_nSteps;
            platform::gui::KeepResponsive(*this);
            if (m_nStepMs > 0)
                QThread::msleep(m_nStepMs);
        }
        m_bRunning = FALSE;
        EndDialog(m_bCancelled ? IDCANCEL : IDOK);
    }
    void OnCancel() override
    {
        if (m_bRunning)
            m_bCancelled = TRUE;
        else
            CDialog::OnCancel();
    }
    void OnOther() { ++m_nOther; }

    int m_nSteps = 0;
    int m_nMaxSteps = 1000000;
    unsigned long m_nStepMs = 1;
    int m_nOther = 0;
    BOOL m_bRunning = FALSE;
    BOOL m_bCancelled = FALSE;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override
    {
        t.Caption("Long Run").Size(200, 60);
        t.DefPushButton("&Start", IDOK, 10, 40, 50, 14);
        t.PushButton("&Other", IDC_OTHER, 70, 40, 50, 14);
        t.PushButton("&Cancel", IDCANCEL, 130, 40, 50, 14);
    }
};

QPushButton* ButtonOf(const char* text)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QPushButton* b : top->findChildren<QPushButton*>())
            if (b->isVisible() && b->text() == text)
                return b;
    return nullptr;
}

QWidget* LongRunWindow()
{
    QPushButton* start = ButtonOf("&Start");
    return start ? start->window() : nullptr;
}

void ClickWithMouse(QWidget* w)
{
    if (!w) {
        ADD_FAILURE() << "no button to click";
        return;
    }
    const QPointF centre(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, centre, w->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, w->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

using KeepResponsiveTest = QtDriverGuiTest;

// During the run a click elsewhere is held back; a click on Cancel, or
// Escape, reaches the dialog and ends the run.
TEST_F(KeepResponsiveTest, OnlyTheDialogsCancelGetsThroughARun)
{
    for (const bool byEscape : {false, true}) {
        CLongRunDlg dlg;
        bool scheduled = false;
        qel_test::ModalAnswer answer(LongRunWindow, [byEscape, &scheduled](QWidget&) {
            // These fire inside the run, when it lets events through; timed
            // from its start, so that a slow start on a busy machine does
            // not make them all due at once.
            if (!scheduled) {
                scheduled = true;
                QTimer::singleShot(100, []() { ClickWithMouse(ButtonOf("&Other")); });
                QTimer::singleShot(250, [byEscape]() {
                    if (!byEscape) {
                        ClickWithMouse(ButtonOf("&Cancel"));
                        return;
                    }
                    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    if (QPushButton* other = ButtonOf("&Other"))
                        QApplication::sendEvent(other, &escape);
                });
            }
            ButtonOf("&Start")->click();
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << byEscape;
        EXPECT_TRUE(dlg.m_bCancelled);
        EXPECT_EQ(dlg.m_nOther, 0);
        EXPECT_GT(dlg.m_nSteps, 1);
    }
}

// Steps far closer than 100 ms process events only now and then: a run of
// many quick steps gives a ticking timer few chances.
TEST_F(KeepResponsiveTest, EventsPassAtMostEveryHundredMilliseconds)
{
    CLongRunDlg dlg;
    dlg.m_nStepMs = 0;
    dlg.m_nMaxSteps = 200000;
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks]() { ++ticks; });
    qel_test::ModalAnswer answer(LongRunWindow, [&ticker](QWidget&) {
        ticker.start(0);
        ButtonOf("&Start")->click();
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nSteps, 200000);
    EXPECT_LT(ticks, dlg.m_nSteps / 100);
}

// The scripted driver answers every step with the test's script.
TEST_F(GuiTest, ScriptedDriverRunsTheScriptAtEveryStep)
{
    CLongRunDlg dlg;
    dlg.m_nStepMs = 0;
    int seen = 0;
    ui.WhileRunning([&seen](platform::gui::DialogDriver& d) {
        if (++seen == 7)
            d.Click(IDCANCEL);
    });
    ui.ExpectDialog(IDD_LONG_RUN, [](platform::gui::DialogDriver& d) { d.Click(IDOK); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_nSteps, 7);
    EXPECT_EQ(ui.m_nKeepResponsive, 7);
}

}  // namespace
