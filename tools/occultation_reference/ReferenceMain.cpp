// occultation_reference: the reference events of a station and period, for
// comparison with prediction_run's CSV. Test tooling (libswe, ERFA).
//
//   occultation_reference --lat DEG --lon DEG [--height M] --from YYYY-MM-DD[THH:MM]
//                         --to YYYY-MM-DD[THH:MM] --delta-t SECONDS [--csv FILE] [--step MINUTES]

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "tools/occultation_reference/SwissMoonSource.h"

namespace {

// Accepts YYYY-MM-DD or YYYY-MM-DDTHH:MM; only 3 or 5 scanned fields pass, so a date with an hour
// but no minute is refused.
bool ParseDate(const char* text, double* jd)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    const int fields = std::sscanf(text, "%d-%d-%dT%d:%d", &year, &month, &day, &hour, &minute);
    if (fields != 3 && fields != 5)
        return false;
    // Gregorian calendar to Julian date (Meeus 7.1).
    if (month <= 2) {
        --year;
        month += 12;
    }
    // b is the Gregorian correction. For example, 2000-01-01T12:00 becomes year 1999, month 13, a
    // = 19 and b = -13, and the sum is 2452653 + 428 + 1 - 13 - 1524.5 + 0.5 = 2451545.0.
    const int a = year / 100, b = 2 - a + a / 4;
    *jd = std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b - 1524.5 +
          (hour + minute / 60.0) / 24.0;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    ReferenceStation station;
    // A NaN deltaT marks "not given" for the check below; step defaults to 10 minutes.
    double from = 0.0, to = 0.0, deltaT = NAN, step = 10.0;
    std::string csv;
    bool haveLat = false, haveLon = false;
    for (int i = 1; i < argc; ++i) {
        const char* name = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        // ok starts as whether a value follows the name; --from and --to also clear it on an
        // unparsable date, and an unknown name always clears it.
        bool ok = value != nullptr;
        if (!std::strcmp(name, "--lat"))
            station.m_dLatitude = std::atof(value) * M_PI / 180.0, haveLat = true;
        else if (!std::strcmp(name, "--lon"))
            station.m_dLongitude = std::atof(value) * M_PI / 180.0, haveLon = true;
        else if (!std::strcmp(name, "--height"))
            station.m_dHeight = std::atof(value);
        else if (!std::strcmp(name, "--from"))
            ok = ok && ParseDate(value, &from);
        else if (!std::strcmp(name, "--to"))
            ok = ok && ParseDate(value, &to);
        else if (!std::strcmp(name, "--delta-t"))
            deltaT = std::atof(value);
        else if (!std::strcmp(name, "--csv"))
            csv = value;
        else if (!std::strcmp(name, "--step"))
            step = std::atof(value);
        else
            ok = false;
        if (!ok) {
            std::cerr << "occultation_reference: bad option " << name << "\n";
            return 2;
        }
        // Every option takes one value, so this skips it.
        ++i;
    }
    // to must be later than from, and step must lie in (0, 10] minutes; any failure gives the same
    // message and exit code 2.
    if (!haveLat || !haveLon || !(to > from) || std::isnan(deltaT) || !(step > 0.0 && step <= 10.0)) {
        std::cerr << "occultation_reference: --lat, --lon, --from, --to and --delta-t are required\n";
        return 2;
    }
    CSwissMoonSource source;
    CStraightSearch search(source, station, deltaT, step);
    std::vector<ReferenceEvent> events;
    // A magnitude limit of 100 admits every catalogue star.
    search.Run(from, to, 100.0, &events);
    std::ofstream file;
    // The comma expression opens the named file and yields it as the stream; with no --csv the
    // output goes to standard output.
    std::ostream& out = csv.empty() ? std::cout : (file.open(csv), file);
    out << "star,phenomenon,jd_ut,pa_deg,altitude_deg,depth_arcsec,magnitude\n";
    char line[160];
    for (const ReferenceEvent& e : events) {
        std::snprintf(line, sizeof line, "%d,%c,%.8f,%.3f,%.3f,%.2f,%.2f\n", e.m_nXZNumber, e.m_cPhenomenon,
                      e.m_dJulianDate, e.m_dPositionAngle, e.m_dAltitude, e.m_dDepth, e.m_dMagnitude);
        out << line;
    }
    // Counters go to stderr as one JSON line, so the CSV on stdout stays clean.
    std::cerr << "{\"samples\":" << search.m_counters.m_nSamples << ",\"passes\":" << search.m_counters.m_nPasses
              << ",\"events\":" << events.size() << "}\n";
    return 0;
}
