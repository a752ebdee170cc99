// The Moon: generated tables (counts, leading terms), reference place, call
// semantics.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "EphemerisTestUtil.h"
#include "ephemeris/Ephemeris.h"
#include "ephemeris/EphemerisState.h"
#include "ephemeris/MoonSeries.h"
#include "ephemeris/MoonTables.h"

namespace {

// The five outputs of GetMoon, all in radians: the reference test pairs lambda 2.324198 with the
// 133.16213 degrees that GetMoonEclipticOfDate gives.
struct MoonPlace {
    double ra, dec, lambda, beta, parallax;
};

// Prepares the instant with the time factors, obliquity and nutation, then reads the Moon. The
// obliquity and nutation values are thrown away here; later tests read what these calls leave in
// theEphemerisState, such as m_dT and m_dMeanObliquity.
MoonPlace MoonAt(double jd)
{
    double eps, dpsi, deps;
    GetTimeFactors(jd);
    GetObliquityEcliptic(&eps);
    GetNutation(&dpsi, &deps);
    MoonPlace p{};
    GetMoon(&p.ra, &p.dec, &p.lambda, &p.beta, &p.parallax);
    return p;
}

// N is deduced from the array reference, so one template totals kRunsL, kRunsB and kRunsR alike.
template <size_t N>
int CountTerms(const MoonRun (&runs)[N])
{
    int n = 0;
    for (const MoonRun& run : runs)
        n += run.m_nTerms;
    return n;
}

// Amplitudes stored per term, which is the stride into m_pAmplitudes: kMoonFormAB gives 2,
// kMoonFormABC gives 3 and every other form 1. In an ABC run, term 5 therefore starts at index 15.
int Width(const MoonRun& run) { return run.m_nForm == kMoonFormAB ? 2 : run.m_nForm == kMoonFormABC ? 3 : 1; }

// The arguments of the groups the checks below name, in multiplier order.
std::vector<int> GroupArguments(int group)
{
    // A group not listed returns an empty list, which leaves FindTerm looking for a term whose
    // multipliers are all zero.
    switch (group) {
    case 1: return {kMoonDStar, kMoonLpStar, kMoonLStar, kMoonFStar};
    case 3: return {kMoonD, kMoonLp, kMoonL, kMoonF};
    case 4: return {kMoonW1, kMoonD, kMoonLp, kMoonL, kMoonF};
    case 6: return {kMoonE, kMoonD, kMoonLp, kMoonL, kMoonF};
    case 11: return {kMoonV, kMoonE, kMoonD, kMoonL};
    case 21: return {kMoonV, kMoonE, kMoonMa, kMoonD, kMoonL};
    default: return {};
    }
}

// Finds the largest term with these multipliers (of the named group's
// arguments) in any run of the same amplitude form; returns its index, or -1.
// A few planetary terms sit in another group than in the published table,
// with the same argument.
template <size_t N>
const MoonRun* FindTerm(const MoonRun (&runs)[N], int group, const std::vector<int>& multipliers, int* index)
{
    // wanted holds one multiplier per argument id; arguments outside the group stay 0, so a term
    // that also uses another argument does not match.
    int wanted[kMoonArgumentCount] = {};
    const std::vector<int> arguments = GroupArguments(group);
    for (size_t k = 0; k < arguments.size(); ++k)
        wanted[arguments[k]] = multipliers[k];
    // Group 21 is searched only in kMoonFormB runs, and every other group only in runs of the
    // other forms.
    const bool poisson = group == 21;
    const MoonRun* found = nullptr;
    for (const MoonRun& run : runs) {
        // Groups below 6 are searched only in runs without phases, and groups 6 and up only in
        // runs with them. Only the low groups must also match m_nGroup, which lets a planetary
        // term be found under another group.
        if ((run.m_nForm == kMoonFormB) != poisson || (run.m_pPhases == nullptr) != (group < 6))
            continue;
        if (group < 6 && run.m_nGroup != group)
            continue;
        for (int i = 0; i < run.m_nTerms; ++i) {
            // Spreads the term's row of multipliers, stored m_nArguments per term, over the full
            // argument-id vector, so runs with different argument lists compare alike.
            int full[kMoonArgumentCount] = {};
            for (int k = 0; k < run.m_nArguments; ++k)
                full[run.m_pArguments[k]] = run.m_pMultipliers[i * run.m_nArguments + k];
            if (!std::equal(full, full + kMoonArgumentCount, wanted))
                continue;
            // Keeps the match whose first amplitude is largest in size, and a tie keeps the
            // earlier one. *index is read only once found is set, so the caller's -1 is never used
            // as an index.
            if (found == nullptr ||
                std::abs(run.m_pAmplitudes[i * Width(run)]) > std::abs(found->m_pAmplitudes[*index * Width(*found)])) {
                found = &run;
                *index = i;
            }
        }
    }
    return found;
}

} // namespace

