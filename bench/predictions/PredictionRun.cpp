/*
 * Runs the prediction engine from the command line without the dialogs. ParsePredictionRunOptions
 * checks the words into a PredictionRunOptions, and later code treats NaN and negative codes as
 * "not given". CPredictionRun then copies these options onto its CPredictions set the way the
 * station and filtering dialogs would, writes the month files the date range needs, reads a Delta
 * T table, times the search and writes the outputs. PredictionRunMain shows the order the calls
 * need: parse, construct, Configure, MakeMonthFiles, ReadDeltaTTable, Run, UnusableLimbFiles, then
 * the CSV, graze CSV and saved set, with the search counters last as one JSON line.
 */
#include "bench/predictions/PredictionRun.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>

#include "app/DeltaTime.h"
#include "app/DeltaTimeEditor.h"
#include "catalogue/Astrolex.h"
#include "common/Common.h"
#include "ephemeris/Ephemeris.h"
#include "platform/core/CArchive.h"
#include "platform/core/CException.h"
#include "platform/core/CFile.h"
#include "platform/core/SafeFile.h"
#include "predictions/CalendarDate.h"
#include "predictions/MonthFileWriter.h"
#include "shared/Messages.h"
#include "shared/SharedConstants.h"

namespace {

// Printed after every parse error and for --help.
const char* const kUsage =
    "usage: prediction_run --lat DEG --lon DEG [--height M] [--country NAME | --netherlands]\n"
    "                      --from YYYY-MM-DD[THH:MM] --to YYYY-MM-DD[THH:MM]          (UTC)\n"
    "                      --ephemeris-dir DIR [--csv FILE] [--graze-csv FILE] [--save FILE]\n"
    "                      [--aperture CM] [--filter default|custom|max-aperture|none]\n"
    "                      [--sun-max DEG] [--elongation-min DEG] [--favour speed|completeness]\n"
    "                      [--grazes on|off] [--graze-distance X] [--graze-interval X]\n"
    "                      [--graze-unit km|deg|arcmin|miles]\n"
    "                      [--grazes-only] [--eclipses-only] [--no-stars] [--no-planets]\n"
    "                      [--delta-t SECONDS] [--limb off|watts|moonlimb]\n"
    "       prediction_run --help\n"
    "Longitude east positive; years 4000 BC (-4000) to 8000 AD.\n"
    "--height takes what the Station dialog's Height field takes (metres).\n"
    "--csv writes the predictions, --graze-csv the graze points of each graze\n"
    "line, one CSV row each; --save writes the prediction set alone, in the\n"
    "binary form of Qel's files, for tests: it is not a document Qel opens.\n"
    "--graze-distance and --graze-interval are in the graze unit, arc minutes\n"
    "unless --graze-unit names another (a new document's graze distance is\n"
    "100 arc minutes, 185.5 km); the distance is at most 1000 km (621 miles,\n"
    "8.98 deg, 539 arcmin) and gives 3 to 2000 graze points.\n"
    "--delta-t takes what the Delta Time dialog takes: above 0, at most 20000 s;\n"
    "without it Delta T comes from the DeltaTime.dat beside the program, or\n"
    "from the table built in when that file is missing or refused.\n"
    "Month files missing from DIR are written there;\n"
    "limb data files are looked for in DIR too.\n";

// Builds the message for a failed write: the path, then the platform's cause when it has one.
// Unless the path is not a regular file, it also notes that an existing file was left alone.
std::string FileFailure(const std::string& path, const CFileException& failure)
{
    const CString cause = platform::FileFailureCause(failure);
    std::string text = "cannot write " + path;
    if (!cause.IsEmpty())
        text += ": " + cause.Bytes();
    // A device or a pipe there is no old file.
    if (cause == platform::kNotARegularFile)
        return text;
    return text + "; an old file there is kept as it was";
}

bool ParseNumber(const std::string& text, double* value)
{
    // strtod sets errno only on failure, hence the reset. The checks refuse trailing text such as
    // "12abc", values out of range, and the infinities and NaN that strtod reads from words such
    // as "inf".
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(parsed))
        return false;
    *value = parsed;
    return true;
}

// A number a float field of the program's dialogs takes (the Station
// dialog's Height, the Delta Time dialog's value): one a float holds.
bool ParseFloatField(const std::string& text, double* value)
{
    // For example, "1e39" is a finite double but lies above FLT_MAX, so it is refused.
    return ParseNumber(text, value) && std::fabs(*value) <= FLT_MAX;
}

