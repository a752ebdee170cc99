// The Lunar Limb Profile Data dialog, scripted headless on synthetic limb
// data files.

#include <string>
#include <vector>

#include "AppTestFolder.h"
#include "EnteredText.h"
#include "GuiTestSupport.h"
#include "LimbDataFolder.h"
#include "RefusedClick.h"
#include "app/QelDoc.h"
#include "app/QelFiles.h"
#include "output/LunarLimbProfiles.h"
#include "output/dialogs/LimbProfileDataDlg.h"
#include "output/dialogs/LimbProfileDialogIds.h"
#include "predictions/Prediction.h"

using platform::gui::DialogDriver;

namespace {

class LimbProfileDataDialog : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        m_doc.m_bAutoDelete = FALSE;
    }

    // Constant heights (arc seconds) in each file asked for; 0 writes none.
    void WriteLimbFiles(double watts, double moonLimb)
    {
        using limb_test::LimbDataFolder;
        m_limbData.Write(watts != 0.0 ? LimbDataFolder::Constant(watts) : nullptr,
                         moonLimb != 0.0 ? LimbDataFolder::Constant(moonLimb) : nullptr);
    }

    CPrediction& AddCurrentPrediction(float moonDistance)
    {
        auto* p = new CPrediction;
        p->m_fMoonDistance = moonDistance;
        m_doc.m_predictions.m_list.AddTail(p);
        m_doc.m_predictions.m_nCount = 1;
        m_doc.m_predictions.m_nCurrent = 0;
        m_doc.m_predictions.m_pCurrent = p;
        return *p;
    }

    CLunarLimbProfiles& Options() { return m_doc.m_animations.m_limbProfiles; }

    int Run(platform::gui::ScriptedUiDriver::Script script)
    {
        CLimbProfileDataDlg dlg;
        dlg.m_pDoc = &m_doc;
        ui.ExpectDialog(IDD_LIMB_PROFILE_DATA, std::move(script));
        return dlg.DoModal();
    }

    static std::vector<std::string> Rows(DialogDriver& d, UINT first)
    {
        std::vector<std::string> rows;
        for (int i = 0; i < CLimbProfileDataDlg::nRows; ++i)
            rows.push_back(d.Text(first + static_cast<UINT>(i)).c_str());
        return rows;
    }

    AppTestFolder m_folder;
    limb_test::LimbDataFolder m_limbData{m_folder.Path()};
    CQelDoc m_doc;
};

// In prediction data the fields are those of the current prediction, also
// after it moved without the options (Prediction Details' Next); on OK the
// options follow and the document is marked, while Escape leaves both.
TEST_F(LimbProfileDataDialog, PredictionDataShowsTheCurrentPrediction)
{
    WriteLimbFiles(1.0, 0.0);
    CPrediction& p = AddCurrentPrediction(384400.0f);
    p.m_fStationWattsAngle = 123.5f;
    p.m_fLibrationLongitude = -1.5f;
    p.m_fLibrationLatitude = 2.5f;
    Options().m_dWattsAngle = 2.0;  // an earlier prediction's
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Escape");
        EXPECT_EQ(Run([ok](DialogDriver& d) {
                      EXPECT_EQ(d.Text(IDC_LPD_WATTS_ANGLE), "123.5");
                      EXPECT_EQ(d.Text(IDC_LPD_LONGITUDE), "-1.5");
                      EXPECT_EQ(d.Text(IDC_LPD_LATITUDE), "2.5");
                      if (ok)
                          d.Click(IDOK);
                      else
                          d.Escape();
                  }),
                  ok ? IDOK : IDCANCEL);
        EXPECT_EQ(Options().m_dWattsAngle, ok ? 123.5 : 2.0);
        EXPECT_EQ(Options().m_dLibrationLongitude, ok ? -1.5 : 0.0);
        EXPECT_EQ(m_doc.IsModified() != FALSE, ok);
    }
}

