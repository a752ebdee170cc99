#pragma once

// How local time relates to UTC at one place: an index into the fixed list
// of 36 zone offsets, whether summer time is used and in which window, and
// whether predictions are shown in UTC or local time. Embedded in stations,
// the prediction set and the observation list.

#include "platform/core/CArchive.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

constexpr int g_nTimeZoneCount = 36;
constexpr int g_nUtcZone = 21;

// Label of zone index 0..35 as the Time Zone and Edit Timing dialogs list
// them ("-1 h (CET)" is one hour east of Greenwich); nullptr outside.
const char* GetTimeZoneLabel(int nZone);

// Hours UTC minus local of zone index 0..35 (0 outside the list).
double GetTimeZoneHours(int nZone);

class CTimeZone : public CObject {
    DECLARE_SERIAL(CTimeZone)
public:
    CTimeZone();
    CTimeZone(const CTimeZone& other) : CObject() { *this = other; }
    CTimeZone& operator=(const CTimeZone& other);

    // Reading refuses a zone that fails HasSoundValues.
    void Serialize(CArchive& ar) override;
    // Whether every field lies in the range the program gives it: the zone
    // index in the list, the summer-time hours, days and months as the Time
    // Zone dialog takes them, the offset within the list's and the window
    // dates 0 (never set) or dates of the program's years.
    BOOL HasSoundValues() const;

    // Offset of the zone in days (hours UTC minus local / 24.0).
    double ZoneOffsetDays() const;

    // Julian dates, days. LocalToUtc takes local time and returns UTC;
    // UtcToLocal the reverse. Zone 21 (UTC) returns its argument unchanged
    // whatever the summer-time setting. Summer time follows IsSummerTime,
    // tested on local standard time (for LocalToUtc: the local time less
    // the summer hour); the zone offset is computed from the index, never
    // read from m_dOffset.
    double LocalToUtc(double dJulianDate) const;
    double UtcToLocal(double dJulianDate) const;

    // The summer-time window of one year, kept by a caller that converts
    // many dates of this zone in turn.
    struct CSummerYear {
        double m_dFrom = 1.0;  // local standard dates inside the year
        double m_dTo = 0.0;
        long long m_nBeginMs = 0;  // the window in whole milliseconds
        long long m_nEndMs = 0;
    };
    // UtcToLocal, with the window of the date's year taken from *pYear when
    // the date lies in that year, else computed and kept there: the same
    // result without a calendar conversion for each date of a year.
    double UtcToLocal(double dJulianDate, CSummerYear* pYear) const;

    // Whether summer time is used and a local standard time (Julian date)
    // lies in the window that the begin and end month, day and hour give in
    // that date's own year, both ends inclusive; the end lies one hour
    // before the entered end hour, as in SetWindow.
    BOOL IsSummerTime(double dLocalStandard) const;

    // Whether both zones use summer time alike: both not at all, or both
    // with the same begin and end (month, day, hour), whatever year their
    // stored windows were set for.
    BOOL HasSameSummerTime(const CTimeZone& other) const;

    // The stored window dates m_dDstBegin and m_dDstEnd for one year, from
    // the six summer-time ints (local standard time; the stored end lies one
    // hour before the entered end hour, so an end hour of 0 ends at 23 h of
    // the day before). The conversions do not read them: every date takes
    // the window of its own year.
    void SetWindow(int nYear);

    int m_nDstBeginHour;
    int m_nDstBeginDay;
    int m_nDstBeginMonth;
    int m_nDstEndHour;
    int m_nDstEndDay;
    int m_nDstEndMonth;
    int m_nPredictionsIn; // 0 UTC, 1 local time
    int m_nDst;           // 0 summer time used, 1 not
    int m_nZone;          // 0..35, 21 is UTC
    double m_dOffset;     // days, as ZoneOffsetDays gives it
    double m_dDstBegin;   // Julian date, local standard time, of the year last set
    double m_dDstEnd;     // Julian date, local standard time, of the year last set

private:
    // The window of one year, both ends in whole milliseconds.
    void SummerWindowOfYear(int nEra, int nYear, long long* pBeginMs, long long* pEndMs) const;
};

// ---- Rules of the Time Zone dialog ------------------------------------------

// The values the Time Zone dialog edits, copied from and into a zone.
struct CTimeZoneFields {
    int m_nDstBeginHour = 0;
    int m_nDstBeginDay = 0;
    int m_nDstBeginMonth = 0;
    int m_nDstEndHour = 0;
    int m_nDstEndDay = 0;
    int m_nDstEndMonth = 0;
    int m_nPredictionsIn = 0;
    int m_nZone = g_nUtcZone;
    int m_nDst = 1;

    void LoadFrom(const CTimeZone& zone);
};

// Control identifiers of the Time Zone dialog that the rules name.
enum TimeZoneDialogControl {
    IDC_TZ_ZONE = 430,
    IDC_TZ_UTC = 431,
    IDC_TZ_LOCAL = 432,
    IDC_TZ_BEGIN_DAY = 433,
    IDC_TZ_BEGIN_MONTH = 434,
    IDC_TZ_BEGIN_HOUR = 435,
    IDC_TZ_BEGIN_YEAR = 436,
    IDC_TZ_END_YEAR = 437,
    IDC_TZ_END_HOUR = 438,
    IDC_TZ_END_DAY = 287,
    IDC_TZ_END_MONTH = 288,
    IDC_TZ_DST_YES = 61312,
    IDC_TZ_DST_NO = 61314,
};

// Enable state of the "&Yes" radio and of the eight date edits: predictions
// in UTC disable both, summer time "No" disables the date edits.
struct CTimeZoneEnable {
    BOOL m_bDstYes;
    BOOL m_bDates;
};
CTimeZoneEnable TimeZoneEnableState(const CTimeZoneFields& fields);

// Clicking "&UTC": summer time can be "Yes" only with predictions in local
// time, so choosing UTC turns it to "No".
void TimeZoneChooseUtc(CTimeZoneFields& fields);

// Range of each numeric field (days 1..31, months 1..12, hours 0..23). On a
// field out of range returns FALSE and names the control and its range.
BOOL CheckTimeZoneRanges(const CTimeZoneFields& fields, int* pControl, int* pMin, int* pMax);

// The begin/end order: passes when summer time is "No", or the end month is
// after the begin month, or the months are equal and the end day after the
// begin day. Hours take no part; a window across the turn of the year is
// refused.
BOOL CheckSummerTimeOrder(const CTimeZoneFields& fields);

// OK of the dialog after the range check: the order test (FALSE, with the
// message text and the begin-day edit to focus, nothing written), then the
// fields, the offset of the new zone and the window of nYear into the zone.
BOOL CommitTimeZoneFields(const CTimeZoneFields& fields, int nYear, CTimeZone& zone, CString* pMessage,
                          int* pFocusControl);
