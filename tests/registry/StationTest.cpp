// Stations: the list line and location, the field checks, country to zone,
// storing into a station, the editor's commands and the stored record.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "common/Common.h"
#include "registry/DutchGrid.h"
#include "registry/Station.h"
#include "registry/StationCountries.h"
#include "registry/StationEditor.h"
#include "registry/Telescope.h"
#include "StationTestArchive.h"

using stationtest::Bytes;

namespace {

// The example station: 52 5 10.123 North, 5 7 30.5 East.
CStationFields ExampleFields()
{
    CStationFields fields;
    fields.m_strObservatory = "Sonnenborgh";
    fields.m_strCity = "Utrecht";
    fields.m_strId = "UT1";
    fields.m_strCountry = "The Netherlands";
    fields.m_nLatDegrees = 52;
    fields.m_nLatMinutes = 5;
    fields.m_fLatSeconds = 10.123f;
    fields.m_strNorthSouth = "North";
    fields.m_nLonDegrees = 5;
    fields.m_nLonMinutes = 7;
    fields.m_fLonSeconds = 30.5f;
    fields.m_strEastWest = "East";
    fields.m_fHeight = 3.4f;
    fields.m_strDatum = "WGS84";
    fields.m_strTelescope = "20 cm Newton";
    return fields;
}

// Wraps the in-place converter so the expected angles below can be written as expressions.
double Radians(double degrees)
{
    ConvertDegreesToRadians(&degrees);
    return degrees;
}

// Frees every station left in the list at scope end, since the editor adds heap stations that the
// list does not delete.
struct OwnedStations {
    CObList list;
    ~OwnedStations()
    {
        while (!list.IsEmpty())
            delete list.RemoveHead();
    }
};

} // namespace

TEST(Station, ExampleLineLocationAndAngles)
{
    CStationFields fields = ExampleFields();
    CStationCheck check;
    // Fields are joined with tabs. Latitude and longitude come as "dd mm ss.ss hemisphere", four
    // spaces apart, the longitude degrees three wide. The height is rounded to whole metres.
    ASSERT_TRUE(fields.BuildStationLine(&check)) << check.m_strMessage.c_str();
    EXPECT_STREQ("Sonnenborgh\tUtrecht\tUT1\t52 05 10.12 North    5 07 30.50 East\tHeight =   3 m\tWGS84\t20 cm Newton",
                 fields.m_strLine.c_str());

    CStation station;
    CPredictionGridChoice predictions;
    StoreStation(fields, station, &predictions);
    // Seconds are stored rounded to two decimals: 10.123 becomes 10.12.
    EXPECT_EQ(10.12f, station.m_fLatSeconds);
    EXPECT_EQ(30.5f, station.m_fLonSeconds);
    EXPECT_STREQ("Sonnenborgh, Utrecht  (UT1)", station.m_strLocation.c_str());
    EXPECT_STREQ(fields.m_strLine.c_str(), station.m_strLine.c_str());
    // Latitude north positive, longitude west positive.
    EXPECT_NEAR(Radians(52.0 + 5.0 / 60.0 + 10.12 / 3600.0), station.m_dLatitude, 1e-12);
    // East is negative: 5° 7' 30.5" East gives a negative radian longitude.
    EXPECT_NEAR(-Radians(5.0 + 7.0 / 60.0 + 30.5 / 3600.0), station.m_dLongitude, 1e-12);
    // BuildStationLine also computes the angles, and StoreStation stores the same values.
    EXPECT_EQ(station.m_dLatitude, fields.m_dLatitude);

    double x = 0.0, y = 0.0;
    // The grid coordinates come from the stored angles through the same GeographicToGrid call.
    GeographicToGrid(&x, &y, station.m_dLongitude, station.m_dLatitude);
    EXPECT_EQ(x, station.m_dGridX);
    EXPECT_EQ(y, station.m_dGridY);
}

TEST(Station, LocationWithoutObservatoryOrId)
{
    struct Case {
        const char* observatory;
        const char* id;
        const char* location;
    };
    // The location is "Observatory, City  (ID)". Without an observatory, the prefix and comma are
    // left out; without an ID, a single trailing space is left after the city.
    const Case cases[] = {
        {"", "", "Utrecht "},
        {"", "U1", "Utrecht  (U1)"},
        {"Sonnenborgh", "", "Sonnenborgh, Utrecht "},
    };
    for (const Case& c : cases) {
        CStationFields fields = ExampleFields();
        fields.m_strObservatory = c.observatory;
        fields.m_strId = c.id;
        ASSERT_TRUE(fields.BuildStationLine(nullptr));
        CStation station;
        StoreStation(fields, station, nullptr);
        EXPECT_STREQ(c.location, station.m_strLocation.c_str());
    }
    // Empty observatory, ID and telescope are left out of the line altogether, not kept as empty
    // tab columns.
    CStationFields fields = ExampleFields();
    fields.m_strObservatory.Empty();
    fields.m_strId.Empty();
    fields.m_strTelescope.Empty();
    ASSERT_TRUE(fields.BuildStationLine(nullptr));
    EXPECT_STREQ("Utrecht\t52 05 10.12 North    5 07 30.50 East\tHeight =   3 m\tWGS84", fields.m_strLine.c_str());
}

