// Builds the libration tables: the published rows of the ten series,
// completed by rows whose amplitudes are fitted by least squares to an
// independent total libration (LibrationReference.h) sampled over 1900-2100.
// See README.md for the method.
//
//   libration_fit <output header>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ephemeris/Ephemeris.h"
#include "ephemeris/EphemerisState.h"
#include "ephemeris/LibrationSeries.h"
#include "tools/libration_fit/LibrationReference.h"
#include "shared/SharedConstants.h"

namespace {

constexpr double kPi = g_dPi;
constexpr double kTwoPi = 2.0 * kPi;

// Sample instants: 1900-01-01 to 2100-01-01 (TT).
constexpr double kFirstJd = 2415020.5;
constexpr double kLastJd = 2488070.5;
constexpr int kSamples = 4000;

// Candidate multipliers of l*, l'*, F*, D*, each at most kMaxPower.
constexpr int kMaxPower = 4;
constexpr int kMaxL = 4, kMaxLp = 2, kMaxF = 4, kMaxD = 4;

// A fitted row is kept from this amplitude (arc seconds).
constexpr double kKeepAmplitude = 0.05;

// Acceptance of the fit: largest residual of S3, S4 (arc seconds) on the samples.
constexpr double kMaxResidual = 12.0;

using Multipliers = std::array<int, 4>;

struct Row {
    Multipliers m;
    double amplitude;
};

// The published rows of series 1 to 8 (multipliers of l*, l'*, F*, D*).
const std::vector<Row> kPublished[8] = {
    {{{0, 0, 1, 0}, 5562.462}, {{1, 0, -1, 0}, 124.492}},
    {{{0, 0, 0, 0}, -80.724}},
    {},
    {{{0, 0, 1, 0}, 5540.334}, {{1, 0, -1, 0}, -75.458}},
    {{{1, 0, 0, 0}, 22544.791}, {{1, 0, 0, -2}, -4560.228}, {{0, 0, 0, 2}, 2347.535}},
    {{{0, 0, 0, 0}, -212.762}},
    {{{0, 0, 1, 0}, -23954.429}, {{1, 0, -1, 0}, -1426.756}, {{1, 0, 1, 0}, -1311.863}},
    {{{0, 0, 0, 0}, 80.183}},
};

const std::vector<LibrationFrequencyRow3> kPublishedSeries9 = {
    {0.019, -0.048, -0.019, 0.45432, 0.0000285785},
    {-8.126, -8.126, 0.074, 0.2512, 0.0366011015},
    {-7.346, -7.34, 5.965, 0.01801, 0.036601032},
};

const std::vector<LibrationFrequencyRow> kPublishedSeries10 = {
    {0.019, 0.46267, 0.000010105},
    {1.184, 0.1752, 0.0017125594},
    {1.035, 0.28005, 0.0001470942},
};

// The 273-year term of Venus (argument K1 = 119.75 + 131.849 T degrees) in
// the libration in longitude, fitted as two rows of series 10 in quadrature.
constexpr double kVenusRate = 131.849 / 36525.0 / 360.0;                          // revolutions per day
constexpr double kVenusPhase = (119.75 - 131.849 * (2451545.0 - 2415020.313) / 36525.0) / 360.0; // at t = 0

struct Sample {
    double jd;
    double args[4];
    // exp(i k a) of each argument, k = -kMaxPower..kMaxPower
    std::complex<double> powers[4][2 * kMaxPower + 1];
    double target[4];  // reference sums less the published rows
};

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "libration_fit: %s\n", what.c_str());
    std::exit(1);
}

double Argument(const Multipliers& m, const double* a) { return m[0] * a[0] + m[1] * a[1] + m[2] * a[2] + m[3] * a[3]; }

// exp(i (m . a)) from the sample's tables of powers.
std::complex<double> Phasor(const Multipliers& m, const Sample& s)
{
    return s.powers[0][m[0] + kMaxPower] * s.powers[1][m[1] + kMaxPower] * s.powers[2][m[2] + kMaxPower] *
           s.powers[3][m[3] + kMaxPower];
}

double FrequencyAngle(double phase, double rate, double jd) { return kTwoPi * (phase + rate * (jd - 2415020.313)); }

