// Star Details: the texts of a star, what a missing datum shows, and the
// steps through the numbers.

#include <cmath>
#include <cstdlib>

#include "CatalogueDialogTestSupport.h"
#include "predictions/dialogs/StarDetailsDlg.h"

using namespace catalogue_dialog_test;

namespace {

class StarDetailsDlgTest : public GuiTest {
protected:
    // Runs the dialog on a star; the script and those of the dialogs it
    // opens follow in the queue. The number shown last.
    int Run(int xzNumber, platform::gui::ScriptedUiDriver::Script script,
            std::vector<platform::gui::ScriptedUiDriver::Script> findStar = {})
    {
        ui.ExpectDialog(IDD_STAR_DETAILS, std::move(script));
        for (auto& find : findStar)
            ui.ExpectDialog(IDD_FIND_STAR, std::move(find));
        CStarDetailsDlg dlg;
        dlg.m_nXZNumber = xzNumber;
        dlg.DoModal();
        return dlg.m_nXZNumber;
    }
};

// The seconds of a proper-motion text ("+0.0630 \"/year") against the
// library's motion; its last digit may differ by the truncation of the parts.
void ExpectProperMotion(const CString& text, double radiansPerYear)
{
    EXPECT_EQ(text.Right(7), " \"/year") << text.c_str();
    EXPECT_EQ(text.Find('\xB1'), -1) << "no error given: " << text.c_str();
    EXPECT_TRUE(text[0] == '+' || text[0] == '-') << text.c_str();
    const double arcseconds = radiansPerYear * 180.0 / 3.14159265358979 * 3600.0;
    EXPECT_NEAR(std::atof(text.c_str()), arcseconds, 0.00015) << text.c_str();
}

TEST_F(StarDetailsDlgTest, AldebaranShowsItsDataAndBlanksForWhatIsNotGiven)
{
    const int n = GetXZNumber(Aldebaran());
    Run(n, [n](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_SD_NAME), "87 Tau;alpha Tau;Aldebaran");
        EXPECT_EQ(d.Text(IDC_SD_CONSTELLATION), "Taurus");
        EXPECT_EQ(d.Text(IDC_SD_HIP), "21421");
        EXPECT_EQ(d.Text(IDC_SD_SAO), "94027");
        EXPECT_EQ(d.Text(IDC_SD_FK5), "168");
        EXPECT_EQ(d.Text(IDC_SD_DM), "B +16  629");
        CString xz;
        xz.Format("%d", n);
        EXPECT_EQ(d.Text(IDC_SD_XZ), xz);
        CString visual;
        visual.Format("%3.1f", GetStarVisualMagnitude(Aldebaran()));
        EXPECT_EQ(d.Text(IDC_SD_VISUAL), visual);
        // A place without an error, and empty catalogues, show as nothing given.
        EXPECT_EQ(d.Text(IDC_SD_RA), "04h35m55s.24");
        EXPECT_EQ(d.Text(IDC_SD_DEC), "+16\xB0" "30'33\".48");
        EXPECT_EQ(d.Text(IDC_SD_PHOTOGRAPHIC), "    ");
        EXPECT_EQ(d.Text(IDC_SD_ACRS), "      ");
        EXPECT_EQ(d.Text(IDC_SD_PPM), "      ");
        EXPECT_EQ(d.Text(IDC_SD_FK4), "    ");
        EXPECT_EQ(d.Text(IDC_SD_GC), "    ");
        EXPECT_EQ(d.Text(IDC_SD_ZC), "    ");
        EXPECT_EQ(d.Text(IDC_SD_PLEIADES), "    ");
        EXPECT_EQ(d.Text(IDC_SD_AGK3), "");
        EXPECT_EQ(d.Text(IDC_SD_LK), " ");
        EXPECT_EQ(d.Text(IDC_SD_SOURCE_RA), d.Text(IDC_SD_SOURCE_DEC));
        ExpectProperMotion(d.Text(IDC_SD_PM_RA), GetStarRightAscensionProperMotion(Aldebaran()));
        ExpectProperMotion(d.Text(IDC_SD_PM_DEC), GetStarDeclinationProperMotion(Aldebaran()));
        EXPECT_TRUE(d.Enabled(IDC_SD_PREVIOUS));
        EXPECT_TRUE(d.Enabled(IDC_SD_NEXT));
        d.Click(IDOK);
    });
}

TEST_F(StarDetailsDlgTest, StepsStopAtTheEndsAndEveryFillingStartsEmpty)
{
    // A star with a name, then one without: the name is emptied.
    const int named = GetXZNumber(Aldebaran());
    EXPECT_EQ(Run(named, [](DialogDriver& d) {
                  d.Click(IDC_SD_NEXT);
                  EXPECT_EQ(d.Text(IDC_SD_NAME), GetStarNameFromIndex(Aldebaran() + 1));
                  d.Click(IDC_SD_PREVIOUS);
                  d.Click(IDC_SD_PREVIOUS);
                  d.Click(IDOK);
              }),
              named - 1);

    EXPECT_EQ(Run(2, [](DialogDriver& d) {
                  d.Click(IDC_SD_PREVIOUS);
                  EXPECT_EQ(d.Text(IDC_SD_XZ), "1");
                  EXPECT_FALSE(d.Enabled(IDC_SD_PREVIOUS));
                  EXPECT_TRUE(d.Enabled(IDC_SD_NEXT));
                  d.Click(IDOK);
              }),
              1);
    EXPECT_EQ(Run(g_nXZNumberMax - 1, [](DialogDriver& d) {
                  d.Click(IDC_SD_NEXT);
                  EXPECT_FALSE(d.Enabled(IDC_SD_NEXT));
                  EXPECT_TRUE(d.Enabled(IDC_SD_PREVIOUS));
                  d.Click(IDOK);
              }),
              g_nXZNumberMax);
}

TEST_F(StarDetailsDlgTest, FindShowsTheFoundStar)
{
    EXPECT_EQ(Run(
                  1,
                  [](DialogDriver& d) {
                      d.Click(IDC_SD_FIND);
                      EXPECT_EQ(d.Text(IDC_SD_HIP), "21421");
                      d.Click(IDC_SD_FIND);  // cancelled: the star stays
                      EXPECT_EQ(d.Text(IDC_SD_HIP), "21421");
                      d.Click(IDOK);
                  },
                  {[](DialogDriver& d) {
                       d.Type(IDC_FS_NAME, "Aldebaran");
                       d.Click(IDOK);
                   },
                   [](DialogDriver& d) { d.Click(IDCANCEL); }}),
              GetXZNumber(Aldebaran()));
}

}  // namespace