TEST(Station, FieldChecks)
{
    struct Case {
        const char* what;
        void (*change)(CStationFields&);
        bool valid;
        const char* message;
        int focus;
    };
    // Checks run in order: a too-long ID is reported before any missing field. Missing fields put
    // the focus on the first of them in dialog order, city before datum and longitude before
    // datum.
    const Case cases[] = {
        {"six-character ID wins over missing fields",
         [](CStationFields& f) {
             f.m_strId = "ABCDEF";
             f.m_strCity.Empty();
             f.m_strDatum.Empty();
         },
         false, g_strMsgStationIdTooLong, IDC_STATION_ID},
        {"five-character ID", [](CStationFields& f) { f.m_strId = "ABCDE"; }, true, "", 0},
        {"city and datum empty: focus on the city",
         [](CStationFields& f) {
             f.m_strCity.Empty();
             f.m_strDatum.Empty();
         },
         false, g_strMsgStationIncomplete, IDC_STATION_CITY},
        {"datum empty", [](CStationFields& f) { f.m_strDatum.Empty(); }, false, g_strMsgStationIncomplete,
         IDC_STATION_DATUM},
        {"country empty", [](CStationFields& f) { f.m_strCountry.Empty(); }, false, g_strMsgStationIncomplete,
         IDC_STATION_COUNTRY},
        {"latitude 0 0 0",
         [](CStationFields& f) {
             f.m_nLatDegrees = 0;
             f.m_nLatMinutes = 0;
             f.m_fLatSeconds = 0.0f;
         },
         false, g_strMsgStationIncomplete, IDC_STATION_LAT_DEGREES},
        {"latitude 0 0 0.01",
         [](CStationFields& f) {
             f.m_nLatDegrees = 0;
             f.m_nLatMinutes = 0;
             f.m_fLatSeconds = 0.01f;
         },
         true, "", 0},
        {"longitude 0 0 0 and datum empty: focus on the longitude",
         [](CStationFields& f) {
             f.m_nLonDegrees = 0;
             f.m_nLonMinutes = 0;
             f.m_fLonSeconds = 0.0f;
             f.m_strDatum.Empty();
         },
         false, g_strMsgStationIncomplete, IDC_STATION_LON_DEGREES},
        {"height 0", [](CStationFields& f) { f.m_fHeight = 0.0f; }, true, "", 0},
    };
    for (const Case& c : cases) {
        CStationFields fields = ExampleFields();
        c.change(fields);
        // A sentinel line: a check that fails must leave m_strLine unchanged.
        fields.m_strLine = "before";
        CStationCheck check;
        EXPECT_EQ(c.valid, bool(fields.BuildStationLine(&check))) << c.what;
        EXPECT_STREQ(c.message, check.m_strMessage.c_str()) << c.what;
        EXPECT_EQ(c.focus, check.m_nFocusControl) << c.what;
        if (!c.valid) {
            EXPECT_STREQ("before", fields.m_strLine.c_str()) << c.what;
        }
    }
}

// Each part in its range, then each angle as a whole: 90 59 59.99 is no
// latitude. The limits themselves pass, and so do seconds that are stored
// as the limit (89 59 59.999 is 90 00 00.00).
TEST(Station, RangeChecks)
{
    struct Case {
        const char* name;
        void (*change)(CStationFields&);
        int control;
        const char* message;  // null: the framework's, not checked here
    };
    // Each part is checked against its range before the angle is checked as a whole. The control
    // that receives focus names the part that failed.
    const Case cases[] = {
        {"longitude 181", [](CStationFields& f) { f.m_nLonDegrees = 181; }, IDC_STATION_LON_DEGREES, nullptr},
        {"minutes 60", [](CStationFields& f) { f.m_nLonMinutes = 60; }, IDC_STATION_LON_MINUTES, nullptr},
        {"seconds 59.9995", [](CStationFields& f) { f.m_fLonSeconds = 59.9995f; }, IDC_STATION_LON_SECONDS, nullptr},
        {"latitude 91", [](CStationFields& f) { f.m_nLatDegrees = 91; }, IDC_STATION_LAT_DEGREES, nullptr},
        {"minutes -1", [](CStationFields& f) { f.m_nLatMinutes = -1; }, IDC_STATION_LAT_MINUTES, nullptr},
        {"seconds -0.01", [](CStationFields& f) { f.m_fLatSeconds = -0.01f; }, IDC_STATION_LAT_SECONDS, nullptr},
        {"90 59 59.99",
         [](CStationFields& f) {
             f.m_nLatDegrees = 90;
             f.m_nLatMinutes = 59;
             f.m_fLatSeconds = 59.99f;
         },
         IDC_STATION_LAT_DEGREES, g_strMsgStationLatitudeTooLarge},
        {"90 00 00.01",
         [](CStationFields& f) {
             f.m_nLatDegrees = 90;
             f.m_nLatMinutes = 0;
             f.m_fLatSeconds = 0.01f;
         },
         IDC_STATION_LAT_DEGREES, g_strMsgStationLatitudeTooLarge},
        {"180 59 59.99",
         [](CStationFields& f) {
             f.m_nLonDegrees = 180;
             f.m_nLonMinutes = 59;
             f.m_fLonSeconds = 59.99f;
         },
         IDC_STATION_LON_DEGREES, g_strMsgStationLongitudeTooLarge},
        {"180 01 00",
         [](CStationFields& f) {
             f.m_nLonDegrees = 180;
             f.m_nLonMinutes = 1;
             f.m_fLonSeconds = 0.0f;
         },
         IDC_STATION_LON_DEGREES, g_strMsgStationLongitudeTooLarge},
    };
    for (const Case& c : cases) {
        CStationFields fields = ExampleFields();
        c.change(fields);
        CStationCheck check;
        EXPECT_FALSE(fields.CheckRanges(&check)) << c.name;
        EXPECT_EQ(c.control, check.m_nFocusControl) << c.name;
        EXPECT_FALSE(check.m_strMessage.IsEmpty()) << c.name;
        if (c.message) {
            EXPECT_STREQ(c.message, check.m_strMessage.c_str()) << c.name;
        }
    }
    struct Limit {
        int degrees, minutes;
        float seconds;
    };
    // The limits pass, and so do seconds that round to them: 89 59 59.999 and 90 00 00.004 are
    // both stored as 90 00 00.00.
    for (const Limit& lat : {Limit{90, 0, 0.0f}, Limit{89, 59, 59.999f}, Limit{90, 0, 0.004f}})
        for (const Limit& lon : {Limit{180, 0, 0.0f}, Limit{179, 59, 59.999f}}) {
            CStationFields fields = ExampleFields();
            fields.m_nLatDegrees = lat.degrees;
            fields.m_nLatMinutes = lat.minutes;
            fields.m_fLatSeconds = lat.seconds;
            fields.m_nLonDegrees = lon.degrees;
            fields.m_nLonMinutes = lon.minutes;
            fields.m_fLonSeconds = lon.seconds;
            EXPECT_TRUE(fields.CheckRanges(nullptr)) << lat.degrees << " " << lat.seconds << ", " << lon.degrees;
        }
}

