// The star catalogue list: its halves, Find and Details across the split,
// and the library load around it.

#include "CatalogueDialogTestSupport.h"
#include "app/LibraryLoaders.h"
#include "platform/core/Library.h"
#include "predictions/dialogs/StarDetailsDlg.h"
#include "predictions/dialogs/XZCatalogueDlg.h"
#include "shared/Messages.h"

using namespace catalogue_dialog_test;

namespace {

class XZCatalogueDlgTest : public GuiTest {
protected:
    // Runs the dialog on the expectations queued before, its own first.
    void Open()
    {
        CXZCatalogueDlg dlg;
        dlg.DoModal();
        // The library is held only while the dialog is open.
        EXPECT_EQ(g_hAstrolexLibrary, nullptr);
        EXPECT_FALSE(g_bAstrolexLoaded);
    }
};

TEST_F(XZCatalogueDlgTest, TheHalvesSplitBetweenTheirLastAndFirstIndex)
{
    const int secondRows = g_nXZStarCount - g_nXZFirstIndexFrom13h + 1;
    ui.ExpectDialog(IDD_XZ_CATALOGUE, [secondRows](DialogDriver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "XZ-94D Star Catalogue (Epoch J2000.0)");
        EXPECT_EQ(d.Check(IDC_XZC_FIRST_HALF), BST_CHECKED);
        EXPECT_EQ(d.Count(IDC_XZC_LIST), g_nXZLastIndexBefore13h);
        EXPECT_EQ(d.Item(IDC_XZC_LIST, 0), GetStarString(1));
        EXPECT_EQ(d.Item(IDC_XZC_LIST, g_nXZLastIndexBefore13h - 1), GetStarString(g_nXZLastIndexBefore13h));
        EXPECT_LT(GetStarRightAscension(g_nXZLastIndexBefore13h), 13.0 * 15.0 * 3.14159265358979 / 180.0);
        d.Click(IDC_XZC_SECOND_HALF);
        EXPECT_EQ(d.Count(IDC_XZC_LIST), secondRows);
        EXPECT_EQ(d.Item(IDC_XZC_LIST, 0), GetStarString(g_nXZFirstIndexFrom13h));
        EXPECT_EQ(d.Item(IDC_XZC_LIST, secondRows - 1), GetStarString(g_nXZStarCount));
        d.Click(IDC_XZC_FIRST_HALF);
        EXPECT_EQ(d.Count(IDC_XZC_LIST), g_nXZLastIndexBefore13h);
        d.Click(IDOK);
    });
    Open();
}

// A found star of the other half switches the radio, refills the list and
// selects its row; one of the shown half only selects it.
TEST_F(XZCatalogueDlgTest, FindShowsTheStarInItsHalf)
{
    const int second = g_nXZFirstIndexFrom13h + 5;
    ui.ExpectDialog(IDD_XZ_CATALOGUE, [](DialogDriver& d) {
        d.Click(IDC_XZC_FIND);
        EXPECT_EQ(d.Check(IDC_XZC_SECOND_HALF), BST_CHECKED);
        EXPECT_EQ(d.Count(IDC_XZC_LIST), g_nXZStarCount - g_nXZFirstIndexFrom13h + 1);
        EXPECT_EQ(d.CurSel(IDC_XZC_LIST), 5);
        d.Click(IDC_XZC_FIND);
        EXPECT_EQ(d.Check(IDC_XZC_FIRST_HALF), BST_CHECKED);
        EXPECT_EQ(d.CurSel(IDC_XZC_LIST), g_nXZLastIndexBefore13h - 1);
        d.Click(IDC_XZC_FIND);
        EXPECT_EQ(d.CurSel(IDC_XZC_LIST), Aldebaran() - 1);
        d.Click(IDC_XZC_FIND);  // cancelled: nothing moves
        EXPECT_EQ(d.CurSel(IDC_XZC_LIST), Aldebaran() - 1);
        d.Click(IDOK);
    });
    ui.ExpectDialog(IDD_FIND_STAR, FindXZNumber(GetXZNumber(second)));
    ui.ExpectDialog(IDD_FIND_STAR, FindXZNumber(GetXZNumber(g_nXZLastIndexBefore13h)));
    ui.ExpectDialog(IDD_FIND_STAR, FindXZNumber(GetXZNumber(Aldebaran())));
    ui.ExpectDialog(IDD_FIND_STAR, [](DialogDriver& d) { d.Click(IDCANCEL); });
    Open();
}

TEST_F(XZCatalogueDlgTest, DetailsOfTheSelectedRowAndOfTheStarShownLast)
{
    ui.ExpectDialog(IDD_XZ_CATALOGUE, [](DialogDriver& d) {
        d.Click(IDC_XZC_DETAILS);  // no row selected: nothing opens
        d.Select(IDC_XZC_LIST, g_nXZLastIndexBefore13h - 1);
        d.Click(IDC_XZC_DETAILS);
        EXPECT_EQ(d.Check(IDC_XZC_SECOND_HALF), BST_CHECKED);
        EXPECT_EQ(d.CurSel(IDC_XZC_LIST), 0);
        d.DoubleClick(IDC_XZC_LIST, 3);  // OK on the same star: the row stays
        EXPECT_EQ(d.CurSel(IDC_XZC_LIST), 3);
        d.Click(IDOK);
    });
    // Next XZ from the last star of the first half, then OK.
    ui.ExpectDialog(IDD_STAR_DETAILS, [](DialogDriver& d) {
        EXPECT_EQ(dynamic_cast<CStarDetailsDlg&>(d.Dialog()).m_nXZIndex, g_nXZLastIndexBefore13h);
        d.Click(IDC_SD_NEXT);
        d.Click(IDOK);
    });
    ui.ExpectDialog(IDD_STAR_DETAILS, [](DialogDriver& d) {
        EXPECT_EQ(dynamic_cast<CStarDetailsDlg&>(d.Dialog()).m_nXZIndex, g_nXZFirstIndexFrom13h + 3);
        d.Click(IDOK);
    });
    Open();
}

TEST_F(XZCatalogueDlgTest, AFailedLoadSaysSoAndEndsAsCancelled)
{
    platform::SetLibraryLoadFailure("Astrolex.dll", true);
    ui.ExpectMessage(g_strMsgAstrolexNotFound);
    CXZCatalogueDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    platform::SetLibraryLoadFailure("Astrolex.dll", false);
    EXPECT_FALSE(g_bAstrolexLoaded);
}

}  // namespace