// Decimal digits only, at least one and at most `most` of them. A number
// beyond an int is taken as INT_MAX: as a year it is then refused for its
// size, not read as another year.
bool TakeDigits(const char*& text, std::size_t most, int* value)
{
    // Digits are gathered in a long long that is clamped at INT_MAX after every step, so it cannot
    // overflow. "99999999999" gives INT_MAX with a count of 11; when most allows 11 digits, the
    // year range check refuses it later.
    long long number = 0;
    std::size_t count = 0;
    for (; *text >= '0' && *text <= '9'; ++text, ++count)
        number = std::min<long long>(number * 10 + (*text - '0'), INT_MAX);
    *value = static_cast<int>(number);
    // The pointer is left just after the last digit read, even when the call fails. A count of 0
    // means no digit was there.
    return count > 0 && count <= most;
}

// YYYY-MM-DD[THH:MM] and nothing after it, a year of "-" and digits counted
// astronomically backwards as BC (-0044 is 44 BC).
bool ParseDate(const std::string& text, int date[6])
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    // A leading '-' marks BC and is skipped before the year digits are read.
    const bool bc = !text.empty() && text[0] == '-';
    const char* at = text.c_str() + (bc ? 1 : 0);
    const auto take = [&at](char separator) {
        if (*at != separator)
            return false;
        ++at;
        return true;
    };
    // The year may have any number of digits, since the limit is the whole text's length. Month
    // and day take one or two digits.
    if (!(TakeDigits(at, text.size(), &year) && take('-') && TakeDigits(at, 2, &month) && take('-') &&
          TakeDigits(at, 2, &day)))
        return false;
    // The time is optional. Without a 'T', hour and minute stay 0; a 'T' must be followed by
    // HH:MM.
    if (take('T') && !(TakeDigits(at, 2, &hour) && take(':') && TakeDigits(at, 2, &minute)))
        return false;
    // Anything after the last field is refused, for example "2024-01-01Z".
    if (at != text.c_str() + text.size())
        return false;
    // Only coarse ranges are checked here. Day 31 passes for every month, and the caller checks
    // the day against the real month. Year 0 is refused, so the range starts at 1 AD or 1 BC.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59)
        return false;
    // This is the layout every caller reads: era (1 for BC, 0 for AD), year, month, day, hour,
    // minute. "-0044-03-15T12:30" gives {1, 44, 3, 15, 12, 30}. date is written only on success.
    const int parsed[6] = {bc ? 1 : 0, year, month, day, hour, minute};
    std::copy(parsed, parsed + 6, date);
    return true;
}

// index becomes the position of the matching word in the list and is left untouched when nothing
// matches. The order of the words is therefore the code stored in the option.
bool Choice(const std::string& text, std::initializer_list<const char*> words, int* index)
{
    int i = 0;
    for (const char* word : words) {
        if (text == word) {
            *index = i;
            return true;
        }
        ++i;
    }
    return false;
}

// The largest graze distance in each unit (km, miles, degrees, arc
// minutes), as the Prediction Filter dialog takes it; the engine searches
// 3 to 2000 graze points.
constexpr double kMaxGrazeDistance[] = {1000.0, 621.0, 8.98, 539.0};
// The graze point count is trunc(2 × distance / interval) and must lie within these bounds.
constexpr double kMinGrazePoints = 3.0, kMaxGrazePoints = 2000.0;

// Replaces the file at path by text, whole or not at all.
bool WriteOutput(const std::string& path, const std::string& text, std::string* error)
{
    CFileException failure;
    // On failure WriteWholeFile fills in failure, and FileFailure turns that into the message.
    if (platform::WriteWholeFile(CString(path.c_str()), text.data(), text.size(), &failure))
        return true;
    *error = FileFailure(path, failure);
    return false;
}

double JulianDate(const int date[6])
{
    double jd = 0.0;
    // Seconds are always 0 here, because the options carry whole minutes only.
    ConvertDateToJulianDate(date[0], date[1], date[2], date[3], date[4], date[5], 0.0, &jd);
    return jd;
}

}  // namespace

const char* PredictionRunUsage() { return kUsage; }

