#include <vector>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QListView>

#include "DrawnText.h"
#include "GuiTestSupport.h"
#include "platform/gui/Afx.h"
#include "platform/gui/DialogTemplate.h"
#include "platform/gui/demo/DemoDlg.h"
#include "platform/gui/demo/DemoResources.h"
#include "platform/gui/detail/WndState.h"

using platform::gui::DialogDriver;
using platform::gui::DluToPixelsX;

namespace {

QWidget* WidgetOf(CDialog& dialog, UINT id) { return dialog.GetDlgItem(static_cast<int>(id))->GetState()->peer->Widget(); }

// A drop-down list draws tab-separated rows in the columns a list box draws
// them in, closed and open, and opens wide enough for its widest row.
TEST_F(GuiTest, DropDownListShowsTheListBoxColumnsAndOpensWideEnough)
{
    CDemoDlg dlg;
    ui.ExpectDialog(IDD_DEMO, [](DialogDriver& d) {
        auto* list = static_cast<CListBox*>(d.Dialog().GetDlgItem(IDC_LIST));
        auto* zone = static_cast<CComboBox*>(d.Dialog().GetDlgItem(IDC_ZONE));
        list->ResetContent();
        zone->ResetContent();
        for (const char* row : {"1\t5.2\tSpica", "Piet Puk\t25 cm Dobson\tRoof of the Sonnenborgh, Utrecht"}) {
            list->AddString(row);
            zone->AddString(row);
        }
        zone->SetCurSel(0);
        QCoreApplication::processEvents();  // the list's view takes its rows
        auto* box = qobject_cast<QComboBox*>(WidgetOf(d.Dialog(), IDC_ZONE));
        auto* listView = qobject_cast<QListView*>(WidgetOf(d.Dialog(), IDC_LIST));
        ASSERT_NE(box, nullptr);
        ASSERT_NE(listView, nullptr);
        listView->doItemsLayout();  // as showing it would

        // Every 32 dialog units, as neither has stops of its own.
        const std::vector<int> columns = {0, DluToPixelsX(32) - 2, DluToPixelsX(64) - 2};
        const std::vector<QString> first = {"1", "5.2", "Spica"};
        const auto inList = TextRows(TextRecorder::Texts(listView->viewport()));
        ASSERT_FALSE(inList.empty());
        EXPECT_EQ(ColumnWords(inList[0]), first);
        EXPECT_EQ(ColumnLefts(inList[0]), columns);
        const auto closed = TextRows(TextRecorder::Texts(box));
        ASSERT_EQ(closed.size(), 1u);
        EXPECT_EQ(ColumnWords(closed[0]), first);
        EXPECT_EQ(ColumnLefts(closed[0]), columns);

        box->showPopup();
        QWidget* popup = box->view()->viewport();
        const auto open = TextRows(TextRecorder::Texts(popup));
        ASSERT_EQ(open.size(), 2u);
        EXPECT_EQ(ColumnWords(open[0]), first);
        EXPECT_EQ(ColumnLefts(open[0]), columns);
        EXPECT_EQ(open[0].front().left, inList[0].front().left);
        const std::vector<QString> second = {"Piet Puk", "25 cm Dobson", "Roof of the Sonnenborgh, Utrecht"};
        EXPECT_EQ(ColumnWords(open[1]), second);
        // The long row is seen whole: the pop-up is wider than the box.
        EXPECT_LE(open[1].back().right, popup->width());
        EXPECT_GT(popup->width(), box->width());
        box->hidePopup();
        d.Click(IDCANCEL);
    });
    dlg.DoModal();
}

// Stops of its own place the columns, as a list box's do.
TEST_F(GuiTest, DropDownListTakesTabStops)
{
    CDemoDlg dlg;
    ui.ExpectDialog(IDD_DEMO, [](DialogDriver& d) {
        auto* zone = static_cast<CComboBox*>(d.Dialog().GetDlgItem(IDC_ZONE));
        const int stops[] = {20, 60};
        zone->SetTabStops(2, stops);
        zone->ResetContent();
        zone->AddString("A\tB\tC");
        zone->SetCurSel(0);
        auto* box = qobject_cast<QComboBox*>(WidgetOf(d.Dialog(), IDC_ZONE));
        box->showPopup();
        const auto open = TextRows(TextRecorder::Texts(box->view()->viewport()));
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(ColumnLefts(open[0]), (std::vector<int>{0, DluToPixelsX(20) - 2, DluToPixelsX(60) - 2}));
        box->hidePopup();
        d.Click(IDCANCEL);
    });
    dlg.DoModal();
}

}  // namespace
