// The planets' apparent places against a second, plain computation from the
// raw VSOP87D files: its own reader, its own summation, vector geometry for
// light time, aberration from the Earth's velocity, the IAU 1980 nutation from
// the raw table with the fundamental arguments in their arcsecond form, and
// a rotation to the true equator of date.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "EphemerisTestUtil.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/EphemerisInternal.h"

namespace {

using Vector = std::array<double, 3>;

struct PlainSeries {
    std::vector<std::array<double, 3>> terms[3][6]; // [L B R][power] of A, B, C
};

PlainSeries ReadSeries(const std::string& name)
{
    PlainSeries series;
    std::ifstream in(std::string(QEL_DATA_DIR) + "/ephemeris/vsop87/" + name);
    EXPECT_TRUE(in.good()) << name;
    std::string line;
    int coordinate = 0, power = 0;
    while (std::getline(in, line)) {
        if (line.rfind(" VSOP87", 0) == 0) {
            coordinate = line[41] - '1';
            power = line[59] - '0';
        } else if (line.size() >= 131) {
            series.terms[coordinate][power].push_back(
                {std::stod(line.substr(79, 18)), std::stod(line.substr(97, 14)), std::stod(line.substr(111, 20))});
        }
    }
    return series;
}

double Sum(const PlainSeries& series, int coordinate, double tau)
{
    double total = 0.0;
    for (int power = 0; power < 6; ++power) {
        double sum = 0.0;
        for (const auto& term : series.terms[coordinate][power])
            sum += term[0] * std::cos(term[1] + term[2] * tau);
        total += sum * std::pow(tau, power);
    }
    return total;
}

Vector Heliocentric(const PlainSeries& series, double tau)
{
    const double L = Sum(series, 0, tau), B = Sum(series, 1, tau), R = Sum(series, 2, tau);
    return {R * std::cos(B) * std::cos(L), R * std::cos(B) * std::sin(L), R * std::sin(B)};
}

Vector Minus(const Vector& a, const Vector& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double Norm(const Vector& a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); }

struct Nutation {
    double dpsi; // radians
    double deps;
    double meanObliquity;
};

Nutation PlainNutation(double T)
{
    static std::vector<std::array<double, 9>> table;
    if (table.empty()) {
        std::ifstream in(std::string(QEL_DATA_DIR) + "/ephemeris/nutation/iau1980_nutation.csv");
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#' || line[0] == 'n')
                continue;
            std::istringstream fields(line);
            std::string field;
            std::getline(fields, field, ','); // term number
            std::array<double, 9> row{};
            for (double& value : row) {
                std::getline(fields, field, ',');
                value = std::stod(field);
            }
            table.push_back(row);
        }
    }
    EXPECT_EQ(table.size(), 106u);
    const double turn = 1296000.0;
    const double asec = g_dPi / 648000.0;
    const double T2 = T * T, T3 = T2 * T;
    const double args[5] = {
        (485866.733 + (1325.0 * turn + 715922.633) * T + 31.310 * T2 + 0.064 * T3) * asec,
        (1287099.804 + (99.0 * turn + 1292581.224) * T - 0.577 * T2 - 0.012 * T3) * asec,
        (335778.877 + (1342.0 * turn + 295263.137) * T - 13.257 * T2 + 0.011 * T3) * asec,
        (1072261.307 + (1236.0 * turn + 1105601.328) * T - 6.891 * T2 + 0.019 * T3) * asec,
        (450160.280 - (5.0 * turn + 482890.539) * T + 7.455 * T2 + 0.008 * T3) * asec,
    };
    double dpsi = 0.0, deps = 0.0;
    for (const auto& row : table) {
        double a = 0.0;
        for (int i = 0; i < 5; ++i)
            a += row[i] * args[i];
        dpsi += (row[5] + row[6] * T) * std::sin(a);
        deps += (row[7] + row[8] * T) * std::cos(a);
    }
    return {dpsi * 1e-4 * asec, deps * 1e-4 * asec, (84381.448 - 46.8150 * T - 0.00059 * T2 + 0.001813 * T3) * asec};
}

