#include "SettingsDialogTestSupport.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"
#include "registry/dialogs/settings/TimingMethodsDlg.h"
#include "shared/Messages.h"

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

} // namespace
