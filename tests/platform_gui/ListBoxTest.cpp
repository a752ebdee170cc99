#include <vector>

#include <QListView>
#include <QScrollBar>
#include <QTest>

#include "DrawnText.h"
#include "GuiTestSupport.h"
#include "platform/gui/Afx.h"
#include "platform/gui/demo/DemoDlg.h"
#include "platform/gui/demo/DemoResources.h"
#include "platform/gui/detail/WndState.h"

using platform::gui::DialogDriver;

namespace {

// Runs check on the demonstration dialog's list box, emptied, and its view.
template <class Check>
void OnDemoList(platform::gui::ScriptedUiDriver& ui, Check check)
{
    CDemoDlg dlg;
    ui.ExpectDialog(IDD_DEMO, [&check](DialogDriver& d) {
        auto* list = static_cast<CListBox*>(d.Dialog().GetDlgItem(IDC_LIST));
        auto* view = qobject_cast<QListView*>(list->GetState()->peer->Widget());
        ASSERT_NE(view, nullptr);
        list->ResetContent();
        check(*list, view);
        d.Click(IDCANCEL);
    });
    dlg.DoModal();
}

// A list box scrolls as far right as its widest row needs, whichever row
// that is, and no further: blanks and tabs after a row's last mark do not
// count.
TEST_F(GuiTest, ListScrollsJustToTheEndOfItsWidestRow)
{
    OnDemoList(ui, [](CListBox& list, QListView* view) {
        QScrollBar* bar = view->horizontalScrollBar();
        list.AddString("Spica     \t\t\t\t");
        list.AddString("1\t5.2");
        RowsScrolledRight(view);
        EXPECT_FALSE(bar->isVisibleTo(view));
        EXPECT_EQ(bar->maximum(), 0);

        list.AddString("Piet Puk\t25 cm Dobson\tRoof of the Sonnenborgh, Utrecht");
        const auto rows = RowsScrolledRight(view);
        EXPECT_TRUE(bar->isVisibleTo(view));
        ASSERT_EQ(rows.size(), 3u);
        ASSERT_EQ(rows[2].back().text, "Roof of the Sonnenborgh, Utrecht");
        const int width = view->viewport()->width();
        EXPECT_LE(rows[2].back().inkRight, width);
        EXPECT_GE(rows[2].back().inkRight, width - 4);
    });
}

// A disabled list takes no choice, yet scrolls to show every row whole.
TEST_F(GuiTest, DisabledListTakesNoChoiceButScrolls)
{
    OnDemoList(ui, [](CListBox& list, QListView* view) {
        for (int i = 0; i < 12; ++i)
            list.AddString("Piet Puk\t25 cm Dobson\tRoof of the Sonnenborgh, Utrecht");
        list.SetCurSel(0);
        list.EnableWindow(FALSE);
        const auto rows = RowsScrolledRight(view);
        ASSERT_FALSE(rows.empty());
        EXPECT_LE(rows[0].back().inkRight, view->viewport()->width());
        for (QScrollBar* bar : {view->horizontalScrollBar(), view->verticalScrollBar()}) {
            EXPECT_TRUE(bar->isVisibleTo(view));
            EXPECT_TRUE(bar->isEnabled());
        }
        EXPECT_EQ(view->focusPolicy(), Qt::NoFocus);
        view->horizontalScrollBar()->setValue(0);
        const QPoint second = view->visualRect(view->model()->index(1, 0)).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second);
        EXPECT_EQ(list.GetCurSel(), 0);

        list.EnableWindow(TRUE);
        EXPECT_NE(view->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second);
        EXPECT_EQ(list.GetCurSel(), 1);
    });
}

}  // namespace
