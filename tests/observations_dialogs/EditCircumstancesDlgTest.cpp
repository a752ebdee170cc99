// Edit Circumstances: the fields as opened, the texts OK gives (a typed
// temperature that is no number refused), and how the caller reads the
// temperature text.

#include <cmath>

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
        {" +100 ", 100.0f},
        {"12 C", 7.5f},     // read whole, as OK reads it
        {"1e30", 7.5f},
        {"0x10", 7.5f},
        {"1000", 7.5f},     // no typed value means "not given"
        {"-100.5", 7.5f},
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

// A typed temperature is a plain decimal number of degrees from -100 to
// +100: an exponent, a hexadecimal, an infinity or a value past the range
// (1000 would read as "not given", 1e30 would fill the report's remarks) is
// refused with the field named, and the dialog stays open on it.
TEST_F(EditCircumstancesDlgTest, ATypedTemperatureIsAPlainDecimalWithinRange)
{
    const CString number = "\"Temperature\": Please enter a number.";
    const CString range = "\"Temperature\": Please enter a number between -100 and 100.";
    const struct {
        const char* text;
        CString refusal;  // empty: taken
        float taken = 0.0f;
    } cases[] = {
        {"-100", "", -100.0f}, {"100", "", 100.0f}, {" +7.5 ", "", 7.5f}, {"-.5", "", -0.5f}, {"0", "", 0.0f},
        {"1e39", number},      {"1e30", number},    {"1E1", number},      {"0x10", number},    {"inf", number},
        {"1 0", number},       {"12,5", number},    {"1000", range},      {"100.5", range},    {"-101", range},
        {"99999999999999999999", range},
    };
    CObservation* o = Add();
    o->m_fTemperature = 12.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const int result = Run([&](DialogDriver& d) {
            d.Type(IDC_EC_TEMPERATURE, c.text);
            if (c.refusal.IsEmpty()) {
                d.Click(IDOK);
                return;
            }
            ui.ExpectMessage(c.refusal);
            d.Click(IDOK);
            EXPECT_FALSE(d.Ended());
            EXPECT_EQ(d.FocusId(), static_cast<UINT>(IDC_EC_TEMPERATURE));
            EXPECT_EQ(d.Text(IDC_EC_TEMPERATURE), c.text);
            d.Click(IDCANCEL);
        });
        EXPECT_FALSE(ui.Pending());
        ASSERT_EQ(result, c.refusal.IsEmpty() ? IDOK : IDCANCEL);
        if (result != IDOK)
            continue;
        float temperature = o->m_fTemperature;
        dlg.ApplyTemperature(temperature);
        EXPECT_EQ(temperature, c.taken);
    }
}

// A temperature that rounds to no whole degree shows "0" when the dialog
// opens again, as the details and the report show it, and a zero is stored
// without a sign, whether typed "-0" or opened from a document that holds
// one. Tenths are kept, as for any typed temperature.
TEST_F(EditCircumstancesDlgTest, ATemperatureRoundingToZeroShowsAndStoresNoMinus)
{
    const struct {
        float before;
        const char* typed;  // null: left as it opened
        float stored;
    } cases[] = {
        {12.0f, "-0", 0.0f},    {12.0f, " -0.0 ", 0.0f}, {12.0f, "-0.4", -0.4f},
        {-0.0f, nullptr, 0.0f}, {-0.4f, nullptr, -0.4f},
    };
    CObservation* o = Add();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "as opened");
        o->m_fTemperature = c.before;
        ASSERT_EQ(Run([&](DialogDriver& d) {
                      if (c.typed)
                          d.Type(IDC_EC_TEMPERATURE, c.typed);
                      d.Click(IDOK);
                  }),
                  IDOK);
        dlg.ApplyTemperature(o->m_fTemperature);
        EXPECT_EQ(o->m_fTemperature, c.stored);
        EXPECT_EQ(std::signbit(o->m_fTemperature), std::signbit(c.stored));
        ASSERT_EQ(Run([](DialogDriver& d) {
                      EXPECT_EQ(d.Text(IDC_EC_TEMPERATURE), "0");
                      d.Click(IDCANCEL);
                  }),
                  IDCANCEL);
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