// Solves the normal equations N x = b (N symmetric positive definite) in place.
bool Cholesky(std::vector<double>& n, std::vector<double>& b, int size)
{
    for (int j = 0; j < size; ++j) {
        double d = n[j * size + j];
        for (int k = 0; k < j; ++k)
            d -= n[j * size + k] * n[j * size + k];
        if (d <= 0.0)
            return false;
        d = std::sqrt(d);
        n[j * size + j] = d;
        for (int i = j + 1; i < size; ++i) {
            double v = n[i * size + j];
            for (int k = 0; k < j; ++k)
                v -= n[i * size + k] * n[j * size + k];
            n[i * size + j] = v / d;
        }
    }
    for (int i = 0; i < size; ++i) {
        double v = b[i];
        for (int k = 0; k < i; ++k)
            v -= n[i * size + k] * b[k];
        b[i] = v / n[i * size + i];
    }
    for (int i = size - 1; i >= 0; --i) {
        double v = b[i];
        for (int k = i + 1; k < size; ++k)
            v -= n[k * size + i] * b[k];
        b[i] = v / n[i * size + i];
    }
    return true;
}

// One fitted column: sine or cosine of a Delaunay argument, or one of the
// two quadrature rows of the Venus term (S3 only).
struct Column {
    Multipliers m;
    bool cosine;
    int venus;  // 0: none; 1, 2: the Venus rows with phase + 0, + 0.25
    double amplitude = 0.0;
};

double ColumnValue(const Column& c, const Sample& s)
{
    if (c.venus)
        return std::sin(FrequencyAngle(kVenusPhase + (c.venus == 2 ? 0.25 : 0.0), kVenusRate, s.jd));
    const std::complex<double> z = Phasor(c.m, s);
    return c.cosine ? z.real() : z.imag();
}

// Four partial sums keep the pipeline busy.
double Dot(const double* a, const double* b, int count)
{
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        s0 += a[k] * b[k];
        s1 += a[k + 1] * b[k + 1];
        s2 += a[k + 2] * b[k + 2];
        s3 += a[k + 3] * b[k + 3];
    }
    for (; k < count; ++k)
        s0 += a[k] * b[k];
    return (s0 + s1) + (s2 + s3);
}

// Least squares of one sum over the given columns; returns the residuals.
std::vector<double> Fit(std::vector<Column>& columns, const std::vector<Sample>& samples, int sum)
{
    const int n = static_cast<int>(columns.size());
    const int count = static_cast<int>(samples.size());
    std::vector<double> values(static_cast<size_t>(n) * count);
    for (int j = 0; j < n; ++j)
        for (int k = 0; k < count; ++k)
            values[static_cast<size_t>(j) * count + k] = ColumnValue(columns[j], samples[k]);
    std::vector<double> normal(static_cast<size_t>(n) * n, 0.0), rhs(n, 0.0);
    for (int i = 0; i < n; ++i) {
        const double* vi = &values[static_cast<size_t>(i) * count];
        for (int j = 0; j <= i; ++j) {
            const double* vj = &values[static_cast<size_t>(j) * count];
            normal[i * n + j] = Dot(vi, vj, count);
            normal[j * n + i] = normal[i * n + j];
        }
        double acc = 0.0;
        for (int k = 0; k < count; ++k)
            acc += vi[k] * samples[k].target[sum];
        rhs[i] = acc;
    }
    if (!Cholesky(normal, rhs, n))
        Fail("singular normal equations");
    std::vector<double> residual(count);
    for (int k = 0; k < count; ++k)
        residual[k] = samples[k].target[sum];
    for (int j = 0; j < n; ++j) {
        columns[j].amplitude = rhs[j];
        for (int k = 0; k < count; ++k)
            residual[k] -= rhs[j] * values[static_cast<size_t>(j) * count + k];
    }
    return residual;
}

std::vector<Multipliers> Candidates()
{
    std::vector<Multipliers> list;
    for (int i = -kMaxL; i <= kMaxL; ++i)
        for (int j = -kMaxLp; j <= kMaxLp; ++j)
            for (int k = -kMaxF; k <= kMaxF; ++k)
                for (int m = -kMaxD; m <= kMaxD; ++m) {
                    const Multipliers c{i, j, k, m};
                    // one of each +/- pair: the first non-zero multiplier positive
                    int first = 0;
                    for (int v : c)
                        if (v != 0) {
                            first = v;
                            break;
                        }
                    if (first > 0 || (first == 0 && c == Multipliers{0, 0, 0, 0}))
                        list.push_back(c);
                }
    return list;
}

struct Stats {
    double max = 0.0, rms = 0.0;
};

Stats Measure(const std::vector<double>& r)
{
    Stats s;
    for (double v : r) {
        s.max = std::max(s.max, std::fabs(v));
        s.rms += v * v;
    }
    s.rms = std::sqrt(s.rms / static_cast<double>(r.size()));
    return s;
}

