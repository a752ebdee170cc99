/*
 * Converts Julian dates between UTC and local time, using a fixed table of zone offsets and an
 * optional yearly summer-time window, and carries the Time Zone dialog's rules. CTimeZone stores
 * the zone index and the window as day, month and hour fields, plus derived values (the offset in
 * days and one year's window dates) that committing recomputes. Window tests compare whole
 * milliseconds of local standard time. The cached UtcToLocal keeps one year's bounds in a
 * CSummerYear. The dialog side copies a zone into fields, decides which controls are enabled,
 * checks ranges and order, then commits.
 */
#include "registry/TimeZone.h"

#include <cmath>

#include "common/Common.h"
#include "common/DocumentDates.h"
#include "shared/SharedConstants.h"

IMPLEMENT_SERIAL(CTimeZone, CObject, 12)

namespace {

struct ZoneEntry {
    const char* label;
    double hours; // UTC minus local
};

// Ordered by hours from -13 to +12, and the index is what a zone stores, so reordering would
// change every stored zone. Hours are UTC minus local: "-1 h (CET)" means local time runs one hour
// ahead of UTC.
constexpr ZoneEntry s_zones[g_nTimeZoneCount] = {
    {"-13 h", -13.0},       {"-12h45m", -12.75},   {"-12 h", -12.0},  {"-11h30m", -11.5},
    {"-11 h", -11.0},       {"-10 h", -10.0},      {"-9h30m", -9.5},  {"-9 h", -9.0},
    {"-8 h", -8.0},         {"-7 h", -7.0},        {"-6h30m", -6.5},  {"-6 h", -6.0},
    {"-5h40m", -17.0 / 3.0}, {"-5h30m", -5.5},     {"-5 h", -5.0},    {"-4h30m", -4.5},
    {"-4 h", -4.0},         {"-3h30m", -3.5},      {"-3 h", -3.0},    {"-2 h", -2.0},
    {"-1 h (CET)", -1.0},   {"+0 h (UTC)", 0.0},   {"+1 h", 1.0},     {"+2 h", 2.0},
    {"+3 h", 3.0},          {"+3h30m", 3.5},       {"+4 h", 4.0},     {"+5 h", 5.0},
    {"+6 h", 6.0},          {"+7 h", 7.0},         {"+8 h", 8.0},     {"+9 h", 9.0},
    {"+9h30m", 9.5},        {"+10 h", 10.0},       {"+11 h", 11.0},   {"+12h", 12.0},
};

// A Julian date in whole milliseconds. The window's ends are whole hours,
// and a date shifted by a zone offset or the summer hour lands a
// floating-point step beside them: counted in milliseconds both sides meet
// exactly, and a tenth of a second before an end still falls before it.
long long WholeMilliseconds(double dJulianDate)
{
    // One day is 86,400,000 ms; llround picks the nearest millisecond.
    return std::llround(dJulianDate * 86400000.0);
}

} // namespace

const char* GetTimeZoneLabel(int nZone)
{
    // Out-of-range indices give nullptr rather than a label.
    return nZone >= 0 && nZone < g_nTimeZoneCount ? s_zones[nZone].label : nullptr;
}

double GetTimeZoneHours(int nZone)
{
    // A zone index read from a damaged document is treated as UTC.
    return nZone >= 0 && nZone < g_nTimeZoneCount ? s_zones[nZone].hours : 0.0;
}

// Defaults: zone UTC, predictions in 0, summer time off (m_nDst 1), and a window from 1 July to 1
// July at hour 0.
CTimeZone::CTimeZone()
    : m_nDstBeginHour(0), m_nDstBeginDay(1), m_nDstBeginMonth(7), m_nDstEndHour(0), m_nDstEndDay(1),
      m_nDstEndMonth(7), m_nPredictionsIn(0), m_nDst(1), m_nZone(g_nUtcZone), m_dOffset(0.0), m_dDstBegin(0.0),
      m_dDstEnd(0.0)
{
}

CTimeZone& CTimeZone::operator=(const CTimeZone& other)
{
    if (this == &other)
        return *this;
    m_nDstBeginHour = other.m_nDstBeginHour;
    m_nDstBeginDay = other.m_nDstBeginDay;
    m_nDstBeginMonth = other.m_nDstBeginMonth;
    m_nDstEndHour = other.m_nDstEndHour;
    m_nDstEndDay = other.m_nDstEndDay;
    m_nDstEndMonth = other.m_nDstEndMonth;
    m_nPredictionsIn = other.m_nPredictionsIn;
    m_nDst = other.m_nDst;
    m_nZone = other.m_nZone;
    m_dOffset = other.m_dOffset;
    m_dDstBegin = other.m_dDstBegin;
    m_dDstEnd = other.m_dDstEnd;
    return *this;
}

