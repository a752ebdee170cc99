// The console under the real driver: Qt's own windows on the offscreen
// platform, input through the window system, which holds back input to
// every window that a modal dialog blocks.

// Mouse input through the window system, not handed to the widget: only so
// does a modal dialog hold it back from the windows it blocks.
#define QTEST_QPA_MOUSE_HANDLING

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include "ConsoleTestSupport.h"
#include "observations/dialogs/NewObservationsDlg.h"
#include "platform/gui/QtUiDriver.h"
#include "tests/support/ModalAnswer.h"

using namespace console_test;

namespace {

class ConsoleQtDriverTest : public ConsoleTest {
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        platform::gui::SetUiDriver(&qt);
    }
    void TearDown() override
    {
        platform::gui::SetUiDriver(&ui);
        ConsoleTest::TearDown();
    }
    static QDialog* Window(const char* title)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->windowTitle() == title)
                return d;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->windowTitle() == title)
                return d;
        return nullptr;
    }
    static QPushButton* Button(QWidget* window, const char* text)
    {
        for (QPushButton* b : window->findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    platform::gui::QtUiDriver qt;
};

// "&Find" opens the Find dialog beside the modal console, and a click on its
// "Find Next" reaches it: the console selects the row found.
TEST_F(ConsoleQtDriverTest, FindNextIsClickableWhileTheConsoleRunsModally)
{
    doc.m_observations.m_warning.m_bWarn = FALSE;
    AddPredictionAt(Evening() - 30 * kMinute, 1001);
    AddPredictionAt(Evening() - 20 * kMinute, 1002);
    AddPredictionAt(Evening() - 10 * kMinute, 1003);
    CNewObservationsDlg console;
    console.m_pDoc = &doc;
    int selectedAfterFind = -2;
    bool tried = false;
    bool done = false;
    const auto consoleWindow = []() -> QWidget* { return Window("New Observations"); };
    // A failed step below leaves the console open: the deadline ends it.
    qel_test::ModalAnswer answer(
        consoleWindow,
        [&](QWidget& w) {
            auto* window = static_cast<QDialog*>(&w);
            if (tried) {  // the steps are taken once; OK again until it ends
                QTest::mouseClick(Button(window, "&OK"), Qt::LeftButton);
                return;
            }
            tried = true;
            QTest::mouseClick(Button(window, "&Find"), Qt::LeftButton);
            QDialog* find = Window("Find Occultation");
            ASSERT_NE(find, nullptr);
            ASSERT_NE(console.m_pFindDlg, nullptr);
            find->findChild<QLineEdit*>()->setFocus();
            QTest::keyClicks(find->findChild<QLineEdit*>(), "1002");
            QTest::mouseClick(Button(find, "Find Next"), Qt::LeftButton);
            selectedAfterFind = console.m_nPredictionIndex;
            QTest::mouseClick(Button(window, "&OK"), Qt::LeftButton);
            done = true;
        },
        std::chrono::seconds(10), [&console](QWidget&) { console.EndDialog(IDCANCEL); });
    const int result = console.DoModal();
    EXPECT_TRUE(done);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(selectedAfterFind, 1);
    EXPECT_EQ(console.m_pFindDlg, nullptr);
}

}  // namespace
