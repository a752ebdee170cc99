#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include "EnteredText.h"
#include "SettingsDialogTestSupport.h"
#include "platform/gui/QtUiDriver.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"
#include "registry/dialogs/settings/TimingMethodsDlg.h"
#include "shared/Messages.h"
#include "tests/support/ModalAnswer.h"

using namespace settings_dialog_test;
using platform::gui::DialogDriver;

namespace {

class TimingMethodsDlgTest : public GuiTest {
protected:
    Registry r;
};

// A long observer's name shows whole in the observer's box, as in the
// Telescope dialog: the fixture fails on any text the driver finds cut.
TEST_F(TimingMethodsDlgTest, ALongObserversNameShowsWhole)
{
    const CString name = "Johannes Theodorus Maria van der Heijden";  // 40 characters
    r.ann->m_strName = name;
    r.annMethod->m_strObserver = name;
    ui.ExpectDialog(IDD_TIMING_METHODS, [&name](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_TM_OBSERVER), name);
        d.Click(IDCANCEL);
    });
    EditTimingMethodsWithDialog(r.doc);
}

TEST_F(TimingMethodsDlgTest, LinesRatioAndObserverSwitch)
{
    ui.ExpectDialog(IDD_TIMING_METHODS, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_TM_OBSERVER), "Ann");
        EXPECT_EQ(d.Count(IDC_TM_LIST), 1);
        EXPECT_FALSE(d.Enabled(IDC_REGISTRY_DELETE));  // used by the observation
        EXPECT_TRUE(d.Enabled(IDC_REGISTRY_UPDATE));
        EXPECT_EQ(d.Count(IDC_TM_METHOD1), 11);
        EXPECT_EQ(d.Item(IDC_TM_METHOD2, 0), "  ");

        d.Select(IDC_TM_OBSERVER, 1);  // Bob
        EXPECT_EQ(d.Count(IDC_TM_LIST), 1);
        EXPECT_TRUE(d.Enabled(IDC_REGISTRY_DELETE));

        d.SelectText(IDC_TM_METHOD1, "CCD");
        EXPECT_TRUE(d.Enabled(IDC_TM_RATIO));
        EXPECT_EQ(d.FocusId(), IDC_TM_RATIO);
        d.Type(IDC_TM_RATIO, "12.5");
        d.SelectText(IDC_TM_METHOD2, "  ");  // method 1 still has a ratio: it stays
        EXPECT_TRUE(d.Enabled(IDC_TM_RATIO));
        EXPECT_EQ(d.Text(IDC_TM_RATIO), "12.5");
        d.SelectText(IDC_TM_TIMEKEEPING, "Radio signal");
        d.Click(IDC_REGISTRY_ADD);
        ASSERT_EQ(d.Count(IDC_TM_LIST), 2);
        EXPECT_EQ(d.Item(IDC_TM_LIST, 1),
                  "CCD              \t                 \tRadio signal         \t 12.5");
        EXPECT_EQ(d.CurSel(IDC_TM_LIST), 1);

        d.SelectText(IDC_TM_METHOD1, "Stopwatch");  // no ratio: 0 and disabled
        EXPECT_FALSE(d.Enabled(IDC_TM_RATIO));
        EXPECT_EQ(d.Text(IDC_TM_RATIO), "0");
        d.Click(IDC_REGISTRY_UPDATE);
        EXPECT_EQ(d.Item(IDC_TM_LIST, 1), "Stopwatch        \t                 \tRadio signal         ");

        d.SelectText(IDC_TM_METHOD2, "Stopwatch");  // identical methods
        d.Click(IDC_REGISTRY_ADD);                    // refused
        EXPECT_EQ(d.Count(IDC_TM_LIST), 2);
        d.SelectText(IDC_TM_METHOD1, " ");
        d.SelectText(IDC_TM_METHOD2, "  ");
        d.Click(IDC_REGISTRY_ADD);  // nothing chosen: the other message
        EXPECT_EQ(d.FocusId(), IDC_TM_METHOD1);

        d.Select(IDC_TM_LIST, 0);
        d.Click(IDC_REGISTRY_DELETE);
        EXPECT_EQ(d.Count(IDC_TM_LIST), 1);
        EXPECT_EQ(d.Text(IDC_TM_METHOD1), "Stopwatch");
        d.Click(IDOK);
    });
    ui.ExpectMessage(g_strMsgTimingMethodsIdentical);  // closing method 2's list
    ui.ExpectMessage(g_strMsgTimingMethodsIdentical);  // Add
    ui.ExpectMessage(g_strMsgTimingMethodIncomplete);
    ui.ExpectMessage(g_strMsgChangesNotStored, IDNO);  // another row over the refused fields
    EditTimingMethodsWithDialog(r.doc);
    const std::vector<CTimingMethod*> methods = Items<CTimingMethod>(r.s.m_timingMethods);
    ASSERT_EQ(methods.size(), 2u);
    EXPECT_EQ(methods[1]->m_strObserver, "Bob");
    EXPECT_EQ(methods[1]->m_pObserver, r.bob);
    EXPECT_EQ(methods[1]->m_strMethod1, "Stopwatch");
    EXPECT_EQ(r.observation->m_pTimingMethod, methods[0]);
    EXPECT_TRUE(r.doc.m_bModified);
}