void CTimeZone::Serialize(CArchive& ar)
{
    // The offset goes last although it is declared before the window.
    if (ar.IsStoring()) {
        // Each int goes out as LONG: nine LONGs, then the two window dates and the offset.
        ar << (LONG)m_nDstBeginHour << (LONG)m_nDstBeginDay << (LONG)m_nDstBeginMonth;
        ar << (LONG)m_nDstEndHour << (LONG)m_nDstEndDay << (LONG)m_nDstEndMonth;
        ar << (LONG)m_nPredictionsIn << (LONG)m_nDst << (LONG)m_nZone;
        ar << m_dDstBegin << m_dDstEnd << m_dOffset;
    } else {
        // Read into LONGs first and narrowed afterwards, in the same nine-field order as storing.
        LONG values[9];
        for (LONG& value : values)
            ar >> value;
        m_nDstBeginHour = values[0];
        m_nDstBeginDay = values[1];
        m_nDstBeginMonth = values[2];
        m_nDstEndHour = values[3];
        m_nDstEndDay = values[4];
        m_nDstEndMonth = values[5];
        m_nPredictionsIn = values[6];
        m_nDst = values[7];
        m_nZone = values[8];
        ar >> m_dDstBegin >> m_dDstEnd >> m_dOffset;
        // An implausible record throws a generic archive exception naming the file, so the read
        // fails instead of yielding an unusable zone.
        if (!HasSoundValues())
            throw CArchiveException(CArchiveException::generic, ar.GetFile()->GetFilePath());
    }
}

BOOL CTimeZone::HasSoundValues() const
{
    // The summer-time fields as the dialog takes them; a file of zeros has
    // day 0. Written so that a NaN fails too.
    auto inRange = [](double value, double low, double high) { return value >= low && value <= high; };
    // A window date of 0, the constructor's value, also passes.
    auto windowDate = [](double date) { return date == 0.0 || IsDocumentJulianDate(date); };
    // The offset must lie between the first and last table entries in days, -13/24 to 12/24; it is
    // not checked against the zone index.
    return m_nZone >= 0 && m_nZone < g_nTimeZoneCount && inRange(m_nDstBeginHour, 0, 23) &&
           inRange(m_nDstBeginDay, 1, 31) && inRange(m_nDstBeginMonth, 1, 12) && inRange(m_nDstEndHour, 0, 23) &&
           inRange(m_nDstEndDay, 1, 31) && inRange(m_nDstEndMonth, 1, 12) &&
           inRange(m_dOffset, s_zones[0].hours / 24.0, s_zones[g_nTimeZoneCount - 1].hours / 24.0) &&
           windowDate(m_dDstBegin) && windowDate(m_dDstEnd);
}

double CTimeZone::ZoneOffsetDays() const
{
    return GetTimeZoneHours(m_nZone) / 24.0;
}

BOOL CTimeZone::IsSummerTime(double dLocalStandard) const
{
    // A nonzero m_nDst means summer time is off.
    if (m_nDst != 0)
        return FALSE;
    // The window of the date's own year: the dialog refuses a window across
    // the turn of the year, so one year holds it whole.
    int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double seconds = 0.0;
    ConvertJulianDateToDate(dLocalStandard, &era, &year, &month, &day, &hour, &minute, &seconds);
    long long begin = 0, end = 0;
    // Both ends and the date are compared in whole milliseconds, so the window includes both of
    // its ends.
    SummerWindowOfYear(era, year, &begin, &end);
    const long long t = WholeMilliseconds(dLocalStandard);
    return begin <= t && t <= end;
}

void CTimeZone::SummerWindowOfYear(int nEra, int nYear, long long* pBeginMs, long long* pEndMs) const
{
    double begin = 0.0, end = 0.0;
    ConvertDateToJulianDate(nEra, nYear, m_nDstBeginMonth, m_nDstBeginDay, m_nDstBeginHour, 0, 0.0, &begin);
    // The end hour is taken as summer time, so one hour less puts it on standard time: begin 31
    // March hour 2 and end 27 October hour 3 give a window from 31 March 02:00 to 27 October 02:00
    // standard.
    ConvertDateToJulianDate(nEra, nYear, m_nDstEndMonth, m_nDstEndDay, m_nDstEndHour - 1, 0, 0.0, &end);
    *pBeginMs = WholeMilliseconds(begin);
    *pEndMs = WholeMilliseconds(end);
}