// Term totals summed over every run of the longitude, latitude and distance tables.
TEST(MoonTables, TermCountsPerCoordinate)
{
    EXPECT_EQ(CountTerms(moon_tables::kRunsL), 2344);
    EXPECT_EQ(CountTerms(moon_tables::kRunsB), 1211);
    EXPECT_EQ(CountTerms(moon_tables::kRunsR), 1413);
}

TEST(MoonTables, LeadingTermsHaveThePublishedUnitsOrderAndSign)
{
    struct Case {
        char coord;
        int group;
        std::vector<int> multipliers;
        double phase; // radians, < 0: none
        int amplitude;
    };
    // A phase of -1 marks terms with no phase to check; amplitudes are compared exactly as
    // integers.
    const Case cases[] = {
        {'L', 1, {0, 0, 1, 0}, -1, 226395858},     {'L', 1, {2, 0, -1, 0}, -1, 45864383},
        {'L', 1, {2, 0, 0, 0}, -1, 23699139},      {'L', 1, {0, 0, 2, 0}, -1, 7690257},
        {'L', 1, {0, 1, 0, 0}, -1, -6664171},      {'L', 1, {0, 0, 0, 2}, -1, -4115951},
        {'B', 1, {0, 0, 0, 1}, -1, 184612387},     {'B', 1, {0, 0, 1, 1}, -1, 10101671},
        {'B', 1, {0, 0, 1, -1}, -1, 9996936},      {'B', 1, {2, 0, 0, -1}, -1, 6236524},
        {'R', 1, {0, 0, 1, 0}, -1, -209053550},    {'R', 1, {2, 0, -1, 0}, -1, -36991109},
        {'R', 1, {2, 0, 0, 0}, -1, -29559676},     {'R', 1, {0, 0, 2, 0}, -1, -5699251},
        {'L', 4, {1, 0, 0, 0, -1}, -1, 70630},     {'B', 4, {1, 0, 0, 0, 0}, -1, -80451},
        {'L', 6, {1, 1, 0, 0, -1}, 1.660419, 2894}, {'B', 6, {1, 1, 0, 0, 0}, 4.801959, 13750},
        {'L', 11, {18, -16, 0, -1}, 0.463263, 142488},
        {'L', 21, {18, -16, 0, 0, -1}, 1.999554, 25425},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.coord << " group " << c.group);
        int i = -1;
        // Any coordinate other than 'L' or 'B' falls through to the distance table.
        const MoonRun* run = c.coord == 'L'   ? FindTerm(moon_tables::kRunsL, c.group, c.multipliers, &i)
                             : c.coord == 'B' ? FindTerm(moon_tables::kRunsB, c.group, c.multipliers, &i)
                                              : FindTerm(moon_tables::kRunsR, c.group, c.multipliers, &i);
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->m_pAmplitudes[i * Width(*run)], c.amplitude);
        if (c.phase >= 0) {
            ASSERT_NE(run->m_pPhases, nullptr);
            // ELP's own phases; the published table moved them by a few 1e-6 rad.
            EXPECT_NEAR(run->m_pPhases[i], c.phase, 1e-5);
        }
    }

    // Group 3, l': A + B T/10 + C T^2/10; A is 9 in the published table.
    int i = -1;
    // The ABC form keeps three amplitudes per term, so this term's A, B and C sit at 3i, 3i+1 and
    // 3i+2.
    const MoonRun* run = FindTerm(moon_tables::kRunsL, 3, {0, 1, 0, 0}, &i);
    ASSERT_NE(run, nullptr);
    EXPECT_NEAR(run->m_pAmplitudes[3 * i], 9, 1);
    EXPECT_EQ(run->m_pAmplitudes[3 * i + 1], 167680);
    EXPECT_EQ(run->m_pAmplitudes[3 * i + 2], 487);
}