// Seconds rounded to 2 decimals carry into the minutes and degrees, in the
// list line as in the station: never "60.00". A carry past 90 or 180
// degrees would leave the range; such seconds stay 59.99.
TEST(Station, RoundedSecondsCarryIntoTheMinutes)
{
    const struct {
        bool latitude;
        int degrees, minutes;
        float seconds;
        const char* shown;  // degrees, minutes, seconds as the line has them
    } cases[] = {
        {true, 52, 5, 0.0f, "52 05 0.00 North"},     {true, 52, 5, 59.994f, "52 05 59.99 North"},
        {true, 52, 5, 59.995f, "52 06 0.00 North"},  {true, 52, 5, 59.999f, "52 06 0.00 North"},
        {true, 52, 59, 59.996f, "53 00 0.00 North"}, {true, 90, 59, 59.999f, "90 59 59.99 North"},
        {false, 5, 59, 59.995f, "  6 00 0.00 East"}, {false, 180, 59, 59.999f, "180 59 59.99 East"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        CStationFields fields = ExampleFields();
        (c.latitude ? fields.m_nLatDegrees : fields.m_nLonDegrees) = c.degrees;
        (c.latitude ? fields.m_nLatMinutes : fields.m_nLonMinutes) = c.minutes;
        (c.latitude ? fields.m_fLatSeconds : fields.m_fLonSeconds) = c.seconds;
        // The line and the stored station must show the same carried values.
        ASSERT_TRUE(fields.BuildStationLine(nullptr));
        EXPECT_NE(fields.m_strLine.Find(c.shown), -1) << fields.m_strLine.c_str();

        CStation station;
        StoreStation(fields, station, nullptr);
        CString parts;
        if (c.latitude)
            parts.Format("%2d %02d %04.2f North", station.m_nLatDegrees, station.m_nLatMinutes,
                         static_cast<double>(station.m_fLatSeconds));
        else
            parts.Format("%3d %02d %04.2f East", station.m_nLonDegrees, station.m_nLonMinutes,
                         static_cast<double>(station.m_fLonSeconds));
        EXPECT_EQ(parts, c.shown);
        // A stored second is always below 60 after the carry.
        EXPECT_LT(c.latitude ? station.m_fLatSeconds : station.m_fLonSeconds, 60.0f);
        EXPECT_TRUE(station.HasSoundPosition());
    }
}

TEST(Station, CountryToZone)
{
    struct Case {
        const char* country;
        int zone;
    };
    // Misspelt and correct names map alike, as do names with a trailing space or a region in
    // parentheses. Matching is case-sensitive: "the netherlands" falls back to 21, like an unknown
    // country or the empty string.
    const Case cases[] = {
        {"Loas", 9},
        {"Laos", 9},
        {"Uzebekistan", 14},
        {"Uzbekistan", 14},
        {"Equatorial Guinee", 20},
        {"Guernesey", 21},
        {"Guinea-Bissau", 21},
        {"Faroe Islands", 22},
        {"Faroa Islands", 22},
        {"French Guiana", 24},
        {"French Guiana ", 24},
        {"Virgin Islands (U.S.)", 26},
        {"Virgin Islands", 26},
        {"The Netherlands", 20},
        {"the netherlands", 21},
        {"Netherlands Antilles", 26},
        {"United States", 21},
        {"United States (East)", 27},
        {"United States (Mid-West)", 28},
        {"United States (Mountain)", 29},
        {"United States (West)", 30},
        {"Chatham Islands", 1},
        {"Nepal", 12},
        {"Micronesia", 35},
        {"Atlantis", 21},
        {"", 21},
    };
    for (const Case& c : cases) {
        CStationFields fields;
        fields.m_strCountry = c.country;
        EXPECT_EQ(c.zone, fields.TimeZoneIndexForCountry()) << '"' << c.country << '"';
    }
}

TEST(Station, DialogCountryList)
{
    // The dialog offers 219 names. Some names the zone lookup knows, such as "Laos" or plain
    // "United States", are not among them.
    const std::vector<CString>& list = GetStationCountryList();
    EXPECT_EQ(219u, list.size());
    auto index = [&](const char* name) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == name)
                return static_cast<int>(i);
        return -1;
    };
    EXPECT_EQ(-1, index("Chatham Islands"));
    EXPECT_EQ(-1, index("United States"));
    EXPECT_EQ(-1, index("Laos"));
    EXPECT_NE(-1, index("Loas"));
    EXPECT_NE(-1, index("French Guiana"));
    EXPECT_EQ(-1, index("French Guiana "));
    // "The Netherlands" stands among the N.
    EXPECT_EQ(index("Nepal") + 1, index("The Netherlands"));
    EXPECT_EQ(index("The Netherlands") + 1, index("Netherlands Antilles"));
}