struct Apparent {
    double ra;
    double dec;
    double delta;
};

Apparent PlainApparentPlace(const PlainSeries& planet, const PlainSeries& earth, double jd)
{
    const double tau = (jd - 2451545.0) / 365250.0;
    const double T = tau * 10.0;
    const double cAuPerMillennium = 173.1446327 * 365250.0;

    // Light time: the planet where it was when the light left it.
    const Vector e = Heliocentric(earth, tau);
    double lightTime = 0.0;
    Vector g{};
    for (int pass = 0; pass < 6; ++pass) {
        g = Minus(Heliocentric(planet, tau - lightTime), e);
        lightTime = Norm(g) / cAuPerMillennium;
    }
    const double delta = Norm(g);

    // Aberration: add the Earth's velocity over c to the unit vector.
    const double h = 0.01 / 365250.0;
    const Vector v = Minus(Heliocentric(earth, tau + h), Heliocentric(earth, tau - h));
    Vector u;
    for (int i = 0; i < 3; ++i)
        u[i] = g[i] / delta + v[i] / (2.0 * h) / cAuPerMillennium;

    // VSOP87's dynamical ecliptic of date to FK5.
    double lambda = std::atan2(u[1], u[0]);
    double beta = std::atan2(u[2], std::hypot(u[0], u[1]));
    const double asec = g_dPi / 648000.0;
    const double lambdaPrime = lambda - (1.397 * T + 0.00031 * T * T) * g_dPi / 180.0;
    lambda += (-0.090831 + 0.03938 * (std::cos(lambdaPrime) + std::sin(lambdaPrime)) * std::tan(beta)) * asec;
    beta += 0.03938 * (std::cos(lambdaPrime) - std::sin(lambdaPrime)) * asec;

    // Nutation in longitude, then the true equator.
    const Nutation n = PlainNutation(T);
    lambda += n.dpsi;
    const double eps = n.meanObliquity + n.deps;
    const Vector ecl{std::cos(beta) * std::cos(lambda), std::cos(beta) * std::sin(lambda), std::sin(beta)};
    const Vector equ{ecl[0], ecl[1] * std::cos(eps) - ecl[2] * std::sin(eps),
                     ecl[1] * std::sin(eps) + ecl[2] * std::cos(eps)};
    return {std::atan2(equ[1], equ[0]), std::asin(equ[2]), delta};
}

using Matrix = std::array<Vector, 3>;

Vector Multiply(const Matrix& m, const Vector& v)
{
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2], m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

Vector MultiplyTransposed(const Matrix& m, const Vector& v)
{
    return {m[0][0] * v[0] + m[1][0] * v[1] + m[2][0] * v[2], m[0][1] * v[0] + m[1][1] * v[1] + m[2][1] * v[2],
            m[0][2] * v[0] + m[1][2] * v[1] + m[2][2] * v[2]};
}

// Ecliptic to equator for an obliquity eps (rotation about the x axis).
Vector EclipticToEquator(const Vector& v, double eps)
{
    return {v[0], v[1] * std::cos(eps) - v[2] * std::sin(eps), v[1] * std::sin(eps) + v[2] * std::cos(eps)};
}

// IAU 1976 precession of equatorial vectors from J2000.0 to T centuries later.
Matrix Precession(double T)
{
    const double asec = g_dPi / 648000.0;
    const double zeta = (2306.2181 * T + 0.30188 * T * T + 0.017998 * T * T * T) * asec;
    const double z = (2306.2181 * T + 1.09468 * T * T + 0.018203 * T * T * T) * asec;
    const double theta = (2004.3109 * T - 0.42665 * T * T - 0.041833 * T * T * T) * asec;
    const double cz = std::cos(zeta), sz = std::sin(zeta), cZ = std::cos(z), sZ = std::sin(z);
    const double ct = std::cos(theta), st = std::sin(theta);
    return {{{cZ * ct * cz - sZ * sz, -cZ * ct * sz - sZ * cz, -cZ * st},
             {sZ * ct * cz + cZ * sz, -sZ * ct * sz + cZ * cz, -sZ * st},
             {st * cz, -st * sz, ct}}};
}

