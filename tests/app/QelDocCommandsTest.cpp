// The Settings commands of the running program: each opens its registry
// dialog on the active document; the editor marks the document modified on
// OK, and the views are redrawn whatever the dialog's result.

#include "QelDocTestSupport.h"
#include "app/Resource.h"
#include "platform/gui/DC.h"
#include "platform/gui/DrawRecorder.h"
#include "registry/Eyepiece.h"
#include "registry/Mounting.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"
#include "registry/dialogs/stations/StationDlg.h"
#include "registry/dialogs/telescopes/TelescopeDialogIds.h"
#include "tests/registry/RegistryTestSupport.h"
#include "tests/support/OrganisationEntry.h"
#include "tests/support/TimingMethodEntry.h"

namespace {

using platform::gui::DialogDriver;

// The figure the summary view draws beside a label.
CString SummaryCount(CView* view, const char* label)
{
    CDrawRecorder rec;
    CRecordingDC dc(rec);
    view->DrawOn(&dc);
    const std::vector<DrawRecord> texts = rec.OfKind(DrawRecord::Kind::Text);
    for (std::size_t i = 0; i + 1 < texts.size(); ++i)
        if (texts[i].text == label)
            return texts[i + 1].text;
    return "(no " + CString(label) + ")";
}

// Enters a 20 cm Newton and adds it, answering the Eyepieces and Mounting
// dialogs that Add opens.
void AddNewton(platform::gui::ScriptedUiDriver& ui, DialogDriver& d)
{
    d.Type(IDC_TEL_APERTURE, "20");
    d.SelectText(IDC_TEL_TYPE, "Newton");
    d.Type(IDC_TEL_FOCAL_LENGTH, "100");
    ui.ExpectDialog(IDD_EYEPIECES, [](DialogDriver& e) {
        e.Type(IDC_EYE_TYPE, "Erfle");
        e.Type(IDC_EYE_FOCAL_LENGTH, "25");
        e.Click(IDC_LIST_ADD);
        e.Click(IDOK);
    });
    ui.ExpectDialog(IDD_MOUNTING, [](DialogDriver& m) {
        m.SelectText(IDC_MNT_TYPE, "German Equatorial");
        m.SelectText(IDC_MNT_GUIDING, "Drive");
        m.Click(IDC_LIST_ADD);
        m.Click(IDOK);
    });
    d.Click(IDC_LIST_ADD);
    EXPECT_EQ(d.Count(IDC_TEL_LIST), 1);
}


TEST_F(QelDocCommandsTest, TelescopeCommandCancelKeepsTheDocumentAndOkStoresTheTelescope)
{
    StartWithProbe();
    EXPECT_FALSE(frame->IsCommandEnabled(ID_SETTINGS_TELESCOPE));
    registry_test::AddObserver(doc->m_settings, "Anna Example");
    EXPECT_TRUE(frame->IsCommandEnabled(ID_SETTINGS_TELESCOPE));
    EXPECT_FALSE(frame->IsCommandEnabled(ID_SETTINGS_STATION));

    // A telescope added and then cancelled: nothing kept, still redrawn.
    ui.ExpectDialog(IDD_TELESCOPE, [this](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_TEL_OBSERVER), "Anna Example");
        AddNewton(ui, d);
        d.Click(IDCANCEL);
    });
    EXPECT_TRUE(frame->ExecuteCommand(ID_SETTINGS_TELESCOPE));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(doc->m_settings.m_telescopes.IsEmpty());
    EXPECT_EQ(probe.m_nUpdates, 1);
    EXPECT_EQ(SummaryCount(summary, "Telescopes:"), "0");

    ui.ExpectDialog(IDD_TELESCOPE, [this](DialogDriver& d) {
        AddNewton(ui, d);
        d.Click(IDOK);
    });
    EXPECT_TRUE(frame->ExecuteCommand(ID_SETTINGS_TELESCOPE));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(probe.m_nUpdates, 2);
    ASSERT_EQ(doc->m_settings.m_telescopes.GetCount(), 1);
    EXPECT_EQ(SummaryCount(summary, "Telescopes:"), "1");
    // With a telescope the Station command opens up.
    EXPECT_TRUE(frame->IsCommandEnabled(ID_SETTINGS_STATION));
}

