// Builds the Sun's coefficient tables from the VSOP87D Earth file.
//
//   sun_series_generator <VSOP87D.ear> <output header> [NAME=SHA256 ...]
//
// The solar series is the Earth's series in its analytic form: every term is
// S sin(phi) + K cos(phi), phi an integer combination of the mean longitudes
// Me V E Ma J S U N D F l W1 (the file's twelve multipliers). The Sun is the
// Earth plus 180 degrees: longitude and distance terms are the Earth's,
// latitude terms change sign.
//
// Terms are gathered in 36 runs by argument set and power of t (a term goes
// to the run of its power with the fewest arguments that holds all of its
// arguments; the first such run on a tie). Longitude and distance terms of
// the same argument share one entry. A term is kept when its longitude or
// distance amplitude reaches the cut of its power; the cuts fall with the
// power of t. Terms without a run are left to the explicit terms of the Sun's
// code; terms with a zero argument form its mean longitude and mean distance.
// Units: 0.0001 arc second and 1e-10 AU; integers for the runs of t^0 and
// t^1, doubles (0.01 and 0.1 unit) for t^2 and t^3.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "shared/SharedConstants.h"

namespace {

enum Arg { kMe, kV, kE, kMa, kJ, kS, kU, kN, kD, kF, kL, kW1, kArgCount };
const char* const kArgNames[kArgCount] = {"Me", "V", "E", "Ma", "J", "S", "U", "N", "D", "F", "l", "W1"};

struct RunDef {
    int number;
    std::vector<int> args;
    int power;
    bool latitude;
    int expected;  // size of the published run, for comparison
};

const std::vector<RunDef> kRuns = {
    {1, {kV, kE}, 0, false, 72},           {2, {kMe, kE}, 0, false, 7},
    {3, {kE, kU}, 0, false, 6},            {4, {kE, kS}, 0, false, 21},
    {5, {kE, kMa}, 0, false, 86},          {6, {kE, kJ}, 0, false, 33},
    {7, {kE, kJ, kS}, 0, false, 81},       {8, {kE, kMa, kJ}, 0, false, 23},
    {9, {kV, kE, kMa, kJ, kS}, 0, false, 31}, {10, {kE, kMa, kJ, kS}, 0, false, 15},
    {11, {kE, kD, kF, kL}, 0, false, 35},  {12, {kV, kE}, 1, false, 32},
    {13, {kE, kS}, 1, false, 12},          {14, {kE, kMa}, 1, false, 53},
    {15, {kE, kJ}, 1, false, 21},          {16, {kE, kJ, kS}, 1, false, 27},
    {17, {kE, kMa, kJ}, 1, false, 8},      {18, {kE, kMa, kS}, 1, false, 4},
    {19, {kV, kE, kMa, kJ, kS}, 1, false, 9}, {20, {kE, kD, kF, kL}, 1, false, 7},
    {21, {kV, kE}, 2, false, 36},          {22, {kE, kS}, 2, false, 6},
    {23, {kE, kMa}, 2, false, 56},         {24, {kE, kJ}, 2, false, 21},
    {25, {kE, kMa, kJ, kS}, 2, false, 13}, {26, {kE, kD, kF, kL}, 2, false, 17},
    {27, {kV, kE, kMa, kJ}, 3, false, 25}, {28, {kE, kJ, kS}, 0, true, 23},
    {29, {kV, kE}, 0, true, 38},           {30, {kE, kMa}, 0, true, 28},
    {31, {kE, kD, kF, kL}, 0, true, 15},   {32, {kV, kE, kJ, kS}, 1, true, 21},
    {33, {kV, kE}, 2, true, 9},            {34, {kE, kJ}, 2, true, 4},
    {35, {kD, kF, kL}, 2, true, 5},        {36, {kV, kE, kMa, kJ, kS}, 3, true, 11},
};

// Cuts in table units by power of t (longitude-and-distance runs, latitude runs).
const double kCutLR[4] = {9.25, 8.1, 0.616, 0.52};
const double kCutB[4] = {4.84, 4.6, 0.42, 0.1};

// Terms kept in all; the build fails on any other number.
const int kExpectedTotal = 911;

const double kArcsecUnits = 648000.0 / g_dPi * 10000.0;  // 0.0001" per radian
const double kAuUnits = 1e10;

using Mult = std::array<int, kArgCount>;

struct Entry {
    Mult mult{};
    double s[2] = {0, 0};  // longitude (or latitude) and distance, table units
    double k[2] = {0, 0};
    int order = 0;
};

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "sun_series_generator: %s\n", what.c_str());
    std::exit(1);
}