bool ParsePredictionRunOptions(const std::vector<std::string>& args, PredictionRunOptions* options,
                               std::string* error)
{
    // The options are built in a local and copied to *options only on success, so a failed parse
    // leaves the caller's options as they were.
    PredictionRunOptions o;
    bool haveLat = false, haveLon = false, haveFrom = false, haveTo = false, haveDir = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Each option that takes a value consumes the next word by moving i past it. A missing
        // value makes ok false.
        auto value = [&](std::string* text) {
            if (i + 1 >= args.size())
                return false;
            *text = args[++i];
            return true;
        };
        // An output named "" would be no output at all.
        auto file = [&](std::string* path) { return value(path) && !path->empty(); };
        std::string text;
        bool ok = true;
        const char* reason = nullptr;  // told after "bad value for" when given
        // --help returns at once with whatever was parsed before it. It skips the checks for
        // required options, and the words after it are never read.
        if (name == "--help") {
            o.m_bHelp = true;
            *options = o;
            return true;
        } else if (name == "--lat")
            ok = value(&text) && ParseNumber(text, &o.m_dLatitude) && std::fabs(o.m_dLatitude) <= 90.0 &&
                 (haveLat = true);
        else if (name == "--lon")
            ok = value(&text) && ParseNumber(text, &o.m_dLongitude) && std::fabs(o.m_dLongitude) <= 180.0 &&
                 (haveLon = true);
        else if (name == "--height") {
            // Uses ParseFloatField rather than ParseNumber, so a height that a float cannot hold
            // is refused.
            ok = value(&text) && ParseFloatField(text, &o.m_dHeight);
            reason = "metres, a number the Station dialog's Height field takes";
        }
        else if (name == "--country")
            ok = value(&o.m_strCountry);
        else if (name == "--netherlands")
            o.m_strCountry = "The Netherlands";
        else if (name == "--from" || name == "--to") {
            const bool from = name == "--from";
            ok = value(&text) && ParseDate(text, from ? o.m_anFrom : o.m_anTo);
            (from ? haveFrom : haveTo) |= ok;
            reason = "a date YYYY-MM-DD[THH:MM] and nothing after it";
        }
        else if (name == "--ephemeris-dir")
            ok = value(&o.m_strEphemerisDir) && !o.m_strEphemerisDir.empty() && (haveDir = true);
        else if (name == "--csv" || name == "--graze-csv" || name == "--save") {
            // One handler serves all three outputs, and the option's name decides which field gets
            // the path.
            ok = file(name == "--csv" ? &o.m_strCsvFile : name == "--save" ? &o.m_strSaveFile : &o.m_strGrazeCsvFile);
            reason = "a file name, not empty";
        }
        else if (name == "--aperture")
            ok = value(&text) && ParseNumber(text, &o.m_dAperture) && o.m_dAperture > 0.0;
        else if (name == "--filter")
            ok = value(&text) && Choice(text, {"default", "custom", "max-aperture", "none"}, &o.m_nFilter);
        else if (name == "--sun-max")
            ok = value(&text) && ParseNumber(text, &o.m_dSunMax);
        else if (name == "--elongation-min")
            ok = value(&text) && ParseNumber(text, &o.m_dElongationMin);
        else if (name == "--favour")
            ok = value(&text) && Choice(text, {"speed", "completeness"}, &o.m_nFavour);
        else if (name == "--grazes")
            ok = value(&text) && Choice(text, {"off", "on"}, &o.m_nGrazes);
        else if (name == "--graze-distance")
            ok = value(&text) && ParseNumber(text, &o.m_dGrazeDistance);
        else if (name == "--graze-interval")
            ok = value(&text) && ParseNumber(text, &o.m_dGrazeInterval);
        else if (name == "--graze-unit")
            ok = value(&text) && Choice(text, {"km", "miles", "deg", "arcmin"}, &o.m_nGrazeUnit);
        else if (name == "--grazes-only")
            o.m_bGrazesOnly = true;
        else if (name == "--eclipses-only")
            o.m_bEclipsesOnly = true;
        else if (name == "--no-stars")
            o.m_bNoStars = true;
        else if (name == "--no-planets")
            o.m_bNoPlanets = true;
        else if (name == "--delta-t") {
            // What the Delta Time dialog takes, and nothing else.
            CString message;
            // The value must parse, must fit in a float, and must pass the dialog's own check on
            // that float.
            ok = value(&text) && ParseFloatField(text, &o.m_dDeltaT) &&
                 CDeltaTimeEditor::IsAcceptedValue(static_cast<float>(o.m_dDeltaT), &message);
            // When the dialog's check gives a message, that message is reported as it is. A
            // missing or unparsable value produces no message and gets the generic "bad value"
            // text below instead.
            if (!ok && !message.IsEmpty()) {
                *error = "bad value for --delta-t: " + std::string(static_cast<const char*>(message));
                return false;
            }
        }
        else if (name == "--limb")
            ok = value(&text) && Choice(text, {"off", "watts", "moonlimb"}, &o.m_nLimb);
        else {
            *error = "unknown option " + name;
            return false;
        }
        // If a branch above set a reason, it is added after the generic text.
        if (!ok) {
            *error = "bad value for " + name + (reason ? std::string(": ") + reason : std::string());
            return false;
        }
        // Month files are made for these years only.
        const int* date = name == "--from" ? o.m_anFrom : name == "--to" ? o.m_anTo : nullptr;
        // Only --from and --to reach this check. LastYear(1) and LastYear(0) give the BC and AD
        // ends of the range quoted in the message.
        if (date && date[1] > CMonthlyEphemeris::LastYear(date[0])) {
            *error = "bad value for " + name + ": years run from " + std::to_string(CMonthlyEphemeris::LastYear(1)) +
                     " BC to " + std::to_string(CMonthlyEphemeris::LastYear(0)) + " AD";
            return false;
        }
        // The check New Predictions makes: no day the calendar lacks.
        if (date && !IsCalendarDate(date[0], date[1], date[2], date[3], date[4], date[5])) {
            // last is used only for the wording. For 2023-02-29, day 29 is greater than 28, so the
            // message names 28 days. A day that fits the month's length but still fails
            // IsCalendarDate gets the shared calendar message instead.
            const int last = LastDayOfMonth(date[0], date[1], date[2]);
            *error = "bad value for " + name + ": " +
                     (date[3] > last ? "There is no such day: that month has " + std::to_string(last) + " days."
                                     : std::string(g_strMsgDateNotInCalendar));
            return false;
        }
    }
    // Checked after all the words are read, so the five required options may come in any order.
    if (!haveLat || !haveLon || !haveFrom || !haveTo || !haveDir) {
        *error = "--lat, --lon, --from, --to and --ephemeris-dir are required";
        return false;
    }
    // The test is written negated so that an equal pair is refused too: a --to equal to --from
    // fails.
    if (!(JulianDate(o.m_anFrom) < JulianDate(o.m_anTo))) {
        *error = "--to must lie after --from";
        return false;
    }
    // Unset values are a new document's: 100 arc minutes at 1.
    const int unit = o.m_nGrazeUnit >= 0 ? o.m_nGrazeUnit : 3;
    const double distance = std::isnan(o.m_dGrazeDistance) ? 100.0 : o.m_dGrazeDistance;
    const double interval = std::isnan(o.m_dGrazeInterval) ? 1.0 : o.m_dGrazeInterval;
    // The negated form refuses NaN as well. In km, 1000 passes and 1000.1 fails; in degrees, 10
    // fails against the limit of 8.98.
    if (!(distance > 0.0 && distance <= kMaxGrazeDistance[unit])) {
        char limit[32];
        std::snprintf(limit, sizeof limit, "%g", kMaxGrazeDistance[unit]);
        *error = std::string("bad value for --graze-distance: above 0 and at most 1000 km (") + limit +
                 " in this unit)";
        return false;
    }
    // For example, 100 arcmin at an interval of 1 gives 200 points. A distance of 1 at 1 gives 2
    // and is refused. A non-positive interval gives 0 and is refused.
    const double points = interval > 0.0 ? std::trunc(distance * 2.0 / interval) : 0.0;
    if (!(points >= kMinGrazePoints && points <= kMaxGrazePoints)) {
        *error = "bad value for --graze-interval: the graze distance must give 3 to 2000 graze points";
        return false;
    }
    *options = o;
    return true;
}