double CTimeZone::LocalToUtc(double dJulianDate) const
{
    if (m_nZone == g_nUtcZone)
        return dJulianDate;
    // Adding the offset turns local into UTC: in zone -1 h, local 14:00 in summer gives 13:00
    // standard, then 12:00 UTC.
    const double t = dJulianDate + ZoneOffsetDays();
    // A summer time less its hour is local standard time; the hour the
    // clocks skip reads as standard time, the hour they repeat as summer.
    if (IsSummerTime(dJulianDate - 1.0 / 24.0))
        return t - 1.0 / 24.0;
    return t;
}

double CTimeZone::UtcToLocal(double dJulianDate) const
{
    if (m_nZone == g_nUtcZone)
        return dJulianDate;
    // Subtracting the offset gives local standard time, which the window is stated in; inside the
    // window the clocks read one hour later.
    const double t = dJulianDate - ZoneOffsetDays();
    if (IsSummerTime(t))
        return t + 1.0 / 24.0;
    return t;
}

double CTimeZone::UtcToLocal(double dJulianDate, CSummerYear* pYear) const
{
    if (m_nZone == g_nUtcZone)
        return dJulianDate;
    // pYear must point to a CSummerYear that the caller owns and reuses across calls.
    const double t = dJulianDate - ZoneOffsetDays();
    if (m_nDst != 0)
        return t;
    // Outside the cached year, the bounds and window are rebuilt for the year of t; inside it the
    // cache is used unchanged.
    if (!(t > pYear->m_dFrom && t < pYear->m_dTo)) {
        int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
        double seconds = 0.0;
        ConvertJulianDateToDate(t, &era, &year, &month, &day, &hour, &minute, &seconds);
        double first = 0.0, next = 0.0;
        ConvertDateToJulianDate(era, year, 1, 1, 0, 0, 0.0, &first);
        // Hour 24 of 31 December is the start of the next year.
        ConvertDateToJulianDate(era, year, 12, 31, 24, 0, 0.0, &next);
        // A second inside either end: there the calendar reads this year
        // however a date is rounded.
        pYear->m_dFrom = first + 1.0 / 86400.0;
        pYear->m_dTo = next - 1.0 / 86400.0;
        SummerWindowOfYear(era, year, &pYear->m_nBeginMs, &pYear->m_nEndMs);
    }
    const long long ms = WholeMilliseconds(t);
    return pYear->m_nBeginMs <= ms && ms <= pYear->m_nEndMs ? t + 1.0 / 24.0 : t;
}

BOOL CTimeZone::HasSameSummerTime(const CTimeZone& other) const
{
    // When either side has no summer time, they match only if both have none; windows are compared
    // only when both use them. The zone itself is not compared.
    if (m_nDst != 0 || other.m_nDst != 0)
        return (m_nDst != 0) == (other.m_nDst != 0);
    return m_nDstBeginMonth == other.m_nDstBeginMonth && m_nDstBeginDay == other.m_nDstBeginDay &&
           m_nDstBeginHour == other.m_nDstBeginHour && m_nDstEndMonth == other.m_nDstEndMonth &&
           m_nDstEndDay == other.m_nDstEndDay && m_nDstEndHour == other.m_nDstEndHour;
}

void CTimeZone::SetWindow(int nYear)
{
    // Same hour rule as SummerWindowOfYear, for one year in era 0, stored as Julian dates in the
    // zone.
    ConvertDateToJulianDate(0, nYear, m_nDstBeginMonth, m_nDstBeginDay, m_nDstBeginHour, 0, 0.0, &m_dDstBegin);
    ConvertDateToJulianDate(0, nYear, m_nDstEndMonth, m_nDstEndDay, m_nDstEndHour - 1, 0, 0.0, &m_dDstEnd);
}

// ---- Rules of the Time Zone dialog ------------------------------------------

