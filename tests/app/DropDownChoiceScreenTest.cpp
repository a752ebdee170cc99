// A row chosen in an open drop-down list, in Qt's own windows in an X server
// with a window manager, with the real mouse and keyboard: the dialog acts on
// the chosen row as the list closes (a click on the row, or the arrow keys
// and Enter), and on the row it had when Escape closes the list.

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWindow>

#include "ScreenControls.h"
#include "ScreenDriver.h"
#include "WindowManager.h"
#include "app/QelDoc.h"
#include "platform/gui/WinApp.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"
#include "registry/dialogs/settings/TimingMethodsDlg.h"
#include "registry/dialogs/telescopes/AccessoriesDlg.h"
#include "registry/dialogs/telescopes/TelescopeDialogIds.h"
#include "shared/SharedConstants.h"
#include "tests/support/DocumentFixture.h"

namespace {

using qel_test::Active;
using qel_test::ClickOn;
using qel_test::Control;
using qel_test::Focused;
using qel_test::FocusId;
using qel_test::RealInput;
using qel_test::ScreenDriver;
using qel_test::Widget;
using qel_test::WindowManager;

QComboBox* Box(CDialog& d, UINT id) { return qobject_cast<QComboBox*>(Widget(d, id)); }

int RowOf(CDialog& d, UINT id, const char* text) { return Box(d, id)->findText(text); }

// The arrow, which opens an editable drop-down list too.
void ClickArrow(CDialog& d, UINT id)
{
    QComboBox* box = Box(d, id);
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = box->isEditable();
    const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
    RealInput::ClickAt(box->mapToGlobal(arrow.center()));
}

// The list is open on the screen.
bool Open(CDialog& d, UINT id)
{
    QWidget* popup = Box(d, id)->view()->window();
    return popup->isVisible() && popup->windowHandle() != nullptr && popup->windowHandle()->isExposed();
}

void ClickListRow(CDialog& d, UINT id, int row)
{
    QAbstractItemView* view = Box(d, id)->view();
    RealInput::ClickAt(view->viewport()->mapToGlobal(view->visualRect(view->model()->index(row, 0)).center()));
}

// The list closed on that row, and whatever the user's action set off is over.
bool ClosedOn(CDialog& d, UINT id, int row) { return !Open(d, id) && Control(d, id)->curSel == row; }

class DropDownChoiceScreenTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        platform::gui::EnsureApplication();
        windowManager = new WindowManager;
    }
    static void TearDownTestSuite()
    {
        delete windowManager;
        windowManager = nullptr;
    }

    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "real windows in an X server only";
        ASSERT_TRUE(windowManager->Ready()) << "openbox did not start";
        platform::gui::SetUiDriver(&screen);
    }
    void TearDown() override { platform::gui::SetUiDriver(nullptr); }

    static inline WindowManager* windowManager = nullptr;
    ScreenDriver screen;
    CQelDoc doc;
};

