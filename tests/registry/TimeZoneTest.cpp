// Time zones: offsets, the conversions around the summer-time window, the
// window itself, the dialog's rules and the stored record.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/Common.h"
#include "registry/TimeZone.h"
#include "StationTestArchive.h"
#include "tests/support/ConfirmedTimeZone.h"

namespace {

constexpr double kHour = 1.0 / 24.0;
constexpr double kSecond = 1.0 / 86400.0;

double Jd(int year, int month, int day, int hour, int minute = 0, double seconds = 0.0)
{
    double jd = 0.0;
    ConvertDateToJulianDate(0, year, month, day, hour, minute, seconds, &jd);
    return jd;
}

// Zone 20 ("-1 h (CET)") with summer time from 29 March 2 h to 25 October
// 3 h, 2026, as the dialog stores it.
CTimeZone CetWithSummerTime()
{
    CTimeZoneFields fields;
    fields.m_nZone = 20;
    fields.m_nPredictionsIn = 1;
    fields.m_nDst = 0;
    fields.m_nDstBeginDay = 29;
    fields.m_nDstBeginMonth = 3;
    fields.m_nDstBeginHour = 2;
    fields.m_nDstEndDay = 25;
    fields.m_nDstEndMonth = 10;
    fields.m_nDstEndHour = 3;
    CTimeZone zone;
    CString message;
    EXPECT_TRUE(CommitTimeZoneFields(fields, 2026, zone, &message, nullptr));
    return zone;
}

} // namespace

TEST(TimeZone, OffsetsAndLabels)
{
    struct Case {
        int zone;
        const char* label;
        double hours;
    };
    const Case cases[] = {
        {0, "-13 h", -13.0},         {1, "-12h45m", -12.75},   {12, "-5h40m", -5.666666666666667},
        {20, "-1 h (CET)", -1.0},    {21, "+0 h (UTC)", 0.0},  {25, "+3h30m", 3.5},
        {35, "+12h", 12.0},
    };
    for (const Case& c : cases) {
        CTimeZone zone;
        zone.m_nZone = c.zone;
        EXPECT_STREQ(c.label, GetTimeZoneLabel(c.zone));
        EXPECT_EQ(c.hours / 24.0, zone.ZoneOffsetDays()) << c.zone;
    }
    EXPECT_EQ(nullptr, GetTimeZoneLabel(36));
    EXPECT_EQ(nullptr, GetTimeZoneLabel(-1));
    // A zone index out of the list (a damaged document) counts as UTC.
    CTimeZone damaged;
    damaged.m_nZone = 99;
    EXPECT_EQ(0.0, damaged.ZoneOffsetDays());
}

TEST(TimeZone, WindowAsStored)
{
    const CTimeZone zone = CetWithSummerTime();
    EXPECT_EQ(Jd(2026, 3, 29, 2), zone.m_dDstBegin);
    // The stored end lies one hour before the entered end hour.
    EXPECT_EQ(Jd(2026, 10, 25, 2), zone.m_dDstEnd);
    EXPECT_EQ(-kHour, zone.m_dOffset);

    // End hour 0: 23 h of the day before.
    CTimeZone midnight = zone;
    midnight.m_nDstEndHour = 0;
    midnight.SetWindow(2026);
    EXPECT_NEAR(Jd(2026, 10, 24, 23), midnight.m_dDstEnd, 1e-9);
}

