/*
 * Drives the Occultation Selection dialog with scripts queued by ui.ExpectDialog before Run opens
 * it modally. Each script reads and clicks the radio groups by their first id plus an offset. Run
 * hands the dialog the fixture's m_selection, so a test reads the stored choices once DoModal
 * returns. The second run in the first test starts from the choices the first run stored.
 */
#include "GuiTestSupport.h"
#include "predictions/OccultationSelection.h"
#include "predictions/dialogs/OccultationSelectionDlg.h"
#include "predictions/dialogs/PredictionDialogIds.h"

using platform::gui::DialogDriver;

namespace {

class OccultationSelectionDlgTest : public GuiTest {
protected:
    int Run()
    {
        // A fresh dialog on each run, so every run starts from what m_selection holds at that
        // moment.
        COccultationSelectionDlg dlg;
        dlg.m_pSelection = &m_selection;
        // The script must already be queued, because DoModal is what plays it against the open
        // dialog.
        return dlg.DoModal();
    }
    COccultationSelection m_selection;
};

// Opening shows the five choices; OK stores what the buttons show and
// whether all of them are the first.
TEST_F(OccultationSelectionDlgTest, OpensOnTheChoicesAndOkStoresThem)
{
    // Objects 2 should show as the third Objects radio, and Observability 1 as the second.
    m_selection.m_bShowAll = 0;
    m_selection.m_nObjects = 2;
    m_selection.m_nObservability = 1;
    ui.ExpectDialog(IDD_OCCULTATION_SELECTION, [](DialogDriver& d) {
        EXPECT_EQ(d.Check(IDC_SEL_OBJECTS + 2), BST_CHECKED);
        EXPECT_EQ(d.Check(IDC_SEL_OBJECTS), BST_UNCHECKED);
        EXPECT_EQ(d.Check(IDC_SEL_TYPE), BST_CHECKED);
        EXPECT_EQ(d.Check(IDC_SEL_OBSERVABILITY + 1), BST_CHECKED);
        d.Click(IDC_SEL_TYPE + 1);
        d.Click(IDC_SEL_PHENOMENON + 2);
        d.Click(IDC_SEL_LIMB + 1);
        d.Click(IDC_SEL_OBSERVABILITY + 2);
        d.Click(IDOK);
    });
    ASSERT_EQ(Run(), IDOK);
    EXPECT_EQ(m_selection.m_nObjects, 2);
    EXPECT_EQ(m_selection.m_nType, 1);
    EXPECT_EQ(m_selection.m_nPhenomenon, 2);
    EXPECT_EQ(m_selection.m_nLimb, 1);
    EXPECT_EQ(m_selection.m_nObservability, 2);
    // Objects is still 2 and not the first choice, so the all-first switch stays 0.
    EXPECT_EQ(m_selection.m_bShowAll, 0);

    ui.ExpectDialog(IDD_OCCULTATION_SELECTION, [](DialogDriver& d) {
        d.Click(IDC_SEL_SELECT_ALL);
        for (UINT first : {IDC_SEL_OBJECTS, IDC_SEL_TYPE, IDC_SEL_PHENOMENON, IDC_SEL_LIMB, IDC_SEL_OBSERVABILITY})
            EXPECT_EQ(d.Check(first), BST_CHECKED) << first;
        d.Click(IDOK);
    });
    ASSERT_EQ(Run(), IDOK);
    // Select All turned every group to its first radio, so OK stores 0 in each and sets the switch
    // to 1.
    EXPECT_EQ(m_selection.m_nObjects, 0);
    EXPECT_EQ(m_selection.m_nObservability, 0);
    EXPECT_EQ(m_selection.m_bShowAll, 1);
}

TEST_F(OccultationSelectionDlgTest, SelectAllThenCancelStoresNothing)
{
    m_selection.m_bShowAll = 0;
    m_selection.m_nLimb = 2;
    m_selection.m_nType = 2;
    ui.ExpectDialog(IDD_OCCULTATION_SELECTION, [](DialogDriver& d) {
        d.Click(IDC_SEL_SELECT_ALL);
        EXPECT_EQ(d.Check(IDC_SEL_LIMB), BST_CHECKED);
        d.Click(IDCANCEL);
    });
    // Cancel discards Select All, so limb, type and the switch keep the values set above.
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(m_selection.m_nLimb, 2);
    EXPECT_EQ(m_selection.m_nType, 2);
    EXPECT_EQ(m_selection.m_bShowAll, 0);
}

}  // namespace
