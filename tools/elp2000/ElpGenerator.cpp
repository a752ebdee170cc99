// Builds the Moon's coefficient tables from the 36 files of ELP 2000-82B.
//
//   elp2000_generator <data folder> <output header> [NAME=SHA256 ...]
//
// The series are abridged and grouped by the set of arguments each term
// combines (27 groups, see MoonSeries.h). Rules:
//  - main problem (files 1-3): the authors' corrections of the amplitudes to
//    the DE200 fit (notice "Lunar solution ELP 2000-82B");
//  - files 4-36: terms that combine only Delaunay arguments and whose phase
//    is within 0.1 degree of 0/180 (sine coordinates) or 90/270 (distance)
//    are summed per argument: constant sums join the group-1 term of the same
//    argument, sums with a t or t^2 part form groups 2 and 3; such terms that
//    also hold zeta go to group 4 (constant) or 5 (times t); all others keep
//    their phase and go to the group with the fewest arguments that holds
//    every argument they use, planetary table 1 in groups 7 to 27, table 2
//    in group 6 (the Earth alone) or in groups 26 and 27;
//  - kept: constant amplitudes of at least 0.0005" (0.001 km in distance),
//    amplitudes times t of at least 0.0001" (0.0001 km) a century, every
//    t^2 term; amplitudes of 5 to 9 units of 0.0001" go to the fine runs;
//  - terms whose argument is zero are left out: the mean distance and the
//    mean longitude are polynomials of their own.
// The generator checks the number of terms per coordinate and fails when it
// is not the expected one.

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

// Argument slots shared with ephemeris/MoonSeries.h.
enum Arg { kDStar, kLpStar, kLStar, kFStar, kW1, kD, kLp, kL, kF, kMe, kV, kE, kMa, kJ, kS, kU, kN, kArgCount };
const char* const kArgNames[kArgCount] = {"D*", "l'*", "l*", "F*", "W1", "D", "l'", "l", "F",
                                          "Me", "V",   "E",  "Ma", "J",  "S", "U",  "N"};

enum Form { kFormA = 1, kFormAB = 2, kFormABC = 3, kFormB = 4 };

struct GroupDef {
    int number;
    std::vector<int> args;
    bool phase;
    Form form;
    std::array<int, 3> mainCount;  // expected L, B, R (-1: no table)
    std::array<int, 3> fineCount;  // expected fine L, B (-1: no fine run)
};