// An adapter takes its barrel and disables the measures, another type sets
// the magnification to 1; Escape keeps the type, whose rule runs again.
TEST_F(DropDownChoiceScreenTest, AnAccessoryTypeChosenShowsThatTypesValues)
{
    screen.ExpectDialog(IDD_ACCESSORIES, [&](CDialog& d) {
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Active(d); })) << "the dialog never got the focus";
        auto text = [&d](UINT id) { return Control(d, id)->text; };
        auto enabled = [&d](UINT id) { return Control(d, id)->enabled; };
        const int adapter = RowOf(d, IDC_ACC_TYPE, g_strAdapter500To315);
        const int barlow = RowOf(d, IDC_ACC_TYPE, "Barlow");
        ASSERT_TRUE(adapter >= 0 && barlow == adapter + 1);
        EXPECT_EQ(text(IDC_PART_BARREL), "31.5 mm");

        // The mouse: the arrow, then the row.
        ClickArrow(d, IDC_ACC_TYPE);
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Open(d, IDC_ACC_TYPE); })) << "the list did not open";
        ClickListRow(d, IDC_ACC_TYPE, adapter);
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return ClosedOn(d, IDC_ACC_TYPE, adapter); }));
        EXPECT_EQ(text(IDC_PART_BARREL), "50.0 mm");
        EXPECT_FALSE(enabled(IDC_ACC_MAGNIFICATION));
        EXPECT_FALSE(enabled(IDC_PART_BARREL));

        // The keys: open, the next row, Enter.
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Active(d) && FocusId(d) == IDC_ACC_TYPE; }));
        RealInput::Key("alt+Down");
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Open(d, IDC_ACC_TYPE); })) << "the list did not open";
        RealInput::Key("Down");
        RealInput::Key("Return");
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return ClosedOn(d, IDC_ACC_TYPE, barlow); }));
        EXPECT_TRUE(enabled(IDC_ACC_MAGNIFICATION));
        EXPECT_TRUE(enabled(IDC_PART_BARREL));
        EXPECT_EQ(text(IDC_ACC_MAGNIFICATION), "1");

        // Escape on another row: the type stays, and its rule sets the
        // magnification typed since to 1 again.
        ClickOn(d, IDC_ACC_MAGNIFICATION);
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Focused(d, IDC_ACC_MAGNIFICATION); }));
        RealInput::Key("ctrl+a");
        RealInput::Type("3");
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return text(IDC_ACC_MAGNIFICATION) == "3"; }));
        ClickArrow(d, IDC_ACC_TYPE);
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Open(d, IDC_ACC_TYPE); })) << "the list did not open";
        RealInput::Key("Down");
        RealInput::Key("Escape");
        EXPECT_TRUE(ScreenDriver::WaitFor([&] { return !Open(d, IDC_ACC_TYPE) && text(IDC_ACC_MAGNIFICATION) == "1"; }));
        EXPECT_EQ(Control(d, IDC_ACC_TYPE)->curSel, barlow);
        EXPECT_EQ(text(IDC_ACC_TYPE), "Barlow");
        EXPECT_EQ(Box(d, IDC_ACC_TYPE)->currentText(), "Barlow");
        EXPECT_TRUE(screen.Said().empty());
        ASSERT_FALSE(d.IsEnded()) << "a key reached the dialog";

        RealInput::Key("Escape");
        EXPECT_TRUE(ScreenDriver::WaitFor([&] { return d.IsEnded() != FALSE; })) << "Escape did not close";
    });
    CObList working;
    CAccessoriesDlg dlg;
    dlg.m_pAccessories = &working;
    dlg.m_pDoc = &doc;
    dlg.m_entries.m_strBarrel = "31.5 mm";
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(working.IsEmpty());
}

// A method with a signal to noise ratio enables the ratio and gives it the
// focus.
TEST_F(DropDownChoiceScreenTest, ATimingMethodChosenWithTheMouseTakesItsRatio)
{
    CObserver* ann = doc_fixture::AddObserver(doc, "Ann");
    doc_fixture::AddTimingMethod(doc, ann);
    screen.ExpectDialog(IDD_TIMING_METHODS, [&](CDialog& d) {
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Active(d); })) << "the dialog never got the focus";
        ASSERT_EQ(Control(d, IDC_TM_METHOD1)->text, "Stopwatch");
        ASSERT_FALSE(Control(d, IDC_TM_RATIO)->enabled);
        const int ccd = RowOf(d, IDC_TM_METHOD1, g_strCCD);
        ClickOn(d, IDC_TM_METHOD1);
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return Open(d, IDC_TM_METHOD1); })) << "the list did not open";
        ClickListRow(d, IDC_TM_METHOD1, ccd);
        ASSERT_TRUE(ScreenDriver::WaitFor([&] { return ClosedOn(d, IDC_TM_METHOD1, ccd); }));
        EXPECT_TRUE(Control(d, IDC_TM_RATIO)->enabled);
        EXPECT_EQ(FocusId(d), IDC_TM_RATIO);
        EXPECT_TRUE(screen.Said().empty());
        RealInput::Key("Escape");
        EXPECT_TRUE(ScreenDriver::WaitFor([&] { return d.IsEnded() != FALSE; })) << "Escape did not close";
    });
    EditTimingMethodsWithDialog(doc);
}

}  // namespace