// Matching pursuit with refits, the four sums together: columns enter where
// the projection of a sum's residual is large, in falling thresholds; then
// small amplitudes leave.
void FitSums(const std::vector<Sample>& samples, const std::vector<Multipliers>& candidates,
             std::vector<Column> columns[4], std::vector<double> residuals[4])
{
    const Multipliers zero{0, 0, 0, 0};
    for (int sum = 0; sum < 4; ++sum) {
        columns[sum].clear();
        if (sum == 2) {
            columns[sum].push_back({zero, false, 1});
            columns[sum].push_back({zero, false, 2});
        }
        columns[sum].push_back({zero, true, 0});
        residuals[sum] = Fit(columns[sum], samples, sum);
    }
    const double count = static_cast<double>(samples.size());
    for (double threshold : {300.0, 30.0, 3.0, 0.3, 0.1}) {
        for (const Multipliers& m : candidates) {
            if (m == zero)
                continue;
            double ps[4] = {}, pc[4] = {};
            for (size_t k = 0; k < samples.size(); ++k) {
                const std::complex<double> z = Phasor(m, samples[k]);
                for (int sum = 0; sum < 4; ++sum) {
                    ps[sum] += residuals[sum][k] * z.imag();
                    pc[sum] += residuals[sum][k] * z.real();
                }
            }
            for (int sum = 0; sum < 4; ++sum) {
                if (std::hypot(ps[sum], pc[sum]) * 2.0 / count < threshold)
                    continue;
                bool present = false;
                for (const Column& c : columns[sum])
                    present = present || (!c.venus && c.m == m);
                if (!present) {
                    columns[sum].push_back({m, false, 0});
                    columns[sum].push_back({m, true, 0});
                }
            }
        }
        for (int sum = 0; sum < 4; ++sum)
            residuals[sum] = Fit(columns[sum], samples, sum);
    }
    for (int sum = 0; sum < 4; ++sum) {
        std::vector<Column> kept;
        for (const Column& c : columns[sum])
            if (c.venus || std::fabs(c.amplitude) >= kKeepAmplitude || (c.cosine && c.m == zero))
                kept.push_back(c);
        columns[sum] = kept;
        residuals[sum] = Fit(columns[sum], samples, sum);
    }
}