// Delete of a used timing method shows the message when reached; Cancel
// after Add, Update and Delete leaves everything as it was.
TEST_F(TimingMethodsDlgTest, UsedMethodAndCancel)
{
    // A second observation with Bob's method makes it used too; then forget it.
    const Registry::State before = r.Capture();
    ui.ExpectDialog(IDD_TIMING_METHODS, [](DialogDriver& d) {
        d.Select(IDC_TM_OBSERVER, 1);
        d.SelectText(IDC_TM_METHOD1, "Computer");
        d.SelectText(IDC_TM_TIMEKEEPING, "Clock");
        d.Click(IDC_REGISTRY_UPDATE);
        d.SelectText(IDC_TM_METHOD1, "Eye and ear");
        d.Click(IDC_REGISTRY_ADD);
        d.Select(IDC_TM_LIST, 0);
        d.Click(IDC_REGISTRY_DELETE);
        d.Click(IDC_REGISTRY_DELETE);
        EXPECT_EQ(d.Count(IDC_TM_LIST), 0);
        EXPECT_FALSE(d.Enabled(IDCANCEL));
        EXPECT_EQ(d.Text(IDC_TM_METHOD1), " ");
        d.Select(IDC_TM_OBSERVER, 0);
        EXPECT_EQ(d.Count(IDC_TM_LIST), 1);
        d.SelectText(IDC_TM_METHOD1, "Computer");
        d.SelectText(IDC_TM_TIMEKEEPING, "Clock");
        d.Click(IDC_REGISTRY_ADD);
        EXPECT_TRUE(d.Enabled(IDCANCEL));
        d.Click(IDCANCEL);
    });
    EditTimingMethodsWithDialog(r.doc);
    EXPECT_TRUE(r.Capture() == before);
    EXPECT_FALSE(r.doc.m_bModified);

    r.observation->m_pTimingMethod = r.bobMethod;
    CTimingMethodsDlg dlg;
    dlg.m_pTimingMethods = &r.s.m_timingMethods;
    dlg.m_pDoc = &r.doc;
    ui.ExpectDialog(IDD_TIMING_METHODS, [](DialogDriver& d) {
        d.Select(IDC_TM_OBSERVER, 1);
        EXPECT_FALSE(d.Enabled(IDC_REGISTRY_DELETE));
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// The first timing method of an observer with a telescope at a station
// creates that observer's combination on OK; OK with an empty list asks.
TEST_F(TimingMethodsDlgTest, FirstMethodCreatesCombinations)
{
    CObserver* carl = AddObserver(r.s, "Carl");
    AddStation(r.s, AddTelescope(r.s, carl, "30 cm Newton"), "Roof");
    r.s.m_bCombinationsDirty = TRUE;
    RebuildObsTelStaList(r.s);
    ASSERT_EQ(r.s.m_combinations.GetCount(), 2);
    ui.ExpectDialog(IDD_TIMING_METHODS, [](DialogDriver& d) {
        d.Select(IDC_TM_OBSERVER, 2);
        EXPECT_EQ(d.Count(IDC_TM_LIST), 0);
        EXPECT_FALSE(d.Enabled(IDC_REGISTRY_UPDATE));
        d.SelectText(IDC_TM_METHOD1, "Key-tapping");
        d.Click(IDOK);  // asked, No: closes with the list as it is
    });
    ui.ExpectMessage(g_strMsgTimingMethodUnsaved, IDNO);
    EditTimingMethodsWithDialog(r.doc);
    EXPECT_EQ(r.s.m_combinations.GetCount(), 2);

    ui.ExpectDialog(IDD_TIMING_METHODS, [](DialogDriver& d) {
        d.Select(IDC_TM_OBSERVER, 2);
        d.SelectText(IDC_TM_METHOD1, "Key-tapping");
        d.SelectText(IDC_TM_TIMEKEEPING, "Telephone");
        d.Click(IDOK);  // asked, Yes: added
    });
    ui.ExpectMessage(g_strMsgTimingMethodUnsaved, IDYES);
    EditTimingMethodsWithDialog(r.doc);
    ASSERT_EQ(r.s.m_combinations.GetCount(), 3);
    EXPECT_EQ(Items<CObsTelSta>(r.s.m_combinations)[2]->m_pObserver, carl);
}

// Another observer chosen over a refused ratio: the refusal is said once and
// the box, the list and the fields stay with the observer shown, the focus on
// the ratio. A valid ratio neither added nor updated is asked about as OK
// asks: Yes goes back to it, No shows the observer chosen.
TEST_F(TimingMethodsDlgTest, AnotherObserverKeepsARefusedRatioAndAsksAboutOneNotStored)
{
    const Registry::State before = r.Capture();
    ui.ExpectDialog(IDD_TIMING_METHODS, [this](DialogDriver& d) {
        const CString annLine = d.Item(IDC_TM_LIST, 0);
        const auto showsAnn = [&](const CString& ratio) {
            EXPECT_EQ(d.Text(IDC_TM_OBSERVER), "Ann");
            EXPECT_EQ(d.Count(IDC_TM_LIST), 1);
            EXPECT_EQ(d.Item(IDC_TM_LIST, 0), annLine);
            EXPECT_EQ(d.CurSel(IDC_TM_LIST), 0);
            EXPECT_EQ(d.Text(IDC_TM_RATIO), ratio);
        };
        d.Type(IDC_TM_RATIO, "abc");
        const std::size_t said = ui.m_messages.size();
        ui.ExpectMessage("\"Signal to Noise Ratio\": Please enter a number.");
        d.Select(IDC_TM_OBSERVER, 1);
        EXPECT_EQ(ui.m_messages.size(), said + 1) << "the refusal once";
        showsAnn("abc");
        EXPECT_EQ(d.FocusId(), IDC_TM_RATIO);

        d.Type(IDC_TM_RATIO, "12");
        ui.ExpectMessage(g_strMsgChangesNotStored, IDYES);
        d.Select(IDC_TM_OBSERVER, 1);
        showsAnn("12");
        ui.ExpectMessage(g_strMsgChangesNotStored, IDNO);
        d.Select(IDC_TM_OBSERVER, 1);
        EXPECT_EQ(d.Text(IDC_TM_OBSERVER), "Bob");
        EXPECT_EQ(d.Item(IDC_TM_LIST, 0), r.bobMethod->m_strLine);
        EXPECT_EQ(d.Text(IDC_TM_METHOD1), "Stopwatch");
        d.Select(IDC_TM_OBSERVER, 0);  // nothing changed on Bob: no question
        showsAnn("0");
        d.Click(IDCANCEL);
    });
    EditTimingMethodsWithDialog(r.doc);
    EXPECT_FALSE(ui.Pending());
    EXPECT_TRUE(r.Capture() == before);
    EXPECT_EQ(r.annMethod->m_fSignalToNoise, 0.0f);
}

// The same under Qt's own windows, the observer picked from the box's open
// list: when the refusal's box has gone the focus is on the ratio again.
TEST_F(TimingMethodsDlgTest, UnderQtsWindowsARefusedRatioKeepsTheFocusFromTheObserverBox)
{
    platform::gui::QtUiDriver qt;
    platform::gui::SetUiDriver(&qt);
    CTimingMethodsDlg dlg;
    dlg.m_pTimingMethods = &r.s.m_timingMethods;
    dlg.m_pDoc = &r.doc;
    const auto widget = [&dlg](UINT id) { return dlg.GetDlgItem(static_cast<int>(id))->GetState()->peer->Widget(); };
    QString said;
    qel_test::ModalAnswer refusal(
        []() -> QWidget* {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                    return box;
            return nullptr;
        },
        [&said](QWidget& w) {
            auto& box = static_cast<QMessageBox&>(w);
            said = box.text();
            box.button(QMessageBox::Ok)->click();
        });
    bool tried = false;
    bool focusOnRatio = false;
    CString observer;
    qel_test::ModalAnswer answer(
        []() -> QWidget* {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible() && d->windowTitle() == "Timing Methods")
                    return d;
            return nullptr;
        },
        [&](QWidget&) {
            if (!tried) {
                tried = true;
                QWidget* ratio = widget(IDC_TM_RATIO);
                ratio->setFocus();
                qobject_cast<QLineEdit*>(ratio)->selectAll();
                TypeKeys(ratio, "abc");
                auto* observers = qobject_cast<QComboBox*>(widget(IDC_TM_OBSERVER));
                observers->setFocus();
                observers->showPopup();
                QAbstractItemView* view = observers->view();
                view->setCurrentIndex(view->model()->index(1, 0));
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(view, &enter);
                QApplication::processEvents();
                // The window's own focus, which the offscreen platform
                // keeps while no window is active; under X the active one.
                focusOnRatio = ratio->window()->focusWidget() == ratio &&
                               (QApplication::activeWindow() == nullptr || QApplication::focusWidget() == ratio);
                observer = dlg.GetDlgItem(IDC_TM_OBSERVER)->GetWindowText();
            }
            dlg.EndDialog(IDCANCEL);
        });
    dlg.DoModal();
    platform::gui::SetUiDriver(&ui);
    EXPECT_EQ(said, "\"Signal to Noise Ratio\": Please enter a number.");
    EXPECT_EQ(observer, "Ann");
    EXPECT_TRUE(focusOnRatio);
}

// An observer without timing methods: another observer chosen over a first
// method entered asks what OK asks. No drops it; Yes adds it to the observer
// it was entered for, and stays there when it can not be added.
TEST_F(TimingMethodsDlgTest, AnotherObserverAsksAboutAFirstMethodAsOkDoes)
{
    AddObserver(r.s, "Carl");
    ui.ExpectDialog(IDD_TIMING_METHODS, [this](DialogDriver& d) {
        d.Select(IDC_TM_OBSERVER, 2);
        ASSERT_EQ(d.Count(IDC_TM_LIST), 0);
        d.SelectText(IDC_TM_METHOD1, "Key-tapping");
        ui.ExpectMessage(g_strMsgTimingMethodUnsaved, IDNO);
        d.Select(IDC_TM_OBSERVER, 1);
        EXPECT_EQ(d.Text(IDC_TM_OBSERVER), "Bob");

        d.Select(IDC_TM_OBSERVER, 2);
        EXPECT_EQ(d.Text(IDC_TM_METHOD1), " ");
        d.SelectText(IDC_TM_METHOD1, "Key-tapping");
        ui.ExpectMessage(g_strMsgTimingMethodUnsaved, IDYES);
        ui.ExpectMessage(g_strMsgTimingMethodIncomplete);  // no timekeeping
        d.Select(IDC_TM_OBSERVER, 0);
        EXPECT_EQ(d.Text(IDC_TM_OBSERVER), "Carl");
        EXPECT_EQ(d.Count(IDC_TM_LIST), 0);
        EXPECT_EQ(d.Text(IDC_TM_METHOD1), "Key-tapping");

        d.SelectText(IDC_TM_TIMEKEEPING, "Telephone");
        ui.ExpectMessage(g_strMsgTimingMethodUnsaved, IDYES);
        d.Select(IDC_TM_OBSERVER, 0);
        EXPECT_EQ(d.Text(IDC_TM_OBSERVER), "Ann");
        d.Select(IDC_TM_OBSERVER, 2);
        EXPECT_EQ(d.Count(IDC_TM_LIST), 1);
        EXPECT_EQ(d.Text(IDC_TM_METHOD1), "Key-tapping");
        d.Click(IDOK);
    });
    EditTimingMethodsWithDialog(r.doc);
    EXPECT_FALSE(ui.Pending());
    const std::vector<CTimingMethod*> methods = Items<CTimingMethod>(r.s.m_timingMethods);
    ASSERT_EQ(methods.size(), 3u);
    EXPECT_EQ(methods[2]->m_strObserver, "Carl");
    EXPECT_EQ(methods[2]->m_strTimekeeping, "Telephone");
}

} // namespace
