/*
 * Stores a local horizon as an on/off flag and a fixed table of altitudes, and copies and resets
 * it. Loaded altitudes are checked against 0..90 degrees, so a file holding one outside that range
 * throws an archive exception instead of passing the value on.
 */
#include "registry/Horizon.h"

IMPLEMENT_SERIAL(CLocalHorizon, CObject, 12)

CLocalHorizon& CLocalHorizon::operator=(const CLocalHorizon& other)
{
    // There is no self-assignment check, because copying values onto themselves leaves them
    // unchanged.
    m_nOnOff = other.m_nOnOff;
    for (int i = 0; i < g_nHorizonPoints; ++i)
        m_adAltitude[i] = other.m_adAltitude[i];
    return *this;
}

void CLocalHorizon::Reset()
{
    // Resetting turns the horizon off and leaves it flat at 0 degrees.
    m_nOnOff = 0;
    for (double& altitude : m_adAltitude)
        altitude = 0.0;
}

void CLocalHorizon::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The flag is stored as a LONG, and loading reads it back as one.
        ar << (LONG)m_nOnOff;
        for (double altitude : m_adAltitude)
            ar << altitude;
    } else {
        LONG onOff = 0;
        ar >> onOff;
        m_nOnOff = onOff;
        for (double& altitude : m_adAltitude)
            ar >> altitude;
        // The engine compares altitudes with these; the dialog never stores
        // one outside 0..90.
        if (!CheckHorizonAltitudes(m_adAltitude, nullptr))
            throw CArchiveException(CArchiveException::generic, ar.GetFile()->GetFilePath());
    }
}

BOOL CheckHorizonAltitudes(const double adAltitude[g_nHorizonPoints], int* pControl)
{
    // Stops at the first altitude outside 0..90.
    for (int i = 0; i < g_nHorizonPoints; ++i) {
        // Written so that a NaN fails too.
        if (!(adAltitude[i] >= 0.0 && adAltitude[i] <= 90.0)) {
            if (pControl)
                *pControl = IDC_HORIZON_FIRST_ALTITUDE + i;
            return FALSE;
        }
    }
    return TRUE;
}