CPredictionRun::CPredictionRun(const PredictionRunOptions& options) : m_options(options)
{
    // The month table and the limb files hold pointers to these member strings. Later changes to
    // the folders therefore reach them, such as the one Configure makes to m_strLimbFolder.
    m_strEphemerisFolder = options.m_strEphemerisDir.c_str();
    AddBackslash(&m_strEphemerisFolder);
    m_monthTable.m_pEphemerisFolder = &m_strEphemerisFolder;
    m_limbFiles.m_pLimbProfilesFolder = &m_strLimbFolder;
    m_set.SetHost(this);
}

CPredictionRun::~CPredictionRun() { m_set.DeleteContents(); }

void CPredictionRun::Configure()
{
    const PredictionRunOptions& o = m_options;
    CPredictions& set = m_set;

    // The options take longitude positive east, while the station stores it positive west. For
    // example, --lon 5 becomes -5 degrees, in radians.
    m_station.m_dLatitude = o.m_dLatitude * g_dDegToRad;
    m_station.m_dLongitude = -o.m_dLongitude * g_dDegToRad;
    m_station.m_fHeight = static_cast<float>(o.m_dHeight);
    m_station.m_strCountry = o.m_strCountry.c_str();
    m_station.m_strCity = "prediction_run";
    // The horizon switch is turned on for every run.
    m_station.m_horizon.m_nOnOff = 1;
    set.m_pStation = &m_station;
    set.m_strStation = m_station.m_strCity;
    set.m_dLatitude = m_station.m_dLatitude;
    set.m_dLongitude = m_station.m_dLongitude;
    set.m_dHeight = o.m_dHeight;

    set.m_nFromEra = o.m_anFrom[0];
    set.m_nFromYear = o.m_anFrom[1];
    set.m_nFromMonth = o.m_anFrom[2];
    set.m_nFromDay = o.m_anFrom[3];
    set.m_nFromHour = o.m_anFrom[4];
    set.m_nFromMinute = o.m_anFrom[5];
    set.m_nToEra = o.m_anTo[0];
    set.m_nToYear = o.m_anTo[1];
    set.m_nToMonth = o.m_anTo[2];
    set.m_nToDay = o.m_anTo[3];
    set.m_nToHour = o.m_anTo[4];
    set.m_nToMinute = o.m_anTo[5];
    set.m_dFromJD = JulianDate(o.m_anFrom);
    set.m_dToJD = JulianDate(o.m_anTo);

    // The aperture is set before the filter switch because the Default filter derives its
    // magnitude limits from set.m_dAperture.
    if (!std::isnan(o.m_dAperture))
        set.m_dAperture = o.m_dAperture;
    // The filtering dialog's handlers.
    switch (o.m_nFilter) {
    // Default sets what the dialog's Default handler sets, including a graze distance of 100 at an
    // interval of 1.
    case 0:
        set.m_nFilterAlgorithm = 0;
        set.DefaultFavorCompleteness();
        set.m_nLocalHorizon = 1;
        set.m_dMaxSunAltitude = 10.0;
        set.m_bLunarEclipsesOnly = 0;
        set.m_dMinElongation = 10.0;
        set.m_dDarkLimbLimit = CPredictions::DefaultDarkLimbMagnitudeLimit(set.m_dAperture);
        set.m_dBrightLimbLimit = CPredictions::DefaultBrightLimbMagnitudeLimit(set.m_dAperture);
        set.m_dDaytimeLimit = CPredictions::DefaultDaytimeMagnitudeLimit(set.m_dAperture);
        set.m_dFullMoonLimit = CPredictions::DefaultFullMoonMagnitudeLimit(set.m_dAperture);
        set.m_bGrazesOnly = 0;
        set.m_dGrazeDistance = 100.0;
        set.m_dGrazeInterval = 1.0;
        set.m_nUseLimbData = 0;
        set.m_nLimbDataSource = 0;
        break;
    // Custom keeps whatever the set already holds and only records the choice.
    case 1:
        set.m_nFilterAlgorithm = 1;
        break;
    // max-aperture (2) and none (3) both store their index and let ApplyFixedFilter set the rest.
    case 2:
    case 3:
        set.m_nFilterAlgorithm = o.m_nFilter;
        set.ApplyFixedFilter();
        break;
    // With no --filter, the set's filtering stays as it was.
    default:
        break;
    }
    // The explicit options are applied after the switch, so they override whatever the filter
    // chose.
    if (!std::isnan(o.m_dSunMax))
        set.m_dMaxSunAltitude = o.m_dSunMax;
    if (!std::isnan(o.m_dElongationMin))
        set.m_dMinElongation = o.m_dElongationMin;
    if (o.m_nFavour >= 0)
        set.m_bFavorCompleteness = o.m_nFavour;
    // Only "off" changes the set. "on", or no --grazes at all, leaves the set's graze search
    // setting as it is.
    if (o.m_nGrazes == 0)
        set.m_bGrazeSearch = FALSE;
    if (!std::isnan(o.m_dGrazeDistance))
        set.m_dGrazeDistance = o.m_dGrazeDistance;
    if (!std::isnan(o.m_dGrazeInterval))
        set.m_dGrazeInterval = o.m_dGrazeInterval;
    if (o.m_nGrazeUnit >= 0)
        set.m_nGrazeIntervalUnit = o.m_nGrazeUnit;
    // The point count is rebuilt from the final distance and interval and clamped to 0..1e6. With
    // a non-positive interval the previous count stays.
    if (set.m_dGrazeInterval > 0.0) {
        const double points = std::trunc(set.m_dGrazeDistance * 2.0 / set.m_dGrazeInterval);
        set.m_nGrazePointCount = static_cast<int>(std::fmax(0.0, std::fmin(1.0e6, points)));
    }
    // Decided only after the unit is final, because it depends on both the station and the unit.
    set.m_bDutchGrid = CPredictions::UsesDutchGrid(&m_station, set.m_nGrazeIntervalUnit);
    if (o.m_bGrazesOnly)
        set.m_bGrazesOnly = 1;
    if (o.m_bEclipsesOnly)
        set.m_bLunarEclipsesOnly = 1;
    if (o.m_bNoStars)
        set.m_stars.m_bPredictStars = 0;
    if (o.m_bNoPlanets)
        set.m_planets.m_bAnySelected = 0;
    // Copied even when no --delta-t was given; it then carries the "not given" value.
    set.m_dFixedDeltaT = o.m_dDeltaT;
    // The limb codes follow Choice's order: off 0, watts 1, moonlimb 2. off stores 1 in
    // m_nUseLimbData; the others store 0 and pick source 0 or 1. Without --limb the set keeps its
    // own values.
    if (o.m_nLimb == 0) {
        set.m_nUseLimbData = 1;
    } else if (o.m_nLimb > 0) {
        set.m_nUseLimbData = 0;
        set.m_nLimbDataSource = o.m_nLimb - 1;
    }
    // Without a limb folder of its own, the run looks for limb files in the ephemeris folder.
    m_strLimbFolder = o.m_strLimbDir.empty() ? m_strEphemerisFolder : CString(o.m_strLimbDir.c_str());
    AddBackslash(&m_strLimbFolder);
}

