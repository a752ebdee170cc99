// The planet and satellite choices, editing and view-only.

#include "CatalogueDialogTestSupport.h"
#include "predictions/Predictions.h"
#include "predictions/dialogs/PlanetsDlg.h"
#include "predictions/dialogs/SatellitesDlg.h"

using namespace catalogue_dialog_test;

namespace {

// The fixture holds one default prediction set and no document; each dialog is built on it
// directly.
class PlanetsSatellitesDlgTest : public GuiTest {
protected:
    CPredictions set;
};

TEST_F(PlanetsSatellitesDlgTest, UncheckingEveryPlanetClearsThePlanetsSwitch)
{
    // Pluto, index 7, starts unchecked, so toggling the first seven boxes leaves none checked.
    set.m_planets.m_objects[7].m_bSelected = 0;
    ui.ExpectDialog(IDD_PLANETS, [](DialogDriver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "Select Planets");
        EXPECT_EQ(d.Check(IDC_PLANETS_FIRST), BST_CHECKED);
        EXPECT_EQ(d.Check(IDC_PLANETS_FIRST + 7), BST_UNCHECKED);  // Pluto
        for (UINT i = 0; i < 7; ++i)
            d.Click(IDC_PLANETS_FIRST + i);
        d.Click(IDOK);
    });
    CPlanetsDlg dlg(&set, FALSE);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    // The dialog and the set both report that no planet is selected.
    EXPECT_EQ(dlg.m_bAnySelected, 0);
    EXPECT_EQ(set.m_planets.m_bAnySelected, 0);
    for (const CCelestialObjects& planet : set.m_planets.m_objects)
        EXPECT_EQ(planet.m_bSelected, 0);

    // A second dialog on the same set: checking Mars alone brings the planets switch back to 1.
    ui.ExpectDialog(IDD_PLANETS, [](DialogDriver& d) {
        d.Click(IDC_PLANETS_FIRST + 2);  // Mars
        d.Click(IDOK);
    });
    CPlanetsDlg again(&set, FALSE);
    ASSERT_EQ(again.DoModal(), IDOK);
    EXPECT_EQ(set.m_planets.m_bAnySelected, 1);
    EXPECT_EQ(set.m_planets.m_objects[2].m_bSelected, 1);
}

// View-only: toggles and OK change nothing, but tell whether a box was checked.
TEST_F(PlanetsSatellitesDlgTest, ViewOnlyDialogsLeaveTheSetAsItWas)
{
    // The set's stored bytes before any view-only dialog runs, compared once both have closed.
    const std::vector<BYTE> before = Stored(set);
    ui.ExpectDialog(IDD_PLANETS, [](DialogDriver& d) {
        for (UINT i = 0; i < 8; ++i)
            d.Click(IDC_PLANETS_FIRST + i);
        d.Click(IDOK);
    });
    // TRUE opens the dialog view-only, so toggles and OK leave the set as it was.
    CPlanetsDlg planets(&set, TRUE);
    ASSERT_EQ(planets.DoModal(), IDOK);
    // Toggling all eight boxes leaves none checked, which the dialog still reports even though the
    // set keeps its choices.
    EXPECT_EQ(planets.m_bAnySelected, 0);

    ui.ExpectDialog(IDD_SATELLITES, [](DialogDriver& d) {
        EXPECT_EQ(d.Dialog().GetWindowText(), "Select Satallites (m <= 12.0)");
        EXPECT_EQ(d.Text(IDC_SATELLITES_FIRST + 10), "Japetus (m 11.0)");
        d.Click(IDC_SATELLITES_FIRST + 3);
        d.Click(IDOK);
    });
    CSatellitesDlg satellites(&set, TRUE);
    ASSERT_EQ(satellites.DoModal(), IDOK);
    // One satellite box toggled on is enough for the dialog to report a selection.
    EXPECT_EQ(satellites.m_bAnySelected, 1);
    EXPECT_EQ(Stored(set), before);
}

TEST_F(PlanetsSatellitesDlgTest, SatelliteChoicesAreStoredWithTheirSwitch)
{
    // Every satellite is cleared first, so after OK Titan is the only one selected.
    for (int& choice : set.m_satellites.m_bSatellite)
        choice = 0;
    ui.ExpectDialog(IDD_SATELLITES, [](DialogDriver& d) {
        EXPECT_EQ(d.Check(IDC_SATELLITES_FIRST), BST_UNCHECKED);
        d.Click(IDC_SATELLITES_FIRST + 9);  // Titan
        d.Click(IDOK);
    });
    CSatellitesDlg dlg(&set, FALSE);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(set.m_satellites.m_bAnySelected, 1);
    EXPECT_EQ(set.m_satellites.m_bSatellite[9], 1);
    EXPECT_EQ(set.m_satellites.m_bSatellite[0], 0);

    // Snapshot taken after Titan was stored, so Cancel must keep Titan selected and leave the
    // bytes unchanged.
    const std::vector<BYTE> before = Stored(set);
    ui.ExpectDialog(IDD_SATELLITES, [](DialogDriver& d) {
        d.Click(IDC_SATELLITES_FIRST + 9);
        d.Click(IDCANCEL);
    });
    CSatellitesDlg cancelled(&set, FALSE);
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_EQ(Stored(set), before);
}

}  // namespace