TEST(Station, StoringSetsGridChoiceAndResetsTheZone)
{
    struct Case {
        const char* country;
        int dutchGrid;
        int unit;
        int zone;
    };
    // Only "The Netherlands" switches the Dutch grid on, with graze unit 0. Any other country,
    // even Netherlands Antilles, gives grid 0 and unit 3.
    const Case cases[] = {
        {"The Netherlands", 1, 0, 20},
        {"Germany", 0, 3, 20},
        {"Netherlands Antilles", 0, 3, 26},
    };
    for (const Case& c : cases) {
        CStationFields fields = ExampleFields();
        fields.m_strCountry = c.country;
        ASSERT_TRUE(fields.BuildStationLine(nullptr));

        CStation station;
        CTimeZone& zone = station.m_timeZone;
        // Zone values that are not defaults, so the reset below is visible field by field.
        zone.m_nDst = 0;
        zone.m_nPredictionsIn = 1;
        zone.m_nDstBeginHour = 2;
        zone.m_nDstBeginDay = 29;
        zone.m_nDstBeginMonth = 3;
        zone.m_nDstEndHour = 3;
        zone.m_nDstEndDay = 25;
        zone.m_nDstEndMonth = 10;
        zone.m_dDstBegin = 2461128.5;
        zone.m_dDstEnd = 2461338.5;

        // Preset to 7, 7 so that both results come from the store.
        CPredictionGridChoice predictions{7, 7};
        StoreStation(fields, station, &predictions);
        EXPECT_EQ(c.dutchGrid, predictions.m_bDutchGrid) << c.country;
        EXPECT_EQ(c.unit, predictions.m_nGrazeIntervalUnit) << c.country;

        // A station stored for the first time takes its country's zone, with the offset recomputed
        // from it.
        EXPECT_EQ(c.zone, zone.m_nZone) << c.country;
        EXPECT_EQ(zone.ZoneOffsetDays(), zone.m_dOffset);
        // The reset turns summer time off, puts predictions in UTC and sets both summer time dates
        // to 1 July.
        EXPECT_EQ(1, zone.m_nDst) << "summer time off";
        EXPECT_EQ(0, zone.m_nPredictionsIn) << "predictions in UTC";
        EXPECT_EQ(1, zone.m_nDstBeginDay);
        EXPECT_EQ(7, zone.m_nDstBeginMonth);
        EXPECT_EQ(1, zone.m_nDstEndDay);
        EXPECT_EQ(7, zone.m_nDstEndMonth);
        // Hours and window dates stay.
        EXPECT_EQ(2, zone.m_nDstBeginHour);
        EXPECT_EQ(3, zone.m_nDstEndHour);
        EXPECT_EQ(2461128.5, zone.m_dDstBegin);
        EXPECT_EQ(2461338.5, zone.m_dDstEnd);
    }
}