// The 27 groups, with the sizes of the published abridgement for comparison.
const std::vector<GroupDef> kGroups = {
    {1, {kDStar, kLpStar, kLStar, kFStar}, false, kFormA, {373, 339, 312}, {79, 61, -1}},
    {2, {kD, kLp, kL, kF}, false, kFormAB, {83, 64, 76}, {-1, -1, -1}},
    {3, {kD, kLp, kL, kF}, false, kFormABC, {28, 13, 19}, {-1, -1, -1}},
    {4, {kW1, kD, kLp, kL, kF}, false, kFormA, {48, 48, 37}, {18, 11, -1}},
    {5, {kW1, kD, kLp, kL, kF}, false, kFormB, {4, 6, 2}, {-1, -1, -1}},
    {6, {kE, kD, kLp, kL, kF}, true, kFormA, {19, 17, 17}, {9, 9, -1}},
    {7, {kV, kE, kMa, kJ, kD, kL, kF}, true, kFormA, {102, -1, 26}, {104, -1, -1}},
    {8, {kE, kMa, kJ, kS, kD, kL}, true, kFormA, {92, -1, 61}, {53, -1, -1}},
    {9, {kE, kMa, kJ, kD, kL}, true, kFormA, {210, -1, 159}, {100, -1, -1}},
    {10, {kE, kJ, kD, kL}, true, kFormA, {150, -1, 136}, {60, -1, -1}},
    {11, {kV, kE, kD, kL}, true, kFormA, {342, -1, 289}, {131, -1, -1}},
    {12, {kV, kE, kMa, kJ, kS, kD, kL, kF}, true, kFormA, {21, -1, -1}, {11, -1, -1}},
    {13, {kE, kJ, kS, kD, kL, kF}, true, kFormA, {-1, 15, -1}, {-1, 19, -1}},
    {14, {kE, kMa, kJ, kD, kL, kF}, true, kFormA, {-1, 67, -1}, {-1, 41, -1}},
    {15, {kE, kJ, kD, kL, kF}, true, kFormA, {-1, 91, -1}, {-1, 45, -1}},
    {16, {kE, kMa, kJ, kS, kD, kF}, true, kFormA, {-1, 2, -1}, {-1, -1, -1}},
    {17, {kV, kE, kD, kL, kF}, true, kFormA, {-1, 96, -1}, {-1, 56, -1}},
    {18, {kV, kE, kD, kF}, true, kFormA, {-1, 98, -1}, {-1, 50, -1}},
    {19, {kV, kE, kMa, kD, kL}, true, kFormA, {-1, -1, 6}, {-1, -1, -1}},
    {20, {kV, kE, kMa, kJ, kS, kD, kL, kF}, true, kFormB, {65, -1, -1}, {-1, -1, -1}},
    {21, {kV, kE, kMa, kD, kL}, true, kFormB, {202, -1, -1}, {-1, -1, -1}},
    {22, {kE, kMa, kJ, kS, kD, kL, kF}, true, kFormB, {-1, 15, -1}, {-1, -1, -1}},
    {23, {kV, kE, kD, kL, kF}, true, kFormB, {-1, 30, -1}, {-1, -1, -1}},
    {24, {kE, kMa, kJ, kS, kD, kL}, true, kFormB, {-1, -1, 116}, {-1, -1, -1}},
    {25, {kV, kE, kD, kL}, true, kFormB, {-1, -1, 149}, {-1, -1, -1}},
    {26, {kMe, kV, kE, kMa, kJ, kS, kU, kN, kD, kL, kF}, true, kFormA, {18, 3, 5}, {17, 8, -1}},
    {27, {kMe, kV, kE, kMa, kJ, kS, kU, kN, kD, kL, kF}, true, kFormB, {5, 6, 3}, {-1, -1, -1}},
};

// Terms kept per coordinate; the build fails on any other number.
const int kExpectedTotal[3] = {2344, 1211, 1413};

const double kPi = g_dPi;
const double kRad = 648000.0 / kPi;  // arc seconds per radian

using Mult = std::array<int, kArgCount>;

struct Term {
    int group = 0;
    bool fine = false;
    Mult mult{};
    double phase = 0.0;  // radians
    long long a = 0, b = 0, c = 0;
};

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "elp2000_generator: %s\n", what.c_str());
    std::exit(1);
}