bool IsZero(const Mult& m)
{
    for (int v : m)
        if (v != 0)
            return false;
    return true;
}

int ChooseRun(const Mult& m, int power, bool latitude)
{
    int best = 0;
    size_t bestArgs = 99;
    for (const RunDef& r : kRuns) {
        if (r.power != power || r.latitude != latitude)
            continue;
        bool holds = true;
        for (int a = 0; a < kArgCount && holds; ++a)
            if (m[a] != 0) {
                bool found = false;
                for (int x : r.args)
                    found = found || x == a;
                holds = found;
            }
        if (holds && r.args.size() < bestArgs) {
            best = r.number;
            bestArgs = r.args.size();
        }
    }
    return best;
}

double Round(double v, double step) { return std::round(v / step) * step; }

// Distances have eleven decimals of AU in the file: to 1e-10 AU, a final 5
// rounds towards zero.
long long RoundDistance(double units)
{
    const long long v = std::llround(units * 10.0);
    return (v + (v > 0 ? 4 : -4)) / 10;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: sun_series_generator <VSOP87D.ear> <output header> [NAME=SHA256 ...]\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in)
        Fail(std::string("cannot read ") + argv[1]);

    // entries[latitude][power] keyed by multipliers
    std::map<Mult, Entry> entries[2][6];
    int order = 0, lines = 0;
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() < 79 || line[1] != '4')
            continue;
        const int coord = line[3] - '1';  // 0 L, 1 B, 2 R
        const int power = line[4] - '0';
        if (coord < 0 || coord > 2 || power < 0 || power > 5)
            Fail("bad term line: " + line);
        Mult m{};
        for (int a = 0; a < kArgCount; ++a)
            m[a] = std::atoi(line.substr(10 + 3 * a, 3).c_str());
        const double s = std::strtod(line.substr(46, 15).c_str(), nullptr);
        const double k = std::strtod(line.substr(61, 18).c_str(), nullptr);
        ++lines;
        if (IsZero(m))
            continue;  // the mean longitude and mean distance polynomials
        const bool latitude = coord == 1;
        Entry& e = entries[latitude][power][m];
        if (e.order == 0)
            e.order = ++order;
        e.mult = m;
        if (coord == 0) {
            e.s[0] = s * kArcsecUnits;
            e.k[0] = k * kArcsecUnits;
        } else if (coord == 1) {
            e.s[0] = -s * kArcsecUnits;
            e.k[0] = -k * kArcsecUnits;
        } else {
            e.s[1] = s * kAuUnits;
            e.k[1] = k * kAuUnits;
        }
    }
    if (lines != 2425)
        Fail("VSOP87D.ear should hold 2425 term lines, found " + std::to_string(lines));

    std::map<int, std::vector<Entry>> runs;
    int withoutRun = 0;
    for (int latitude = 0; latitude < 2; ++latitude)
        for (int power = 0; power < 6; ++power) {
            std::vector<Entry> list;
            for (const auto& [m, e] : entries[latitude][power])
                list.push_back(e);
            std::sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
            for (const Entry& e : list) {
                const double ampL = std::hypot(e.s[0], e.k[0]);
                const double ampR = std::hypot(e.s[1], e.k[1]);
                const double cut = power < 4 ? (latitude ? kCutB[power] : kCutLR[power]) : 0.0;
                if (power >= 4 || std::max(ampL, ampR) < cut)
                    continue;
                const int run = ChooseRun(e.mult, power, latitude == 1);
                if (run == 0) {
                    ++withoutRun;
                    continue;
                }
                runs[run].push_back(e);
            }
        }

    int total = 0;
    std::printf("sun_series_generator: terms per run (published sizes in brackets)\n");
    for (const RunDef& r : kRuns) {
        const int n = static_cast<int>(runs[r.number].size());
        total += n;
        std::printf("  run %2d (t^%d, %s): %3d (%d)\n", r.number, r.power, r.latitude ? "B " : "LR", n, r.expected);
    }
    std::printf("  %d terms (expected %d); %d terms above the cuts belong to no run\n", total, kExpectedTotal,
                withoutRun);
    if (total != kExpectedTotal)
        Fail("term count differs from the expected abridgement");

    std::ostringstream o;
    o.precision(12);
    o << "// Generated by tools/sun_series from VSOP87D.ear (Bretagnon & Francou), do not edit.\n// Source (SHA-256):\n";
    for (int i = 3; i < argc; ++i)
        o << "//   " << argv[i] << "\n";
    o << "// Truncation: terms of t^0..t^3 whose longitude or distance amplitude reaches " << kCutLR[0] << ", "
      << kCutLR[1] << ", " << kCutLR[2] << ", " << kCutLR[3] << " units\n// (latitude " << kCutB[0] << ", "
      << kCutB[1] << ", " << kCutB[2] << ", " << kCutB[3]
      << " units) by power of t; units 0.0001\" and 1e-10 AU.\n"
         "#pragma once\n\n#include \"ephemeris/SunSeries.h\"\n\nnamespace sun_tables {\n\n";
    std::ostringstream index;
    for (const RunDef& r : kRuns) {
        const std::vector<Entry>& list = runs[r.number];
        char name[32];
        std::snprintf(name, sizeof name, "run%02d", r.number);
        o << "inline constexpr int " << name << "Args[] = {";
        for (int a : r.args)
            o << a << ",";
        o << "};  // ";
        for (int a : r.args)
            o << kArgNames[a] << " ";
        o << "t^" << r.power << "\n";
        o << "inline constexpr int " << name << "Mult[] = {";
        for (size_t i = 0; i < list.size(); ++i) {
            o << (i % 6 == 0 ? "\n    " : "  ");
            for (int a : r.args)
                o << list[i].mult[a] << ",";
        }
        o << "};\n";
        const bool integers = r.power < 2;
        o << "inline constexpr " << (integers ? "int " : "double ") << name << "Amp[] = {";
        for (size_t i = 0; i < list.size(); ++i) {
            const Entry& e = list[i];
            o << "\n    ";
            const int n = r.latitude ? 1 : 2;
            for (int c = 0; c < n; ++c) {
                const double step = c == 0 ? 0.01 : 0.1;
                if (integers && c == 1)
                    o << RoundDistance(e.s[c]) << ", " << RoundDistance(e.k[c]) << ", ";
                else if (integers)
                    o << std::llround(e.s[c]) << ", " << std::llround(e.k[c]) << ", ";
                else
                    o << Round(e.s[c], step) << ", " << Round(e.k[c], step) << ", ";
            }
        }
        o << "};\n";
        index << "    {" << r.number << ", " << r.args.size() << ", " << name << "Args, " << r.power << ", "
              << list.size() << ", " << name << "Mult, " << (integers ? std::string(name) + "Amp" : "nullptr")
              << ", " << (integers ? "nullptr" : std::string(name) + "Amp") << "},\n";
    }
    o << "\n// Runs 1 to 27: longitude and distance; 28 to 36: latitude.\ninline constexpr SunRun kRuns[] = {\n"
      << index.str() << "};\n\n}  // namespace sun_tables\n";
    std::ofstream f(argv[2]);
    f << o.str();
    if (!f)
        Fail(std::string("cannot write ") + argv[2]);
    return 0;
}