// The editor commits working copies: the Moon view's telescope and eyepiece
// must follow to the stored objects, not keep the freed ones.
TEST_F(QelDocCommandsTest, TelescopeCommandRepointsTheMoonViewsTelescopeAndEyepiece)
{
    StartWithProbe();
    CObserver* observer = registry_test::AddObserver(doc->m_settings, "Anna Example");
    CTelescope* telescope = registry_test::AddTelescope(doc->m_settings, observer, "20 cm Newton");
    CEyepiece* eyepiece = registry_test::AddPart<CEyepiece>(telescope->m_eyepieces, "25.0 mm Erfle");
    registry_test::AddPart<CMounting>(telescope->m_mountings, "Dobsonian\tmounting");
    doc->m_animations.m_moon.m_pTelescope = telescope;
    doc->m_animations.m_moon.m_pEyepiece = eyepiece;
    EXPECT_EQ(&doc->MoonTelescope(), &doc->m_animations.m_moon.m_pTelescope);
    EXPECT_EQ(&doc->MoonEyepiece(), &doc->m_animations.m_moon.m_pEyepiece);

    ui.ExpectDialog(IDD_TELESCOPE, [](DialogDriver& d) { d.Click(IDOK); });
    EXPECT_TRUE(frame->ExecuteCommand(ID_SETTINGS_TELESCOPE));
    EXPECT_TRUE(doc->IsModified());
    ASSERT_EQ(doc->m_settings.m_telescopes.GetCount(), 1);
    auto* stored = static_cast<CTelescope*>(doc->m_settings.m_telescopes.GetHead());
    ASSERT_EQ(stored->m_eyepieces.GetCount(), 1);
    EXPECT_EQ(doc->m_animations.m_moon.m_pTelescope, stored);
    EXPECT_EQ(doc->m_animations.m_moon.m_pEyepiece, stored->m_eyepieces.GetHead());
    EXPECT_EQ(doc->m_animations.m_moon.m_pEyepiece->m_strLine, "25.0 mm Erfle");
}

// A Dutch station stored sets the prediction set's grid choice and km, with
// the graze distance and interval converted (100 arc minutes every 1 are
// 185.5 km every 2 km, the interval whole as Filtering keeps it); Cancel leaves the set as it was; OK stores the
// station. Update of it as it was leaves a Custom 2 degrees every 1.
TEST_F(QelDocCommandsTest, StationCommandStoresTheStationAndTheGridChoice)
{
    StartWithProbe();
    CObserver* observer = registry_test::AddObserver(doc->m_settings, "Anna Example");
    observer->m_strCity = "Utrecht";
    observer->m_strCountry = "The Netherlands";
    registry_test::AddTelescope(doc->m_settings, observer, "20 cm Newton");
    doc->m_predictions.m_bDutchGrid = 0;
    doc->m_predictions.m_nGrazeIntervalUnit = 3;
    auto enterStation = [](DialogDriver& d) {
        d.Type(IDC_STATION_OBSERVATORY, "Sonnenborgh");
        d.Type(IDC_STATION_LAT_DEGREES, "52");
        d.Type(IDC_STATION_LAT_MINUTES, "5");
        d.Type(IDC_STATION_LAT_SECONDS, "10");
        d.Type(IDC_STATION_LON_DEGREES, "5");
        d.Type(IDC_STATION_LON_MINUTES, "7");
        d.Type(IDC_STATION_LON_SECONDS, "30");
        d.Type(IDC_STATION_HEIGHT, "3");
        d.Type(IDC_STATION_DATUM, "WGS84");
        d.Click(IDC_STATION_ADD);
        EXPECT_EQ(d.Count(IDC_STATION_LIST), 1);
    };

    ui.ExpectDialog(IDD_STATION, [&](DialogDriver& d) {
        enterStation(d);
        d.Click(IDCANCEL);
    });
    EXPECT_TRUE(frame->ExecuteCommand(ID_SETTINGS_STATION));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(doc->m_settings.m_stations.IsEmpty());
    EXPECT_EQ(doc->m_predictions.m_bDutchGrid, 0);
    EXPECT_EQ(doc->m_predictions.m_nGrazeIntervalUnit, 3);
    EXPECT_EQ(doc->m_predictions.m_dGrazeDistance, 100.0);
    EXPECT_EQ(doc->m_predictions.m_dGrazeInterval, 1.0);
    EXPECT_EQ(probe.m_nUpdates, 1);

    ui.ExpectDialog(IDD_STATION, [&](DialogDriver& d) {
        enterStation(d);
        d.Click(IDOK);
    });
    EXPECT_TRUE(frame->ExecuteCommand(ID_SETTINGS_STATION));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(probe.m_nUpdates, 2);
    EXPECT_EQ(SummaryCount(summary, "Stations:"), "1");
    EXPECT_EQ(doc->m_predictions.m_bDutchGrid, 1);
    EXPECT_EQ(doc->m_predictions.m_nGrazeIntervalUnit, 0);
    // The same distance to the hundredth Filtering shows; the band 185
    // points every 2 km, as Filtering would take them.
    EXPECT_EQ(doc->m_predictions.m_dGrazeDistance, 185.53);
    EXPECT_EQ(doc->m_predictions.m_dGrazeInterval, 2.0);
    EXPECT_EQ(doc->m_predictions.m_nGrazePointCount, 185);

    doc->m_predictions.m_nGrazeIntervalUnit = 2;
    doc->m_predictions.m_dGrazeDistance = 2.0;
    doc->m_predictions.m_dGrazeInterval = 1.0;
    ui.ExpectDialog(IDD_STATION, [](DialogDriver& d) {
        d.Select(IDC_STATION_LIST, 0);
        d.Click(IDC_STATION_UPDATE);
        d.Click(IDOK);
    });
    EXPECT_TRUE(frame->ExecuteCommand(ID_SETTINGS_STATION));
    EXPECT_EQ(doc->m_predictions.m_nGrazeIntervalUnit, 2);
    EXPECT_EQ(doc->m_predictions.m_dGrazeDistance, 2.0);
    EXPECT_EQ(doc->m_predictions.m_dGrazeInterval, 1.0);
}