// The Telescope field links the very telescope chosen, also where two
// observers' telescopes share a description; the blank entry links none.
TEST(Station, TelescopeIsTheOneChosen)
{
    CTypedObList<CTelescope> telescopes;
    const struct {
        const char* owner;
        const char* description;
    } registry[] = {{"Ann", "20 cm Newton"}, {"Bob", "20 cm Newton"}, {"Bob", "10 cm Maksutov"}};
    std::vector<std::unique_ptr<CTelescope>> owned;
    for (const auto& t : registry) {
        owned.push_back(std::make_unique<CTelescope>());
        owned.back()->m_strObserver = t.owner;
        owned.back()->m_strDescription = t.description;
        telescopes.AddTail(owned.back().get());
    }
    // A blank entry comes first. A description shared by telescopes of different owners gets the
    // owner in parentheses; a unique one stays bare.
    const std::vector<CString> expected = {" ", "20 cm Newton (Ann)", "20 cm Newton (Bob)", "10 cm Maksutov"};
    EXPECT_EQ(expected, StationTelescopeEntries(telescopes));

    CTelescope earlier;
    const struct {
        int entry;
        CTelescope* linked;
        const char* text;
    } cases[] = {{2, owned[1].get(), "20 cm Newton"},
                 {1, owned[0].get(), "20 cm Newton"},
                 {3, owned[2].get(), "10 cm Maksutov"},
                 {0, nullptr, " "}};
    for (const auto& c : cases) {
        CStationFields fields = ExampleFields();
        // A link already present must be replaced by the chosen one, or cleared for entry 0.
        fields.m_pTelescope = &earlier;  // what the station used before
        fields.ChooseTelescopeEntry(telescopes, c.entry);
        ASSERT_TRUE(fields.BuildStationLine(nullptr));
        CStation station;
        StoreStation(fields, station, nullptr);
        EXPECT_EQ(c.linked, station.m_pTelescope) << c.entry;
        EXPECT_STREQ(c.text, station.m_strTelescope.c_str()) << c.entry;
        // The station line ends in a tab and the telescope text without the owner suffix.
        EXPECT_EQ(CString("\t") + c.text, station.m_strLine.Right(station.m_strTelescope.GetLength() + 1));
        CStationFields shown;
        // Loading the station back into fields must find the same entry, by the link rather than
        // by text.
        shown.LoadStation(station);
        EXPECT_EQ(c.entry, shown.TelescopeEntry(telescopes)) << "shown as chosen";
    }

    // A station of no telescope shows the first of its telescope's text.
    CStationFields unlinked;
    // Without a link, the first entry whose description matches is chosen: 1 here. No match falls
    // back to the blank entry 0.
    unlinked.m_strTelescope = "20 cm Newton";
    EXPECT_EQ(1, unlinked.TelescopeEntry(telescopes));
    unlinked.m_strTelescope = "25 cm Newton";
    EXPECT_EQ(0, unlinked.TelescopeEntry(telescopes));
    // The unique_ptrs own the telescopes, so the list only lets go of them.
    telescopes.RemoveAll();
}

// Every entry of the Telescope field reads otherwise than the others, also
// where a description names another owner or one owner has two telescopes
// of one description.
TEST(Station, TelescopeEntriesReadApart)
{
    struct Telescope {
        const char* owner;
        const char* description;
    };
    const struct {
        std::vector<Telescope> registry;
        // An owner suffix is added when a bare description would read like another entry. When one
        // owner has two telescopes of one description, "#1" and "#2" follow in list order. A blank
        // description still gets its owner suffix.
        std::vector<CString> entries;
    } cases[] = {
        {{{"Ann", "20 cm Newton"}, {"Carl", "20 cm Newton"}, {"Bob", "20 cm Newton (Ann)"}},
         {" ", "20 cm Newton (Ann)", "20 cm Newton (Carl)", "20 cm Newton (Ann) (Bob)"}},
        {{{"Ann", "20 cm Newton"}, {"Bob", "10 cm Maksutov"}, {"Ann", "20 cm Newton"}},
         {" ", "20 cm Newton (Ann) #1", "10 cm Maksutov", "20 cm Newton (Ann) #2"}},
        {{{"Ann", " "}, {"Bob", "20 cm Newton (Ann)"}}, {" ", "  (Ann)", "20 cm Newton (Ann)"}},
    };
    for (const auto& c : cases) {
        CTypedObList<CTelescope> telescopes;
        std::vector<std::unique_ptr<CTelescope>> owned;
        for (const Telescope& t : c.registry) {
            owned.push_back(std::make_unique<CTelescope>());
            owned.back()->m_strObserver = t.owner;
            owned.back()->m_strDescription = t.description;
            telescopes.AddTail(owned.back().get());
        }
        EXPECT_EQ(c.entries, StationTelescopeEntries(telescopes)) << c.entries.back().c_str();
        // The list only borrows the telescopes; the unique_ptrs free them.
        telescopes.RemoveAll();
    }
}

