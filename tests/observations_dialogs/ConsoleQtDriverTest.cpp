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
#include <QTimer>
#include <QtTest/QTest>

#include "ConsoleTestSupport.h"
#include "observations/dialogs/NewObservationsDlg.h"
#include "platform/gui/QtUiDriver.h"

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
    bool done = false;
    QTimer::singleShot(0, [&]() {
        QDialog* window = Window("New Observations");
        ASSERT_NE(window, nullptr);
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
    });
    // A failed step above leaves the console open: end it anyway.
    QTimer::singleShot(10000, [&console]() { console.EndDialog(IDCANCEL); });
    const int result = console.DoModal();
    EXPECT_TRUE(done);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(selectedAfterFind, 1);
    EXPECT_EQ(console.m_pFindDlg, nullptr);
}

}  // namespace
