// Graze limit lines against the libswe/ERFA reference: at the longitude of
// a line's point, the latitude where the star's least topocentric distance
// from the Moon's centre is the mean limb, and the vertical scale from a
// limb one arc second higher; point times are compared and printed only:
// the plane's closest approach and the least angular distance differ by
// seconds as the Moon's topocentric distance changes. March 2024 at a
// Dutch km station and an arc-minute station in New Mexico;
// QEL_GRAZE_ACCURACY_YEAR=1 takes all of 2024.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "catalogue/Astrolex.h"
#include "tests/predictions/EngineTestSupport.h"
#include "tools/occultation_reference/EphemerisMoonSource.h"
#include "tools/occultation_reference/StraightSearch.h"
#include "tools/occultation_reference/SwissMoonSource.h"

using engine_test::MakeRun;

namespace {

constexpr double kKmPerRadian = 6378.14;  // along a meridian, near enough for a tolerance
constexpr double kMinimumMoonAltitude = 10.0;  // degrees
// The limit latitude. On our own Moon the graze theory alone, every point.
// On libswe's, our Moon's lead of about 0.45 s (the engine accuracy test
// measures it) moves the shadow by about 0.5 km, by up to 3 km in latitude
// where a line runs steeply across the parallels: the median only.
constexpr double kOurMoonKm = 0.15;
constexpr double kSwissMoonMedianKm = 0.5;
constexpr double kScalePercent = 2.0;

struct Figures {
    std::vector<double> latitudeKm, timeSeconds, scalePercent;
    int lines = 0;
};

double Median(std::vector<double> values)
{
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Maximum(const std::vector<double>& values)
{
    return values.empty() ? NAN : *std::max_element(values.begin(), values.end());
}

int SlotOfXZNumber(int xz)
{
    for (int slot = 1; slot <= g_nXZStarCount; ++slot)
        if (GetXZNumber(slot) == xz)
            return slot;
    return 0;
}

void CompareStation(const char* name, double latitude, double longitude, const char* from, const char* to,
                    std::initializer_list<const char*> options, CMoonSource& source, double toleranceKm,
                    Figures* figures)
{
    SCOPED_TRACE(name);
    auto run = MakeRun(latitude, longitude, from, to, options);
    run->Run();
    ReferenceStation station;
    CStraightSearch reference(source, station, 69.0);
    for (POSITION pos = run->m_set.m_list.GetHeadPosition(); pos;) {
        const CPrediction* p = run->m_set.m_list.GetNext(pos);
        const int count = p->m_grazePoints.GetCount();
        if (p->m_nObjectKind != 0 || count == 0 || p->m_nAltitude < kMinimumMoonAltitude + 2)
            continue;
        const int slot = SlotOfXZNumber(p->m_nXZNumber);
        ASSERT_GT(slot, 0) << p->m_nXZNumber;
        ++figures->lines;
        for (int index : {count / 4, count / 2, 3 * count / 4}) {
            const CGrazePoint* point = p->m_grazePoints.GetAt(p->m_grazePoints.FindIndex(index));
            if (!point->m_bFound)
                continue;
            double referenceLatitude = 0.0, referenceJD = 0.0;
            ASSERT_TRUE(reference.GrazeLimit(slot, -point->m_dLongitude, point->m_dLatitude, point->m_dJD, 0.0,
                                             &referenceLatitude, &referenceJD))
                << p->m_strDate << " XZ " << p->m_nXZNumber;
            const double km = std::fabs(point->m_dLatitude - referenceLatitude) * kKmPerRadian;
            const double seconds = std::fabs(point->m_dJD - referenceJD) * 86400.0;
            if (toleranceKm > 0.0) {
                EXPECT_LT(km, toleranceKm) << p->m_strDate << " XZ " << p->m_nXZNumber << " point " << index
                                           << ": expected latitude " << referenceLatitude << ", actual "
                                           << point->m_dLatitude;
            }
            figures->latitudeKm.push_back(km);
            figures->timeSeconds.push_back(seconds);
        }
        // The vertical scale: how far the line moves for a limb 1" higher,
        // at the station's longitude.
        if (p->m_fVerticalScale > 0.0f) {
            double low = 0.0, high = 0.0, jd = 0.0;
            const CGrazePoint* middle = p->m_grazePoints.GetAt(p->m_grazePoints.FindIndex(count / 2));
            if (reference.GrazeLimit(slot, -run->m_set.m_dLongitude, middle->m_dLatitude, middle->m_dJD, 0.0, &low,
                                     &jd) &&
                reference.GrazeLimit(slot, -run->m_set.m_dLongitude, middle->m_dLatitude, middle->m_dJD, 1.0, &high,
                                     &jd)) {
                // Across the line rather than along the meridian: the
                // reference shift times the sine of the line's angle with it,
                // taken from the engine's line.
                const CGrazePoint* first = p->m_grazePoints.GetHead();
                const CGrazePoint* last = p->m_grazePoints.GetTail();
                const double dx = (last->m_dLongitude - first->m_dLongitude) * std::cos(middle->m_dLatitude);
                const double dy = last->m_dLatitude - first->m_dLatitude;
                const double across = std::fabs(dx) / std::hypot(dx, dy);
                double km = std::fabs(high - low) * kKmPerRadian * across;
                if (run->m_station.m_nDistanceUnit == 1)
                    km /= 1.609;
                const double percent = std::fabs(p->m_fVerticalScale - km) / km * 100.0;
                EXPECT_LT(percent, kScalePercent) << p->m_strDate << " XZ " << p->m_nXZNumber << ": expected " << km
                                        << ", actual " << p->m_fVerticalScale;
                figures->scalePercent.push_back(percent);
            }
        }
    }
}

}  // namespace

TEST(GrazeAccuracy, LimitLinesAgainstTheReference)
{
    const bool year = std::getenv("QEL_GRAZE_ACCURACY_YEAR") != nullptr;
    const char* from = year ? "2024-01-01" : "2024-03-01";
    const char* to = year ? "2025-01-01" : "2024-04-01";
    CSwissMoonSource swissMoon;
    CEphemerisMoonSource ourMoon;
    struct Source {
        const char* name;
        CMoonSource& moon;
        double toleranceKm;
    } sources[] = {{"libswe Moon", swissMoon, 0.0}, {"our Moon", ourMoon, kOurMoonKm}};
    for (Source& source : sources) {
        SCOPED_TRACE(source.name);
        Figures figures;
        CompareStation("Dutch km", 52.09, 5.11, from, to,
                       {"--netherlands", "--grazes-only", "--graze-unit", "km", "--graze-interval", "1",
                        "--graze-distance", "100", "--no-planets", "--aperture", "30", "--delta-t", "69"},
                       source.moon, source.toleranceKm, &figures);
        CompareStation("arc minutes", 35.0, -106.6, from, to,
                       {"--grazes-only", "--graze-unit", "arcmin", "--graze-interval", "1", "--graze-distance", "100",
                        "--no-planets", "--aperture", "30", "--delta-t", "69"},
                       source.moon, source.toleranceKm, &figures);
        std::printf("%s: graze lines %d, points %zu: latitude median %.3f km max %.3f km; time median %.2f s max "
                    "%.2f s; vertical scale median %.2f %% max %.2f %% (%zu lines)\n",
                    source.name, figures.lines, figures.latitudeKm.size(), Median(figures.latitudeKm),
                    Maximum(figures.latitudeKm), Median(figures.timeSeconds), Maximum(figures.timeSeconds),
                    Median(figures.scalePercent), Maximum(figures.scalePercent), figures.scalePercent.size());
        EXPECT_GE(figures.lines, year ? 10 : 1);
        EXPECT_LT(Median(figures.latitudeKm), kSwissMoonMedianKm);
    }
}
