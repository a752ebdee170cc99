// Delta T (TT - UT) from the Delta T table, with formulas before it and a
// smooth continuation after it: for the search's step and for any date.

#include "predictions/DeltaT.h"

#include <algorithm>
#include <cmath>

#include "common/Common.h"
#include "predictions/Predictions.h"
#include "predictions/ShippedDeltaT.h"

namespace {

// Julian years of a Julian date (UT), continuous: 2000.0 at JD 2451545.0.
double YearOf(double jd) { return 2000.0 + GetJulianDateYear(jd); }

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

const std::vector<CDeltaTEntry>& ShippedDeltaTTable()
{
    static const std::vector<CDeltaTEntry> table = [] {
        std::vector<CDeltaTEntry> entries;
        for (const auto& entry : g_adShippedDeltaT)
            entries.push_back({entry[0], entry[1]});
        return entries;
    }();
    return table;
}

double DeltaTFromTable(const std::vector<CDeltaTEntry>& table, double dJulianDate, int nYear)
{
    // No table read (or only its zero stand-in): the shipped table's values,
    // so that a missing file costs nothing where they reach.
    if (table.empty() || table.back().m_dJulianDate <= 0.0)
        return DeltaTFromTable(ShippedDeltaTTable(), dJulianDate, nYear);
    if (table.front().m_dJulianDate > dJulianDate) {
        if (nYear < 948) {
            const double t = (nYear - 948) / 100.0;
            return 1830.0 - 405.0 * t + 46.5 * t * t;
        }
        const double t = (nYear - 1850) / 100.0;
        return 22.5 * t * t;
    }
    if (table.back().m_dJulianDate < dJulianDate)
        return AfterTable(YearOf(dJulianDate), YearOf(table.back().m_dJulianDate), table.back().m_dDeltaT);
    // The first pair of neighbours that encloses the date: earlier entry
    // not after it, later entry after it.
    const auto later = std::upper_bound(table.begin(), table.end(), dJulianDate,
                                        [](double jd, const CDeltaTEntry& entry) { return jd < entry.m_dJulianDate; });
    if (later == table.end())
        return table.back().m_dDeltaT;
    const CDeltaTEntry& e2 = *later;
    const CDeltaTEntry& e1 = *(later - 1);
    return e1.m_dDeltaT +
           (e2.m_dDeltaT - e1.m_dDeltaT) / (e2.m_dJulianDate - e1.m_dJulianDate) * (dJulianDate - e1.m_dJulianDate);
}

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
    m_dDeltaT = DeltaTFromTable(m_pHost ? m_pHost->DeltaTTable() : noTable, m_dJD, m_nEra == 0 ? m_nYear : -m_nYear);
}