TEST(TimeZone, Conversions)
{
    const CTimeZone summer = CetWithSummerTime();
    CTimeZone winterOnly = summer;
    winterOnly.m_nDst = 1;
    CTimeZone utcWithSummer = summer;
    utcWithSummer.m_nZone = 21;

    struct Case {
        const char* what;
        const CTimeZone* zone;
        bool toLocal;
        double in;
        double out;
    };
    const Case cases[] = {
        {"zone 21 ignores its summer time", &utcWithSummer, true, Jd(2026, 7, 1, 12), Jd(2026, 7, 1, 12)},
        {"zone 21 ignores its summer time", &utcWithSummer, false, Jd(2026, 7, 1, 12), Jd(2026, 7, 1, 12)},
        {"CET without summer time, to local", &winterOnly, true, Jd(2026, 7, 1, 12), Jd(2026, 7, 1, 12) + kHour},
        {"CET without summer time, to UTC", &winterOnly, false, Jd(2026, 7, 1, 12), Jd(2026, 7, 1, 12) - kHour},
        {"CET in summer, to local", &summer, true, Jd(2026, 7, 1, 12), Jd(2026, 7, 1, 12) + 2 * kHour},
        {"CET in summer, to UTC", &summer, false, Jd(2026, 7, 1, 14), Jd(2026, 7, 1, 14) - 2 * kHour},
        {"CET in winter, to local", &summer, true, Jd(2026, 12, 1, 12), Jd(2026, 12, 1, 12) + kHour},
        // Local to UTC tests the window on local time less the summer hour:
        // the first hour after the begin is converted without it...
        {"first local hour of the window", &summer, false, Jd(2026, 3, 29, 2, 30), Jd(2026, 3, 29, 1, 30)},
        // ... and a local time up to an hour after the end with it.
        {"local hour after the window", &summer, false, Jd(2026, 10, 25, 2, 30), Jd(2026, 10, 25, 0, 30)},
        {"two hours after the window", &summer, false, Jd(2026, 10, 25, 4, 30), Jd(2026, 10, 25, 3, 30)},
        {"just before the window, to local", &summer, true, Jd(2026, 3, 29, 1) - kSecond,
         Jd(2026, 3, 29, 2) - kSecond},
    };
    for (const Case& c : cases) {
        const double out = c.toLocal ? c.zone->UtcToLocal(c.in) : c.zone->LocalToUtc(c.in);
        // 1e-8 day is about 1 ms.
        EXPECT_NEAR(c.out, out, 1e-8) << c.what << ": " << (out - c.out) * 86400.0 << " s off";
    }
}

// A UTC instant whose local standard time in the zone is exactly jd.
double UtcOfLocalStandard(const CTimeZone& zone, double jd)
{
    double utc = jd + zone.ZoneOffsetDays();
    while (utc - zone.ZoneOffsetDays() > jd)
        utc = std::nextafter(utc, 0.0);
    while (utc - zone.ZoneOffsetDays() < jd)
        utc = std::nextafter(utc, 1e9);
    return utc;
}

TEST(TimeZone, WindowEndsAreInclusive)
{
    const CTimeZone zone = CetWithSummerTime();
    const double end = UtcOfLocalStandard(zone, zone.m_dDstEnd);
    ASSERT_EQ(zone.m_dDstEnd, end - zone.ZoneOffsetDays());
    EXPECT_NEAR(zone.m_dDstEnd + kHour, zone.UtcToLocal(end), 1e-9) << "the end itself has the summer hour";
    EXPECT_NEAR(zone.m_dDstEnd + kSecond, zone.UtcToLocal(end + kSecond), 1e-9) << "one second later not";

    const double begin = UtcOfLocalStandard(zone, zone.m_dDstBegin);
    EXPECT_NEAR(zone.m_dDstBegin + kHour, zone.UtcToLocal(begin), 1e-9) << "the begin has the summer hour";
    EXPECT_NEAR(zone.m_dDstBegin - kSecond, zone.UtcToLocal(begin - kSecond), 1e-9) << "one second before not";
}

TEST(TimeZone, DialogRules)
{
    CTimeZoneFields fields;
    fields.m_nPredictionsIn = 0;
    fields.m_nDst = 1;
    CTimeZoneEnable state = TimeZoneEnableState(fields);
    EXPECT_FALSE(state.m_bDstYes);
    EXPECT_FALSE(state.m_bDates);
    fields.m_nPredictionsIn = 1;
    state = TimeZoneEnableState(fields);
    EXPECT_TRUE(state.m_bDstYes);
    EXPECT_FALSE(state.m_bDates);
    fields.m_nDst = 0;
    state = TimeZoneEnableState(fields);
    EXPECT_TRUE(state.m_bDstYes);
    EXPECT_TRUE(state.m_bDates);

    // "&UTC" after "&Yes" turns summer time off.
    TimeZoneChooseUtc(fields);
    EXPECT_EQ(0, fields.m_nPredictionsIn);
    EXPECT_EQ(1, fields.m_nDst);
}