TEST(StationEditor, AddUpdateDelete)
{
    OwnedStations stations;
    CPredictionGridChoice predictions;
    CStationEditor editor(stations.list, &predictions);
    // List buttons stay off while the list is empty.
    EXPECT_FALSE(editor.AreListButtonsEnabled());

    editor.m_fields = ExampleFields();
    CStationCheck check;
    // Add selects the new station and stores the grid choice for its country.
    ASSERT_TRUE(editor.Add(&check));
    ASSERT_EQ(1, editor.GetCount());
    EXPECT_EQ(0, editor.m_nSelected);
    EXPECT_TRUE(editor.AreListButtonsEnabled());
    EXPECT_EQ(1, predictions.m_bDutchGrid);

    // The same line in other letter case: nothing added, no message.
    editor.m_fields.m_strCity = "UTRECHT";
    editor.m_fields.m_strObservatory = "SONNENBORGH";
    editor.m_fields.m_strDatum = "wgs84";
    editor.m_fields.m_strTelescope = "20 CM NEWTON";
    editor.m_fields.m_strId = "ut1";
    EXPECT_TRUE(editor.Add(&check));
    EXPECT_EQ(1, editor.GetCount());

    // A second station, then Update of the first.
    editor.m_fields = ExampleFields();
    editor.m_fields.m_strCity = "Zeist";
    editor.m_fields.m_strCountry = "Germany";
    ASSERT_TRUE(editor.Add(&check));
    ASSERT_EQ(2, editor.GetCount());
    // The grid choice follows the station stored last, here the German one.
    EXPECT_EQ(0, predictions.m_bDutchGrid) << "the last station stored decides";

    // Select loads the chosen station into the fields.
    editor.Select(0);
    EXPECT_STREQ("Utrecht", editor.m_fields.m_strCity.c_str());
    editor.m_fields.m_fHeight = 12.0f;
    ASSERT_TRUE(editor.Update(&check));
    // With height 12 the line shows "Height =  12 m", the same field width the 3 m example uses.
    EXPECT_NE(-1, editor.GetLine(0).Find("Height =  12 m"));
    EXPECT_EQ(2, editor.GetCount());

    // An invalid Update changes nothing.
    const CString line = editor.GetLine(0);
    // An empty city fails the check, and Update leaves both the station and its line as they were.
    editor.m_fields.m_strCity.Empty();
    EXPECT_FALSE(editor.Update(&check));
    EXPECT_STREQ(g_strMsgStationIncomplete, check.m_strMessage.c_str());
    EXPECT_STREQ(line.c_str(), editor.GetLine(0).c_str());

    // Delete: refused while used, else the next line at the same index.
    EXPECT_FALSE(editor.Delete(TRUE, &check));
    EXPECT_STREQ(g_strMsgStationInUse, check.m_strMessage.c_str());
    EXPECT_EQ(2, editor.GetCount());
    ASSERT_TRUE(editor.Delete(FALSE, &check));
    ASSERT_EQ(1, editor.GetCount());
    // After Delete the following line takes over the same index and is loaded into the fields.
    EXPECT_EQ(0, editor.m_nSelected);
    EXPECT_STREQ("Zeist", editor.m_fields.m_strCity.c_str());
    ASSERT_TRUE(editor.Delete(FALSE, &check));
    EXPECT_EQ(0, editor.GetCount());
    // An emptied list selects -1 and resets the fields to their defaults, East and a location of "
    // ".
    EXPECT_EQ(-1, editor.m_nSelected);
    EXPECT_TRUE(editor.m_fields.m_strCity.IsEmpty());
    EXPECT_STREQ("East", editor.m_fields.m_strEastWest.c_str());
    EXPECT_STREQ(" ", editor.m_fields.m_strLocation.c_str());
    EXPECT_FALSE(editor.AreListButtonsEnabled());
}

// A store sets the graze unit only when it changes what the station holds:
// Update of a station as it was leaves a set's own unit (and so its band).
TEST(StationEditor, OnlyAChangedStationSetsTheGrazeUnit)
{
    OwnedStations stations;
    CPredictionGridChoice predictions;
    CStationEditor editor(stations.list, &predictions);
    // Added under The Netherlands, so the unit after the Add is 0.
    editor.m_fields = ExampleFields();
    ASSERT_TRUE(editor.Add(nullptr));
    ASSERT_EQ(0, predictions.m_nGrazeIntervalUnit);

    struct Case {
        const char* name;
        void (*change)(CStationFields&);
        int dutchGrid, unit;  // after the store
    };
    // The country comes last: the others are Dutch.
    const Case cases[] = {
        {"nothing", [](CStationFields&) {}, 0, 2},
        {"height", [](CStationFields& f) { f.m_fHeight = 4.0f; }, 1, 0},
        {"seconds", [](CStationFields& f) { f.m_fLonSeconds = 31.0f; }, 1, 0},
        {"hemisphere", [](CStationFields& f) { f.m_strEastWest = "West"; }, 1, 0},
        {"map", [](CStationFields& f) { f.m_map.m_strName = "32 West"; }, 1, 0},
        {"horizon", [](CStationFields& f) { f.m_horizon.m_adAltitude[3] = 5.0; }, 1, 0},
        {"telescope", [](CStationFields& f) { f.m_strTelescope = " "; }, 1, 0},
        {"country", [](CStationFields& f) { f.m_strCountry = "Belgium"; }, 0, 3},
    };
    for (const Case& c : cases) {
        editor.Select(0);
        c.change(editor.m_fields);
        // Reset before each Update so that a surviving 2 shows the store set nothing.
        predictions = CPredictionGridChoice{0, 2};
        ASSERT_TRUE(editor.Update(nullptr)) << c.name;
        EXPECT_EQ(c.dutchGrid, predictions.m_bDutchGrid) << c.name;
        EXPECT_EQ(c.unit, predictions.m_nGrazeIntervalUnit) << c.name;
        // Stored as it is now: again nothing changes.
        predictions = CPredictionGridChoice{0, 2};
        // The same fields stored a second time now match the station, so the unit is left alone.
        ASSERT_TRUE(editor.Update(nullptr)) << c.name;
        EXPECT_EQ(2, predictions.m_nGrazeIntervalUnit) << c.name << ", stored again";
    }
}