// Pluto: its series is of J2000.0, so this path works in the J2000 equator,
// brings the Earth there with the equatorial precession matrix, and carries
// the apparent direction back to the equator of date with the same matrix.
Apparent PlainPlutoApparentPlace(const PlainSeries& earth, double jd)
{
    const double tau = (jd - 2451545.0) / 365250.0;
    const double T = tau * 10.0;
    const double cAuPerMillennium = 173.1446327 * 365250.0;
    const double asec = g_dPi / 648000.0;
    const double eps2000 = 84381.448 * asec;
    const Matrix precession = Precession(T);
    const Nutation n = PlainNutation(T);

    auto earthJ2000 = [&](double at) {
        return MultiplyTransposed(precession, EclipticToEquator(Heliocentric(earth, at), n.meanObliquity));
    };
    auto plutoJ2000 = [&](double at) {
        double L = 0.0, B = 0.0, R = 0.0;
        GetPositionPluto(at, &L, &B, &R);
        const Vector ecliptic{R * std::cos(B) * std::cos(L), R * std::cos(B) * std::sin(L), R * std::sin(B)};
        return EclipticToEquator(ecliptic, eps2000);
    };

    const Vector e = earthJ2000(tau);
    double lightTime = 0.0;
    Vector g{};
    for (int pass = 0; pass < 6; ++pass) {
        g = Minus(plutoJ2000(tau - lightTime), e);
        lightTime = Norm(g) / cAuPerMillennium;
    }
    const double delta = Norm(g);
    const double h = 0.01 / 365250.0;
    const Vector v = Minus(earthJ2000(tau + h), earthJ2000(tau - h));
    Vector u;
    for (int i = 0; i < 3; ++i)
        u[i] = g[i] / delta + v[i] / (2.0 * h) / cAuPerMillennium;

    // Mean equator of date, then the ecliptic of date for the nutation.
    const Vector date = Multiply(precession, u);
    const Vector ecl = MultiplyTransposed(Matrix{{{1, 0, 0},
                                                  {0, std::cos(n.meanObliquity), -std::sin(n.meanObliquity)},
                                                  {0, std::sin(n.meanObliquity), std::cos(n.meanObliquity)}}},
                                          date);
    const double lambda = std::atan2(ecl[1], ecl[0]) + n.dpsi;
    const double beta = std::atan2(ecl[2], std::hypot(ecl[0], ecl[1]));
    const Vector apparent = EclipticToEquator(
        {std::cos(beta) * std::cos(lambda), std::cos(beta) * std::sin(lambda), std::sin(beta)},
        n.meanObliquity + n.deps);
    return {std::atan2(apparent[1], apparent[0]), std::asin(apparent[2]), delta};
}

