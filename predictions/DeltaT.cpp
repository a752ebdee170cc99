// Delta T (TT - UT) of the search's step, from the Delta T table, with
// formulas before it and a smooth continuation after it.

#include <algorithm>
#include <cmath>

#include "predictions/PredictionHost.h"
#include "predictions/Predictions.h"

namespace {

// Julian years of a Julian date (UT), continuous: 2000.0 at JD 2451545.0.
double YearOf(double jd) { return 2000.0 + (jd - 2451545.0) / 365.25; }

// The long-term parabola -20 + 32 u^2, u = (y - 1820) / 100, and its slope
// (seconds per year).
double Parabola(double year)
{
    const double u = (year - 1820.0) / 100.0;
    return -20.0 + 32.0 * u * u;
}
double ParabolaSlope(double year) { return 0.64 * (year - 1820.0) / 100.0; }

// After the table's last entry (year y0, value d0): the value is held to
// 2028 (or to the entry, when later), then a cubic with value and slope
// continuous at both ends carries it into the parabola by 2100 (or 72 years
// after the hold, when later), which then holds on.
double AfterTable(double year, double lastYear, double lastValue)
{
    const double holdEnd = std::max(lastYear, 2028.0);
    const double joinYear = std::max(2100.0, holdEnd + 72.0);
    if (year <= holdEnd)
        return lastValue;
    if (year >= joinYear)
        return Parabola(year);
    const double length = joinYear - holdEnd;
    const double s = (year - holdEnd) / length;
    const double s2 = s * s, s3 = s2 * s;
    const double h00 = 2 * s3 - 3 * s2 + 1, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    return h00 * lastValue + h01 * Parabola(joinYear) + h11 * ParabolaSlope(joinYear) * length;
}

}  // namespace

void CPredictions::GetDeltaT()
{
    if (m_nDeltaTCounter < 31) {
        ++m_nDeltaTCounter;
        return;
    }
    m_nDeltaTCounter = 0;
    if (!std::isnan(m_dFixedDeltaT)) {
        m_dDeltaT = m_dFixedDeltaT;
        return;
    }
    static const std::vector<CDeltaTEntry> noTable;
    const std::vector<CDeltaTEntry>& table = m_pHost ? m_pHost->DeltaTTable() : noTable;
    // No table read (or only its zero stand-in): Delta T is taken as zero.
    if (table.empty() || table.back().m_dJulianDate <= 0.0) {
        m_dDeltaT = 0.0;
        return;
    }
    const double y = m_nEra == 0 ? m_nYear : -m_nYear;
    if (table.front().m_dJulianDate > m_dJD) {
        if (y < 948) {
            const double t = (y - 948) / 100.0;
            m_dDeltaT = 1830.0 - 405.0 * t + 46.5 * t * t;
        } else {
            const double t = (y - 1850) / 100.0;
            m_dDeltaT = 22.5 * t * t;
        }
        return;
    }
    if (table.back().m_dJulianDate < m_dJD) {
        m_dDeltaT = AfterTable(YearOf(m_dJD), YearOf(table.back().m_dJulianDate), table.back().m_dDeltaT);
        return;
    }
    // The first pair of neighbours that encloses the date: earlier entry
    // not after it, later entry after it.
    const auto later = std::upper_bound(table.begin(), table.end(), m_dJD,
                                        [](double jd, const CDeltaTEntry& entry) { return jd < entry.m_dJulianDate; });
    if (later == table.end()) {
        m_dDeltaT = table.back().m_dDeltaT;
        return;
    }
    const CDeltaTEntry& e2 = *later;
    const CDeltaTEntry& e1 = *(later - 1);
    m_dDeltaT = e1.m_dDeltaT + (e2.m_dDeltaT - e1.m_dDeltaT) / (e2.m_dJulianDate - e1.m_dJulianDate) *
                                   (m_dJD - e1.m_dJulianDate);
}
