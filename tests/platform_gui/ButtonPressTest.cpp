// A push button with BS_NOTIFY reports going down (BN_PUSHED) at once and
// its click only on release, or 100 ms after its mnemonic, as Qt clicks; a
// plain push button reports the click only. Through Qt's own widgets.

#include <chrono>
#include <thread>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QtTest/QTest>

#include "GuiTestSupport.h"
#include "platform/gui/Afx.h"

namespace {

constexpr UINT kTime = 100;
constexpr UINT kPlain = 101;

class CPressDlg : public CDialog {
public:
    CPressDlg() : CDialog(991)
    {
        MapNotify(kTime, BN_PUSHED, &CPressDlg::OnTimePushed);
        MapClicked(kTime, &CPressDlg::OnTimeClicked);
        MapNotify(kPlain, BN_PUSHED, &CPressDlg::OnPlainPushed);
        MapClicked(kPlain, &CPressDlg::OnPlainClicked);
    }
    void OnTimePushed() { events.push_back("T down"); }
    void OnTimeClicked() { events.push_back("T click"); }
    void OnPlainPushed() { events.push_back("P down"); }
    void OnPlainClicked() { events.push_back("P click"); }
    std::vector<std::string> events;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override
    {
        t.Caption("Press").Size(120, 40);
        t.PushButton("&Time !", kTime, 5, 5, 50, 14, BS_NOTIFY);
        t.PushButton("&Plain", kPlain, 60, 5, 50, 14);
    }
};

QPushButton* Button(QWidget* dialog, const char* text)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

using Events = std::vector<std::string>;

TEST_F(QtDriverGuiTest, PressIsReportedBeforeTheClick)
{
    CPressDlg dlg;
    ASSERT_TRUE(dlg.Create(991));
    QDialog* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w); d && d->windowTitle() == "Press")
            dialog = d;
    ASSERT_NE(dialog, nullptr);
    QPushButton* time = Button(dialog, "&Time !");
    QPushButton* plain = Button(dialog, "&Plain");
    ASSERT_TRUE(time && plain);

    QTest::mousePress(time, Qt::LeftButton);
    EXPECT_EQ(dlg.events, (Events{"T down"}));
    QTest::mouseRelease(time, Qt::LeftButton);
    QTest::mouseClick(plain, Qt::LeftButton);
    EXPECT_EQ(dlg.events, (Events{"T down", "T click", "P click"}));

    // The mnemonic: down at once, the click a tenth of a second later.
    dlg.events.clear();
    QApplication::setActiveWindow(dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    QTest::keyClick(dialog, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(dlg.events, (Events{"T down"}));
    for (int i = 0; i < 50 && dlg.events.size() < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(dlg.events, (Events{"T down", "T click"}));

    // The scripted driver: Press, then Click as the release.
    dlg.events.clear();
    platform::gui::DialogDriver d(dlg, &ui);
    d.Press(kTime);
    d.Press(kPlain);
    d.Click(kTime);
    EXPECT_EQ(dlg.events, (Events{"T down", "T click"}));
    dlg.DestroyWindow();
}

}  // namespace