bool CPredictionRun::MakeMonthFiles(std::string* error)
{
    std::error_code ec;
    // The error code from creating the folder is not checked here.
    std::filesystem::create_directories(m_options.m_strEphemerisDir, ec);
    int month = m_options.m_anFrom[2], year = m_options.m_anFrom[1], era = m_options.m_anFrom[0];
    // Files start one month before --from, so the month before the range is written as well.
    GetPreviousMonth(&month, &year, &era);
    int count = 0;
    // GetNrOfMonths counts the months from that start to the month of --to.
    GetNrOfMonths(era, year, month, 1, 0, 0, m_options.m_anTo[0], m_options.m_anTo[1], m_options.m_anTo[2], 1, 0, 0,
                  &count);
    for (int i = 0; i < count; ++i, GetNextMonth(&month, &year, &era)) {
        m_monthTable.m_nMonth = month;
        m_monthTable.m_nYear = year;
        m_monthTable.m_nEra = era;
        m_monthTable.MakeFileName();
        // A file that is already there is kept as it is.
        if (m_monthTable.MonthFileExists())
            continue;
        CFileException failure;
        // The first failure stops the loop, and any files written before it stay.
        if (WriteMonthFile(m_monthTable, nullptr, &failure) != MonthWrite::Written) {
            *error = FileFailure(static_cast<const char*>(m_monthTable.m_szFileName), failure);
            return false;
        }
    }
    return true;
}