TEST(StationEditor, MapAndHorizonAreCheckedAndRebuildTheLine)
{
    OwnedStations stations;
    // A null predictions pointer is accepted; stores then set no grid choice.
    CStationEditor editor(stations.list, nullptr);
    editor.m_fields = ExampleFields();
    ASSERT_TRUE(editor.Add(nullptr));
    CStation& station = *editor.GetStation(0);
    // Zone values that are not defaults, to show that StoreMapOrHorizon keeps the zone.
    station.m_timeZone.m_nDst = 0;
    station.m_timeZone.m_nPredictionsIn = 1;

    // A field that fails: its message, and nothing stored.
    editor.m_fields.m_map.m_strName = "32 Oost";
    editor.m_fields.m_strDatum.Empty();
    CStationCheck check;
    // StoreMapOrHorizon checks all fields first, so an empty datum blocks the map and horizon from
    // being stored.
    EXPECT_FALSE(editor.StoreMapOrHorizon(&check));
    EXPECT_STREQ(g_strMsgStationIncomplete, check.m_strMessage.c_str());
    EXPECT_EQ(IDC_STATION_DATUM, check.m_nFocusControl);
    EXPECT_TRUE(station.m_map.m_strName.IsEmpty());
    EXPECT_EQ(0, station.m_timeZone.m_nDst);

    // Valid fields: stored, the line rebuilt from the fields as they are
    // now; the country stayed, and so does the zone.
    editor.m_fields.m_strDatum = "European Datum";
    editor.m_fields.m_horizon.m_adAltitude[9] = 12.5;
    ASSERT_TRUE(editor.StoreMapOrHorizon(&check));
    EXPECT_STREQ("32 Oost", station.m_map.m_strName.c_str());
    EXPECT_EQ(12.5, station.m_horizon.m_adAltitude[9]);
    // The line is rebuilt from the current fields, including the new datum.
    EXPECT_NE(-1, station.m_strLine.Find("\tEuropean Datum\t"));
    EXPECT_STREQ(station.m_strLine.c_str(), editor.GetLine(0).c_str());
    EXPECT_EQ(0, station.m_timeZone.m_nDst);
    // The country did not change, so the zone's summer time and prediction settings stay.
    EXPECT_EQ(1, station.m_timeZone.m_nPredictionsIn);
}

