// The Stars dialog on its reversed copy of the user's star list.

#include "CatalogueDialogTestSupport.h"
#include "predictions/Predictions.h"
#include "predictions/dialogs/StarsDlg.h"

using namespace catalogue_dialog_test;

namespace {

// Tests the Stars dialog against the star list of a prediction set. Each test fills the fixture's
// set with SetList, queues scripts with ui.ExpectDialog to answer the Stars dialog and any Find
// Star dialog it opens, then runs it with Open. Outcomes are checked in two ways: Indexes reads
// the list from head to tail, and the bytes from Stored are compared to show that Cancel, or OK
// without changes, leaves the set as it was. The dialog shows the list reversed, so its last row
// is the list's head.
std::vector<int> Indexes(const CStars& stars)
{
    std::vector<int> indexes;
    for (POSITION pos = stars.m_list.GetHeadPosition(); pos != nullptr;)
        indexes.push_back(stars.m_list.GetNext(pos)->m_nIndex);
    return indexes;
}

class StarsDlgTest : public GuiTest {
protected:
    // The count is set by hand to match the list. Mode 1 shows with IDC_STARS_SELECTED checked;
    // mode 0 becomes IDC_STARS_ALL once the list is empty.
    void SetList(std::initializer_list<int> indexes, int mode)
    {
        for (int i : indexes)
            set.m_stars.m_list.AddTail(new CStarList(i));
        set.m_stars.m_nCount = static_cast<int>(indexes.size());
        set.m_stars.m_nMode = mode;
    }
    // Each run takes its answers from the scripts queued before it, in the order its dialogs open.
    int Open()
    {
        CStarsDlg dlg(&set);
        return dlg.DoModal();
    }
    CPredictions set;
};

TEST_F(StarsDlgTest, TheListShowsReversedAndOkWithoutChangesKeepsTheSet)
{
    // Stored head to tail as Aldebaran, 1, last star, so row 0 shows the last catalogue star and
    // row 2 shows Aldebaran.
    SetList({Aldebaran(), 1, g_nXZStarCount}, 1);
    const std::vector<BYTE> before = Stored(set);
    ui.ExpectDialog(IDD_STARS, [](DialogDriver& d) {
        EXPECT_EQ(d.Check(IDC_STARS_SELECTED), BST_CHECKED);
        ASSERT_EQ(d.Count(IDC_STARS_LIST), 3);
        EXPECT_EQ(d.Item(IDC_STARS_LIST, 0), GetStarString(g_nXZStarCount));
        EXPECT_EQ(d.Item(IDC_STARS_LIST, 2), GetStarString(Aldebaran()));
        EXPECT_TRUE(d.Enabled(IDC_STARS_SELECTED));
        EXPECT_TRUE(d.Enabled(IDC_STARS_DELETE));
        d.Click(IDOK);
    });
    EXPECT_EQ(Open(), IDOK);
    EXPECT_EQ(Stored(set), before);
}

TEST_F(StarsDlgTest, AnAddedStarEndsUpFirstAndCancelKeepsTheSet)
{
    SetList({1, 2}, 0);
    // Select opens Find Star, which is answered with Aldebaran's number by the script queued next.
    // The new star appears as row 2, the last row.
    ui.ExpectDialog(IDD_STARS, [](DialogDriver& d) {
        d.Click(IDC_STARS_SELECT);
        EXPECT_EQ(d.Check(IDC_STARS_SELECTED), BST_CHECKED);
        ASSERT_EQ(d.Count(IDC_STARS_LIST), 3);
        EXPECT_EQ(d.Item(IDC_STARS_LIST, 2), GetStarString(Aldebaran()));
        d.Click(IDCANCEL);
    });
    ui.ExpectDialog(IDD_FIND_STAR, FindXZNumber(GetXZNumber(Aldebaran())));
    // The Cancel run must leave exactly these bytes, although a star was added inside the dialog.
    const std::vector<BYTE> before = Stored(set);
    EXPECT_EQ(Open(), IDCANCEL);
    EXPECT_EQ(Stored(set), before);

    ui.ExpectDialog(IDD_STARS, [](DialogDriver& d) {
        d.Click(IDC_STARS_SELECT);
        d.Click(IDOK);
    });
    ui.ExpectDialog(IDD_FIND_STAR, FindXZNumber(GetXZNumber(Aldebaran())));
    EXPECT_EQ(Open(), IDOK);
    // The star shown last is stored at the head. Adding it also sets mode 1, even though the list
    // started in mode 0.
    EXPECT_EQ(Indexes(set.m_stars), (std::vector<int>{Aldebaran(), 1, 2}));
    EXPECT_EQ(set.m_stars.m_nCount, 3);
    EXPECT_EQ(set.m_stars.m_nMode, 1);
}

TEST_F(StarsDlgTest, DeletingTheLastEntryGoesBackToAllCatalogueStars)
{
    SetList({1, 2}, 1);
    ui.ExpectDialog(IDD_STARS, [](DialogDriver& d) {
        // With no row selected, Delete does nothing.
        d.Click(IDC_STARS_DELETE);  // no row selected: nothing happens
        EXPECT_EQ(d.Count(IDC_STARS_LIST), 2);
        d.Select(IDC_STARS_LIST, 0);
        d.Click(IDC_STARS_DELETE);
        ASSERT_EQ(d.Count(IDC_STARS_LIST), 1);
        EXPECT_EQ(d.Item(IDC_STARS_LIST, 0), GetStarString(1));
        EXPECT_EQ(d.Check(IDC_STARS_SELECTED), BST_CHECKED);
        d.Select(IDC_STARS_LIST, 0);
        // Removing the last row switches to All and turns Selected and Delete off. OK then stores
        // count 0 and mode 0.
        d.Click(IDC_STARS_DELETE);
        EXPECT_EQ(d.Count(IDC_STARS_LIST), 0);
        EXPECT_EQ(d.Check(IDC_STARS_ALL), BST_CHECKED);
        EXPECT_FALSE(d.Enabled(IDC_STARS_SELECTED));
        EXPECT_FALSE(d.Enabled(IDC_STARS_DELETE));
        d.Click(IDOK);
    });
    EXPECT_EQ(Open(), IDOK);
    EXPECT_TRUE(set.m_stars.m_list.IsEmpty());
    EXPECT_EQ(set.m_stars.m_nCount, 0);
    EXPECT_EQ(set.m_stars.m_nMode, 0);
}

// An index the catalogue has no slot for is never looked up (its row stays
// empty); the dialog still opens on an empty list with its controls off.
TEST_F(StarsDlgTest, IndexesOutsideTheCatalogueAreNotLookedUp)
{
    // Neither index has a catalogue slot, so both rows stay empty strings.
    SetList({g_nXZStarCount + 1, 0}, 1);
    ui.ExpectDialog(IDD_STARS, [](DialogDriver& d) {
        ASSERT_EQ(d.Count(IDC_STARS_LIST), 2);
        EXPECT_EQ(d.Item(IDC_STARS_LIST, 0), "");
        EXPECT_EQ(d.Item(IDC_STARS_LIST, 1), "");
        d.Click(IDCANCEL);
    });
    Open();

    // A new set whose star list is empty.
    CPredictions empty;
    ui.ExpectDialog(IDD_STARS, [](DialogDriver& d) {
        EXPECT_EQ(d.Check(IDC_STARS_ALL), BST_CHECKED);
        EXPECT_FALSE(d.Enabled(IDC_STARS_SELECTED));
        EXPECT_FALSE(d.Enabled(IDC_STARS_DELETE));
        d.Click(IDCANCEL);
    });
    CStarsDlg dlg(&empty);
    dlg.DoModal();
}

}  // namespace