std::string CPredictionRun::ReadDeltaTTable(const std::string& path)
{
    // Cleared first, so after a failed read the run holds no table.
    m_deltaT.clear();
    CDeltaTimes table;
    CFile file;
    // Read returns an empty message on success, otherwise the reason, which is passed back to the
    // caller.
    const CString message = table.Read(file, path.c_str());
    if (!message.IsEmpty())
        return static_cast<const char*>(message);
    for (int i = 0; i < table.GetCount(); ++i)
        if (const CDeltaTime* entry = table.GetEntry(i))
            m_deltaT.push_back({entry->m_dJulianDate, entry->m_fDeltaT});
    return {};
}

std::string CPredictionRun::UnusableLimbFiles()
{
    // The files are probed only when the run ended with no limb corrections; otherwise the answer
    // is empty.
    if (!m_set.m_bNoLimbCorrections)
        return {};
    m_limbFiles.ProbeFiles();
    m_limbFiles.Close();
    // PredictionRunMain reads this text as newline-separated lines, one per file it names.
    return static_cast<const char*>(m_limbFiles.m_strUnusable);
}

double CPredictionRun::Run()
{
    // std::clock measures the processor time of the process, not wall-clock time.
    const std::clock_t start = std::clock();
    // InitComputation comes before each search, which lets the same run be repeated, as the
    // benchmarks do.
    m_set.InitComputation();
    m_set.ComputePredictions();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void CPredictionRun::WriteCsv(std::ostream& out) const
{
    out << "star,hip,sao,planet,phenomenon,ut,jd_ut_mean_limb,limb_correction_s,libration_correction_s,delta_t_s,"
           "pa_deg,cusp_deg,altitude_deg,sun_altitude_deg,magnitude,rate,graze_line\n";
    char line[512];
    for (POSITION pos = m_set.m_list.GetHeadPosition(); pos;) {
        const CPrediction* p = m_set.m_list.GetNext(pos);
        // Without detail, the detail columns print 0 and the position angle falls back to the
        // prediction's integer value.
        const CPredictions::CEventDetail* detail = m_set.GetEventDetail(p);
        std::string star, hip, sao, planet;
        if (p->m_nObjectKind == 0) {
            star = std::to_string(p->m_nXZNumber);
            if (const int number = GetHIPNumber(p->m_nXZNumber))
                hip = std::to_string(number);
            if (const int number = GetSAONumber(p->m_nXZNumber))
                sao = std::to_string(number);
        } else {
            planet = static_cast<const char*>(p->m_strName);
        }
        // The letters are tried in this order: conjunction C, then any graze G, then disappearance
        // D, and anything else R.
        const char* phenomenon = p->m_strPhenomenon == g_strConjunction ? "C"
                                 : p->m_bGraze                          ? "G"
                                 : p->m_strPhenomenon == g_strDisappearence ? "D"
                                                                            : "R";
        int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
        double seconds = 0.0;
        // Adding half a second before the seconds are truncated rounds the time to the nearest
        // second.
        ConvertJulianDateToDate(p->m_dJD + 0.5 / 86400.0, &era, &year, &month, &day, &hour, &minute, &seconds);
        // A BC date is printed with a leading '-' on the year.
        std::snprintf(line, sizeof line,
                      "%s,%s,%s,%s,%s,%s%04d-%02d-%02d %02d:%02d:%02d,%.8f,%.3f,%.3f,%.3f,%.3f,%d,%d,%d,%.2f,%.4f,%s\n",
                      star.c_str(), hip.c_str(), sao.c_str(), planet.c_str(), phenomenon, era ? "-" : "", year, month,
                      day, hour, minute, static_cast<int>(seconds), detail ? detail->m_dMeanLimbJD : 0.0,
                      detail ? detail->m_dLimbCorrection : 0.0, detail ? detail->m_dLibrationCorrection : 0.0,
                      static_cast<double>(p->m_fDeltaT), detail ? detail->m_dPositionAngle : p->m_nPositionAngle,
                      p->m_nCuspAngle, p->m_nAltitude,
                      p->m_nSunAltitude, static_cast<double>(p->m_fMagnitude),
                      static_cast<double>(p->m_fRelativeMotion), static_cast<const char*>(p->m_strGrazeDistance));
        out << line;
    }
}

void CPredictionRun::WriteGrazeCsv(std::ostream& out) const
{
    // One row per graze point, and the point numbers restart at 0 for each prediction.
    out << "star,planet,phenomenon,point,found,jd_ut,latitude_deg,longitude_deg\n";
    char line[256];
    for (POSITION pos = m_set.m_list.GetHeadPosition(); pos;) {
        const CPrediction* p = m_set.m_list.GetNext(pos);
        int index = 0;
        for (POSITION point = p->m_grazePoints.GetHeadPosition(); point; ++index) {
            const CGrazePoint* g = p->m_grazePoints.GetNext(point);
            // The to_string temporary lives until the end of this full expression, so its c_str
            // stays valid through snprintf. Longitude is negated back to positive east. The
            // phenomenon is D, R, or otherwise C.
            std::snprintf(line, sizeof line, "%s,%s,%s,%d,%d,%.8f,%.7f,%.7f\n",
                          p->m_nObjectKind == 0 ? std::to_string(p->m_nXZNumber).c_str() : "",
                          p->m_nObjectKind == 0 ? "" : static_cast<const char*>(p->m_strName),
                          p->m_strPhenomenon == g_strDisappearence ? "D" : p->m_strPhenomenon == g_strReappearence ? "R" : "C",
                          index, g->m_bFound, g->m_dJD, g->m_dLatitude / g_dDegToRad, -g->m_dLongitude / g_dDegToRad);
            out << line;
        }
    }
}

bool CPredictionRun::SaveSet(const std::string& path, std::string* error)
{
    // Written whole beside the old file, as the program saves a document.
    CSafeFile file;
    CFileException failure;
    if (file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite, &failure)) {
        try {
            CArchive ar(&file, CArchive::store);
            m_set.Serialize(ar);
            ar.Close();
            file.Close();
            return true;
        } catch (const CFileException& e) {
            failure = e;
        } catch (const CException&) {
            failure = CFileException(CFileException::generic, -1);
        }
    }
    *error = FileFailure(path, failure);
    return false;
}

