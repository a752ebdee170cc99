#include "GuiTestSupport.h"
#include "observations/Warning.h"
#include "observations/dialogs/ObservationDialogIds.h"
#include "observations/dialogs/WarningDlg.h"
#include "shared/Messages.h"

using platform::gui::DialogDriver;

namespace {

constexpr const char* kMinutesRange = "\"Minutes\": Please enter a number between 0.1 and 100.";

class WarningDlgTest : public GuiTest {
protected:
    int Run()
    {
        CWarningDlg dlg;
        dlg.m_pWarning = &m_warning;
        return dlg.DoModal();
    }
    CWarning m_warning;
};

TEST_F(WarningDlgTest, OpensOnTheSettingsAndTheTestButtonsWarn)
{
    ui.ExpectDialog(IDD_WARNING, [](DialogDriver& d) {
        EXPECT_EQ(d.Check(IDC_WARN_ON), BST_CHECKED);
        EXPECT_EQ(d.Text(IDC_WARN_MINUTES), "10");
        for (UINT id : {IDC_WARN_MESSAGE, IDC_WARN_BEEPS, IDC_WARN_FLICKER}) {
            EXPECT_EQ(d.Check(id), BST_CHECKED);
            EXPECT_TRUE(d.Enabled(id));
        }
        d.Click(IDC_WARN_TEST_MESSAGE);
        d.Click(IDC_WARN_TEST_BEEP);
        d.Click(IDCANCEL);
    });
    ui.ExpectMessage(g_strMsgOccultationWarning);
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(ui.m_beeps, (std::vector<UINT>{static_cast<UINT>(-1)}));
}

// The minutes range is checked at OK and whenever the warn switch is
// clicked; 0.1 and 100 are the ends. A refused value undoes the click: the
// switch stays on and the field open to be mended.
TEST_F(WarningDlgTest, MinutesOutsideTheRangeKeepTheDialogOpen)
{
    ui.ExpectDialog(IDD_WARNING, [](DialogDriver& d) {
        d.Type(IDC_WARN_MINUTES, "0.05");
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.FocusId(), IDC_WARN_MINUTES);
        d.Type(IDC_WARN_MINUTES, "100.5");
        d.Click(IDC_WARN_ON);  // the switch takes the fields over too
        EXPECT_EQ(d.Check(IDC_WARN_ON), BST_CHECKED);
        for (UINT id : {IDC_WARN_MINUTES, IDC_WARN_MESSAGE, IDC_WARN_BEEPS, IDC_WARN_FLICKER})
            EXPECT_TRUE(d.Enabled(id)) << id;
        EXPECT_EQ(d.FocusId(), IDC_WARN_MINUTES);
        EXPECT_EQ(d.Text(IDC_WARN_MINUTES), "100.5");
        d.Type(IDC_WARN_MINUTES, "100");
        d.Click(IDOK);
    });
    for (int i = 0; i < 2; ++i)
        ui.ExpectMessage(kMinutesRange);
    ASSERT_EQ(Run(), IDOK);
    EXPECT_EQ(m_warning.m_fMinutes, 100.0f);

    ui.ExpectDialog(IDD_WARNING, [](DialogDriver& d) {
        d.Type(IDC_WARN_MINUTES, "0.1");
        d.Click(IDOK);
    });
    ASSERT_EQ(Run(), IDOK);
    EXPECT_EQ(m_warning.m_fMinutes, 0.1f);
}

// Warning on needs a means: none refused with the focus on "&Message",
// one accepted. Warning off may have none, and they stay off when it is
// switched on again.
TEST_F(WarningDlgTest, AWarningNeedsAMeansOfWarning)
{
    ui.ExpectDialog(IDD_WARNING, [](DialogDriver& d) {
        d.Click(IDC_WARN_MESSAGE);
        d.Click(IDC_WARN_BEEPS);
        d.Click(IDC_WARN_FLICKER);
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.FocusId(), IDC_WARN_MESSAGE);
        d.Click(IDC_WARN_ON);
        for (UINT id : {IDC_WARN_MINUTES, IDC_WARN_MESSAGE, IDC_WARN_BEEPS, IDC_WARN_FLICKER})
            EXPECT_FALSE(d.Enabled(id)) << id;
        d.Click(IDOK);
    });
    ui.ExpectMessage(g_strMsgNoWarningMethod);
    ASSERT_EQ(Run(), IDOK);
    EXPECT_EQ(m_warning.m_bWarn, 0);
    EXPECT_EQ(m_warning.m_bMessage, 0);
    EXPECT_EQ(m_warning.m_bBeep, 0);
    EXPECT_EQ(m_warning.m_bFlicker, 0);

    ui.ExpectDialog(IDD_WARNING, [](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_WARN_BEEPS));
        d.Click(IDC_WARN_ON);
        EXPECT_TRUE(d.Enabled(IDC_WARN_BEEPS));
        EXPECT_EQ(d.Check(IDC_WARN_BEEPS), BST_UNCHECKED);
        d.Click(IDC_WARN_BEEPS);
        d.Click(IDOK);
    });
    ASSERT_EQ(Run(), IDOK);
    EXPECT_EQ(m_warning.m_bWarn, 1);
    EXPECT_EQ(m_warning.m_bBeep, 1);
    EXPECT_EQ(m_warning.m_bMessage, 0);
}

}  // namespace