TEST(TimeZone, SummerTimeOrder)
{
    struct Case {
        int dst, beginDay, beginMonth, endDay, endMonth;
        bool accepted;
    };
    const Case cases[] = {
        {0, 1, 4, 1, 4, false},   // equal dates refused
        {1, 1, 4, 1, 4, true},    // the same with summer time "No"
        {0, 1, 4, 2, 4, true},
        {0, 29, 3, 25, 10, true},
        {0, 1, 10, 1, 3, false},  // a southern window crosses the year
    };
    for (const Case& c : cases) {
        CTimeZoneFields fields;
        fields.m_nPredictionsIn = 1;
        fields.m_nDst = c.dst;
        fields.m_nDstBeginDay = c.beginDay;
        fields.m_nDstBeginMonth = c.beginMonth;
        fields.m_nDstEndDay = c.endDay;
        fields.m_nDstEndMonth = c.endMonth;
        fields.m_nDstBeginHour = 2;
        fields.m_nDstEndHour = 3;
        CTimeZone zone;
        zone.m_nZone = 5;
        CString message;
        int focus = 0;
        EXPECT_EQ(c.accepted, bool(CommitTimeZoneFields(fields, 2026, zone, &message, &focus)));
        if (!c.accepted) {
            EXPECT_STREQ("The summertime begin must lie before the summertime end.", message.c_str());
            EXPECT_EQ(IDC_TZ_BEGIN_DAY, focus);
            EXPECT_EQ(5, zone.m_nZone) << "nothing written";
        }
    }

    CTimeZoneFields fields;
    fields.m_nDstBeginDay = 1;
    fields.m_nDstBeginMonth = 13;
    fields.m_nDstEndDay = 1;
    fields.m_nDstEndMonth = 1;
    int control = 0, min = 0, max = 0;
    EXPECT_FALSE(CheckTimeZoneRanges(fields, &control, &min, &max));
    EXPECT_EQ(IDC_TZ_BEGIN_MONTH, control);
    EXPECT_EQ(12, max);
}

TEST(TimeZone, StoredRecord)
{
    CTimeZone zone = CetWithSummerTime();
    const std::string bytes = stationtest::StoreBytes([&](CArchive& ar) { zone.Serialize(ar); });
    // Nine LONGs, the window, then the offset last.
    stationtest::Bytes expected;
    expected.Long(2).Long(29).Long(3).Long(3).Long(25).Long(10).Long(1).Long(0).Long(20);
    expected.Double(zone.m_dDstBegin).Double(zone.m_dDstEnd).Double(-kHour);
    EXPECT_EQ(expected.Get(), bytes);

    CTimeZone loaded;
    stationtest::LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(bytes, stationtest::StoreBytes([&](CArchive& ar) { loaded.Serialize(ar); }));

    CTimeZone copy;
    copy = loaded;
    CTimeZone& self = copy;
    copy = self;
    EXPECT_EQ(bytes, stationtest::StoreBytes([&](CArchive& ar) { copy.Serialize(ar); }));
}

// Every date takes the window of its own year, the same whatever year the
// zone was confirmed in, east and west of Greenwich and around both
// changes (the exact ends: WindowEndsAreInclusive); local to UTC gives the
// instant back, but for the hour the clocks repeat, which it reads as
// summer time.
TEST(TimeZone, EveryDateTakesTheWindowOfItsOwnYear)
{
    struct Case {
        const char* what;
        int zone;
        bool summer;
        double utc;
        double local;
        bool repeatedHour;
    };
    const Case cases[] = {
        {"CET, winter", 20, true, Jd(2027, 1, 15, 20), Jd(2027, 1, 15, 21), false},
        {"CET, summer of the next year", 20, true, Jd(2027, 3, 30, 3, 48), Jd(2027, 3, 30, 5, 48), false},
        {"CET, summer of the year before", 20, true, Jd(2025, 7, 15, 20), Jd(2025, 7, 15, 22), false},
        {"CET, the second before the begin", 20, true, Jd(2027, 3, 29, 0, 59, 59.0), Jd(2027, 3, 29, 1, 59, 59.0),
         false},
        {"CET, the second after the begin", 20, true, Jd(2027, 3, 29, 1, 0, 1.0), Jd(2027, 3, 29, 3, 0, 1.0), false},
        {"CET, the second before the end", 20, true, Jd(2027, 10, 25, 0, 59, 59.0), Jd(2027, 10, 25, 2, 59, 59.0),
         false},
        {"CET, the second after the end", 20, true, Jd(2027, 10, 25, 1, 0, 1.0), Jd(2027, 10, 25, 2, 0, 1.0), true},
        {"CET, past midnight into the next year", 20, true, Jd(2027, 12, 31, 23, 30), Jd(2028, 1, 1, 0, 30), false},
        {"+5 h, summer", 27, true, Jd(2025, 7, 15, 20), Jd(2025, 7, 15, 16), false},
        {"+5 h, the minute before the begin", 27, true, Jd(2027, 3, 8, 6, 59), Jd(2027, 3, 8, 1, 59), false},
        {"+5 h, the second after the begin", 27, true, Jd(2027, 3, 8, 7, 0, 1.0), Jd(2027, 3, 8, 3, 0, 1.0), false},
        {"+5 h, the second before the end", 27, true, Jd(2027, 11, 1, 5, 59, 59.0), Jd(2027, 11, 1, 1, 59, 59.0),
         false},
        {"+5 h, the second after the end", 27, true, Jd(2027, 11, 1, 6, 0, 1.0), Jd(2027, 11, 1, 1, 0, 1.0), true},
        {"+5 h, past midnight the day before", 27, true, Jd(2027, 7, 16, 3, 30), Jd(2027, 7, 15, 23, 30), false},
        {"-5h30m without summer time", 13, false, Jd(2027, 7, 15, 20), Jd(2027, 7, 16, 1, 30), false},
        {"UTC ignores summer time", 21, true, Jd(2027, 7, 15, 20), Jd(2027, 7, 15, 20), false},
        // The year is that of the local standard date, not of UTC.
        {"-13 h, New Year in summer time", 0, true, Jd(2026, 12, 31, 11, 30), Jd(2027, 1, 1, 1, 30), false},
    };
    for (const Case& c : cases) {
        for (int year : {2025, 2026, 2027}) {
            SCOPED_TRACE(testing::Message() << c.what << ", confirmed in " << year);
            const CTimeZone zone = ConfirmedTimeZone(c.zone, c.summer, year);
            const double local = zone.UtcToLocal(c.utc);
            // 1e-8 day is about 1 ms.
            EXPECT_NEAR(c.local, local, 1e-8) << (local - c.local) * 86400.0 << " s off";
            const double back = zone.LocalToUtc(c.local);
            const double expected = c.repeatedHour ? c.utc - kHour : c.utc;
            EXPECT_NEAR(expected, back, 1e-8) << (back - expected) * 86400.0 << " s off";
        }
    }
}

