// The Station dialog's rules inside the registry's edit protocol: the
// dialog works on the working copies, OK commits, Cancel discards, and the
// Dutch-grid choice stays as the last store left it.

#include <gtest/gtest.h>

#include "RegistryTestSupport.h"
#include "registry/StationEditor.h"

using namespace registry_test;

namespace {

// Sets a nonzero latitude and longitude and a datum, the fields Add needs beyond the city and
// country that the editor fills from the observer.
void EnterPosition(CStationFields& fields)
{
    fields.m_nLatDegrees = 52;
    fields.m_nLatMinutes = 5;
    fields.m_fLatSeconds = 10.123f;
    fields.m_nLonDegrees = 5;
    fields.m_nLonMinutes = 7;
    fields.m_fLonSeconds = 30.5f;
    fields.m_strDatum = "WGS84";
}

} // namespace

TEST(StationEditProtocol, AddOnOkAndCancel)
{
    TestDocument doc;
    CSettings& settings = doc.m_settings;
    CObserver* ann = AddObserver(settings, "Ann");
    ann->m_strCity = "Utrecht";
    ann->m_strCountry = "The Netherlands";
    CTelescope* newton = AddTelescope(settings, ann, "20 cm Newton");
    AddTimingMethod(settings, ann, "Stopwatch");
    CPredictionGridChoice predictions;

    // EditStations gives the callback the working copies. Returning IDOK commits them into the
    // settings and marks the document.
    settings.EditStations(doc, [&](CObList& working) {
        CStationEditor editor(working, &predictions,
                              [&](CStation* station) { settings.DeleteWorkingItem(station); });
        editor.Open(settings.m_telescopes);
        // An empty list: telescope, city and country from its observer.
        EXPECT_STREQ("20 cm Newton", editor.m_fields.m_strTelescope.c_str());
        EXPECT_STREQ("Utrecht", editor.m_fields.m_strCity.c_str());
        EXPECT_STREQ("The Netherlands", editor.m_fields.m_strCountry.c_str());
        // With nothing added yet, prefilled city and country count as entered data, so OK asks
        // first instead of closing.
        EXPECT_EQ(CStationEditor::OkAsk, editor.OnOk()) << "city and country count as entered";
        EnterPosition(editor.m_fields);
        CStationCheck check;
        EXPECT_TRUE(editor.Add(&check)) << check.m_strMessage.c_str();
        EXPECT_EQ(CStationEditor::OkClose, editor.OnOk());
        // IDOK commits the working copies back into the settings.
        return IDOK;
    });

    ASSERT_EQ(1, settings.m_stations.GetCount());
    const CStation* station = settings.m_stations.GetHead();
    EXPECT_EQ(newton, station->m_pTelescope);
    // No observatory or ID, so the location is the city followed by one space.
    EXPECT_STREQ("Utrecht ", station->m_strLocation.c_str());
    // The zone the country "The Netherlands" gets, the same value CountryToZone checks.
    EXPECT_EQ(20, station->m_timeZone.m_nZone);
    EXPECT_EQ(1, predictions.m_bDutchGrid);
    EXPECT_EQ(0, predictions.m_nGrazeIntervalUnit);
    EXPECT_TRUE(doc.m_bModified);
    // Committing combines the observer, the new station's telescope and the station into one
    // combination.
    EXPECT_EQ(1, settings.m_combinations.GetCount()) << "observer, telescope and station combine";

    // Cancel after Add and Delete: the registry as before; the grid choice
    // of the last store stays.
    doc.m_bModified = false;
    settings.EditStations(doc, [&](CObList& working) {
        CStationEditor editor(working, &predictions,
                              [&](CStation* pStation) { settings.DeleteWorkingItem(pStation); });
        editor.Open(settings.m_telescopes);
        EXPECT_EQ(0, editor.m_nSelected);
        editor.m_fields.m_strCity = "Aachen";
        editor.m_fields.m_strCountry = "Germany";
        EXPECT_TRUE(editor.Add(nullptr));
        EXPECT_EQ(2, editor.GetCount());
        editor.Select(0);
        // Whether the station is used comes from the observations; Delete receives it as a flag.
        EXPECT_TRUE(editor.Delete(doc.m_observations.IsStationUsed(editor.GetStation(0)), nullptr));
        EXPECT_EQ(1, editor.GetCount());
        // After Delete, the fields show the line that moved into the deleted index, here the newly
        // added Aachen.
        EXPECT_STREQ("Aachen", editor.m_fields.m_strCity.c_str());
        return IDCANCEL;
    });
    ASSERT_EQ(1, settings.m_stations.GetCount());
    // Cancel keeps the very same station object, not a copy of it.
    EXPECT_EQ(station, settings.m_stations.GetHead());
    EXPECT_STREQ("Utrecht", station->m_strCity.c_str());
    // The grid choice is written through the predictions pointer when Add stores, so discarding
    // the working copies does not restore it.
    EXPECT_EQ(0, predictions.m_bDutchGrid) << "a later Cancel does not undo the grid choice";
    EXPECT_EQ(3, predictions.m_nGrazeIntervalUnit);
}
