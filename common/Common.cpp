/*
 * Converts between calendar dates and Julian dates, reduces and formats angles, times and spans,
 * and rounds values for the exported C-linkage functions. The helpers in the unnamed namespace do
 * the exact work in integers. FloorDiv and FloorMod give floor division, so negative years and day
 * numbers follow the same formulas. DayNumber and CalendarDate map dates to day numbers and back,
 * switching calendars at day 2299161. SplitAngle rounds an angle once into whole, minutes and
 * second units, so carries never leave 60. No state is kept between calls.
 */
#include "common/Common.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "shared/SharedConstants.h"

namespace {

// Division and remainder rounded toward minus infinity, so that calendar
// arithmetic works the same before the year -4800 as after it.
long long FloorDiv(long long a, long long b)
{
    // C++ division truncates toward zero, so when the remainder is nonzero and the signs differ
    // the quotient is one too high: -7 / 2 gives -3, which becomes -4.
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// The result takes the sign of b: FloorMod(-7, 2) is -7 - (-4 * 2) = 1.
long long FloorMod(long long a, long long b) { return a - FloorDiv(a, b) * b; }

// Astronomical year numbering: 1 BC is year 0, 2 BC year -1.
long long AstronomicalYear(int era, int year) { return era == 1 ? 1LL - year : static_cast<long long>(year); }

// Julian day number (the day that begins at noon of jd = number) of a date in
// astronomical years, Julian calendar before 1582-10-15, Gregorian after.
long long DayNumber(long long year, long long month, long long day)
{
    // Months beyond 1..12 carry into the year.
    year += FloorDiv(month - 1, 12);
    // Month 13 of 2000 becomes January 2001 and month 0 becomes December of the year before; day
    // is not normalised here.
    month = FloorMod(month - 1, 12) + 1;
    const bool gregorian = year > 1582 || (year == 1582 && (month > 10 || (month == 10 && day >= 15)));
    // a is 1 only for January and February, so the counting year starts in March (m = 0) and a
    // leap day falls at its end.
    const long long a = (14 - month) / 12;
    const long long y = year + 4800 - a;
    const long long m = month + 12 * a - 3;
    // (153 * m + 2) / 5 gives the days before month m of the March year. For 2000-01-01: a = 1, y
    // = 6799, m = 10, so 1 + 306 + 2481635 + 1699 = 2483641. The Gregorian branch adds -67 + 16 -
    // 32045, giving 2451545.
    long long jdn = day + (153 * m + 2) / 5 + 365 * y + FloorDiv(y, 4);
    if (gregorian)
        jdn += -FloorDiv(y, 100) + FloorDiv(y, 400) - 32045;
    else
        jdn -= 32083;
    return jdn;
}

// Day numbers from this one on are decoded as Gregorian, matching the switch in DayNumber.
constexpr long long FirstGregorianDay = 2299161;  // 1582-10-15

void CalendarDate(long long jdn, long long* year, int* month, int* day)
{
    long long c;
    long long b = 0;
    // For 2451545: a = 2483589, b = 67 four-century cycles, and c = 36465 days into the remaining
    // Julian-style count.
    if (jdn >= FirstGregorianDay) {
        const long long a = jdn + 32044;
        b = FloorDiv(4 * a + 3, 146097);
        c = a - FloorDiv(146097 * b, 4);
    } else {
        c = jdn + 32082;
    }
    // d counts years through 1461-day cycles, e is the day of the March year from 0, and m is the
    // month from March as 0. Tracing 2451545 gives d = 99, e = 306 and m = 10, which decodes to
    // day 1, month 1, year 2000.
    const long long d = FloorDiv(4 * c + 3, 1461);
    const long long e = c - FloorDiv(1461 * d, 4);
    // m / 10 is 1 only for January and February (m 10 and 11), which belong to the next calendar
    // year.
    const long long m = (5 * e + 2) / 153;
    *day = static_cast<int>(e - (153 * m + 2) / 5 + 1);
    *month = static_cast<int>(m + 3 - 12 * (m / 10));
    *year = 100 * b + d - 4800 + m / 10;
}

// x reduced by whole turns of `turn` into [0, turn).
double ReduceToTurn(double x, double turn)
{
    // fmod keeps the sign of x, so a negative remainder needs one turn added.
    double r = std::fmod(x, turn);
    if (r < 0.0)
        r += turn;
    if (r >= turn)  // a tiny negative value plus a turn rounds to the turn
        r = 0.0;
    return r;
}

// Integer units (10^-decimals) of a non-negative value, halves away from zero,
// with a nudge of a few units in the last place so that a value typed as an
// exact decimal half rounds up although its binary form lies just below it.
long long RoundToUnits(double value, int decimals, double epsilon)
{
    const double scaled = value * std::pow(10.0, decimals);
    // llround sends halves away from zero. The nudge scales with the value, so it stays a few
    // units in the last place at any magnitude.
    return std::llround(scaled + scaled * epsilon);
}

struct AngleParts {
    bool negative;
    int whole;    // degrees (or hours)
    int minutes;
    int units;    // seconds in units of 10^-decimals
};

// Splits |value| (degrees or hours) into whole, minutes and seconds rounded to
// `decimals` decimals, with the carries done in integers.
AngleParts SplitAngle(double value, int decimals)
{
    AngleParts p{};
    // Non-finite or huge angles become 0, so llround and the int casts below stay in range.
    if (!std::isfinite(value) || std::fabs(value) > 1.0e8)
        value = 0.0;
    p.negative = value < 0.0;
    const long long scale = static_cast<long long>(std::llround(std::pow(10.0, decimals)));
    // total counts 10^-decimals seconds of |value|. For 1.5 with 2 decimals, total is 540000,
    // giving units 0, minutes 30 and whole 1.
    const long long total = RoundToUnits(std::fabs(value) * 3600.0, decimals, 4 * DBL_EPSILON);
    p.units = static_cast<int>(total % (60 * scale));
    p.minutes = static_cast<int>((total / (60 * scale)) % 60);
    p.whole = static_cast<int>(total / (3600 * scale));
    // A negative value that rounds to nothing, such as -1e-9, loses its sign, so its text shows
    // "+" rather than "-".
    if (total == 0)
        p.negative = false;
    return p;
}

// The numeric parts that the angle functions hand back: to 0.0001 second.
void StoreParts(double value, int* d, int* m, double* s)
{
    const AngleParts p = SplitAngle(value, 4);
    // The sign comes from value, not p.negative, so -0.5 degrees gives *d = 0 and only the text
    // shows the sign.
    if (d)
        *d = value < 0.0 ? -p.whole : p.whole;
    if (m)
        *m = p.minutes;
    if (s)
        *s = static_cast<double>(p.units) / 10000.0;
}

// Accuracy in seconds maps to a decimal count: 0.5 gives 1, 0.05 gives 2, 0.001 gives 3. A NaN
// fails the > test and gives 0.
int DecimalsForAccuracy(double accuracy)
{
    if (!(accuracy > 0.0) || accuracy >= 1.0)
        return 0;
    if (accuracy >= 0.1)
        return 1;
    if (accuracy >= 0.01)
        return 2;
    return 3;
}

// Indexed by FloorMod(jdn + 1, 7): day 2451545 gives 6, "Saturday".
constexpr const char* DayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* TelescopeLetters[3] = {"A", "B", "C"};

}  // namespace

void ConvertDateToJulianDate(int era, int year, int month, int day, int hour, int minute, double seconds, double* jd)
{
    if (!jd)
        return;
    // Day numbers begin at noon, so jdn - 0.5 is the jd of that civil day's 0 h.
    const long long jdn = DayNumber(AstronomicalYear(era, year), month, day);
    const double dayFraction = (hour + minute / 60.0 + seconds / 3600.0) / 24.0;
    *jd = (static_cast<double>(jdn) - 0.5) + dayFraction;
}

void ConvertJulianDateToDate(double jd, int* era, int* year, int* month, int* day, int* hour, int* minute,
                             double* seconds)
{
    if (!std::isfinite(jd))  // no date: read it as the origin of the scale
        jd = 0.0;
    // The clamp keeps floor and the long long conversions in range.
    jd = std::fmax(-1.0e10, std::fmin(jd, 1.0e10));
    const double midnight = std::floor(jd + 0.5);
    long long jdn = static_cast<long long>(midnight);
    // The day fraction is rounded to milliseconds. A jd a hair below a midnight rounds to
    // 86400000, which carries into the next day with 0 ms.
    long long ms = std::llround((jd + 0.5 - midnight) * 86400000.0);
    if (ms >= 86400000) {
        ms -= 86400000;
        ++jdn;
    }
    long long astronomicalYear;
    int mo, d;
    CalendarDate(jdn, &astronomicalYear, &mo, &d);
    if (era)
        *era = astronomicalYear <= 0 ? 1 : 0;
    if (year)
        *year = static_cast<int>(astronomicalYear <= 0 ? 1 - astronomicalYear : astronomicalYear);
    if (month)
        *month = mo;
    if (day)
        *day = d;
    if (hour)
        *hour = static_cast<int>(ms / 3600000);
    if (minute)
        *minute = static_cast<int>((ms / 60000) % 60);
    if (seconds)
        *seconds = static_cast<double>(ms % 60000) / 1000.0;
}

double GetJulianDateCentury(double jd) { return (jd - 2451545.0) / 36525.0; }
double GetJulianDateMillenium(double jd) { return (jd - 2451545.0) / 365250.0; }
double GetJulianDateYear(double jd) { return (jd - 2451545.0) / 365.25; }

const char* GetDayName(double jd)
{
    if (!std::isfinite(jd) || std::fabs(jd) > 1.0e15)
        return "";
    // floor(jd + 0.5) is the day number of the civil day that began at the jd's last midnight.
    const long long jdn = static_cast<long long>(std::floor(jd + 0.5));
    return DayNames[FloorMod(jdn + 1, 7)];
}

void GetNextMonth(int* month, int* year, int* era)
{
    if (!month || !year || !era)
        return;
    if (*month < 12) {
        ++*month;
        return;
    }
    *month = 1;
    // BC years count down toward 1, so after December 1 BC comes January 1 AD, with no year 0.
    if (*era == 1) {
        if (*year <= 1) {
            *era = 0;
            *year = 1;
        } else {
            --*year;
        }
    } else {
        ++*year;
    }
}

void GetPreviousMonth(int* month, int* year, int* era)
{
    if (!month || !year || !era)
        return;
    if (*month > 1) {
        --*month;
        return;
    }
    *month = 12;
    // Going back in BC counts the year up. Going back from January 1 AD gives December 1 BC.
    if (*era == 1) {
        ++*year;
    } else if (*year <= 1) {
        *era = 1;
        *year = 1;
    } else {
        --*year;
    }
}

void GetNrOfMonths(int era1, int year1, int month1, int day1, int hour1, int minute1, int era2, int year2, int month2,
                   int day2, int hour2, int minute2, int* count)
{
    if (!count)
        return;
    // Months are numbered as astronomical year * 12 + month, so the eras join without a gap:
    // December 1 BC is 12 and January 1 AD is 13.
    const long long first = AstronomicalYear(era1, year1) * 12 + month1;
    const long long last = AstronomicalYear(era2, year2) * 12 + month2;
    const long long n = last - first + 1;
    *count = n > 0 ? static_cast<int>(n) : 0;
}

void ConvertDegreesToRadians(double* value)
{
    if (value)
        *value *= g_dDegToRad;
}

void ConvertRadiansToDegrees(double* value)
{
    if (value)
        *value /= g_dDegToRad;
}

void Reduce_0_2PI(double* radians)
{
    if (radians)
        *radians = ReduceToTurn(*radians, g_dTwoPi);
}

void Reduce_0_360(double* degrees)
{
    if (degrees)
        *degrees = ReduceToTurn(*degrees, 360.0);
}

void Reduce_260(double* radians)
{
    if (radians)
        *radians = ReduceToTurn(*radians, g_dTwoPi);
}

void ReduceAroundZero(double* radians)
{
    if (!radians)
        return;
    double x = *radians;
    // Values already in (-pi, pi] are left as they are, so fmod adds no rounding to them.
    if (x > g_dPi || x <= -g_dPi) {
        x = ReduceToTurn(x, g_dTwoPi);
        // After reduction into [0, 2 pi), one turn less brings the upper half below pi: 3 pi / 2
        // becomes -pi / 2.
        if (x > g_dPi)
            x -= g_dTwoPi;
    }
    *radians = x;
}

void Reduce_0_3600(int* tenthsOfDegree)
{
    // FloorMod keeps negative inputs in range: -10 becomes 3590.
    if (tenthsOfDegree)
        *tenthsOfDegree = static_cast<int>(FloorMod(*tenthsOfDegree, 3600));
}

double GetRightAscensionDistance(double later, double earlier)
{
    double d = later - earlier;
    ReduceAroundZero(&d);
    return d;
}

void LineariseArrayInRadians(double* table, int count)
{
    if (!table)
        return;
    // Each entry is compared with the already adjusted entry before it, so corrections build up
    // along the table.
    for (int i = 1; i < count; ++i) {
        const double jump = table[i] - table[i - 1];
        // floor((jump + pi) / 2 pi) counts the whole turns to remove. From 6.2 to 0.1 the jump is
        // -6.1, which counts -1 turn, so 0.1 becomes about 6.383.
        if (jump > g_dPi || jump <= -g_dPi)
            table[i] -= g_dTwoPi * std::floor((jump + g_dPi) / g_dTwoPi);
    }
}

void RoundVariableD(double* value, int decimals)
{
    if (!value || !std::isfinite(*value) || decimals < 0 || decimals > 9)
        return;
    const double p = std::pow(10.0, decimals);
    const double scaled = std::fabs(*value) * p;
    // From about 9e15 on, a double is already whole, so adding 0.5 could only round wrongly.
    if (scaled >= 9.0e15)  // already whole at this scale
        return;
    // For 2.675 with 2 decimals, scaled is 267.49999999999997. Adding 0.5 and the 4-ulp nudge
    // passes 268, so the result is 2.68.
    const double r = std::floor(scaled + 0.5 + scaled * 4 * DBL_EPSILON) / p;
    *value = std::copysign(r, *value);
}

void RoundVariableF(float* value, int decimals)
{
    if (!value || !std::isfinite(*value) || decimals < 0 || decimals > 9)
        return;
    const double p = std::pow(10.0, decimals);
    const double scaled = std::fabs(static_cast<double>(*value)) * p;
    if (scaled >= 9.0e15)
        return;
    // The nudge uses FLT_EPSILON because the float's binary error is far larger than a double's.
    const double r = std::floor(scaled + 0.5 + scaled * FLT_EPSILON) / p;
    *value = static_cast<float>(std::copysign(r, static_cast<double>(*value)));
}

void Interpolate(int first, double n, double n2, double n3, double n4, const double* table, double* value)
{
    // first up to 5 keeps entries first .. first + 4 within the ten table values.
    if (!table || !value || first < 0 || first > 5)
        return;
    const double* y = table + first;
    // a..d are first differences, e..g second, h and j third, and k the fourth. The formula is a
    // central-difference series about y[2].
    const double a = y[1] - y[0];
    const double b = y[2] - y[1];
    const double c = y[3] - y[2];
    const double d = y[4] - y[3];
    const double e = b - a;
    const double f = c - b;
    const double g = d - c;
    const double h = f - e;
    const double j = g - f;
    const double k = j - h;
    *value = y[2] + n * (b + c) / 2.0 + n2 * f / 2.0 + (n3 - n) * (h + j) / 12.0 + (n4 - n2) * k / 24.0;
}

double GetLineDistance(double slope, double offset)
{
    // A vertical line is taken to pass through the station.
    if (std::isinf(slope))
        return 0.0;
    // |offset| / sqrt(1 + slope^2) is the perpendicular distance from the origin to the line Y =
    // slope X + offset.
    return std::fabs(offset) / std::sqrt(1.0 + slope * slope);
}

void GetDirection(double slope, double offset, CString* text)
{
    if (!text)
        return;
    static constexpr const char* Words[8] = {"North", "North-East", "East", "South-East",
                                             "South", "South-West", "West", "North-West"};
    // The foot of the perpendicular from the station to the line.
    double x, y;
    if (std::isinf(slope)) {
        x = 0.0;
        y = 0.0;
    } else {
        // The foot of the perpendicular is (-offset * slope, offset) / (1 + slope^2). Slope 0 with
        // offset 0.01 gives (0, 0.01), azimuth 0, "North".
        const double q = 1.0 + slope * slope;
        x = -offset * slope / q;
        y = offset / q;
    }
    if (x == 0.0 && y == 0.0) {
        *text = "";
        return;
    }
    // With x as atan2's first argument, the angle is measured from +Y (north) toward +X (east).
    double azimuth = std::atan2(x, y) * 180.0 / g_dPi;  // from north through east
    Reduce_0_360(&azimuth);
    // Adding 22.5 centres each sector on its word. 350 degrees gives floor(8.27) = 8, and 8 % 8 is
    // "North".
    const int sector = static_cast<int>(std::floor((azimuth + 22.5) / 45.0)) % 8;
    *text = Words[sector];
}

void ConvertDMYToDate(int day, int month, int year, int era, CString* text)
{
    if (!text)
        return;
    // The year is printed as given, without an era sign, and is padded to four digits.
    text->Format("%02d-%02d-%04d", day, month, year);
    if (era == 1)
        *text += " BC";
}

void ConvertHMSToTime(int hour, int minute, double seconds, double accuracy, CString* text)
{
    if (!text)
        return;
    const int decimals = DecimalsForAccuracy(accuracy);
    long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // Negative or NaN seconds become 0, and the cap keeps the rounding within long long.
    const double clean = std::isfinite(seconds) && seconds > 0.0 ? std::fmin(seconds, 1.0e9) : 0.0;
    const long long whole = static_cast<long long>(hour) * 3600 + static_cast<long long>(minute) * 60;
    long long units;
    if (accuracy > 0.0) {
        units = whole * scale + RoundToUnits(clean, decimals, 4 * DBL_EPSILON);
        // At 23:59 with 59.9996 s to 3 decimals, rounding gives 86400000 units. The floored path
        // gives 86399999 instead, shown as "23:59:59.999".
        if (hour < 24 && units >= 86400 * scale)  // do not round up into the next day
            units = whole * scale + static_cast<long long>(std::floor(clean * scale * (1.0 + 4 * DBL_EPSILON)));
    } else {
        // With no positive accuracy, decimals is 0 and the scale is 1, so whole seconds are cut.
        units = whole + static_cast<long long>(std::floor(clean * (1.0 + 4 * DBL_EPSILON)));
    }
    // All fields come from one integer count, so a rounded 59.996 s carries into the minute rather
    // than reading 60.
    const long long secondsUnits = units % (60 * scale);
    const int h = static_cast<int>(units / (3600 * scale));
    const int m = static_cast<int>((units / (60 * scale)) % 60);
    const int s = static_cast<int>(secondsUnits / scale);
    const int fraction = static_cast<int>(secondsUnits % scale);
    switch (decimals) {
    case 0:
        text->Format("%02d:%02d:%02d", h, m, s);
        break;
    case 1:
        text->Format("%02d:%02d:%02d.%01d", h, m, s, fraction);
        break;
    case 2:
        text->Format("%02d:%02d:%02d.%02d", h, m, s, fraction);
        break;
    default:
        text->Format("%02d:%02d:%02d.%03d", h, m, s, fraction);
        break;
    }
}

void ConvertDegreesToDMS(double degrees, int* d, int* m, double* s, CString* text)
{
    StoreParts(degrees, d, m, s);
    if (!text)
        return;
    // The text is rounded separately to two decimals, so it can differ from the 0.0001-second
    // parts in the last digit.
    const AngleParts p = SplitAngle(degrees, 2);
    text->Format("%s%02d\xB0%02d'%02d\".%02d", p.negative ? "-" : "+", p.whole, p.minutes, p.units / 100,
                 p.units % 100);
}

void ConvertDegreesToHMS(double degrees, int* h, int* m, double* s, CString* text)
{
    // Reduced first, so -15 degrees gives 23 h.
    Reduce_0_360(&degrees);
    const double hours = degrees / 15.0;
    StoreParts(hours, h, m, s);
    // 359.9999999 degrees is 23.99999999 h, which rounds to 24 h in the parts.
    if (h && *h >= 24)
        *h -= 24;
    if (!text)
        return;
    AngleParts p = SplitAngle(hours, 2);
    if (p.whole >= 24)  // 359.99999 degrees rounds to 24h: that is 0h
        p.whole -= 24;
    text->Format("%02dh%02dm%02ds.%02d", p.whole, p.minutes, p.units / 100, p.units % 100);
}

void ConvertDegreesToDMSD(double degrees, int kind, int* d, int* m, double* s, CString* text)
{
    StoreParts(degrees, d, m, s);
    if (!text)
        return;
    const AngleParts p = SplitAngle(degrees, 1);
    // The side letter comes from p.negative: a negative longitude is east and a negative latitude
    // is south.
    if (kind == 0)
        text->Format("%3d\xB0%02d'%02d\".%01d %s", p.whole, p.minutes, p.units / 10, p.units % 10,
                     p.negative ? "E" : "W");
    else
        text->Format("%2d\xB0%02d'%02d\".%01d %s", p.whole, p.minutes, p.units / 10, p.units % 10,
                     p.negative ? "S" : "N");
}

void GetFormatedTime(CString* text, CommonSeconds span)
{
    if (!text)
        return;
    const bool negative = span < 0;
    // Unsigned subtraction gives the magnitude even for the most negative span, where negation
    // would overflow.
    unsigned long long total =
        negative ? 0ULL - static_cast<unsigned long long>(span) : static_cast<unsigned long long>(span);
    const unsigned long long mostHours = 2000000000ULL;  // keeps the hours within an int
    // Capping at mostHours h 59 min 59 s keeps the hour count within an int.
    if (total / 3600 > mostHours)
        total = mostHours * 3600 + 3599;
    text->Format("%s%d:%02d:%02d", negative ? "-" : "", static_cast<int>(total / 3600),
                 static_cast<int>((total / 60) % 60), static_cast<int>(total % 60));
}

void GetSecondsString(double seconds, CString* text)
{
    if (!text)
        return;
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1.0e9) {
        *text = "";
        return;
    }
    const bool negative = seconds < 0.0;
    // The value is rounded once to milliseconds, and the fraction picks the decimals: 0.35 gives
    // 350, which ends in one zero, so "0.35 s".
    const long long ms = RoundToUnits(std::fabs(seconds), 3, 4 * DBL_EPSILON);
    const int whole = static_cast<int>(ms / 1000);
    const int fraction = static_cast<int>(ms % 1000);
    // A negative value that rounds to 0 ms shows no sign.
    const char* sign = negative && ms != 0 ? "-" : "";
    if (fraction == 0)
        text->Format("%s%d s", sign, whole);
    else if (fraction % 100 == 0)
        text->Format("%s%d.%01d s", sign, whole, fraction / 100);
    else if (fraction % 10 == 0)
        text->Format("%s%d.%02d s", sign, whole, fraction / 10);
    else
        text->Format("%s%d.%03d s", sign, whole, fraction);
}

const char* GetTelescopeLetter(int index)
{
    if (index < 0 || index > 2)
        return "";
    return TelescopeLetters[index];
}

void AddBackslash(CString* folder)
{
    if (!folder || folder->IsEmpty())
        return;
    // The text is known to be non-empty here, so its last character can be read.
    if (folder->GetAt(folder->GetLength() - 1) != '/')
        *folder += '/';
}
