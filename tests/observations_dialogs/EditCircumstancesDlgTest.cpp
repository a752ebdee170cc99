// Edit Circumstances: the fields as opened, the texts OK gives (a typed
// temperature that is no number refused), and how the caller reads the
// temperature text.

#include "ObservationDialogTestSupport.h"
#include "observations/dialogs/EditCircumstancesDlg.h"

using namespace observation_dialog_test;

namespace {

class EditCircumstancesDlgTest : public ObservationDialogTest {
protected:
    int Run(Script script)
    {
        ui.ExpectDialog(IDD_EDIT_CIRCUMSTANCES, std::move(script));
        dlg.m_pDoc = &doc;
        return dlg.DoModal();
    }
    CEditCircumstancesDlg dlg;
};

TEST_F(EditCircumstancesDlgTest, OpensOnTheObservationAndOkGivesTheTexts)
{
    CObservation* o = Add();
    o->m_strRemarks = g_strRemarkStarFaint;
    o->m_strSeeing = g_strSeeingFair;
    o->m_strTransparency = g_strTransparencyBad;
    o->m_strILOCComments = "first line\r\nsecond line";
    o->m_fTemperature = 12.6f;
    const std::vector<BYTE> before = Stored(*o);
    ASSERT_EQ(Run([](DialogDriver& d) {
                  EXPECT_EQ(d.Text(IDC_EC_REMARKS), g_strRemarkStarFaint);
                  EXPECT_EQ(d.Text(IDC_EC_SEEING), g_strSeeingFair);
                  EXPECT_EQ(d.Text(IDC_EC_TRANSPARENCY), g_strTransparencyBad);
                  EXPECT_EQ(d.Text(IDC_EC_ILOC_COMMENTS), "first line\r\nsecond line");
                  EXPECT_EQ(d.Text(IDC_EC_TEMPERATURE), "13");  // rounded to whole degrees
                  EXPECT_EQ(d.Count(IDC_EC_REMARKS), 9);
                  d.SelectText(IDC_EC_REMARKS, " ");
                  d.SelectText(IDC_EC_SEEING, g_strSeeingBad);
                  d.Type(IDC_EC_PERSONAL_COMMENTS, "cold\r\nwindy");
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(dlg.m_strRemarks, " ");
    EXPECT_EQ(dlg.m_strSeeing, g_strSeeingBad);
    EXPECT_EQ(dlg.m_strTransparency, g_strTransparencyBad);
    EXPECT_EQ(dlg.m_strILOCComments, "first line\r\nsecond line");
    EXPECT_EQ(dlg.m_strPersonalComments, "cold\r\nwindy");
    EXPECT_EQ(dlg.m_strTemperature, "13");
    EXPECT_EQ(Stored(*o), before) << "the dialog itself changes nothing";
}

TEST_F(EditCircumstancesDlgTest, TemperatureNotGivenOpensEmptyAndCancelGivesNothing)
{
    Add();  // temperature 1000
    EXPECT_EQ(Run([](DialogDriver& d) {
                  EXPECT_EQ(d.Text(IDC_EC_TEMPERATURE), "");
                  d.Type(IDC_EC_TEMPERATURE, "5");
                  d.Click(IDCANCEL);
              }),
              IDCANCEL);
}

TEST_F(EditCircumstancesDlgTest, TemperatureTextAsTheCallerReadsIt)
{
    const struct {
        const char* text;
        float expected;  // from 7.5
    } cases[] = {
        {"", 1000.0f},      // cleared: not given
        {"abc", 7.5f},      // not a number: unchanged
        {"nan", 7.5f},
        {"-3.5", -3.5f},
        {"12 C", 12.0f},    // a number at the start is enough
    };
    for (const auto& c : cases) {
        CEditCircumstancesDlg texts;
        texts.m_strTemperature = c.text;
        float temperature = 7.5f;
        texts.ApplyTemperature(temperature);
        EXPECT_EQ(temperature, c.expected) << c.text;
    }
}

// A temperature typed is a number whole, as every number field takes it:
// "-1O" is refused rather than read as far as it reads (-1 °C), and so is a
// text with no number; the field keeps its text and the focus.
TEST_F(EditCircumstancesDlgTest, ATypedTemperatureThatIsNoNumberIsRefused)
{
    Add();
    for (const char* text : {"-1O", "12 C", "abc"}) {
        SCOPED_TRACE(text);
        ASSERT_EQ(Run([&](DialogDriver& d) {
                      d.Type(IDC_EC_TEMPERATURE, text);
                      ui.ExpectMessage("\"Temperature\": Please enter a number.");
                      d.Click(IDOK);
                      EXPECT_FALSE(d.Ended());
                      EXPECT_EQ(d.FocusId(), static_cast<UINT>(IDC_EC_TEMPERATURE));
                      EXPECT_EQ(d.Text(IDC_EC_TEMPERATURE), text);
                      d.Type(IDC_EC_TEMPERATURE, " -1 ");
                      d.Click(IDOK);
                  }),
                  IDOK);
        EXPECT_EQ(dlg.m_strTemperature, " -1 ");
    }
}

// An ILOC report file keeps 76 characters of the comment line, the values
// without a column of their own first: OK asks before it takes comments
// that line cannot hold whole; No returns to them, Yes keeps them.
TEST_F(EditCircumstancesDlgTest, CommentsTheReportLineCannotHoldAreAskedAbout)
{
    CObservation* o = Add();
    o->m_fReactionTime = 1.2f;  // "Reaction Time = 1.2 s." on the comment line
    const std::vector<BYTE> before = Stored(*o);
    // 4 blanks, the two remarks and a blank take 48 of the 76 characters.
    const CString comments = CString('a', 28) + CString('b', 52);
    CString question;
    question.Format(g_strMsgCommentsCut, (CString('b', 40) + "...").c_str());
    ASSERT_EQ(Run([&](DialogDriver& d) {
                  d.Type(IDC_EC_TEMPERATURE, "-12");
                  d.Type(IDC_EC_ILOC_COMMENTS, comments);
                  ui.ExpectMessage(question, IDNO);
                  d.Click(IDOK);
                  EXPECT_FALSE(d.Ended());
                  EXPECT_EQ(d.FocusId(), static_cast<UINT>(IDC_EC_ILOC_COMMENTS));
                  d.Type(IDC_EC_ILOC_COMMENTS, CString('a', 28));
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(dlg.m_strILOCComments, CString('a', 28));

    ASSERT_EQ(Run([&](DialogDriver& d) {
                  d.Type(IDC_EC_TEMPERATURE, "-12");
                  d.Type(IDC_EC_ILOC_COMMENTS, comments);
                  ui.ExpectMessage(question, IDYES);
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(dlg.m_strILOCComments, comments);
    EXPECT_EQ(Stored(*o), before) << "the dialog itself changes nothing";
}

}  // namespace
