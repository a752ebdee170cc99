// The map reference and the local horizon: stored records and the checks of
// their dialogs.

#include <gtest/gtest.h>

#include <cmath>

#include "registry/Horizon.h"
#include "registry/Map.h"
#include "StationTestArchive.h"

using stationtest::Bytes;

TEST(Map, DefaultsRecordAndRoundTrip)
{
    CMap map;
    EXPECT_TRUE(map.m_strPublisher.IsEmpty());
    EXPECT_EQ(1980, map.m_nYear);

    map.m_strPublisher = "Topografische Dienst";
    map.m_strName = "32 Oost";
    map.m_strScale = "1:30.000"; // typed, not in the list: kept as typed
    map.m_nYear = 1995;
    // The record is the three texts in order followed by the year as a long.
    const std::string bytes = stationtest::StoreBytes([&](CArchive& ar) { map.Serialize(ar); });
    Bytes expected;
    expected.Text("Topografische Dienst").Text("32 Oost").Text("1:30.000").Long(1995);
    EXPECT_EQ(expected.Get(), bytes);

    CMap loaded;
    stationtest::LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    CMap copy;
    copy = loaded;
    EXPECT_EQ(bytes, stationtest::StoreBytes([&](CArchive& ar) { copy.Serialize(ar); }));

    // Reset empties the texts and puts the year back to its default of 1980.
    copy.Reset();
    EXPECT_TRUE(copy.m_strScale.IsEmpty());
    EXPECT_EQ(1980, copy.m_nYear);
}

TEST(Map, YearOfPublication)
{
    // The year is accepted from 1900 up to and including the current year passed in.
    EXPECT_TRUE(CheckMapYear(2026, 2026)) << "the current year";
    EXPECT_FALSE(CheckMapYear(2027, 2026)) << "the next year";
    EXPECT_TRUE(CheckMapYear(1900, 2026));
    EXPECT_FALSE(CheckMapYear(1899, 2026));
}

TEST(Horizon, DefaultsRecordAndRoundTrip)
{
    CLocalHorizon horizon;
    // An m_nOnOff of 0 means the horizon is on.
    EXPECT_EQ(0, horizon.m_nOnOff) << "a new horizon is On";
    for (double altitude : horizon.m_adAltitude)
        EXPECT_EQ(0.0, altitude);

    horizon.m_nOnOff = 1;
    for (int i = 0; i < g_nHorizonPoints; ++i)
        horizon.m_adAltitude[i] = i * 0.5;
    const std::string bytes = stationtest::StoreBytes([&](CArchive& ar) { horizon.Serialize(ar); });
    Bytes expected;
    expected.Long(1);
    for (int i = 0; i < g_nHorizonPoints; ++i)
        expected.Double(i * 0.5);
    EXPECT_EQ(expected.Get(), bytes);
    // One 4-byte long followed by 36 doubles of 8 bytes each gives 292 bytes.
    EXPECT_EQ(4u + 36u * 8u, bytes.size());

    CLocalHorizon loaded;
    stationtest::LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(1, loaded.m_nOnOff) << "Off keeps the altitudes";
    // The last point stores 35 × 0.5.
    EXPECT_EQ(17.5, loaded.m_adAltitude[35]);
    CLocalHorizon copy;
    copy = loaded;
    EXPECT_EQ(bytes, stationtest::StoreBytes([&](CArchive& ar) { copy.Serialize(ar); }));
}

TEST(Horizon, AltitudeChecks)
{
    struct Case {
        double altitude;
        bool accepted;
    };
    // The range 0 to 90 is inclusive, and NaN is rejected like any other out-of-range value.
    const Case cases[] = {{0.0, true}, {90.0, true}, {90.5, false}, {-1.0, false}, {std::nan(""), false}};
    for (const Case& c : cases) {
        CLocalHorizon horizon;
        horizon.m_nOnOff = 1; // disabled edits are still checked
        horizon.m_adAltitude[7] = c.altitude;
        int control = 0;
        EXPECT_EQ(c.accepted, bool(CheckHorizonAltitudes(horizon.m_adAltitude, &control))) << c.altitude;
        if (!c.accepted) {
            // On rejection the control id is the first altitude id plus the index of the failing
            // point.
            EXPECT_EQ(IDC_HORIZON_FIRST_ALTITUDE + 7, control);
        }
    }
    // The altitude edits are enabled only when m_nOnOff is 0.
    EXPECT_TRUE(HorizonAltitudesEnabled(0));
    EXPECT_FALSE(HorizonAltitudesEnabled(1));
}
