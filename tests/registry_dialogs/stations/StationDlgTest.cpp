// The Station dialog scripted headless inside the registry's edit protocol.

#include <cmath>

#include <QListView>

#include "DrawnText.h"
#include "EnteredText.h"
#include "StationTestSupport.h"
#include "registry/dialogs/stations/GridDlgRdCoordinates.h"
#include "registry/dialogs/stations/HorizonDlg.h"
#include "registry/dialogs/stations/MapDlg.h"
#include "shared/Messages.h"

using namespace station_dialog_test;

TEST_F(StationDialog, ExampleStationGivesItsLineAndLocation)
{
    ui.ExpectDialog(IDD_STATION, [](DialogDriver& d) {
        EXPECT_STREQ("Station", d.Dialog().GetWindowText().c_str());
        // An empty list: telescope, city and country from the telescope's observer.
        EXPECT_STREQ("20 cm Newton", d.Text(IDC_STATION_TELESCOPE).c_str());
        EXPECT_STREQ(" ", d.Item(IDC_STATION_TELESCOPE, 0).c_str());
        EXPECT_STREQ("Utrecht", d.Text(IDC_STATION_CITY).c_str());
        EXPECT_STREQ("The Netherlands", d.Text(IDC_STATION_COUNTRY).c_str());
        EXPECT_STREQ("East", d.Text(IDC_STATION_EAST_WEST).c_str());
        EXPECT_STREQ("North", d.Text(IDC_STATION_NORTH_SOUTH).c_str());
        EXPECT_EQ(static_cast<UINT>(IDC_STATION_OBSERVATORY), d.FocusId());
        for (UINT id : {IDC_STATION_UPDATE, IDC_STATION_DELETE, IDC_STATION_MAP, IDC_STATION_HORIZON,
                        static_cast<StationDialogControl>(IDCANCEL)})
            EXPECT_FALSE(d.Enabled(id)) << id;
        EXPECT_TRUE(d.Enabled(IDC_STATION_XY));

        EnterExample(d);
        d.Click(IDC_STATION_ADD);
        ASSERT_EQ(1, d.Count(IDC_STATION_LIST));
        EXPECT_STREQ(kExampleLine, d.Item(IDC_STATION_LIST, 0).c_str());
        EXPECT_EQ(0, d.CurSel(IDC_STATION_LIST));
        EXPECT_EQ(static_cast<UINT>(IDC_STATION_LIST), d.FocusId());
        for (UINT id : {IDC_STATION_UPDATE, IDC_STATION_DELETE, IDC_STATION_MAP, IDC_STATION_HORIZON,
                        static_cast<StationDialogControl>(IDCANCEL)})
            EXPECT_TRUE(d.Enabled(id)) << id;

        // The same line again, in other letter case: nothing added, no message.
        d.Type(IDC_STATION_OBSERVATORY, "SONNENBORGH");
        d.Click(IDC_STATION_ADD);
        EXPECT_EQ(1, d.Count(IDC_STATION_LIST));
        d.Click(IDOK);
    });
    EditStationsWithDialog(m_doc, &m_grid);

    ASSERT_EQ(1, m_doc.m_settings.m_stations.GetCount());
    const CStation* station = m_doc.m_settings.m_stations.GetHead();
    EXPECT_STREQ(kExampleLine, station->m_strLine.c_str());
    EXPECT_STREQ("Sonnenborgh, Utrecht  (SONN)", station->m_strLocation.c_str());
    EXPECT_FLOAT_EQ(10.12f, station->m_fLatSeconds);
    EXPECT_FLOAT_EQ(30.5f, station->m_fLonSeconds);
    EXPECT_GT(station->m_dLatitude, 0.0);
    EXPECT_LT(station->m_dLongitude, 0.0);
    EXPECT_EQ(m_pTelescope, station->m_pTelescope);
    EXPECT_EQ(20, station->m_timeZone.m_nZone);
    EXPECT_EQ(1, m_grid.m_bDutchGrid);
    EXPECT_EQ(0, m_grid.m_nGrazeIntervalUnit);
    EXPECT_TRUE(m_doc.m_bModified);
}