// A station stored again keeps the zone set for it (local time, summer
// time from 30 March); only another country resets it from that country.
TEST(StationEditor, StoringAgainKeepsTheZoneUnlessTheCountryChanged)
{
    const struct Case {
        const char* what;
        void (*edit)(CStationFields&);
        bool kept;
        int zone;
    } cases[] = {
        {"height", [](CStationFields& f) { f.m_fHeight = 25.0f; }, true, 17},
        {"horizon", [](CStationFields& f) { f.m_horizon.m_adAltitude[3] = 8.0; }, true, 17},
        {"datum and city", [](CStationFields& f) { f.m_strDatum = "Other", f.m_strCity = "De Bilt"; }, true, 17},
        {"country", [](CStationFields& f) { f.m_strCountry = "Japan"; }, false, StationTimeZoneIndexForCountry("Japan")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnedStations stations;
        CStationEditor editor(stations.list, nullptr);
        editor.m_fields = ExampleFields();
        ASSERT_TRUE(editor.Add(nullptr));
        CTimeZone& zone = editor.GetStation(0)->m_timeZone;
        EXPECT_EQ(20, zone.m_nZone) << "a new station takes its country's zone";
        // A zone set by hand, with its offset and summer time dates, must survive a store unless
        // the country changes.
        zone.m_nZone = 17;  // set in the Time Zone dialog
        zone.m_dOffset = zone.ZoneOffsetDays();
        zone.m_nPredictionsIn = 1;
        zone.m_nDst = 0;
        zone.m_nDstBeginDay = 30;
        zone.m_nDstBeginMonth = 3;
        zone.m_nDstEndDay = 26;
        zone.m_nDstEndMonth = 10;

        c.edit(editor.m_fields);
        ASSERT_TRUE(editor.Update(nullptr));
        EXPECT_EQ(c.zone, zone.m_nZone);
        EXPECT_EQ(zone.ZoneOffsetDays(), zone.m_dOffset);
        EXPECT_EQ(c.kept ? 1 : 0, zone.m_nPredictionsIn);
        EXPECT_EQ(c.kept ? 0 : 1, zone.m_nDst);
        EXPECT_EQ(c.kept ? 30 : 1, zone.m_nDstBeginDay);
        EXPECT_EQ(c.kept ? 3 : 7, zone.m_nDstBeginMonth);
        EXPECT_EQ(c.kept ? 26 : 1, zone.m_nDstEndDay);
        EXPECT_EQ(c.kept ? 10 : 7, zone.m_nDstEndMonth);
    }
}

TEST(StationEditor, OkOnAnEmptyList)
{
    OwnedStations stations;
    // With no stations, OK asks only if city, country, latitude or longitude hold data.
    // Observatory, height and telescope do not count.
    CStationEditor editor(stations.list, nullptr);
    editor.m_fields.m_strObservatory = "Sonnenborgh";
    editor.m_fields.m_fHeight = 10.0f;
    editor.m_fields.m_strTelescope = "20 cm Newton";
    EXPECT_EQ(CStationEditor::OkClose, editor.OnOk()) << "observatory, height and telescope do not count";
    editor.m_fields.m_strCity = "Utrecht";
    EXPECT_EQ(CStationEditor::OkAsk, editor.OnOk());
    editor.m_fields = CStationFields();
    // Even half a second of longitude counts as entered data.
    editor.m_fields.m_fLonSeconds = 0.5f;
    EXPECT_EQ(CStationEditor::OkAsk, editor.OnOk());
}

TEST(Station, StoredRecordLayoutAndRoundTrip)
{
    CStationFields fields = ExampleFields();
    ASSERT_TRUE(fields.BuildStationLine(nullptr));
    CStation station;
    StoreStation(fields, station, nullptr);
    station.m_map.m_strPublisher = "Topografische Dienst";
    station.m_map.m_nYear = 1995;
    station.m_horizon.m_nOnOff = 1;
    station.m_horizon.m_adAltitude[35] = 4.25;

    Bytes expected;
    // The field order of the stored record. The line is written from its raw bytes, and Word(0)
    // stands for the null telescope.
    expected.Float(station.m_fHeight)
        .Text("Sonnenborgh")
        .Text("Utrecht")
        .Text("The Netherlands")
        .Text("East")
        .Text("North")
        .Double(station.m_dLatitude)
        .Long(52)
        .Long(5)
        .Float(10.12f)
        .Double(station.m_dLongitude)
        .Long(5)
        .Long(7)
        .Float(30.5f)
        .Long(0)
        .Long(0)
        .Double(station.m_dGridX)
        .Double(station.m_dGridY)
        .Text("WGS84")
        .Text("UT1")
        .Long(0)
        .Text(station.m_strLine.Bytes())
        .Text("20 cm Newton")
        .Text("Sonnenborgh, Utrecht  (UT1)")
        .Word(0) // no telescope
        .Text("Topografische Dienst")
        .Text("")
        .Text("")
        .Long(1995)
        .Long(1);
    // 36 horizon altitudes follow the on/off long; only index 35 is set.
    for (int i = 0; i < 35; ++i)
        expected.Double(0.0);
    expected.Double(4.25);
    const CTimeZone& zone = station.m_timeZone;
    // The zone follows the horizon as nine longs and three doubles, the last its offset: -1/24 of
    // a day for zone 20.
    expected.Long(0).Long(1).Long(7).Long(0).Long(1).Long(7).Long(0).Long(1).Long(20);
    expected.Double(0.0).Double(0.0).Double(-1.0 / 24.0);
    ASSERT_EQ(zone.m_dOffset, -1.0 / 24.0);

    const std::string bytes = stationtest::StoreBytes([&](CArchive& ar) { station.Serialize(ar); });
    EXPECT_EQ(expected.Get(), bytes);

    CStation loaded;
    stationtest::LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_STREQ(station.m_strLocation.c_str(), loaded.m_strLocation.c_str());
    EXPECT_EQ(station.m_dLongitude, loaded.m_dLongitude);
    // No telescope was stored, so none is linked after loading.
    EXPECT_EQ(nullptr, loaded.m_pTelescope);
    EXPECT_EQ(4.25, loaded.m_horizon.m_adAltitude[35]);
    EXPECT_EQ(20, loaded.m_timeZone.m_nZone);
    // Storing what was loaded gives the same bytes, so every field round-trips.
    EXPECT_EQ(bytes, stationtest::StoreBytes([&](CArchive& ar) { loaded.Serialize(ar); }));
}

TEST(Station, TelescopeReferenceRoundTrip)
{
    // Two stations at one telescope: written in full once, then referenced.
    std::unique_ptr<CTelescope> telescope(new CTelescope);
    telescope->m_strDescription = "20 cm Newton";
    CStation first, second;
    first.m_strCity = "Utrecht";
    second.m_strCity = "Zeist";
    first.m_pTelescope = second.m_pTelescope = telescope.get();

    // The first station writes the telescope as a new object; the second writes only a reference
    // to it.
    const std::string bytes = stationtest::StoreBytes([&](CArchive& ar) {
        first.Serialize(ar);
        second.Serialize(ar);
    });

    CStation a, b;
    stationtest::LoadBytes(bytes, [&](CArchive& ar) {
        a.Serialize(ar);
        b.Serialize(ar);
        // The registry's telescope list owns telescopes; here the test does.
        ar.TakeOwnership(a.m_pTelescope);
    });
    ASSERT_NE(nullptr, a.m_pTelescope);
    // Takes the telescope the archive handed over, so it is freed at the end of the test.
    std::unique_ptr<CTelescope> owner(a.m_pTelescope);
    // The reference resolves to the one telescope, so both stations share it.
    EXPECT_EQ(a.m_pTelescope, b.m_pTelescope);
    EXPECT_STREQ("20 cm Newton", a.m_pTelescope->m_strDescription.c_str());
    EXPECT_EQ(bytes, stationtest::StoreBytes([&](CArchive& ar) {
                  a.Serialize(ar);
                  b.Serialize(ar);
              }));
}

TEST(Station, AssignmentCopiesEverything)
{
    CTelescope telescope;
    CStation station;
    CStationFields fields = ExampleFields();
    ASSERT_TRUE(fields.BuildStationLine(nullptr));
    StoreStation(fields, station, nullptr);
    station.m_pTelescope = &telescope;
    station.m_map.m_nYear = 2001;
    station.m_horizon.m_adAltitude[3] = 7.0;
    station.m_timeZone.m_nZone = 5;

    CStation copy;
    // Storing both gives equal bytes, so assignment copies every stored field, horizon, map and
    // zone included.
    copy = station;
    const std::string a = stationtest::StoreBytes([&](CArchive& ar) { station.Serialize(ar); });
    const std::string b = stationtest::StoreBytes([&](CArchive& ar) { copy.Serialize(ar); });
    EXPECT_EQ(a, b);
    // The telescope pointer is copied as it is; both stations point at the same telescope.
    EXPECT_EQ(&telescope, copy.m_pTelescope);
}