std::string CPredictionRun::CountersJson(double cpuSeconds, int unusableLimbFiles) const
{
    const CPredictions::CSearchCounters& c = m_set.m_counters;
    std::ostringstream out;
    // The counter names are written by hand as JSON keys, and the values are plain numbers.
    out << "{\"cpu_seconds\":" << cpuSeconds << ",\"predictions\":" << m_set.m_nCount << ",\"steps\":" << c.m_nSteps
        << ",\"calendar_passes\":" << c.m_nCalendarPasses << ",\"moon_up_passes\":" << c.m_nMoonUpPasses
        << ",\"sun_passes\":" << c.m_nSunPasses << ",\"elongation_passes\":" << c.m_nElongationPasses
        << ",\"eclipse_window_passes\":" << c.m_nEclipseWindowPasses << ",\"slots_visited\":" << c.m_nSlotsVisited
        << ",\"declination_survivors\":" << c.m_nDeclinationSurvivors << ",\"path_survivors\":" << c.m_nPathSurvivors
        << ",\"iterations\":" << c.m_nIterations << ",\"iteration_passes\":" << c.m_nIterationPasses
        << ",\"events\":" << c.m_nEvents << ",\"conjunctions\":" << c.m_nConjunctions
        << ",\"events_evaluated\":" << c.m_nEventsEvaluated << ",\"duplicates\":" << c.m_nDuplicates
        << ",\"stops_by_step\":{";
    bool first = true;
    // Only steps with a nonzero count appear, keyed by the step number as a string, for example
    // {"4":12,"16":3}.
    for (int step = 0; step < static_cast<int>(std::size(c.m_anStops)); ++step)
        if (c.m_anStops[step]) {
            out << (first ? "" : ",") << '"' << step << "\":" << c.m_anStops[step];
            first = false;
        }
    out << "},\"months_skipped\":" << c.m_nMonthsSkipped << ",\"missing_months\":[";
    for (size_t i = 0; i < m_set.m_missingMonths.size(); ++i)
        out << (i ? "," : "") << '"' << static_cast<const char*>(m_set.m_missingMonths[i]) << '"';
    out << "],\"limb_files_unusable\":" << unusableLimbFiles << "}";
    return out.str();
}

