#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "platform/gui/Afx.h"
#include "platform/gui/PostedCall.h"
#include "predictions/dialogs/FindOccultationDlg.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "shared/Messages.h"

using platform::gui::DialogDriver;

namespace {

constexpr UINT kPredictions = 100;
constexpr UINT kObservations = 101;

// The console as Find sees it: two lists and its selection handlers, which
// note the row they read.
class CConsoleStandIn : public CDialog, public CFindOccultationOwner {
public:
    CConsoleStandIn() : CDialog(990) { Create(990); }
    void OnSelchangePredictionList() override
    {
        handled.push_back(std::string("P").append(std::to_string(List(kPredictions).GetCurSel())));
    }
    void OnSelchangeObservationList() override
    {
        handled.push_back(std::string("O").append(std::to_string(List(kObservations).GetCurSel())));
    }
    int OwnerMessageBox(LPCTSTR lpszText, UINT nType) override
    {
        ++boxes;
        return AfxMessageBox(lpszText, nType);
    }
    void OnFindDialogClosed() override { find = nullptr; }

    CListBox& List(UINT id) { return *static_cast<CListBox*>(GetDlgItem(static_cast<int>(id))); }
    void Fill(UINT id, std::initializer_list<const char*> rows)
    {
        for (const char* row : rows)
            List(id).AddString(row);
    }
    CFindOccultationDlg* Open()
    {
        find = new CFindOccultationDlg(this);
        find->m_pPredictionList = &List(kPredictions);
        find->m_pObservationList = &List(kObservations);
        find->m_pOwner = this;
        return find;
    }

    std::vector<std::string> handled;
    int boxes = 0;
    CFindOccultationDlg* find = nullptr;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override
    {
        t.Caption("Console").Size(200, 120);
        t.ListBox(kPredictions, 5, 5, 190, 50);
        t.ListBox(kObservations, 5, 60, 190, 50);
    }
};

class FindOccultationDlgTest : public GuiTest {
protected:
    void TearDown() override
    {
        if (console.find != nullptr)
            console.find->Close();
        platform::gui::RunPostedCalls();
        GuiTest::TearDown();
    }
    // Types the text and clicks "Find Next" in the open Find dialog.
    void FindNext(const char* text)
    {
        DialogDriver d(*console.find, &ui);
        d.Type(IDC_FIND_TEXT, text);
        d.Click(IDC_FIND_NEXT);
    }
    CConsoleStandIn console;
};

// Two rows with the text: the first, the second, then the question, whose
// Yes starts at the top again.
TEST_F(FindOccultationDlgTest, StepsThroughTheHitsAndOffersToWrap)
{
    console.Fill(kPredictions, {"15-03-2024 XZ 100", "ZC 123 first", "nothing", "ZC 123 second"});
    console.Open();
    FindNext("ZC 123");
    FindNext("ZC 123");
    ui.ExpectMessage(g_strMsgOccultationNotFoundRestart, IDYES);
    FindNext("ZC 123");
    FindNext("ZC 123");
    ui.ExpectMessage(g_strMsgOccultationNotFoundRestart, IDNO);
    FindNext("ZC 123");
    EXPECT_EQ(console.handled, (std::vector<std::string>{"P1", "P3", "P1", "P3"}));
    EXPECT_EQ(console.List(kPredictions).GetCurSel(), 3);
    EXPECT_EQ(console.boxes, 2);
}

// An empty text does nothing; the search is case-sensitive; a single hit in
// row 0 is followed by "not found" without the question, because the next
// search starts at row 1, in either list.
TEST_F(FindOccultationDlgTest, CaseSingleHitInRowZeroAndEmptyText)
{
    console.Fill(kObservations, {"abc here", "nothing"});
    console.Fill(kPredictions, {"ABC", "abc"});
    console.Open();
    DialogDriver d(*console.find, &ui);
    d.Click(IDC_FIND_OBSERVATION);
    FindNext("");
    EXPECT_TRUE(console.handled.empty());
    FindNext("abc");
    ui.ExpectMessage(g_strMsgOccultationNotFound);
    FindNext("abc");

    d.Click(IDC_FIND_PREDICTION);
    FindNext("abc");
    d.Click(IDC_FIND_OBSERVATION);
    ui.ExpectMessage(g_strMsgOccultationNotFound);
    FindNext("abc");
    EXPECT_EQ(console.handled, (std::vector<std::string>{"O0", "P1"}));
}

// "Cancel" makes the owner forget the dialog, hides it and deletes it once
// control is back in the message loop; the owner's Close deletes at once.
TEST_F(FindOccultationDlgTest, CancelAndCloseEndTheDialog)
{
    console.Open();
    CFindOccultationDlg* find = console.find;
    DialogDriver(*find, &ui).Click(IDCANCEL);
    EXPECT_EQ(console.find, nullptr);
    EXPECT_FALSE(find->IsWindowVisible());
    platform::gui::RunPostedCalls();

    console.Open();
    console.find->Close();
    console.find = nullptr;
}

}  // namespace