// Summer time alike is the same begin and end whatever the year the
// windows were set for; the hours count.
TEST(TimeZone, SameSummerTimeIsTheSameBeginAndEnd)
{
    const CTimeZone confirmed = ConfirmedTimeZone(20, true, 2026);
    EXPECT_TRUE(confirmed.HasSameSummerTime(ConfirmedTimeZone(20, true, 2027)));
    EXPECT_FALSE(confirmed.HasSameSummerTime(ConfirmedTimeZone(20, false, 2026)));
    EXPECT_TRUE(ConfirmedTimeZone(20, false, 2025).HasSameSummerTime(ConfirmedTimeZone(27, false, 2026)));
    CTimeZone laterEnd = confirmed;
    laterEnd.m_nDstEndHour = 4;
    EXPECT_FALSE(confirmed.HasSameSummerTime(laterEnd));
}

namespace {

// A Julian date as a reader checks it, to the millisecond.
std::string DateText(double jd)
{
    int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double seconds = 0.0;
    ConvertJulianDateToDate(jd, &era, &year, &month, &day, &hour, &minute, &seconds);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%06.3f", year, month, day, hour, minute, seconds);
    return text;
}

} // namespace

// The exact second of both changes, every year, east and west of
// Greenwich, an offset of hours and minutes, a window at New Year and one
// entered by hand: the second the clocks go forward reads summer time (01:00
// UT on 29 March 2026 in CET reads 03:00, never the skipped 02:00), the
// second they go back still does (the end is inclusive), a tenth of a second
// outside either end reads standard time; local to UTC gives each back.
TEST(TimeZone, TheSecondOfEachChange)
{
    CTimeZoneFields custom;
    custom.m_nZone = 6;  // "-9h30m"
    custom.m_nPredictionsIn = 1;
    custom.m_nDst = 0;
    custom.m_nDstBeginDay = 15, custom.m_nDstBeginMonth = 3, custom.m_nDstBeginHour = 14;
    custom.m_nDstEndDay = 20, custom.m_nDstEndMonth = 9, custom.m_nDstEndHour = 14;
    CTimeZone customZone;
    ASSERT_TRUE(CommitTimeZoneFields(custom, 2026, customZone, nullptr, nullptr));

    const CTimeZone zones[] = {
        ConfirmedTimeZone(20, true, 2026),  // CET
        ConfirmedTimeZone(19, true, 2026),  // "-2 h"
        ConfirmedTimeZone(12, true, 2026),  // "-5h40m"
        ConfirmedTimeZone(27, true, 2026),  // "+5 h", UTC-5
        ConfirmedTimeZone(25, true, 2026),  // "+3h30m"
        ConfirmedTimeZone(0, true, 2026),   // "-13 h", summer time from New Year
        customZone,
    };
    constexpr double kTenth = 0.1 * kSecond;
    for (const CTimeZone& zone : zones) {
        // UTC minus local in whole minutes, so the UT of a change is typed.
        const int offset = static_cast<int>(std::lround(GetTimeZoneHours(zone.m_nZone) * 60.0));
        for (int year = 2024; year <= 2030; ++year) {
            const double begin = Jd(year, zone.m_nDstBeginMonth, zone.m_nDstBeginDay, zone.m_nDstBeginHour);
            const double beginUt = Jd(year, zone.m_nDstBeginMonth, zone.m_nDstBeginDay, zone.m_nDstBeginHour, offset);
            const double end = Jd(year, zone.m_nDstEndMonth, zone.m_nDstEndDay, zone.m_nDstEndHour - 1);
            const double endUt = Jd(year, zone.m_nDstEndMonth, zone.m_nDstEndDay, zone.m_nDstEndHour - 1, offset);
            const struct {
                const char* what;
                bool toLocal;
                double in, out;
            } cases[] = {
                {"the spring change's second", true, beginUt, Jd(year, zone.m_nDstBeginMonth, zone.m_nDstBeginDay,
                                                                  zone.m_nDstBeginHour + 1)},
                {"a tenth before the spring change", true, beginUt - kTenth, begin - kTenth},
                {"back from the spring change", false,
                 Jd(year, zone.m_nDstBeginMonth, zone.m_nDstBeginDay, zone.m_nDstBeginHour + 1), beginUt},
                {"back from a tenth before it", false, begin - kTenth, beginUt - kTenth},
                {"the autumn change's second", true, endUt, Jd(year, zone.m_nDstEndMonth, zone.m_nDstEndDay,
                                                                zone.m_nDstEndHour)},
                {"a tenth after the autumn change", true, endUt + kTenth, end + kTenth},
                {"back from the autumn change", false,
                 Jd(year, zone.m_nDstEndMonth, zone.m_nDstEndDay, zone.m_nDstEndHour), endUt},
                {"back from a tenth after it", false,
                 Jd(year, zone.m_nDstEndMonth, zone.m_nDstEndDay, zone.m_nDstEndHour) + kTenth,
                 endUt + kHour + kTenth},
            };
            for (const auto& c : cases) {
                const double out = c.toLocal ? zone.UtcToLocal(c.in) : zone.LocalToUtc(c.in);
                EXPECT_LT(std::fabs(out - c.out) * 86400.0, 1e-3)
                    << GetTimeZoneLabel(zone.m_nZone) << ", " << year << ", " << c.what << ": " << DateText(c.in)
                    << " gives " << DateText(out) << ", expected " << DateText(c.out) << " (1 ms)";
            }
        }
    }
}