TEST(PlanetAccuracy, ApparentPlacesAgreeWithAPlainComputation1900To2100)
{
    const char* files[7] = {"VSOP87D.mer", "VSOP87D.ven", "VSOP87D.mar", "VSOP87D.jup",
                            "VSOP87D.sat", "VSOP87D.ura", "VSOP87D.nep"};
    const PlainSeries earth = ReadSeries("VSOP87D.ear");
    std::vector<PlainSeries> planets;
    for (const char* file : files)
        planets.push_back(ReadSeries(file));

    // Tolerance: what the two aberration models (elliptic-orbit formula
    // against the Earth's actual velocity) and the FK5 linearisation may
    // leave between them.
    const double toleranceArcsec = 0.05;
    // The distance comes from the light-time loop, where the planet is still in
    // the dynamical frame and the Earth already in FK5: 0.09" at 1 AU.
    const double toleranceAu = 1e-6;
    double worstRa = 0.0, worstDec = 0.0, worstDelta = 0.0;
    int count = 0;
    // 1900 Jan 0.5 to 2100, a date every 6.3 years with the hour moving on.
    for (double jd = 2415020.0; jd <= 2488070.0; jd += 2301.37) {
        for (int planet = 0; planet < 7; ++planet) {
            GetTimeFactorsAndEarth(jd);
            GetPositionPlanet(planet, jd);
            const Apparent plain = PlainApparentPlace(planets[planet], earth, jd);
            const double ra = GetPlanetRightAscension(planet);
            const double dec = GetPlanetDeclination(planet);
            const double dRa = ArcsecondDifference(ra, plain.ra) * std::cos(dec);
            const double dDec = Arcseconds(dec - plain.dec);
            const double dDelta = GetPlanetToEarthDistance(planet) - plain.delta;
            EXPECT_LT(std::fabs(dRa), toleranceArcsec)
                << "planet " << planet << " JD " << jd << ": RA expected " << plain.ra << " actual " << ra;
            EXPECT_LT(std::fabs(dDec), toleranceArcsec)
                << "planet " << planet << " JD " << jd << ": Dec expected " << plain.dec << " actual " << dec;
            EXPECT_LT(std::fabs(dDelta), toleranceAu)
                << "planet " << planet << " JD " << jd << ": distance expected " << plain.delta << " actual "
                << GetPlanetToEarthDistance(planet);
            worstRa = std::max(worstRa, std::fabs(dRa));
            worstDec = std::max(worstDec, std::fabs(dDec));
            worstDelta = std::max(worstDelta, std::fabs(dDelta));
            ++count;
        }
    }
    std::cout << "planet apparent places, " << count << " cases 1900-2100: max |dRA cos dec| " << worstRa
              << "\", max |dDec| " << worstDec << "\", max |dDelta| " << worstDelta << " AU\n";
}

TEST(PlanetAccuracy, PlutoApparentPlaceAgreesWithAnEquatorialComputation1885To2099)
{
    const PlainSeries earth = ReadSeries("VSOP87D.ear");
    // Tolerance: the two precession formulations and the FK5 step, which the
    // library applies to Pluto too.
    const double toleranceArcsec = 0.2;
    double worstRa = 0.0, worstDec = 0.0;
    int count = 0;
    for (double jd = 2409543.0; jd <= 2488069.0; jd += 1461.3) {
        GetTimeFactorsAndEarth(jd);
        GetPositionPlanet(7, jd);
        const Apparent plain = PlainPlutoApparentPlace(earth, jd);
        const double ra = GetPlanetRightAscension(7);
        const double dec = GetPlanetDeclination(7);
        const double dRa = ArcsecondDifference(ra, plain.ra) * std::cos(dec);
        const double dDec = Arcseconds(dec - plain.dec);
        EXPECT_LT(std::fabs(dRa), toleranceArcsec) << "JD " << jd << ": RA expected " << plain.ra << " actual " << ra;
        EXPECT_LT(std::fabs(dDec), toleranceArcsec)
            << "JD " << jd << ": Dec expected " << plain.dec << " actual " << dec;
        EXPECT_NEAR(GetPlanetToEarthDistance(7), plain.delta, 1e-6) << "JD " << jd;
        worstRa = std::max(worstRa, std::fabs(dRa));
        worstDec = std::max(worstDec, std::fabs(dDec));
        ++count;
    }
    std::cout << "Pluto apparent places, " << count << " cases 1885-2099: max |dRA cos dec| " << worstRa
              << "\", max |dDec| " << worstDec << "\"\n";
}

} // namespace