// Prediction data: fifty corrections from 5 degrees before the field,
// the first angle as it is and the rest reduced to 0..360, at the current
// prediction's distance, with the Cassini rows marked.
TEST_F(LimbProfileDataDialog, PredictionDataInterpolatesAtThePredictionsDistance)
{
    WriteLimbFiles(1.0, 0.0);
    CPrediction& p = AddCurrentPrediction(192200.0f);  // half the mean distance: twice the height
    p.m_fStationWattsAngle = 2.0f;
    p.m_fLibrationLatitude = 2.0f;
    Options().m_dWattsAngle = 2.0;  // as View Predictions' OK leaves them
    Options().m_dLibrationLatitude = 2.0;
    EXPECT_EQ(Run([](DialogDriver& d) {
                  EXPECT_EQ(d.Text(IDC_LPD_WATTS_ANGLE), "2");
                  EXPECT_EQ(d.Check(IDC_LPD_WATTS), 1);
                  const std::vector<std::string> angles = Rows(d, IDC_LPD_ANGLE);
                  const std::vector<std::string> corrections = Rows(d, IDC_LPD_CORRECTION);
                  EXPECT_EQ(angles[0], "-3.0");
                  EXPECT_EQ(angles[1], "357.2");
                  EXPECT_EQ(angles[15], "0.0");
                  EXPECT_EQ(angles[49], "6.8");
                  // Latitude 2: Cassini from 359.0 to 3.0 degrees.
                  for (int i = 0; i < CLimbProfileDataDlg::nRows; ++i) {
                      const bool cassini = i >= 10 && i <= 29;
                      EXPECT_EQ(corrections[static_cast<std::size_t>(i)], cassini ? "2.00*" : "2.00 ") << angles[static_cast<std::size_t>(i)];
                  }
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_FALSE(m_doc.IsModified());  // nothing changed
}

// Raw data snaps the fields to the grid and lists the grid's own angles.
TEST_F(LimbProfileDataDialog, RawDataSnapsToTheGrid)
{
    WriteLimbFiles(1.0, 0.0);
    Options().m_nDataType = 0;
    struct Case {
        const char* typed;
        const char* shown;
        const char* first;
        const char* second;
        const char* last;
    };
    const Case cases[] = {
        {"123.45", "123.4", "118.4", "118.6", "128.2"},  // 1234: even
        {"123.55", "123.6", "118.6", "118.8", "128.4"},  // 1235: odd, one up
        {"2", "2", "357.0", "357.2", "6.8"},             // 20 - 50 reduced: 3570
    };
    EXPECT_EQ(Run([&cases](DialogDriver& d) {
                  for (const Case& c : cases) {
                      d.Type(IDC_LPD_WATTS_ANGLE, c.typed);
                      d.Focus(IDC_LPD_LONGITUDE);
                      EXPECT_EQ(d.Text(IDC_LPD_WATTS_ANGLE), c.shown) << c.typed;
                      const std::vector<std::string> angles = Rows(d, IDC_LPD_ANGLE);
                      EXPECT_EQ(angles[0], c.first) << c.typed;
                      EXPECT_EQ(angles[1], c.second) << c.typed;
                      EXPECT_EQ(angles[49], c.last) << c.typed;
                      EXPECT_EQ(d.Text(IDC_LPD_CORRECTION), "1.00 ") << c.typed;
                  }
                  // The librations round away from zero to even tenths.
                  d.Type(IDC_LPD_LONGITUDE, "0.35");
                  d.Type(IDC_LPD_LATITUDE, "-0.15");
                  d.Focus(IDC_LPD_WATTS_ANGLE);
                  EXPECT_EQ(d.Text(IDC_LPD_LONGITUDE), "0.4");
                  EXPECT_EQ(d.Text(IDC_LPD_LATITUDE), "-0.2");
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_TRUE(m_doc.IsModified());
    EXPECT_EQ(Options().m_dWattsAngle, 2.0);
    EXPECT_EQ(Options().m_dLibrationLongitude, 0.4);
    EXPECT_EQ(Options().m_dLibrationLatitude, -0.2);
}

// The data file follows what was found: with only MOONLIMB.DAT a stored
// "Watts" opens on "MoonLimb"; with both the radios switch the file.
TEST_F(LimbProfileDataDialog, SourceFollowsTheFilesFound)
{
    WriteLimbFiles(0.0, 2.0);
    AddCurrentPrediction(384400.0f);
    Options().m_nDataSource = 0;
    EXPECT_EQ(Run([](DialogDriver& d) {
                  EXPECT_EQ(d.Check(IDC_LPD_MOONLIMB), 1);
                  EXPECT_FALSE(d.Enabled(IDC_LPD_WATTS));
                  EXPECT_TRUE(d.Enabled(IDC_LPD_MOONLIMB));
                  EXPECT_EQ(d.Text(IDC_LPD_CORRECTION), "2.00 ");
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(Options().m_nDataSource, 1);
    EXPECT_FALSE(m_doc.IsModified());

    WriteLimbFiles(1.0, 2.0);
    EXPECT_EQ(Run([](DialogDriver& d) {
                  EXPECT_TRUE(d.Enabled(IDC_LPD_WATTS));
                  d.Click(IDC_LPD_WATTS);
                  EXPECT_EQ(d.Text(IDC_LPD_CORRECTION), "1.00 ");
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(Options().m_nDataSource, 0);
    EXPECT_TRUE(m_doc.IsModified());
}

// A source radio clicked while a field holds a refused text: the refusal
// once (as the field is left), the field as typed with the focus, and the
// source, its file and the table as they were.
TEST_F(LimbProfileDataDialog, ARefusedFieldStopsTheSourceRadios)
{
    WriteLimbFiles(1.0, 2.0);
    AddCurrentPrediction(384400.0f);
    Options().m_nDataSource = 0;
    const struct {
        UINT field;
        const char* text;
        const char* message;
    } rows[] = {
        {IDC_LPD_LONGITUDE, "1O", "\"Longitude\": Please enter a number."},
        {IDC_LPD_LATITUDE, "x", "\"Latitude\": Please enter a number."},
        {IDC_LPD_WATTS_ANGLE, "1,5", "\"Watts Angle\": Please enter a number."},
    };
    EXPECT_EQ(Run([this, &rows](DialogDriver& d) {
                  for (const auto& row : rows) {
                      SCOPED_TRACE(row.text);
                      const CString before = d.Text(row.field);
                      ExpectRefusedClick(ui, d, row.field, row.text, row.message, IDC_LPD_MOONLIMB);
                      EXPECT_EQ(d.Check(IDC_LPD_WATTS), BST_CHECKED);
                      EXPECT_EQ(d.Check(IDC_LPD_MOONLIMB), BST_UNCHECKED);
                      EXPECT_EQ(d.Text(IDC_LPD_CORRECTION), "1.00 ");
                      d.Type(row.field, before);
                  }
                  d.Tab();  // the table read again, from the file open
                  EXPECT_EQ(d.Text(IDC_LPD_CORRECTION), "1.00 ");
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(Options().m_nDataSource, 0);
}

// Out of range: the framework's message when the field loses the focus and
// on OK; the field keeps the focus and nothing is stored.
TEST_F(LimbProfileDataDialog, ValuesOutOfRangeAreRefused)
{
    WriteLimbFiles(1.0, 0.0);
    AddCurrentPrediction(384400.0f);
    struct Case {
        UINT id;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {IDC_LPD_LONGITUDE, "9.1", "\"Longitude\": Please enter a number between -9 and 9."},
        {IDC_LPD_LATITUDE, "-8.1", "\"Latitude\": Please enter a number between -8 and 8."},
        {IDC_LPD_WATTS_ANGLE, "360.1", "\"Watts Angle\": Please enter a number between 0 and 360."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run([this, &c](DialogDriver& d) {
                      d.Type(c.id, c.text);
                      ui.ExpectMessage(c.message);
                      d.Focus(c.id == IDC_LPD_WATTS_ANGLE ? IDC_LPD_LONGITUDE : IDC_LPD_WATTS_ANGLE);
                      EXPECT_EQ(d.FocusId(), c.id) << c.text;
                      ui.ExpectMessage(c.message);
                      d.Enter();
                      EXPECT_FALSE(d.Ended()) << c.text;
                      EXPECT_EQ(d.FocusId(), c.id) << c.text;
                      d.Escape();
                  }),
                  IDCANCEL)
            << c.text;
    }
    EXPECT_FALSE(m_doc.IsModified());
    EXPECT_EQ(Options().m_dLibrationLongitude, 0.0);
}

// Without a file to open the dialog ends before it shows; without a
// current prediction it lists at the mean distance.
TEST_F(LimbProfileDataDialog, EndsWithoutDataAndListsWithoutAPrediction)
{
    EXPECT_EQ(Run([](DialogDriver& d) { EXPECT_TRUE(d.Ended()); }), IDCANCEL);

    WriteLimbFiles(1.0, 0.0);
    AddCurrentPrediction(192200.0f);
    m_doc.m_predictions.m_pCurrent = nullptr;
    m_doc.m_predictions.m_nCurrent = -1;
    EXPECT_EQ(Run([](DialogDriver& d) {
                  EXPECT_EQ(d.Text(IDC_LPD_CORRECTION), "1.00 ");
                  d.Click(IDOK);
              }),
              IDOK);
}

// The values a prediction gives come from single floats and show in full
// precision: each field shows its value whole, the widest a value of its
// range takes included.
TEST_F(LimbProfileDataDialog, FieldsShowFullPrecisionValuesWhole)
{
    WriteLimbFiles(1.0, 0.0);
    CPrediction& p = AddCurrentPrediction(384400.0f);
    struct Case {
        float longitude, latitude, watts;
    };
    const Case cases[] = {
        {-1.7770123f, -0.00098765f, 123.456787f},
        {-0.000123456789f, 7.9999f, 0.000123456789f},
    };
    for (const Case& c : cases) {
        p.m_fLibrationLongitude = c.longitude;
        p.m_fLibrationLatitude = c.latitude;
        p.m_fStationWattsAngle = c.watts;
        EXPECT_EQ(Run([&c](DialogDriver& d) {
                      for (const UINT id : {IDC_LPD_LONGITUDE, IDC_LPD_LATITUDE, IDC_LPD_WATTS_ANGLE}) {
                          SCOPED_TRACE(d.Text(id).c_str());
                          EXPECT_GE(d.Text(id).GetLength(), 16);
                          const ShownEnds shown = ShownPart(d, id);
                          EXPECT_TRUE(shown.start);
                          EXPECT_TRUE(shown.end);
                      }
                      CString full;
                      full.Format("%.15g", static_cast<double>(c.longitude));
                      EXPECT_EQ(d.Text(IDC_LPD_LONGITUDE), full);
                      d.Click(IDOK);
                  }),
                  IDOK);
    }
}

}  // namespace
