/*
 * Applies the rules of the Nederlandse XY dialog to a plain field struct. Open rounds X and Y,
 * records the grid system, X, Y and Z as opened, and then runs Recompute. Recompute fills the
 * geographic degrees, the DMS parts and the texts from the grid values. The change tests, and
 * through them the height text, compare against what Open recorded. Accept recomputes and then
 * makes longitude positive east.
 */
#include "registry/DutchGridCoordinates.h"

#include <cmath>
#include <cstdlib>

#include "common/Common.h"
#include "common/RoundedSeconds.h"
#include "registry/DutchGrid.h"

namespace {

// "52\xB009'21\".42" of the unsigned parts, the degrees in that format.
CString AngleText(const char* degreesFormat, int degrees, int minutes, double seconds)
{
    // The seconds become whole hundredths, so 21.42 gives 2142, split into 21 and 42.
    const long long hundredths = std::llround(seconds * 100.0);
    CString text;
    // The sign is dropped here; the caller appends the hemisphere word.
    text.Format(degreesFormat, std::abs(degrees));
    text.AppendFormat("\xB0%02d'%02lld\".%02lld", minutes, hundredths / 100, hundredths % 100);
    return text;
}

} // namespace

BOOL CRdCoordinatesFields::CheckRanges(int* pControl, double* pMin, double* pMax) const
{
    struct Range {
        double value;
        int control;
        double min;
        double max;
    };
    // Reports the failing field and its limits through whichever pointers are given, then returns
    // FALSE.
    auto fail = [&](const Range& range) {
        if (pControl)
            *pControl = range.control;
        if (pMin)
            *pMin = range.min;
        if (pMax)
            *pMax = range.max;
        return FALSE;
    };
    // Written so that a NaN value counts as outside.
    auto outside = [](const Range& range) { return !(range.value >= range.min && range.value <= range.max); };

    // A zero X or Y skips the plane ranges, so an empty position is not refused; Z is checked in
    // every case.
    if (m_dX != 0.0 && m_dY != 0.0) {
        // System 0 is RD-new with its false origin, which is why its ranges are all positive.
        const Range x = m_nGridSystem == 0 ? Range{m_dX, IDC_RD_X, 0.0, 280.0} : Range{m_dX, IDC_RD_X, -155.0, 125.0};
        const Range y =
            m_nGridSystem == 0 ? Range{m_dY, IDC_RD_Y, 300.0, 625.0} : Range{m_dY, IDC_RD_Y, -163.0, 162.0};
        if (outside(x))
            return fail(x);
        if (outside(y))
            return fail(y);
    }
    const Range z{m_dZ, IDC_RD_Z, -50.0, 350.0};
    if (outside(z))
        return fail(z);
    return TRUE;
}

void CRdCoordinatesFields::Recompute()
{
    double longitude = 0.0, latitude = 0.0;
    // Seeded with Z because the conversion never writes the height.
    m_dHeight = m_dZ;
    GridToGeographic(&longitude, &latitude, &m_dHeight, m_dX, m_dY, m_dZ, m_nGridSystem);
    ConvertRadiansToDegrees(&longitude);
    ConvertRadiansToDegrees(&latitude);
    m_dLongitude = longitude;
    m_dLatitude = latitude;

    // The seconds as the Station dialog takes them, to the hundredth with
    // the carry (5 06 59.996 is 5 07 00.00); the texts show those parts.
    ConvertDegreesToDMS(latitude, &m_nLatDegrees, &m_nLatMinutes, &m_dLatSeconds, nullptr);
    ConvertDegreesToDMS(longitude, &m_nLonDegrees, &m_nLonMinutes, &m_dLonSeconds, nullptr);
    RoundSecondsD(&m_nLatDegrees, &m_nLatMinutes, &m_dLatSeconds, 2);
    RoundSecondsD(&m_nLonDegrees, &m_nLonMinutes, &m_dLonSeconds, 2);
    m_strLatitude = AngleText("%02d", m_nLatDegrees, m_nLatMinutes, m_dLatSeconds) + " North";
    m_strLongitude = AngleText("%d", m_nLonDegrees, m_nLonMinutes, m_dLonSeconds) + " East";
    // The height the station will get: a changed Z cut to whole metres
    // (12.7 is 12, -0.4 is 0), else the station's own.
    const double height = IsHeightChanged() ? std::trunc(m_dHeight) : m_dHeight;
    // Adding 0.0 turns the -0 that truncating gives (for example, from -0.4) into 0, so %g prints
    // "0 m".
    m_strHeight.Format("%g m", height + 0.0);

    // X and Y are rounded only after the conversion has used their full values.
    RoundVariableD(&m_dX, 2);
    RoundVariableD(&m_dY, 2);
}

void CRdCoordinatesFields::Open()
{
    RoundVariableD(&m_dX, 2);
    RoundVariableD(&m_dY, 2);
    m_nOpenedGridSystem = m_nGridSystem;
    m_dOpenedX = m_dX;
    m_dOpenedY = m_dY;
    m_dOpenedZ = m_dZ;
    Recompute();
}

namespace {

// A value shown in a field and read back may differ in its last digits.
bool Differs(double now, double opened)
{
    // The tolerance is relative, 1e-12 of the opened value but never less than 1e-12, and a NaN
    // counts as differing.
    return !(std::fabs(now - opened) <= 1e-12 * std::fmax(1.0, std::fabs(opened)));
}

} // namespace

BOOL CRdCoordinatesFields::IsPositionChanged() const
{
    return m_nGridSystem != m_nOpenedGridSystem || Differs(m_dX, m_dOpenedX) || Differs(m_dY, m_dOpenedY);
}

BOOL CRdCoordinatesFields::IsHeightChanged() const { return Differs(m_dZ, m_dOpenedZ); }

void CRdCoordinatesFields::Accept()
{
    Recompute();
    // Only the longitude and its degrees flip; the minutes, seconds and texts stay as Recompute
    // left them.
    m_dLongitude = -m_dLongitude;
    m_nLonDegrees = -m_nLonDegrees;
}