// Refused entries: the message, the focus, and nothing added.
TEST_F(StationDialog, RefusedFieldsAddNothing)
{
    struct Case {
        const char* name;
        UINT id;           // field typed
        const char* text;  // over the example
        const char* message;
        UINT focus;
    };
    const Case cases[] = {
        {"six-character ID, city empty too", IDC_STATION_ID, "ABCDEF", g_strMsgStationIdTooLong, IDC_STATION_ID},
        {"city empty", IDC_STATION_CITY, "", g_strMsgStationIncomplete, IDC_STATION_CITY},
        {"datum empty", IDC_STATION_DATUM, "", g_strMsgStationIncomplete, IDC_STATION_DATUM},
        {"latitude 0 0 0", IDC_STATION_LAT_DEGREES, "0", g_strMsgStationIncomplete, IDC_STATION_LAT_DEGREES},
        // Stored as 0 0 0.00: no latitude either.
        {"latitude 0 0 0.004", IDC_STATION_LAT_SECONDS, "0.004", g_strMsgStationIncomplete, IDC_STATION_LAT_DEGREES},
        {"latitude 91", IDC_STATION_LAT_DEGREES, "91", "\"Latitude\": Please enter an integer between 0 and 90.",
         IDC_STATION_LAT_DEGREES},
        {"longitude 181", IDC_STATION_LON_DEGREES, "181", "\"Longitude\": Please enter an integer between 0 and 180.",
         IDC_STATION_LON_DEGREES},
        {"minutes 60", IDC_STATION_LAT_MINUTES, "60", "\"Latitude\": Please enter an integer between 0 and 59.",
         IDC_STATION_LAT_MINUTES},
        {"seconds 60", IDC_STATION_LON_SECONDS, "60", "\"Longitude\": Please enter a number between 0 and 59.999.",
         IDC_STATION_LON_SECONDS},
        // Over the example's minutes: each part in its range, the angle past it.
        {"latitude 90 05", IDC_STATION_LAT_DEGREES, "90", g_strMsgStationLatitudeTooLarge, IDC_STATION_LAT_DEGREES},
        {"longitude 180 07", IDC_STATION_LON_DEGREES, "180", g_strMsgStationLongitudeTooLarge,
         IDC_STATION_LON_DEGREES},
        {"height not a number", IDC_STATION_HEIGHT, "high", "\"Height\": Please enter a number.", IDC_STATION_HEIGHT},
    };
    for (const Case& c : cases) {
        CObList stations;
        CStationDlg dlg(stations, m_doc, &m_grid);
        ui.ExpectDialog(IDD_STATION, [&](DialogDriver& d) {
            EnterExample(d);
            if ((c.id == IDC_STATION_LAT_DEGREES && CString(c.text) == "0") || c.id == IDC_STATION_LAT_SECONDS) {
                d.Type(IDC_STATION_LAT_DEGREES, "0");
                d.Type(IDC_STATION_LAT_MINUTES, "0");
                d.Type(IDC_STATION_LAT_SECONDS, "0");
            }
            if (CString(c.text) == "ABCDEF")
                d.Type(IDC_STATION_CITY, "");
            d.Type(c.id, c.text);
            ui.ExpectMessage(c.message);
            d.Click(IDC_STATION_ADD);
            EXPECT_EQ(0, d.Count(IDC_STATION_LIST)) << c.name;
            EXPECT_EQ(c.focus, d.FocusId()) << c.name;
            EXPECT_FALSE(d.Ended());
            EXPECT_FALSE(d.Enabled(IDCANCEL));  // an empty list
            d.Dialog().EndDialog(IDCANCEL);
        });
        dlg.DoModal();
        EXPECT_TRUE(stations.IsEmpty()) << c.name;
    }

    // 0 0 0.01 is a latitude; a height of 0 is a height; 90 00 00 and
    // 180 00 00 are the limits themselves.
    CObList stations;
    CStationDlg dlg(stations, m_doc, &m_grid);
    ui.ExpectDialog(IDD_STATION, [](DialogDriver& d) {
        EnterExample(d);
        d.Type(IDC_STATION_LAT_DEGREES, "0");
        d.Type(IDC_STATION_LAT_MINUTES, "0");
        d.Type(IDC_STATION_LAT_SECONDS, "0.01");
        d.Type(IDC_STATION_HEIGHT, "0");
        d.Click(IDC_STATION_ADD);
        EXPECT_EQ(1, d.Count(IDC_STATION_LIST));
        for (UINT id : {IDC_STATION_LAT_DEGREES, IDC_STATION_LON_DEGREES})
            d.Type(id, id == IDC_STATION_LAT_DEGREES ? "90" : "180");
        for (UINT id : {IDC_STATION_LAT_MINUTES, IDC_STATION_LAT_SECONDS, IDC_STATION_LON_MINUTES,
                        IDC_STATION_LON_SECONDS})
            d.Type(id, "0");
        d.Click(IDC_STATION_ADD);
        EXPECT_EQ(2, d.Count(IDC_STATION_LIST));
        d.Click(IDOK);
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
    ASSERT_EQ(2, stations.GetCount());
    EXPECT_EQ(90, static_cast<CStation*>(stations.GetTail())->m_nLatDegrees);
    while (!stations.IsEmpty())
        delete stations.RemoveHead();
}

// After Add and Update the fields show the seconds as they were stored, to
// the hundredth and carried into the minute, as the list line shows them.
TEST_F(StationDialog, AddAndUpdateShowTheSecondsAsStored)
{
    ui.ExpectDialog(IDD_STATION, [](DialogDriver& d) {
        EnterExample(d);
        d.Type(IDC_STATION_LAT_SECONDS, "59.996");
        d.Click(IDC_STATION_ADD);
        ASSERT_EQ(1, d.Count(IDC_STATION_LIST));
        EXPECT_NE(std::string::npos, std::string(d.Item(IDC_STATION_LIST, 0).c_str()).find("52 06 0.00 North"));
        EXPECT_STREQ("6", d.Text(IDC_STATION_LAT_MINUTES).c_str());
        EXPECT_STREQ("0", d.Text(IDC_STATION_LAT_SECONDS).c_str());
        d.Type(IDC_STATION_LON_SECONDS, "30.456");
        d.Click(IDC_STATION_UPDATE);
        EXPECT_STREQ("30.46", d.Text(IDC_STATION_LON_SECONDS).c_str());
        EXPECT_STREQ("0", d.Text(IDC_STATION_LAT_SECONDS).c_str());
        d.Click(IDOK);
    });
    EditStationsWithDialog(m_doc, &m_grid);
    ASSERT_EQ(1, m_doc.m_settings.m_stations.GetCount());
    EXPECT_EQ(6, m_doc.m_settings.m_stations.GetHead()->m_nLatMinutes);
    EXPECT_FLOAT_EQ(30.46f, m_doc.m_settings.m_stations.GetHead()->m_fLonSeconds);
}

// Seconds typed as "-0" are 0: the hemisphere gives the sign, so the line,
// the fields and the stored station show "0", never "-0".
TEST_F(StationDialog, SecondsOfMinusZeroAreZero)
{
    ui.ExpectDialog(IDD_STATION, [](DialogDriver& d) {
        EnterExample(d);
        d.Type(IDC_STATION_LAT_SECONDS, "-0.00");
        d.Type(IDC_STATION_LON_SECONDS, "-0");
        d.Click(IDC_STATION_ADD);
        ASSERT_EQ(1, d.Count(IDC_STATION_LIST));
        EXPECT_NE(std::string::npos,
                  std::string(d.Item(IDC_STATION_LIST, 0).c_str()).find("52 05 0.00 North    5 07 0.00 East"))
            << d.Item(IDC_STATION_LIST, 0).c_str();
        EXPECT_STREQ("0", d.Text(IDC_STATION_LAT_SECONDS).c_str());
        EXPECT_STREQ("0", d.Text(IDC_STATION_LON_SECONDS).c_str());
        d.Click(IDOK);
    });
    EditStationsWithDialog(m_doc, &m_grid);
    ASSERT_EQ(1, m_doc.m_settings.m_stations.GetCount());
    const CStation& station = *m_doc.m_settings.m_stations.GetHead();
    EXPECT_FALSE(std::signbit(station.m_fLatSeconds));
    EXPECT_FALSE(std::signbit(station.m_fLonSeconds));
    EXPECT_GT(station.m_dLatitude, 0.0);
    EXPECT_LT(station.m_dLongitude, 0.0);
}

// A station from elsewhere: geographic grid choice and arc minutes on OK;
// Cancel drops the new station and leaves the choice as it was.
TEST_F(StationDialog, CancelDiscardsTheStationsAndTheGridChoice)
{
    for (const int answer : {IDCANCEL, IDOK}) {
        m_grid.m_bDutchGrid = 1;
        m_grid.m_nGrazeIntervalUnit = 0;
        ui.ExpectDialog(IDD_STATION, [answer](DialogDriver& d) {
            EnterExample(d);
            d.Type(IDC_STATION_COUNTRY, "Loas");
            d.Click(IDC_STATION_ADD);
            EXPECT_EQ(1, d.Count(IDC_STATION_LIST));
            d.Click(static_cast<UINT>(answer));
        });
        EditStationsWithDialog(m_doc, &m_grid);
        EXPECT_EQ(answer == IDOK, m_doc.m_settings.m_stations.GetCount() == 1) << answer;
        EXPECT_EQ(answer == IDOK, m_doc.m_bModified) << answer;
        EXPECT_EQ(answer == IDOK ? 0 : 1, m_grid.m_bDutchGrid) << answer;
        EXPECT_EQ(answer == IDOK ? 3 : 0, m_grid.m_nGrazeIntervalUnit) << answer;
    }
}

// A refused field, then another country: the refusal is said, and the XY
// button follows the country all the same; a country typed over "The
// Netherlands" opens no grid dialog either.
TEST_F(StationDialog, TheGridButtonFollowsTheCountryAfterARefusal)
{
    CObList stations;
    CStationDlg dlg(stations, m_doc, &m_grid);
    ui.ExpectDialog(IDD_STATION, [this](DialogDriver& d) {
        EnterExample(d);
        d.Type(IDC_STATION_HEIGHT, "high");
        ui.ExpectMessage("\"Height\": Please enter a number.");
        d.SelectText(IDC_STATION_COUNTRY, "Germany");
        EXPECT_FALSE(d.Enabled(IDC_STATION_XY));
        EXPECT_EQ(static_cast<UINT>(IDC_STATION_HEIGHT), d.FocusId());
        d.Type(IDC_STATION_HEIGHT, "3");
        d.SelectText(IDC_STATION_COUNTRY, "The Netherlands");
        EXPECT_TRUE(d.Enabled(IDC_STATION_XY));

        d.Type(IDC_STATION_COUNTRY, "Germany");
        d.Click(IDC_STATION_XY);  // no grid dialog expected
        EXPECT_FALSE(d.Enabled(IDC_STATION_XY));
        d.Dialog().EndDialog(IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(StationDialog, CountryChoiceOffersTheGridButtonForTheNetherlandsOnly)
{
    CObList stations;
    CStationDlg dlg(stations, m_doc, &m_grid);
    ui.ExpectDialog(IDD_STATION, [](DialogDriver& d) {
        EXPECT_EQ(219, d.Count(IDC_STATION_COUNTRY));
        EXPECT_EQ(5, d.Count(IDC_STATION_DATUM));
        EXPECT_TRUE(d.Enabled(IDC_STATION_XY));
        d.SelectText(IDC_STATION_COUNTRY, "Belgium");
        EXPECT_FALSE(d.Enabled(IDC_STATION_XY));
        d.SelectText(IDC_STATION_COUNTRY, "The Netherlands");
        EXPECT_TRUE(d.Enabled(IDC_STATION_XY));
        d.Dialog().EndDialog(IDCANCEL);
    });
    dlg.DoModal();
}

// The list's columns are as wide as their widest piece: a long place name,
// added or updated, does not push the rest of its row to a later stop.
TEST_F(StationDialog, ALongPlaceNameDoesNotPushItsRowOffTheStops)
{
    CObList stations;
    CStationDlg dlg(stations, m_doc, &m_grid);
    auto check = [](DialogDriver& d, const char* step) {
        SCOPED_TRACE(step);
        QWidget* dialog = d.Dialog().GetState()->peer->Widget();
        auto* view = qobject_cast<QListView*>(d.Dialog().GetDlgItem(IDC_STATION_LIST)->GetState()->peer->Widget());
        ASSERT_NE(view, nullptr);
        const auto rows = RowsIn(view, dialog);
        ASSERT_EQ(rows.size(), 2u);
        ASSERT_EQ(rows[0].size(), rows[1].size());
        for (std::size_t i = 1; i < rows[0].size(); ++i) {
            EXPECT_EQ(rows[0][i].left, rows[1][i].left) << rows[1][i].text.toStdString();
            for (const auto& row : rows) {
                EXPECT_LT(row[i - 1].inkRight, row[i].left) << row[i].text.toStdString();
            }
        }
    };
    ui.ExpectDialog(IDD_STATION, [&check](DialogDriver& d) {
        EnterExample(d);
        d.Click(IDC_STATION_ADD);
        d.Type(IDC_STATION_OBSERVATORY, "Volkssterrenwacht");
        d.Type(IDC_STATION_CITY, "Sint-Michielsgestel");
        d.Click(IDC_STATION_ADD);
        check(d, "added");
        d.Select(IDC_STATION_LIST, 0);
        d.Type(IDC_STATION_CITY, "Heerhugowaard-Noord en Zuid");
        d.Click(IDC_STATION_UPDATE);
        check(d, "updated");
        d.Click(IDOK);
    });
    dlg.DoModal();
    EXPECT_EQ(2, stations.GetCount());
    while (!stations.IsEmpty())
        delete stations.RemoveHead();
}

// Tab runs down the left column of fields, then down the right one (the
// station ID, the type and the unit), then to the list and the buttons.
TEST_F(StationDialog, TabFollowsTheFieldsAsLaidOut)
{
    CObList stations;
    CStationDlg dlg(stations, m_doc, &m_grid);
    std::vector<UINT> order;
    ui.ExpectDialog(IDD_STATION, [&order](DialogDriver& d) {
        d.Focus(IDC_STATION_TELESCOPE);
        for (int i = 0; i < 19; ++i) {
            order.push_back(d.FocusId());
            d.Tab();
        }
        d.Dialog().EndDialog(IDCANCEL);
    });
    dlg.DoModal();
    const std::vector<UINT> expected = {
        IDC_STATION_TELESCOPE,    IDC_STATION_OBSERVATORY,   IDC_STATION_CITY,        IDC_STATION_COUNTRY,
        IDC_STATION_LON_DEGREES,  IDC_STATION_LON_MINUTES,   IDC_STATION_LON_SECONDS, IDC_STATION_EAST_WEST,
        IDC_STATION_LAT_DEGREES,  IDC_STATION_LAT_MINUTES,   IDC_STATION_LAT_SECONDS, IDC_STATION_NORTH_SOUTH,
        IDC_STATION_HEIGHT,       IDC_STATION_DATUM,         IDC_STATION_ID,          IDC_STATION_PERMANENT,
        IDC_STATION_KM,           IDC_STATION_LIST,          IDC_STATION_ADD,
    };
    EXPECT_EQ(order, expected);
}

// OK with an empty list asks about what was entered: No closes without a
// station, Yes adds it, and Yes with refused fields keeps the dialog open.
TEST_F(StationDialog, OkWithUnaddedEntriesAsks)
{
    {
        CObList stations;
        CStationDlg dlg(stations, m_doc, &m_grid);
        ui.ExpectDialog(IDD_STATION, [this](DialogDriver& d) {
            ui.ExpectMessage(g_strMsgStationUnsaved, IDNO);
            d.Click(IDOK);  // city and country from the observer count as entered
            EXPECT_TRUE(d.Ended());
        });
        EXPECT_EQ(IDOK, dlg.DoModal());
        EXPECT_TRUE(stations.IsEmpty());
    }
    {
        CObList stations;
        CStationDlg dlg(stations, m_doc, &m_grid);
        ui.ExpectDialog(IDD_STATION, [this](DialogDriver& d) {
            ui.ExpectMessage(g_strMsgStationUnsaved, IDYES);
            ui.ExpectMessage(g_strMsgStationIncomplete);
            d.Click(IDOK);
            EXPECT_FALSE(d.Ended());
            EnterExample(d);
            ui.ExpectMessage(g_strMsgStationUnsaved, IDYES);
            d.Click(IDOK);
            EXPECT_TRUE(d.Ended());
        });
        EXPECT_EQ(IDOK, dlg.DoModal());
        ASSERT_EQ(1, stations.GetCount());
        delete stations.RemoveHead();
    }
    {
        // Nothing entered: closes at once, whatever observatory and height hold.
        m_pObserver->m_strCity.Empty();
        m_pObserver->m_strCountry.Empty();
        CObList stations;
        CStationDlg dlg(stations, m_doc, &m_grid);
        ui.ExpectDialog(IDD_STATION, [](DialogDriver& d) {
            d.Type(IDC_STATION_OBSERVATORY, "Somewhere");
            d.Type(IDC_STATION_HEIGHT, "12");
            d.Click(IDOK);
            EXPECT_TRUE(d.Ended());
        });
        EXPECT_EQ(IDOK, dlg.DoModal());
    }
}

namespace {

// A registry with the example station already stored, its zone in summer
// time and local time.
class StoredStation : public StationDialog {
protected:
    void SetUp() override
    {
        StationDialog::SetUp();
        ui.ExpectDialog(IDD_STATION, [](DialogDriver& d) {
            EnterExample(d);
            d.Click(IDC_STATION_ADD);
            d.Click(IDOK);
        });
        EditStationsWithDialog(m_doc, &m_grid);
        ASSERT_EQ(1, m_doc.m_settings.m_stations.GetCount());
        Station().m_timeZone.m_nDst = 0;
        Station().m_timeZone.m_nPredictionsIn = 1;
    }
    CStation& Station() { return *m_doc.m_settings.m_stations.GetHead(); }
};

} // namespace

TEST_F(StoredStation, SelectingLoadsAndUpdateReplacesTheLine)
{
    ui.ExpectDialog(IDD_STATION, [](DialogDriver& d) {
        EXPECT_EQ(0, d.CurSel(IDC_STATION_LIST));
        EXPECT_EQ(static_cast<UINT>(IDC_STATION_LIST), d.FocusId());
        EXPECT_STREQ("Sonnenborgh", d.Text(IDC_STATION_OBSERVATORY).c_str());
        EXPECT_STREQ("10.12", d.Text(IDC_STATION_LAT_SECONDS).c_str());
        EXPECT_TRUE(d.Enabled(IDCANCEL));
        d.Type(IDC_STATION_CITY, "De Bilt");
        d.Click(IDC_STATION_UPDATE);
        EXPECT_EQ(1, d.Count(IDC_STATION_LIST));
        EXPECT_STREQ("Sonnenborgh\tDe Bilt\tSONN", d.Item(IDC_STATION_LIST, 0).Left(24).c_str());
        d.Click(IDOK);
    });
    EditStationsWithDialog(m_doc, &m_grid);
    EXPECT_STREQ("De Bilt", Station().m_strCity.c_str());
    EXPECT_STREQ("Sonnenborgh, De Bilt  (SONN)", Station().m_strLocation.c_str());
}

// A negative zero that an older document holds in its seconds is shown as
// 0 and stored as 0 by Update.
TEST_F(StoredStation, StoredSecondsOfMinusZeroBecomeZero)
{
    Station().m_fLatSeconds = -0.0f;
    Station().m_fLonSeconds = -0.0f;
    ui.ExpectDialog(IDD_STATION, [](DialogDriver& d) {
        EXPECT_STREQ("0", d.Text(IDC_STATION_LAT_SECONDS).c_str());
        EXPECT_STREQ("0", d.Text(IDC_STATION_LON_SECONDS).c_str());
        d.Click(IDC_STATION_UPDATE);
        EXPECT_NE(std::string::npos,
                  std::string(d.Item(IDC_STATION_LIST, 0).c_str()).find("52 05 0.00 North    5 07 0.00 East"))
            << d.Item(IDC_STATION_LIST, 0).c_str();
        d.Click(IDOK);
    });
    EditStationsWithDialog(m_doc, &m_grid);
    EXPECT_FALSE(std::signbit(Station().m_fLatSeconds));
    EXPECT_FALSE(std::signbit(Station().m_fLonSeconds));
}

// A station chosen in the list shows a name longer than its field from the
// name's start.
TEST_F(StoredStation, ALongNameShowsFromItsStart)
{
    Station().m_strObservatory = "Sterrenwacht Sonnenborgh, tuin achter het bastion te Utrecht";
    ui.ExpectDialog(IDD_STATION, [](DialogDriver& d) {
        d.Select(IDC_STATION_LIST, 0);
        EXPECT_TRUE(ShownPart(d, IDC_STATION_OBSERVATORY).start);
        d.Click(IDCANCEL);
    });
    EditStationsWithDialog(m_doc, &m_grid);
}

// The Map and Horizon buttons check the fields as Update does before storing
// them (a field the exchange refuses stops them before their dialog opens),
// and rebuild the station's line; the country stays, and so does the zone
// set for the station.
TEST_F(StoredStation, MapAndHorizonStoreCheckedFieldsAndRebuildTheLine)
{
    const CString lineBefore = Station().m_strLine;
    ui.ExpectDialog(IDD_STATION, [this](DialogDriver& d) {
        d.Type(IDC_STATION_CITY, "");
        ui.ExpectDialog(IDD_MAP, [](DialogDriver& map) {
            map.Type(IDC_MAP_NAME, "32 West");
            map.Click(IDOK);
        });
        ui.ExpectMessage(g_strMsgStationIncomplete);
        d.Click(IDC_STATION_MAP);
        EXPECT_EQ(static_cast<UINT>(IDC_STATION_CITY), d.FocusId());
        d.Type(IDC_STATION_LAT_DEGREES, "95");
        ui.ExpectMessage("\"Latitude\": Please enter an integer between 0 and 90.");
        d.Click(IDC_STATION_HORIZON);
        EXPECT_EQ(static_cast<UINT>(IDC_STATION_LAT_DEGREES), d.FocusId());
        d.Click(IDCANCEL);
    });
    EditStationsWithDialog(m_doc, &m_grid);
    EXPECT_STREQ(lineBefore.c_str(), Station().m_strLine.c_str());
    EXPECT_STREQ("", Station().m_map.m_strName.c_str());

    // Inside one run: refused first, then stored, so the station's own copy
    // must stay as it was after the refusal.
    ui.ExpectDialog(IDD_STATION, [this](DialogDriver& d) {
        d.Type(IDC_STATION_CITY, "Zeist");
        ui.ExpectDialog(IDD_LOCAL_HORIZON, [](DialogDriver& horizon) {
            EXPECT_STREQ("Zeist", horizon.Text(IDC_HORIZON_STATION).c_str());  // as typed: taken first
            horizon.Type(IDC_HORIZON_FIRST_ALTITUDE + 9, "12.5");
            horizon.Click(IDC_HORIZON_OFF);
            horizon.Click(IDOK);
        });
        d.Click(IDC_STATION_HORIZON);
        EXPECT_STREQ("Sonnenborgh\tZeist\tSONN", d.Item(IDC_STATION_LIST, 0).Left(22).c_str());
        ui.ExpectDialog(IDD_MAP, [](DialogDriver& map) {
            map.Type(IDC_MAP_NAME, "32 West");
            map.Type(IDC_MAP_SCALE, "1:20.000");
            map.Click(IDOK);
        });
        d.Click(IDC_STATION_MAP);
        d.Click(IDOK);
    });
    EditStationsWithDialog(m_doc, &m_grid);
    CStation& station = Station();
    EXPECT_STREQ("Zeist", station.m_strCity.c_str());
    EXPECT_STREQ("Sonnenborgh\tZeist\tSONN", station.m_strLine.Left(22).c_str());
    EXPECT_STREQ("Sonnenborgh, Zeist  (SONN)", station.m_strLocation.c_str());
    EXPECT_EQ(1, station.m_horizon.m_nOnOff);
    EXPECT_EQ(12.5, station.m_horizon.m_adAltitude[9]);
    EXPECT_STREQ("32 West", station.m_map.m_strName.c_str());
    EXPECT_STREQ("1:20.000", station.m_map.m_strScale.c_str());
    EXPECT_EQ(0, station.m_timeZone.m_nDst);  // summer time "Yes" as it was set
    EXPECT_EQ(1, station.m_timeZone.m_nPredictionsIn);
}

// Delete is offered only for a station no observation uses; deleting the last
// line selects the one before, deleting the only one clears the fields.
TEST_F(StoredStation, DeleteOnlyWhatNoObservationUses)
{
    auto* observation = new CObservation;
    observation->m_pStation = &Station();
    m_doc.m_observations.m_list.AddTail(observation);
    ui.ExpectDialog(IDD_STATION, [](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_STATION_DELETE));
        d.Type(IDC_STATION_CITY, "Zeist");
        d.Click(IDC_STATION_ADD);
        ASSERT_EQ(2, d.Count(IDC_STATION_LIST));
        EXPECT_EQ(1, d.CurSel(IDC_STATION_LIST));
        EXPECT_TRUE(d.Enabled(IDC_STATION_DELETE));
        d.Click(IDC_STATION_DELETE);
        ASSERT_EQ(1, d.Count(IDC_STATION_LIST));
        EXPECT_EQ(0, d.CurSel(IDC_STATION_LIST));
        EXPECT_STREQ("Utrecht", d.Text(IDC_STATION_CITY).c_str());
        EXPECT_FALSE(d.Enabled(IDC_STATION_DELETE));
        d.Click(IDOK);
    });
    EditStationsWithDialog(m_doc, &m_grid);
    ASSERT_EQ(1, m_doc.m_settings.m_stations.GetCount());
    EXPECT_STREQ("Utrecht", Station().m_strCity.c_str());

    m_doc.m_observations.DeleteContents();
    ui.ExpectDialog(IDD_STATION, [](DialogDriver& d) {
        d.Click(IDC_STATION_DELETE);
        EXPECT_EQ(0, d.Count(IDC_STATION_LIST));
        EXPECT_STREQ("", d.Text(IDC_STATION_CITY).c_str());
        EXPECT_STREQ("0", d.Text(IDC_STATION_LAT_DEGREES).c_str());
        for (UINT id : {IDC_STATION_UPDATE, IDC_STATION_DELETE, IDC_STATION_MAP, IDC_STATION_HORIZON,
                        static_cast<StationDialogControl>(IDCANCEL)})
            EXPECT_FALSE(d.Enabled(id)) << id;
        d.Click(IDOK);
    });
    EditStationsWithDialog(m_doc, &m_grid);
    EXPECT_TRUE(m_doc.m_settings.m_stations.IsEmpty());
}

// "&XY Coordinate": the grid dialog's position comes back into the fields
// (east as positive degrees, hemisphere texts kept) and Update stores it.
TEST_F(StoredStation, GridCoordinatesComeBackAndUpdate)
{
    ui.ExpectDialog(IDD_STATION, [this](DialogDriver& d) {
        ui.ExpectDialog(IDD_RD_COORDINATES, [](DialogDriver& rd) {
            rd.Type(IDC_RD_X, "155");
            rd.Type(IDC_RD_Y, "463");
            rd.Type(IDC_RD_Z, "12.7");
            rd.Click(IDOK);
        });
        d.Click(IDC_STATION_XY);
        EXPECT_STREQ("52", d.Text(IDC_STATION_LAT_DEGREES).c_str());
        EXPECT_STREQ("9", d.Text(IDC_STATION_LAT_MINUTES).c_str());
        EXPECT_STREQ("5", d.Text(IDC_STATION_LON_DEGREES).c_str());
        EXPECT_STREQ("23", d.Text(IDC_STATION_LON_MINUTES).c_str());
        EXPECT_STREQ("12", d.Text(IDC_STATION_HEIGHT).c_str());
        EXPECT_STREQ("East", d.Text(IDC_STATION_EAST_WEST).c_str());
        d.Click(IDOK);
    });
    EditStationsWithDialog(m_doc, &m_grid);
    const CStation& station = Station();
    EXPECT_EQ(52, station.m_nLatDegrees);
    EXPECT_EQ(5, station.m_nLonDegrees);
    EXPECT_FLOAT_EQ(12.0f, station.m_fHeight);
    // The origin comes back to its own grid coordinates within 1 m.
    EXPECT_NEAR(155.0, station.m_dGridX, 0.001);
    EXPECT_NEAR(463.0, station.m_dGridY, 0.001);
    EXPECT_NE(std::string::npos, std::string(station.m_strLine.c_str()).find("52 09 "));
}

// The grid dialog's position comes with its hemispheres, whichever the
// station was left on: the grid X and Y typed come back from the station
// stored (within 1 m).
TEST_F(StoredStation, GridPositionTakesItsHemispheres)
{
    struct Case {
        const char* eastWest;
        const char* northSouth;
    };
    const CStation example = Station();
    for (const Case& c : {Case{"East", "North"}, Case{"West", "North"}, Case{"East", "South"}, Case{"West", "South"}}) {
        SCOPED_TRACE(std::string(c.eastWest) + " " + c.northSouth);
        Station() = example;
        Station().m_strEastWest = c.eastWest;
        Station().m_strNorthSouth = c.northSouth;
        ui.ExpectDialog(IDD_STATION, [this](DialogDriver& d) {
            ui.ExpectDialog(IDD_RD_COORDINATES, [](DialogDriver& rd) {
                rd.Type(IDC_RD_X, "150");
                rd.Type(IDC_RD_Y, "450");
                rd.Click(IDOK);
            });
            d.Click(IDC_STATION_XY);
            EXPECT_STREQ("East", d.Text(IDC_STATION_EAST_WEST).c_str());
            EXPECT_STREQ("North", d.Text(IDC_STATION_NORTH_SOUTH).c_str());
            d.Click(IDOK);
        });
        EditStationsWithDialog(m_doc, &m_grid);
        const CStation& station = Station();
        EXPECT_STREQ("East", station.m_strEastWest.c_str());
        EXPECT_STREQ("North", station.m_strNorthSouth.c_str());
        EXPECT_LT(station.m_dLongitude, 0.0);  // east negative
        EXPECT_GT(station.m_dLatitude, 0.0);
        EXPECT_NE(std::string::npos, std::string(station.m_strLine.c_str()).find(" North    5 18 56.15 East"))
            << station.m_strLine.c_str();
        EXPECT_NEAR(150.0, station.m_dGridX, 0.001);
        EXPECT_NEAR(450.0, station.m_dGridY, 0.001);
    }
}

// A Custom set of 2 degrees every 1 degree: Update of its station as it
// was, then OK, sets no unit, and so the band stays 2 degrees; Update with
// a change sets km; Cancel after it leaves the unit as it was.
TEST_F(StoredStation, UpdateOfAStationAsItWasKeepsTheGrazeUnit)
{
    struct Case {
        const char* height;  // typed before Update
        int answer;
        int unit;            // afterwards
    };
    for (const Case& c : {Case{"3.4", IDOK, 2}, Case{"4", IDCANCEL, 2}, Case{"4", IDOK, 0}}) {
        SCOPED_TRACE(std::string(c.height) + (c.answer == IDOK ? " OK" : " Cancel"));
        m_grid = CPredictionGridChoice{0, 2};
        ui.ExpectDialog(IDD_STATION, [&c](DialogDriver& d) {
            d.Select(IDC_STATION_LIST, 0);
            d.Type(IDC_STATION_HEIGHT, c.height);
            d.Click(IDC_STATION_UPDATE);
            d.Click(static_cast<UINT>(c.answer));
        });
        EditStationsWithDialog(m_doc, &m_grid);
        EXPECT_EQ(c.unit, m_grid.m_nGrazeIntervalUnit);
        EXPECT_EQ(c.unit == 0 ? 1 : 0, m_grid.m_bDutchGrid);
    }
}

// Two observers each with a "20 cm Newton": the entries name the owners, and
// the station uses the telescope chosen, so that its owner gets the
// combination; the dialog shows that telescope again.
TEST_F(StationDialog, TheTelescopeChosenAmongOnesOfOneDescription)
{
    CSettings& settings = m_doc.m_settings;
    CObserver* bob = registry_test::AddObserver(settings, "Bob");
    CTelescope* bobs = registry_test::AddTelescope(settings, bob, "20 cm Newton");
    registry_test::AddTimingMethod(settings, bob, "Stopwatch");
    ui.ExpectDialog(IDD_STATION, [](DialogDriver& d) {
        ASSERT_EQ(3, d.Count(IDC_STATION_TELESCOPE));
        EXPECT_STREQ("20 cm Newton (Ann)", d.Item(IDC_STATION_TELESCOPE, 1).c_str());
        EXPECT_STREQ("20 cm Newton (Bob)", d.Item(IDC_STATION_TELESCOPE, 2).c_str());
        d.Select(IDC_STATION_TELESCOPE, 2);
        EnterExample(d);
        d.Click(IDC_STATION_ADD);
        d.Click(IDOK);
    });
    EditStationsWithDialog(m_doc, &m_grid);
    ASSERT_EQ(1, settings.m_stations.GetCount());
    const CStation* station = settings.m_stations.GetHead();
    EXPECT_EQ(bobs, station->m_pTelescope);
    EXPECT_STREQ(kExampleLine, station->m_strLine.c_str());
    ASSERT_EQ(1, settings.m_combinations.GetCount());
    EXPECT_EQ(bob, settings.m_combinations.GetHead()->m_pObserver);

    ui.ExpectDialog(IDD_STATION, [](DialogDriver& d) {
        EXPECT_EQ(2, d.CurSel(IDC_STATION_TELESCOPE));
        d.Click(IDC_STATION_UPDATE);
        d.Click(IDOK);
    });
    EditStationsWithDialog(m_doc, &m_grid);
    EXPECT_EQ(bobs, settings.m_stations.GetHead()->m_pTelescope);
}

// The closed Telescope box shows an entry with a long owner's name whole,
// bracket included (the driver reports a row the closed box would cut).
TEST_F(StationDialog, TheClosedTelescopeBoxShowsALongOwnerWhole)
{
    CSettings& settings = m_doc.m_settings;
    CObserver* owner = registry_test::AddObserver(settings, "J\xE9r\xF4me M\xFCller-S\xF8rensen");
    registry_test::AddTelescope(settings, owner, "20 cm Newton");
    ui.ExpectDialog(IDD_STATION, [](DialogDriver& d) {
        d.Select(IDC_STATION_TELESCOPE, 2);
        EXPECT_STREQ("20 cm Newton (J\xE9r\xF4me M\xFCller-S\xF8rensen)", d.Text(IDC_STATION_TELESCOPE).c_str());
        d.Dialog().EndDialog(IDCANCEL);
    });
    CObList stations;
    CStationDlg dlg(stations, m_doc, &m_grid);
    dlg.DoModal();
}

// The blank telescope detaches the station: no link, no combination.
TEST_F(StoredStation, TheBlankTelescopeDetaches)
{
    ASSERT_EQ(m_pTelescope, Station().m_pTelescope);
    ASSERT_EQ(1, m_doc.m_settings.m_combinations.GetCount());
    ui.ExpectDialog(IDD_STATION, [](DialogDriver& d) {
        d.Select(IDC_STATION_TELESCOPE, 0);
        d.Click(IDC_STATION_UPDATE);
        d.Click(IDOK);
    });
    EditStationsWithDialog(m_doc, &m_grid);
    EXPECT_EQ(nullptr, Station().m_pTelescope);
    EXPECT_STREQ(" ", Station().m_strTelescope.c_str());
    EXPECT_EQ(0, m_doc.m_settings.m_combinations.GetCount());
    ui.ExpectDialog(IDD_STATION, [](DialogDriver& d) {
        EXPECT_EQ(0, d.CurSel(IDC_STATION_TELESCOPE));
        d.Click(IDCANCEL);
    });
    EditStationsWithDialog(m_doc, &m_grid);
}

// "&XY Coordinate" and OK with nothing changed there: the station stays
// where it was, its height too; a changed Z changes only the height.
TEST_F(StoredStation, GridCoordinatesLeftAsTheyOpenedMoveNothing)
{
    const CStation before = Station();
    ui.ExpectDialog(IDD_STATION, [this](DialogDriver& d) {
        ui.ExpectDialog(IDD_RD_COORDINATES, [](DialogDriver& rd) {
            EXPECT_STREQ("3.4", rd.Text(IDC_RD_Z).c_str());  // the height as the station shows it
            rd.Focus(IDC_RD_X);
            rd.Focus(IDC_RD_Y);
            rd.Click(IDOK);
        });
        d.Click(IDC_STATION_XY);
        EXPECT_STREQ("10.12", d.Text(IDC_STATION_LAT_SECONDS).c_str());
        d.Click(IDOK);
    });
    EditStationsWithDialog(m_doc, &m_grid);
    struct Part {
        const char* name;
        double before, after;
    };
    const CStation& after = Station();
    const Part parts[] = {
        {"latitude", before.m_dLatitude, after.m_dLatitude},
        {"longitude", before.m_dLongitude, after.m_dLongitude},
        {"latitude seconds", before.m_fLatSeconds, after.m_fLatSeconds},
        {"longitude seconds", before.m_fLonSeconds, after.m_fLonSeconds},
        {"grid X", before.m_dGridX, after.m_dGridX},
        {"grid Y", before.m_dGridY, after.m_dGridY},
        {"height", before.m_fHeight, after.m_fHeight},
    };
    for (const Part& p : parts)
        EXPECT_EQ(p.before, p.after) << p.name;
    EXPECT_EQ(before.m_nLatMinutes, after.m_nLatMinutes);
    EXPECT_EQ(before.m_nLonMinutes, after.m_nLonMinutes);
    EXPECT_STREQ(before.m_strLine.c_str(), after.m_strLine.c_str());

    ui.ExpectDialog(IDD_STATION, [this](DialogDriver& d) {
        ui.ExpectDialog(IDD_RD_COORDINATES, [](DialogDriver& rd) {
            rd.Type(IDC_RD_Z, "12.7");
            rd.Click(IDOK);
        });
        d.Click(IDC_STATION_XY);
        d.Click(IDOK);
    });
    EditStationsWithDialog(m_doc, &m_grid);
    EXPECT_FLOAT_EQ(12.0f, Station().m_fHeight);
    EXPECT_EQ(before.m_dLatitude, Station().m_dLatitude);
    EXPECT_EQ(before.m_dGridX, Station().m_dGridX);
}

// A station being typed over a listed one, neither added nor updated, is not
// lost without a question: Enter in the editable Country box presses OK,
// which asks; Yes goes back to the fields, No closes without them.
TEST_F(StationDialog, ChangesNeitherAddedNorUpdatedAreAskedAboutAtOk)
{
    ui.ExpectDialog(IDD_STATION, [this](DialogDriver& d) {
        EnterExample(d);
        d.Click(IDC_STATION_ADD);
        d.Type(IDC_STATION_CITY, "Zwolle");
        d.Type(IDC_STATION_COUNTRY, "Belgium");
        ui.ExpectMessage(g_strMsgChangesNotStored, IDYES);
        d.Enter();
        EXPECT_FALSE(d.Ended());
        EXPECT_STREQ("Zwolle", d.Text(IDC_STATION_CITY).c_str());
        EXPECT_STREQ("Belgium", d.Text(IDC_STATION_COUNTRY).c_str());
        ui.ExpectMessage(g_strMsgChangesNotStored, IDNO);
        d.Enter();
        EXPECT_TRUE(d.Ended());
    });
    EditStationsWithDialog(m_doc, &m_grid);
    ASSERT_EQ(1, m_doc.m_settings.m_stations.GetCount());
    EXPECT_STREQ(kExampleLine, m_doc.m_settings.m_stations.GetHead()->m_strLine.c_str());
}