TEST_F(QelDocCommandsTest, ObserverAndTimingMethodsCommandsOpenTheirDialogs)
{
    StartWithProbe();
    EXPECT_TRUE(frame->IsCommandEnabled(ID_SETTINGS_OBSERVER));
    EXPECT_FALSE(frame->IsCommandEnabled(ID_SETTINGS_TIMINGMETHODS));
    ui.ExpectDialog(IDD_OBSERVER, [this](DialogDriver& d) {
        d.Type(IDC_OBS_NAME, "Anna Example");
        d.Type(IDC_OBS_STREET, "Main 1");
        d.Type(IDC_OBS_CITY, "Utrecht");
        d.SelectText(IDC_OBS_COUNTRY, "The Netherlands");
        ui.ExpectDialog(IDD_ORGANISATION, organisation_entry::CompleteAndOk);
        d.Click(IDC_REGISTRY_ADD);
        EXPECT_EQ(d.Count(IDC_OBS_LIST), 1);
        d.Click(IDOK);
    });
    EXPECT_TRUE(frame->ExecuteCommand(ID_SETTINGS_OBSERVER));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(probe.m_nUpdates, 1);
    EXPECT_EQ(SummaryCount(summary, "Observers:"), "1");
    EXPECT_TRUE(frame->IsCommandEnabled(ID_SETTINGS_TELESCOPE));

    doc->SetModifiedFlag(FALSE);
    ASSERT_TRUE(frame->IsCommandEnabled(ID_SETTINGS_TIMINGMETHODS));
    ui.ExpectDialog(IDD_TIMING_METHODS, [](DialogDriver& d) { d.Click(IDOK); });
    EXPECT_TRUE(frame->ExecuteCommand(ID_SETTINGS_TIMINGMETHODS));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(probe.m_nUpdates, 2);
}

// An observer with a telescope and a station has no combination yet: New
// Predictions stays greyed until the observer has a timing method too.
TEST_F(QelDocCommandsTest, NewPredictionsWaitsForTheObserversTimingMethod)
{
    StartWithProbe();
    CObserver* observer = registry_test::AddObserver(doc->m_settings, "Anna Example");
    CTelescope* telescope = registry_test::AddTelescope(doc->m_settings, observer, "20 cm Newton");
    registry_test::AddStation(doc->m_settings, telescope, "Utrecht");
    doc->m_settings.m_bCombinationsDirty = TRUE;
    RebuildObsTelStaList(doc->m_settings);
    EXPECT_FALSE(frame->IsCommandEnabled(ID_PREDICTIONS_NEW));

    ui.ExpectDialog(IDD_TIMING_METHODS,
                    [](DialogDriver& d) { timing_method_entry::AddStopwatchAndOk(d, "Anna Example"); });
    EXPECT_TRUE(frame->ExecuteCommand(ID_SETTINGS_TIMINGMETHODS));
    EXPECT_EQ(doc->m_settings.m_nCombinations, 1);
    EXPECT_TRUE(frame->IsCommandEnabled(ID_PREDICTIONS_NEW));
}

}  // namespace