std::string DeltaTTableBesideProgram()
{
    std::error_code ec;
    // Uses Linux's /proc/self/exe. If that cannot be read, the answer is empty and no table is
    // tried.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : (self.parent_path() / "DeltaTime.dat").string();
}

int PredictionRunMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    PredictionRunOptions options;
    std::string error;
    // Exit codes: 2 for bad options, 0 for help, 1 when month files or an output could not be
    // written, and 0 after a full run.
    if (!ParsePredictionRunOptions(args, &options, &error)) {
        err << "prediction_run: " << error << "\n" << PredictionRunUsage();
        return 2;
    }
    if (options.m_bHelp) {
        out << PredictionRunUsage();
        return 0;
    }
    CPredictionRun run(options);
    run.Configure();
    if (!run.MakeMonthFiles(&error)) {
        err << "prediction_run: " << error << "\n";
        return 1;
    }
    // Without a forced value, as qel does: the table beside the program
    // when it is sound, else the one built in, and say so.
    if (const std::string table = DeltaTTableBesideProgram(); !table.empty()) {
        const std::string message = run.ReadDeltaTTable(table);
        // A read failure is reported only when no --delta-t was given.
        if (!message.empty() && std::isnan(options.m_dDeltaT))
            err << "prediction_run: " << table << ": " << message << "\n";
    }
    const double cpu = run.Run();
    // Limb data asked for but there and unusable: named, as qel names it,
    // and the run has no limb corrections.
    const std::string unusable = run.UnusableLimbFiles();
    int unusableCount = 0;
    // Splits the text into lines. "a\nb" gives two lines. A trailing newline adds no empty line,
    // because start then equals the size.
    for (size_t start = 0; start < unusable.size();) {
        const size_t end = std::min(unusable.find('\n', start), unusable.size());
        err << "prediction_run: " << unusable.substr(start, end - start) << " No limb corrections.\n";
        ++unusableCount;
        start = end + 1;
    }
    // Every output is tried and every failure told.
    bool written = true;
    // error holds the failing call's message when tell runs, because each writer sets it on
    // failure just before.
    auto tell = [&](bool ok) {
        if (!ok) {
            err << "prediction_run: " << error << "\n";
            written = false;
        }
    };
    if (!options.m_strCsvFile.empty()) {
        std::ostringstream csv;
        run.WriteCsv(csv);
        tell(WriteOutput(options.m_strCsvFile, csv.str(), &error));
    }
    if (!options.m_strGrazeCsvFile.empty()) {
        std::ostringstream csv;
        run.WriteGrazeCsv(csv);
        tell(WriteOutput(options.m_strGrazeCsvFile, csv.str(), &error));
    }
    if (!options.m_strSaveFile.empty())
        tell(run.SaveSet(options.m_strSaveFile, &error));
    // Any failed output returns 1 and skips the counters line.
    if (!written)
        return 1;
    err << run.CountersJson(cpu, unusableCount) << "\n";
    return 0;
}
