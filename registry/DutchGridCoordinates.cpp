#include "registry/DutchGridCoordinates.h"

#include <cmath>

#include "common/Common.h"
#include "registry/DutchGrid.h"

BOOL CRdCoordinatesFields::CheckRanges(int* pControl, double* pMin, double* pMax) const
{
    struct Range {
        double value;
        int control;
        double min;
        double max;
    };
    auto fail = [&](const Range& range) {
        if (pControl)
            *pControl = range.control;
        if (pMin)
            *pMin = range.min;
        if (pMax)
            *pMax = range.max;
        return FALSE;
    };
    auto outside = [](const Range& range) { return !(range.value >= range.min && range.value <= range.max); };

    if (m_dX != 0.0 && m_dY != 0.0) {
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
    m_dHeight = m_dZ;
    GridToGeographic(&longitude, &latitude, &m_dHeight, m_dX, m_dY, m_dZ, m_nGridSystem);
    ConvertRadiansToDegrees(&longitude);
    ConvertRadiansToDegrees(&latitude);
    m_dLongitude = longitude;
    m_dLatitude = latitude;

    // The latitude text without its sign, the longitude text (east is
    // negative here) without its sign and leading zero.
    CString text;
    ConvertDegreesToDMS(latitude, &m_nLatDegrees, &m_nLatMinutes, &m_dLatSeconds, &text);
    m_strLatitude = text.Mid(1) + " North";
    ConvertDegreesToDMS(longitude, &m_nLonDegrees, &m_nLonMinutes, &m_dLonSeconds, &text);
    m_strLongitude = text.Mid(2) + " East";
    m_strHeight.Format("%.0f m", m_dHeight);

    RoundVariableD(&m_dX, 2);
    RoundVariableD(&m_dY, 2);
    RoundVariableD(&m_dLatSeconds, 2);
    RoundVariableD(&m_dLonSeconds, 2);
}

void CRdCoordinatesFields::Open()
{
    RoundVariableD(&m_dX, 2);
    RoundVariableD(&m_dY, 2);
    Recompute();
    m_nOpenedGridSystem = m_nGridSystem;
    m_dOpenedX = m_dX;
    m_dOpenedY = m_dY;
    m_dOpenedZ = m_dZ;
}

namespace {

// A value shown in a field and read back may differ in its last digits.
bool Differs(double now, double opened)
{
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
    m_dLongitude = -m_dLongitude;
    m_nLonDegrees = -m_nLonDegrees;
}