// A reader that converts many dates in turn keeps the summer-time window of
// the last year: it gives every date exactly what the conversion of that
// date alone gives, at the changes (a tenth of a second either side), at
// the turn of the year in UTC and in local time, and when the dates jump
// between years and back.
TEST(TimeZone, AKeptWindowGivesWhatEachDateAloneGives)
{
    CTimeZone noSummer = ConfirmedTimeZone(20, true, 2026);
    noSummer.m_nDst = 1;
    const CTimeZone zones[] = {
        ConfirmedTimeZone(20, true, 2026), ConfirmedTimeZone(27, true, 2026), ConfirmedTimeZone(0, true, 2026),
        ConfirmedTimeZone(35, true, 2026), ConfirmedTimeZone(g_nUtcZone, true, 2026), noSummer,
    };
    constexpr double kTenth = 0.1 * kSecond;
    for (const CTimeZone& zone : zones) {
        std::vector<double> dates;
        const double offset = GetTimeZoneHours(zone.m_nZone) * kHour;
        for (int year = 2024; year <= 2027; ++year) {
            for (double local : {Jd(year, zone.m_nDstBeginMonth, zone.m_nDstBeginDay, zone.m_nDstBeginHour),
                                 Jd(year, zone.m_nDstEndMonth, zone.m_nDstEndDay, zone.m_nDstEndHour - 1),
                                 Jd(year, 1, 1, 0), Jd(year, 12, 31, 23, 59, 59.0)}) {
                for (double step : {-kTenth, 0.0, kTenth, kSecond, -kHour, kHour})
                    dates.push_back(local + offset + step);  // UT of that local standard time, and beside it
            }
            dates.push_back(Jd(year, 1, 1, 0));
            dates.push_back(Jd(year, 7, 1, 12));
        }
        for (int pass = 0; pass < 2; ++pass) {
            CTimeZone::CSummerYear kept;
            for (double utc : dates) {
                const double alone = zone.UtcToLocal(utc);
                EXPECT_EQ(zone.UtcToLocal(utc, &kept), alone)
                    << GetTimeZoneLabel(zone.m_nZone) << ": " << DateText(utc) << " gives " << DateText(alone);
            }
            // The same dates from the last year back to the first.
            std::reverse(dates.begin(), dates.end());
        }
    }
}
