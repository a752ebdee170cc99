// A row chosen in an open drop-down list is the selection when the list is
// said to be closed (CBN_CLOSEUP), whether it was chosen with Enter or a
// click, in Qt's own widgets or through the scripted driver: handlers of the
// close-up read the chosen row. Closed with Escape or a click outside, the
// list keeps its row and says it closed once.

#include <functional>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QtTest/QTest>

#include "GuiTestSupport.h"
#include "platform/gui/Afx.h"
#include "platform/gui/detail/WndState.h"

namespace {

constexpr UINT kDropDownList = 100;
constexpr UINT kEditable = 101;

class CChoiceDlg : public CDialog {
public:
    CChoiceDlg() : CDialog(993) {}
    // Each notification of the two lists, with the selection and the text
    // the dialog reads then: "closeup 2 South".
    std::vector<std::string> events;

    BOOL OnInitDialog() override
    {
        for (UINT id : {kDropDownList, kEditable}) {
            auto* box = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(id)));
            for (const char* row : {"North", "East", "South", "West"})
                box->AddString(row);
            box->SetCurSel(0);
        }
        return CDialog::OnInitDialog();
    }
    BOOL OnCommand(UINT nID, UINT nCode) override
    {
        if (nID == kDropDownList || nID == kEditable) {
            const char* name = nCode == CBN_DROPDOWN    ? "dropdown"
                               : nCode == CBN_SELCHANGE ? "selchange"
                               : nCode == CBN_SELENDOK  ? "selendok"
                               : nCode == CBN_CLOSEUP   ? "closeup"
                                                        : nullptr;
            if (name != nullptr) {
                auto* box = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(nID)));
                events.push_back(std::string(name) + " " + std::to_string(box->GetCurSel()) + " " +
                                 box->GetWindowText().c_str());
            }
        }
        return CDialog::OnCommand(nID, nCode);
    }

protected:
    void OnBuildTemplate(CDialogTemplate& t) override
    {
        t.Caption("Choice").Size(160, 60);
        t.ComboBox(kDropDownList, 5, 5, 100, 80);
        t.ComboBox(kEditable, 5, 25, 100, 80, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP);
    }
};

using Events = std::vector<std::string>;

const Events kSouthChosen = {"dropdown 0 North", "selchange 2 South", "selendok 2 South", "closeup 2 South"};
const Events kClosedUnchosen = {"dropdown 0 North", "closeup 0 North"};

QComboBox* Box(CDialog& dlg, UINT id)
{
    return qobject_cast<QComboBox*>(dlg.GetDlgItem(static_cast<int>(id))->GetState()->peer->Widget());
}

// "South" highlighted in the open list, as the keys or the mouse leave it.
QAbstractItemView* OpenOnSouth(QComboBox* box)
{
    box->showPopup();
    QAbstractItemView* view = box->view();
    view->setCurrentIndex(view->model()->index(2, 0));
    return view;
}

TEST_F(QtDriverGuiTest, ARowChosenInTheOpenListIsTheSelectionWhenItCloses)
{
    const struct {
        const char* name;
        std::function<void(QComboBox*)> act;
        Events said;
        int shown;  // the row Qt's box shows after
    } ways[] = {
        {"Enter", [](QComboBox* box) { QTest::keyClick(OpenOnSouth(box), Qt::Key_Return); }, kSouthChosen, 2},
        {"a click on the row",
         [](QComboBox* box) {
             QAbstractItemView* view = OpenOnSouth(box);
             const QPoint row = view->visualRect(view->model()->index(2, 0)).center();
             QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row);
         },
         kSouthChosen, 2},
        {"Escape", [](QComboBox* box) { QTest::keyClick(OpenOnSouth(box), Qt::Key_Escape); }, kClosedUnchosen, 0},
        {"a click outside",
         [](QComboBox* box) {
             QWidget* popup = OpenOnSouth(box)->window();
             QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(popup->width() + 20, popup->height() + 20));
         },
         kClosedUnchosen, 0},
    };
    for (const auto& way : ways) {
        for (UINT id : {kDropDownList, kEditable}) {
            SCOPED_TRACE(std::string(way.name) + (id == kEditable ? ", editable" : ""));
            CChoiceDlg dlg;
            ASSERT_TRUE(dlg.Create(993));
            QComboBox* box = Box(dlg, id);
            way.act(box);
            QCoreApplication::processEvents();
            EXPECT_FALSE(box->view()->isVisible());
            EXPECT_EQ(dlg.events, way.said);
            EXPECT_EQ(box->currentIndex(), way.shown);
            dlg.DestroyWindow();
        }
    }
}

// The scripted driver tells a choice as Qt's widgets do.
TEST_F(GuiTest, AScriptedChoiceIsTheSelectionWhenTheListCloses)
{
    CChoiceDlg dlg;
    ui.ExpectDialog(993, [&dlg](platform::gui::DialogDriver& d) {
        for (UINT id : {kDropDownList, kEditable}) {
            dlg.events.clear();
            d.Select(id, 2);
            EXPECT_EQ(dlg.events, kSouthChosen) << id;
        }
        d.Escape();
    });
    dlg.DoModal();
}

}  // namespace