std::vector<std::string> ReadLines(const std::string& path)
{
    std::ifstream in(path);
    if (!in)
        Fail("cannot read " + path);
    std::vector<std::string> lines;
    std::string line;
    std::getline(in, line);  // title line
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find_first_not_of(' ') != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

int Int(const std::string& line, size_t pos, size_t len)
{
    if (line.size() < pos + len)
        Fail("short line: " + line);
    return std::atoi(line.substr(pos, len).c_str());
}

double Num(const std::string& line, size_t pos, size_t len)
{
    if (line.size() < pos + len)
        Fail("short line: " + line);
    return std::strtod(line.substr(pos, len).c_str(), nullptr);
}

long long Units(double value, double scale) { return std::llround(value * scale); }

// The cuts apply to the published amplitudes (five decimals), not to the
// rounded table units.
const double kEps = 1e-9;
double ConstantCut(int coord) { return coord == 2 ? 0.001 : 0.0005; }
bool AboveConstantCut(int coord, double amp) { return std::fabs(amp) >= ConstantCut(coord) - kEps; }
bool AboveRateCut(double ampPerCentury) { return std::fabs(ampPerCentury) >= 0.0001 - kEps; }

// Makes the first non-zero multiplier positive; returns -1 when it negated.
int Normalise(Mult& m)
{
    for (int k = 0; k < kArgCount; ++k) {
        if (m[k] == 0)
            continue;
        if (m[k] > 0)
            return 1;
        for (int& v : m)
            v = -v;
        return -1;
    }
    return 1;
}

bool IsZero(const Mult& m)
{
    for (int v : m)
        if (v != 0)
            return false;
    return true;
}

struct Sums {
    double c[3] = {0, 0, 0};  // constant, times t, times t^2
    bool hasT2 = false;
};

// Phase as a sign when it lies within 0.1 degree of the angles at which the
// term is a pure sine (longitude, latitude) or cosine (distance); 0 otherwise.
int PhaseSign(int coord, double deg)
{
    const double shift = coord == 2 ? 90.0 : 0.0;
    double d = std::fmod(deg - shift + 720.0, 180.0);
    if (d > 0.1 && d < 179.9)
        return 0;
    return std::cos((deg - shift) * kPi / 180.0) > 0 ? 1 : -1;
}

class Generator {
public:
    explicit Generator(std::string dir) : m_dir(std::move(dir)) {}

    void Run()
    {
        ReadMainProblem();
        ReadOthers();
        Assemble();
    }

    void Write(const std::string& out, const std::vector<std::string>& checksums) const;
    bool CheckCounts() const;

private:
    void ReadMainProblem();
    void ReadOthers();
    void AddPhased(int coord, int table, int power, const Mult& m, double phaseDeg, double amp);
    void Assemble();
    int ChooseGroup(int coord, const Mult& m, Form form, bool fine, int table) const;
    void Keep(int coord, const Term& t) { m_terms[coord].push_back(t); }

    std::string m_dir;
    std::map<Mult, double> m_main[3];   // group 1 before the cut, in arc seconds / km
    std::map<Mult, Sums> m_delaunay[3]; // pure Delaunay terms of files 4-36
    std::map<Mult, Sums> m_zeta[3];     // the same with zeta
    struct Phased {
        int table;  // planetary table 1 (files 10-15) or 2 (files 16-21); 0 otherwise
        int power;
        Mult m;
        double phaseDeg;
        double amp;
    };
    std::vector<Phased> m_phased[3];
    std::vector<Term> m_terms[3];
    int m_droppedZero = 0;
    int m_unplaced[3] = {0, 0, 0};
    double m_unplacedMax[3] = {0, 0, 0};
};

void Generator::ReadMainProblem()
{
    // The authors' corrections of the main problem to the DE200/LE200 fit.
    const double w1 = 1732559343.73604 / kRad;  // the Moon's mean motion, rad per century
    const double delnu = 0.55604 / kRad / w1;
    const double dele = 0.01789 / kRad;
    const double delg = -0.08066 / kRad;
    const double delnp = -0.06424 / kRad / w1;
    const double delep = -0.12879 / kRad;
    const double am = 0.074801329518;
    const double alfa = 0.002571881335;
    const double dtasm = 2.0 * alfa / (3.0 * am);

    for (int coord = 0; coord < 3; ++coord) {
        const std::string name = "ELP" + std::to_string(coord + 1);
        for (const std::string& line : ReadLines(m_dir + name)) {
            Mult m{};
            m[kDStar] = Int(line, 0, 3);
            m[kLpStar] = Int(line, 3, 3);
            m[kLStar] = Int(line, 6, 3);
            m[kFStar] = Int(line, 9, 3);
            double a = Num(line, 14, 13);
            double b[6];
            for (int k = 0; k < 6; ++k)
                b[k] = Num(line, 27 + 12 * k, 12);
            if (coord == 2)
                a -= 2.0 * a * delnu / 3.0;
            const double tgv = b[0] + dtasm * b[4];
            const double x = a + tgv * (delnp - am * delnu) + b[1] * delg + b[2] * dele + b[3] * delep;
            if (IsZero(m)) {
                ++m_droppedZero;
                continue;
            }
            const int s = Normalise(m);
            m_main[coord][m] += coord == 2 ? x : s * x;
        }
    }
}

void Generator::ReadOthers()
{
    for (int file = 4; file <= 36; ++file) {
        const int coord = (file - 1) % 3;
        int power = 0;
        if ((file >= 7 && file <= 9) || (file >= 13 && file <= 15) || (file >= 19 && file <= 21) ||
            (file >= 25 && file <= 27))
            power = 1;
        if (file >= 34)
            power = 2;
        const bool planetary = file >= 10 && file <= 21;
        for (const std::string& line : ReadLines(m_dir + "ELP" + std::to_string(file))) {
            Mult m{};
            size_t pos;
            if (!planetary) {
                m[kW1] = Int(line, 0, 3);
                m[kD] = Int(line, 3, 3);
                m[kLp] = Int(line, 6, 3);
                m[kL] = Int(line, 9, 3);
                m[kF] = Int(line, 12, 3);
                pos = 15;
            } else {
                const bool table1 = file <= 15;
                const int planets = table1 ? 8 : 7;
                for (int k = 0; k < planets; ++k)
                    m[kMe + k] = Int(line, 3 * k, 3);
                int p = 3 * planets;
                m[kD] = Int(line, p, 3);
                p += 3;
                if (!table1) {
                    m[kLp] = Int(line, p, 3);
                    p += 3;
                }
                m[kL] = Int(line, p, 3);
                m[kF] = Int(line, p + 3, 3);
                pos = 33;
            }
            const double phase = Num(line, pos + 1, 9);
            const double amp = Num(line, pos + 11, 9);
            // The constant and secular parts of the distance are the mean distance
            // polynomial; a zero argument in longitude or latitude is kept as it
            // stands (its sine vanishes).
            if (coord == 2 && IsZero(m)) {
                ++m_droppedZero;
                continue;
            }
            const int sign = PhaseSign(coord, phase);
            bool planets = false;
            for (int k = kMe; k <= kN; ++k)
                planets = planets || m[k] != 0;
            if (sign != 0 && !planets) {
                const int s = Normalise(m);
                Sums& sums = (m[kW1] != 0 ? m_zeta : m_delaunay)[coord][m];
                sums.c[power] += sign * (coord == 2 ? 1 : s) * amp;
                if (power == 2)
                    sums.hasT2 = true;
                continue;
            }
            if (power == 2)
                Fail("a t^2 term with a phase in ELP" + std::to_string(file));
            m_phased[coord].push_back({planetary ? (file <= 15 ? 1 : 2) : 0, power, m, phase, amp});
        }
    }
}

int Generator::ChooseGroup(int coord, const Mult& m, Form form, bool fine, int table) const
{
    // Group 6 takes the terms of planetary table 2 in the Earth alone (and
    // the other perturbations with a phase); the rest of table 2 goes to the
    // groups of every planet, table 1 to groups 7 to 27.
    bool earthOnly = true;
    for (int k = kMe; k <= kN; ++k)
        earthOnly = earthOnly && (k == kE || m[k] == 0);
    int best = 0;
    size_t bestArgs = 99;
    for (const GroupDef& g : kGroups) {
        if (!g.phase || g.form != form || g.mainCount[coord] < 0)
            continue;
        if (table == 2 && !(g.number == 6 && earthOnly) && g.number < 26)
            continue;
        if (table == 1 && g.number == 6)
            continue;
        if (fine && g.fineCount[coord] < 0)
            continue;
        bool holds = true;
        for (int k = 0; k < kArgCount && holds; ++k)
            if (m[k] != 0) {
                bool found = false;
                for (int a : g.args)
                    found = found || a == k;
                holds = found;
            }
        if (holds && g.args.size() < bestArgs) {
            best = g.number;
            bestArgs = g.args.size();
        }
    }
    return best;
}

void Generator::Assemble()
{
    const double scale = 10000.0;  // table units: 0.0001" and 0.0001 km
    for (int coord = 0; coord < 3; ++coord) {
        // Pure Delaunay sums: with a part in t or t^2 they make groups 2 and 3,
        // otherwise they join the main problem.
        for (const auto& [m, s] : m_delaunay[coord]) {
            const long long b = Units(s.c[1], scale * 10.0);
            if (s.hasT2 || AboveRateCut(s.c[1])) {
                Term t;
                t.group = s.hasT2 ? 3 : 2;
                t.mult = {m[kD], m[kLp], m[kL], m[kF]};
                t.a = Units(s.c[0], scale);
                t.b = b;
                t.c = Units(s.c[2], scale * 10.0);
                Keep(coord, t);
            } else if (s.c[0] != 0.0) {
                Mult star{};
                star[kDStar] = m[kD];
                star[kLpStar] = m[kLp];
                star[kLStar] = m[kL];
                star[kFStar] = m[kF];
                m_main[coord][star] += s.c[0];
            }
        }
        for (const auto& [m, x] : m_main[coord]) {
            Term t;
            t.group = 1;
            if (!AboveConstantCut(coord, x))
                continue;
            t.a = Units(x, scale);
            t.fine = std::fabs(x) < 0.001 - kEps;
            t.mult = {m[kDStar], m[kLpStar], m[kLStar], m[kFStar]};
            Keep(coord, t);
        }
        for (const auto& [m, s] : m_zeta[coord]) {
            Term t;
            t.mult = {m[kW1], m[kD], m[kLp], m[kL], m[kF]};
            t.group = 4;
            t.a = Units(s.c[0], scale);
            if (AboveConstantCut(coord, s.c[0])) {
                t.fine = std::fabs(s.c[0]) < 0.001 - kEps;
                Keep(coord, t);
            }
            Term u;
            u.mult = t.mult;
            u.group = 5;
            u.b = Units(s.c[1], scale * 10.0);
            if (AboveRateCut(s.c[1]))
                Keep(coord, u);
        }
        for (const Phased& p : m_phased[coord])
            AddPhased(coord, p.table, p.power, p.m, p.phaseDeg, p.amp);
    }
}

void Generator::AddPhased(int coord, int table, int power, const Mult& m, double phaseDeg, double amp)
{
    const double scale = 10000.0;
    Term t;
    Form form;
    if (power == 0) {
        if (!AboveConstantCut(coord, amp))
            return;
        t.a = Units(amp, scale);
        t.fine = std::fabs(amp) < 0.001 - kEps;
        form = kFormA;
    } else {
        if (!AboveRateCut(amp))
            return;
        t.b = Units(amp, scale * 10.0);
        form = kFormB;
    }
    t.group = ChooseGroup(coord, m, form, t.fine, table);
    if (t.group == 0) {
        ++m_unplaced[coord];
        m_unplacedMax[coord] = std::max(m_unplacedMax[coord], amp);
        return;
    }
    const GroupDef& g = kGroups[t.group - 1];
    for (size_t k = 0; k < g.args.size(); ++k)
        t.mult[k] = m[g.args[k]];
    // The distance tables are summed as cosines.
    const double deg = coord == 2 ? phaseDeg - 90.0 : phaseDeg;
    t.phase = std::fmod(deg + 360.0, 360.0) * kPi / 180.0;
    Keep(coord, t);
}

bool Generator::CheckCounts() const
{
    const char* coords[3] = {"L", "B", "R"};
    bool ok = true;
    std::printf("elp2000_generator: terms per group, main + fine (published abridgement in brackets)\n");
    for (const GroupDef& g : kGroups) {
        std::printf("  group %2d:", g.number);
        for (int coord = 0; coord < 3; ++coord) {
            int main = 0, fine = 0;
            for (const Term& t : m_terms[coord])
                if (t.group == g.number)
                    (t.fine ? fine : main)++;
            if (g.mainCount[coord] < 0 && main + fine == 0) {
                std::printf("  %s -          ", coords[coord]);
                continue;
            }
            std::printf("  %s %3d+%-3d (%d+%d)", coords[coord], main, fine, std::max(g.mainCount[coord], 0),
                        std::max(g.fineCount[coord], 0));
        }
        std::printf("\n");
    }
    for (int coord = 0; coord < 3; ++coord) {
        const int n = static_cast<int>(m_terms[coord].size());
        std::printf("  %s: %d terms (expected %d); %d terms above the cut fit no group (largest %.5f)\n",
                    coords[coord], n, kExpectedTotal[coord], m_unplaced[coord], m_unplacedMax[coord]);
        if (n != kExpectedTotal[coord])
            ok = false;
    }
    std::printf("  %d terms with a zero argument left out\n", m_droppedZero);
    return ok;
}

void Generator::Write(const std::string& out, const std::vector<std::string>& checksums) const
{
    std::ostringstream s;
    s.precision(17);
    s << "// Generated by tools/elp2000 from ELP 2000-82B (Chapront-Touze & Chapront), do not edit.\n"
         "// Source files (SHA-256):\n";
    for (const std::string& c : checksums)
        s << "//   " << c << "\n";
    s << "// Truncation: main-problem amplitudes corrected to the DE200 fit (delnu 0.55604\", dele 0.01789\",\n"
         "// delg -0.08066\", delnp -0.06424\", delep -0.12879\"); constant terms kept from 0.0005\" (longitude,\n"
         "// latitude) and 0.001 km (distance), terms in t from 0.0001\" (0.0001 km) per century, every t^2 term;\n"
         "// pure Delaunay terms of files 4-36 with phase 0/180 (90/270 in distance) summed per argument\n"
         "// before the cut. Amplitudes in 0.0001\" and 0.0001 km, rounded.\n"
         "#pragma once\n\n#include \"ephemeris/MoonSeries.h\"\n\nnamespace moon_tables {\n\n";
    const char* coords[3] = {"L", "B", "R"};
    std::ostringstream runs[3];
    for (int coord = 0; coord < 3; ++coord) {
        for (int fine = 0; fine < 2; ++fine) {
            for (const GroupDef& g : kGroups) {
                std::vector<const Term*> terms;
                for (const Term& t : m_terms[coord])
                    if (t.group == g.number && t.fine == (fine == 1))
                        terms.push_back(&t);
                if (terms.empty())
                    continue;
                char name[64];
                std::snprintf(name, sizeof name, "g%02d%s%s", g.number, coords[coord], fine ? "Fine" : "");
                const size_t nArgs = g.args.size();
                s << "inline constexpr int " << name << "Mult[] = {";
                for (size_t i = 0; i < terms.size(); ++i) {
                    s << (i % 4 == 0 ? "\n    " : "  ");
                    for (size_t k = 0; k < nArgs; ++k)
                        s << terms[i]->mult[k] << ",";
                }
                s << "};\n";
                if (g.phase) {
                    s << "inline constexpr double " << name << "Phase[] = {";
                    for (size_t i = 0; i < terms.size(); ++i)
                        s << (i % 4 == 0 ? "\n    " : " ") << terms[i]->phase << ",";
                    s << "};\n";
                }
                s << "inline constexpr int " << name << "Amp[] = {";
                for (size_t i = 0; i < terms.size(); ++i) {
                    s << (i % 8 == 0 ? "\n    " : " ");
                    switch (g.form) {
                    case kFormA: s << terms[i]->a << ","; break;
                    case kFormAB: s << terms[i]->a << "," << terms[i]->b << ","; break;
                    case kFormABC: s << terms[i]->a << "," << terms[i]->b << "," << terms[i]->c << ","; break;
                    case kFormB: s << terms[i]->b << ","; break;
                    }
                }
                s << "};\n";
                s << "inline constexpr int " << name << "Args[] = {";
                for (int a : g.args)
                    s << a << ",";
                s << "};  // ";
                for (int a : g.args)
                    s << kArgNames[a] << " ";
                s << "\n";
                runs[coord] << "    {" << g.number << ", " << nArgs << ", " << name << "Args, "
                            << static_cast<int>(g.form) << ", " << terms.size() << ", " << name << "Mult, "
                            << (g.phase ? std::string(name) + "Phase" : std::string("nullptr")) << ", " << name
                            << "Amp},\n";
            }
        }
    }
    for (int coord = 0; coord < 3; ++coord) {
        s << "\n// Main runs in group order, then the fine runs.\ninline constexpr MoonRun kRuns" << coords[coord]
          << "[] = {\n"
          << runs[coord].str() << "};\n";
    }
    s << "\n}  // namespace moon_tables\n";
    std::ofstream f(out);
    f << s.str();
    if (!f)
        Fail("cannot write " + out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: elp2000_generator <data folder> <output header> [NAME=SHA256 ...]\n");
        return 2;
    }
    std::string dir = argv[1];
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    std::vector<std::string> checksums(argv + 3, argv + argc);
    Generator g(dir);
    g.Run();
    if (!g.CheckCounts())
        Fail("term counts differ from the expected abridgement");
    g.Write(argv[2], checksums);
    return 0;
}