void WriteRow(std::ostringstream& o, const Multipliers& m, double amplitude)
{
    char line[96];
    std::snprintf(line, sizeof line, "    {%d, %d, %d, %d, %.4f},\n", m[0], m[1], m[2], m[3], amplitude);
    o << line;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: libration_fit <output header>\n");
        return 2;
    }

    // Reference sums less the published rows at quasi-random instants.
    std::vector<Sample> samples;
    const double golden = 0.6180339887498949;
    for (int k = 0; k < kSamples; ++k) {
        Sample s{};
        s.jd = kFirstJd + (kLastJd - kFirstJd) * std::fmod(0.5 + golden * k, 1.0);
        double eps, dpsi, deps, ra, dec, lambda, beta, parallax;
        GetTimeFactors(s.jd);
        GetObliquityEcliptic(&eps);
        GetNutation(&dpsi, &deps);
        GetMoon(&ra, &dec, &lambda, &beta, &parallax);
        const LibrationReference ref = ComputeLibrationReference();
        GetLibrationArguments(s.args);
        for (int j = 0; j < 4; ++j)
            for (int k = -kMaxPower; k <= kMaxPower; ++k)
                s.powers[j][k + kMaxPower] = std::polar(1.0, k * s.args[j]);
        for (int sum = 0; sum < 4; ++sum) {
            s.target[sum] = ref.m_dSums[sum];
            for (int series = 2 * sum; series < 2 * sum + 2; ++series)
                for (const Row& row : kPublished[series]) {
                    const double x = Argument(row.m, s.args);
                    s.target[sum] -= row.amplitude * (series % 2 ? std::cos(x) : std::sin(x));
                }
        }
        for (const LibrationFrequencyRow3& row : kPublishedSeries9) {
            const double u = FrequencyAngle(row.m_dPhase, row.m_dRate, s.jd);
            s.target[0] -= row.m_dS1 * std::sin(u);
            s.target[1] -= row.m_dS2 * std::cos(u);
            s.target[3] -= row.m_dS4 * std::cos(u);
        }
        for (const LibrationFrequencyRow& row : kPublishedSeries10)
            s.target[2] -= row.m_dAmplitude * std::sin(FrequencyAngle(row.m_dPhase, row.m_dRate, s.jd));
        samples.push_back(s);
    }

    const std::vector<Multipliers> candidates = Candidates();
    std::vector<Column> fitted[4];
    std::printf("libration_fit: %d samples 1900-2100, %zu candidate arguments\n", kSamples, candidates.size());
    std::vector<double> before[4], residuals[4];
    for (int sum = 0; sum < 4; ++sum)
        for (const Sample& s : samples)
            before[sum].push_back(s.target[sum]);
    FitSums(samples, candidates, fitted, residuals);
    bool ok = true;
    for (int sum = 0; sum < 4; ++sum) {
        const Stats off = Measure(before[sum]);
        const Stats after = Measure(residuals[sum]);
        std::printf("  S%d: published rows alone off by %.1f\" (max), %zu rows fitted, residual max %.3f\" RMS %.3f\"\n",
                    sum + 1, off.max, fitted[sum].size(), after.max, after.rms);
        if (sum >= 2 && after.max > kMaxResidual)
            ok = false;
    }
    if (!ok)
        Fail("the fitted series miss the reference libration");

    // Series 1-8 (published rows first), 9 and 10 in increasing rate.
    std::ostringstream o;
    o << "// Generated by tools/libration_fit, do not edit.\n"
         "// The published rows of the ten series, completed by rows fitted by least squares\n"
         "// to the total libration of tools/libration_fit/LibrationReference.cpp (optical\n"
         "// libration from the Moon's apparent place, mean lunar equator I = 1.54242 deg,\n"
         "// physical libration in rho, sigma, tau) at "
      << kSamples
      << " instants 1900-2100; fitted rows\n"
         "// kept from "
      << kKeepAmplitude
      << "\" of amplitude. Arguments l*, l'*, F*, D*; amplitudes in arc seconds.\n"
         "#pragma once\n\n#include \"ephemeris/LibrationSeries.h\"\n\nnamespace libration_tables {\n\n";
    int addedRows = 0;
    for (int series = 0; series < 8; ++series) {
        const int sum = series / 2;
        const bool cosine = series % 2 == 1;
        o << "inline constexpr LibrationRow kSeries" << series + 1 << "[] = {\n";
        for (const Row& row : kPublished[series])
            WriteRow(o, row.m, row.amplitude);
        for (const Column& c : fitted[sum])
            if (!c.venus && c.cosine == cosine && (cosine || c.m != Multipliers{0, 0, 0, 0})) {
                WriteRow(o, c.m, c.amplitude);
                ++addedRows;
            }
        o << "};\n";
    }
    std::vector<LibrationFrequencyRow3> series9 = kPublishedSeries9;
    std::stable_sort(series9.begin(), series9.end(), [](const LibrationFrequencyRow3& a, const LibrationFrequencyRow3& b) {
        return a.m_dRate < b.m_dRate;
    });
    o << "inline constexpr LibrationFrequencyRow3 kSeries9[] = {\n";
    for (const LibrationFrequencyRow3& row : series9) {
        char line[128];
        std::snprintf(line, sizeof line, "    {%.3f, %.3f, %.3f, %.5f, %.10f},\n", row.m_dS1, row.m_dS2, row.m_dS4,
                      row.m_dPhase, row.m_dRate);
        o << line;
    }
    o << "};\n";
    std::vector<LibrationFrequencyRow> series10 = kPublishedSeries10;
    for (const Column& c : fitted[2])
        if (c.venus) {
            series10.push_back({c.amplitude, std::fmod(kVenusPhase + (c.venus == 2 ? 0.25 : 0.0) + 10.0, 1.0),
                                kVenusRate});
            ++addedRows;
        }
    std::stable_sort(series10.begin(), series10.end(),
                     [](const LibrationFrequencyRow& a, const LibrationFrequencyRow& b) { return a.m_dRate < b.m_dRate; });
    o << "inline constexpr LibrationFrequencyRow kSeries10[] = {\n";
    for (const LibrationFrequencyRow& row : series10) {
        char line[128];
        std::snprintf(line, sizeof line, "    {%.4f, %.8f, %.12f},\n", row.m_dAmplitude, row.m_dPhase, row.m_dRate);
        o << line;
    }
    o << "};\n\ninline constexpr int kFittedRows = " << addedRows << ";\n\n}  // namespace libration_tables\n";
    std::printf("  %d rows added to the 19 published rows\n", addedRows);

    std::ofstream f(argv[1]);
    f << o.str();
    if (!f)
        Fail(std::string("cannot write ") + argv[1]);
    return 0;
}