TEST(Moon, ReferencePlaceAt2448724_5)
{
    const MoonPlace p = MoonAt(2448724.5);
    // m_dT is in Julian centuries from J2000.0: (2448724.5 - 2451545.0) / 36525 = -0.0772210815.
    EXPECT_NEAR(theEphemerisState.m_dT, -0.0772210815, 1e-10);

    double lon, lat, r, parallax;
    GetMoonEclipticOfDate(&lon, &lat, &r, &parallax);
    EXPECT_NEAR(lon, 133.16213, 0.000005);
    EXPECT_NEAR(lat, -3.22919, 0.000005);
    EXPECT_NEAR(r, 368405.5, 0.1);

    EXPECT_NEAR(p.ra, 2.350747, 0.0000005);
    EXPECT_NEAR(p.dec, 0.240305, 0.0000005);
    EXPECT_NEAR(p.lambda, 2.324198, 0.0000005);
    EXPECT_NEAR(p.beta, -0.056360, 0.0000005);
    EXPECT_NEAR(p.parallax, 0.0173137, 0.00000005);
    // Exact equality: the longitude and latitude GetMoon hands back are the same doubles left in
    // theEphemerisState.
    EXPECT_EQ(theEphemerisState.m_dMoonLongitude, p.lambda);
    EXPECT_EQ(theEphemerisState.m_dMoonLatitude, p.beta);
}

TEST(Moon, RangesOverAMonthAndLongitudeNotReduced)
{
    bool sawNegativeLongitude = false;
    // Thirty days at six-hour steps gives 120 places, enough for the Moon's longitude to pass 180
    // degrees at least once.
    for (double jd = 2451545.0; jd < 2451545.0 + 30.0; jd += 0.25) {
        const MoonPlace p = MoonAt(jd);
        EXPECT_GE(p.ra, 0.0);
        EXPECT_LT(p.ra, 2.0 * g_dPi);
        EXPECT_GT(p.lambda, -g_dPi);
        EXPECT_LE(p.lambda, g_dPi);
        EXPECT_GT(p.parallax, 0.0156); // about 407,000 to 356,000 km
        EXPECT_LT(p.parallax, 0.0180);
        sawNegativeLongitude = sawNegativeLongitude || p.lambda < 0.0;
    }
    EXPECT_TRUE(sawNegativeLongitude); // a Moon past 180 degrees comes back negative
}

TEST(Moon, LeavesTheObliquityAndRepeatsItself)
{
    const MoonPlace first = MoonAt(2448908.5);
    const double eps = theEphemerisState.m_dMeanObliquity;
    MoonPlace second{};
    // GetMoon is called again without preparing the instant anew. Identical results and an
    // untouched mean obliquity show that repeated calls for one instant agree.
    GetMoon(&second.ra, &second.dec, &second.lambda, &second.beta, &second.parallax);
    EXPECT_EQ(theEphemerisState.m_dMeanObliquity, eps);
    EXPECT_EQ(first.ra, second.ra);
    EXPECT_EQ(first.dec, second.dec);
    EXPECT_EQ(first.parallax, second.parallax);
}