void CTimeZoneFields::LoadFrom(const CTimeZone& zone)
{
    // Only the fields the dialog shows are copied; the offset and window dates are derived again
    // on commit.
    m_nDstBeginHour = zone.m_nDstBeginHour;
    m_nDstBeginDay = zone.m_nDstBeginDay;
    m_nDstBeginMonth = zone.m_nDstBeginMonth;
    m_nDstEndHour = zone.m_nDstEndHour;
    m_nDstEndDay = zone.m_nDstEndDay;
    m_nDstEndMonth = zone.m_nDstEndMonth;
    m_nPredictionsIn = zone.m_nPredictionsIn;
    m_nZone = zone.m_nZone;
    m_nDst = zone.m_nDst;
}

CTimeZoneEnable TimeZoneEnableState(const CTimeZoneFields& fields)
{
    CTimeZoneEnable state{TRUE, TRUE};
    // Predictions in 0 disable both the summer-time Yes choice and the dates; summer time off
    // disables only the dates.
    if (fields.m_nPredictionsIn == 0) {
        state.m_bDstYes = FALSE;
        state.m_bDates = FALSE;
    } else if (fields.m_nDst != 0) {
        state.m_bDates = FALSE;
    }
    return state;
}

void TimeZoneChooseUtc(CTimeZoneFields& fields)
{
    // UTC predictions go with summer time off, in line with the enable rules above.
    fields.m_nPredictionsIn = 0;
    fields.m_nDst = 1;
}

BOOL CheckTimeZoneRanges(const CTimeZoneFields& fields, int* pControl, int* pMin, int* pMax)
{
    struct Range {
        int value;
        int control;
        int min;
        int max;
    };
    // In the order of the dialog's data exchange, top to bottom.
    const Range ranges[] = {
        {fields.m_nDstBeginDay, IDC_TZ_BEGIN_DAY, 1, 31},   {fields.m_nDstBeginMonth, IDC_TZ_BEGIN_MONTH, 1, 12},
        {fields.m_nDstBeginHour, IDC_TZ_BEGIN_HOUR, 0, 23}, {fields.m_nDstEndDay, IDC_TZ_END_DAY, 1, 31},
        {fields.m_nDstEndMonth, IDC_TZ_END_MONTH, 1, 12},   {fields.m_nDstEndHour, IDC_TZ_END_HOUR, 0, 23},
    };
    for (const Range& range : ranges) {
        // The first field out of range wins, and each out parameter is filled only when given: a
        // begin day of 0 reports IDC_TZ_BEGIN_DAY, 1 and 31.
        if (range.value < range.min || range.value > range.max) {
            if (pControl)
                *pControl = range.control;
            if (pMin)
                *pMin = range.min;
            if (pMax)
                *pMax = range.max;
            return FALSE;
        }
    }
    return TRUE;
}

BOOL CheckSummerTimeOrder(const CTimeZoneFields& fields)
{
    if (fields.m_nDst != 0)
        return TRUE;
    // Hours are ignored: the end must fall in a later month, or in the same month on a later day.
    // Begin 25 October with end 30 March is refused, as is a begin and end on the same day.
    if (fields.m_nDstEndMonth > fields.m_nDstBeginMonth)
        return TRUE;
    return fields.m_nDstEndMonth == fields.m_nDstBeginMonth && fields.m_nDstEndDay > fields.m_nDstBeginDay;
}

BOOL CommitTimeZoneFields(const CTimeZoneFields& fields, int nYear, CTimeZone& zone, CString* pMessage,
                          int* pFocusControl)
{
    // Only the order is checked here, not the ranges; on refusal the zone is left untouched.
    if (!CheckSummerTimeOrder(fields)) {
        if (pMessage)
            *pMessage = g_strMsgSummertimeOrder;
        if (pFocusControl)
            *pFocusControl = IDC_TZ_BEGIN_DAY;
        return FALSE;
    }
    zone.m_nDstBeginHour = fields.m_nDstBeginHour;
    zone.m_nDstBeginDay = fields.m_nDstBeginDay;
    zone.m_nDstBeginMonth = fields.m_nDstBeginMonth;
    zone.m_nDstEndHour = fields.m_nDstEndHour;
    zone.m_nDstEndDay = fields.m_nDstEndDay;
    zone.m_nDstEndMonth = fields.m_nDstEndMonth;
    zone.m_nPredictionsIn = fields.m_nPredictionsIn;
    zone.m_nDst = fields.m_nDst;
    zone.m_nZone = fields.m_nZone;
    // Derived after m_nZone is set, since the offset comes from the new zone index.
    zone.m_dOffset = zone.ZoneOffsetDays();
    zone.SetWindow(nYear);
    return TRUE;
}
