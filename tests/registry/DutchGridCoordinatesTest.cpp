// The grid dialog's rules: geographic parts and texts from RD X and Y, the
// ranges, and the values the Station dialog takes back.

#include <gtest/gtest.h>

#include "registry/DutchGridCoordinates.h"
#include "registry/StationEditor.h"

TEST(RdCoordinates, TextsAndPartsOfTheOrigin)
{
    CRdCoordinatesFields rd;
    rd.m_dX = 155.004;
    rd.m_dY = 463.0;
    rd.m_dZ = 3.7;
    rd.Open();
    EXPECT_EQ(155.0, rd.m_dX) << "X and Y to 2 decimals";
    // 52.155951 N 5.388473 E.
    EXPECT_STREQ("52\xB0" "09'21\".42 North", rd.m_strLatitude.c_str());
    EXPECT_STREQ("5\xB0" "23'18\".50 East", rd.m_strLongitude.c_str());
    EXPECT_EQ(52, rd.m_nLatDegrees);
    EXPECT_EQ(9, rd.m_nLatMinutes);
    EXPECT_DOUBLE_EQ(21.42, rd.m_dLatSeconds);
    EXPECT_EQ(-5, rd.m_nLonDegrees) << "east is negative until OK";

    rd.Accept();
    EXPECT_EQ(5, rd.m_nLonDegrees);
    EXPECT_EQ(23, rd.m_nLonMinutes);
    EXPECT_DOUBLE_EQ(18.5, rd.m_dLonSeconds);
    EXPECT_GT(rd.m_dLongitude, 0.0);

    // What was left as it opened goes back to the Station dialog as nothing.
    CStationFields fields;
    fields.m_strEastWest = "East";
    fields.m_fHeight = 3.7f;
    fields.ApplyRdCoordinates(rd);
    EXPECT_EQ(0, fields.m_nLatDegrees);
    EXPECT_EQ(0.0, fields.m_dGridX);
    EXPECT_EQ(3.7f, fields.m_fHeight);

    // What was typed goes back, the height in whole metres; X alone or Z
    // alone changes the position or the height alone.
    const struct {
        const char* typed;
        double x, z;
        bool moved, raised;
    } cases[] = {{"X and Z", 155.0, 3.7, true, true}, {"X", 155.0, 9.0, true, false}, {"Z", 120.0, 3.7, false, true}};
    for (const auto& c : cases) {
        CRdCoordinatesFields typed;
        typed.m_dX = 120.0;
        typed.m_dY = 463.0;
        typed.m_dZ = 9.0;
        typed.Open();
        typed.m_dX = c.x;
        typed.m_dZ = c.z;
        typed.Accept();
        CStationFields taken;
        taken.m_strEastWest = "East";
        taken.m_fHeight = 9.0f;
        taken.ApplyRdCoordinates(typed);
        EXPECT_EQ(c.moved ? 52 : 0, taken.m_nLatDegrees) << c.typed;
        EXPECT_EQ(c.moved ? 21.42f : 0.0f, taken.m_fLatSeconds) << c.typed;
        EXPECT_EQ(c.moved ? 5 : 0, taken.m_nLonDegrees) << c.typed;
        EXPECT_EQ(c.moved ? 18.5f : 0.0f, taken.m_fLonSeconds) << c.typed;
        EXPECT_EQ(c.moved ? 155.0 : 0.0, taken.m_dGridX) << c.typed;
        EXPECT_EQ(c.raised ? 3.0f : 9.0f, taken.m_fHeight) << c.typed;
        EXPECT_STREQ("East", taken.m_strEastWest.c_str());
    }

    // RD-old 0, 0 is the same point.
    CRdCoordinatesFields old;
    old.m_nGridSystem = 1;
    old.m_dX = 0.0;
    old.m_dY = 0.0;
    old.Open();
    EXPECT_STREQ(rd.m_strLatitude.c_str(), old.m_strLatitude.c_str());
}

TEST(RdCoordinates, Ranges)
{
    struct Case {
        int grid;
        double x, y, z;
        int control; // 0: accepted
    };
    const Case cases[] = {
        {0, 155.0, 463.0, 0.0, 0},
        {0, 0.0, 700.0, 0.0, 0},        // X 0: no range test
        {0, 281.0, 463.0, 0.0, IDC_RD_X},
        {0, 155.0, 299.0, 0.0, IDC_RD_Y},
        {1, 126.0, 10.0, 0.0, IDC_RD_X},
        {1, -155.0, -163.0, 0.0, 0},
        {0, 155.0, 463.0, 351.0, IDC_RD_Z},
        {0, 155.0, 463.0, -50.0, 0},
    };
    for (const Case& c : cases) {
        CRdCoordinatesFields rd;
        rd.m_nGridSystem = c.grid;
        rd.m_dX = c.x;
        rd.m_dY = c.y;
        rd.m_dZ = c.z;
        int control = 0;
        EXPECT_EQ(c.control == 0, bool(rd.CheckRanges(&control, nullptr, nullptr))) << c.x << " " << c.y;
        EXPECT_EQ(c.control, control) << c.x << " " << c.y;
    }
}

// The Station dialog gets the parts the grid dialog shows: seconds that
// round to 60 carry into the minute, and the height text is the height the
// station will have (a changed Z cut to whole metres, else its own).
TEST(RdCoordinates, TheStationGetsWhatTheDialogShows)
{
    CRdCoordinatesFields rd;
    rd.m_dX = 120.0;
    rd.m_dY = 463.0;
    rd.m_dZ = 9.5;
    rd.Open();
    EXPECT_STREQ("9.5 m", rd.m_strHeight.c_str()) << "Z as opened: the station keeps its height";
    rd.m_dX = 136.37;  // 5 06 59.996 E
    rd.m_dY = 455.28;
    rd.Recompute();
    EXPECT_STREQ("5\xB0" "07'00\".00 East", rd.m_strLongitude.c_str());
    EXPECT_EQ(-5, rd.m_nLonDegrees);
    EXPECT_EQ(7, rd.m_nLonMinutes);
    EXPECT_EQ(0.0, rd.m_dLonSeconds);

    const struct {
        double z;
        const char* text;
        float height;
    } heights[] = {{12.7, "12 m", 12.0f}, {-0.4, "0 m", 0.0f}, {350.0, "350 m", 350.0f}, {9.5, "9.5 m", 9.5f}};
    for (const auto& h : heights) {
        CRdCoordinatesFields typed = rd;
        typed.m_dZ = h.z;
        typed.Recompute();
        EXPECT_STREQ(h.text, typed.m_strHeight.c_str()) << h.z;
        typed.Accept();
        CStationFields station;
        station.m_strCity = "Utrecht";
        station.m_strCountry = "The Netherlands";
        station.m_strDatum = "WGS84";
        station.m_strEastWest = "East";
        station.m_strNorthSouth = "North";
        station.m_fHeight = 9.5f;
        station.ApplyRdCoordinates(typed);
        EXPECT_EQ(h.height, station.m_fHeight) << h.z;
        EXPECT_EQ(5, station.m_nLonDegrees);
        EXPECT_EQ(7, station.m_nLonMinutes);
        EXPECT_EQ(0.0f, station.m_fLonSeconds);
        CStationCheck check;
        EXPECT_TRUE(station.CheckRanges(&check)) << check.m_strMessage.c_str();
    }
}
