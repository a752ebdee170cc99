// Lunar limb data of a run, and the two limb corrections of an event's
// time: the limb-profile height and the libration tables.

#include <cmath>

#include "predictions/LimbProfileFiles.h"
#include "predictions/PredictionHost.h"
#include "predictions/Predictions.h"

namespace {

// The libration tables, hundredths of an arc second, by column i = 8 - l'
// (l' the topocentric libration in longitude, +8 .. -8 degrees). Only their
// row for b' = 0 is published; every row b' = +7 .. -7 takes it.
const int kLibrationTable1[17] = {12, 12, 12, 12, 11, 8, 6, 6, 4, 3, 2, 1, -2, -3, -4, -4, -4};
const int kLibrationTable2[17] = {-6, -7, -8, -13, -12, -7, -5, -3, -2, -1, 1, 2, 3, 4, 6, 7, 7};
const int kLibrationTable3[17] = {-35, -35, -32, -29, -27, -26, -24, -24, -26, -28, -25, -20, -16, -13, -15, -17, -17};
const int kLibrationTable4[17] = {-14, -14, -13, -12, -9, -8, -8, -9, -11, -12, -13, -15, -16, -16, -15, -13, -13};

// Entry (j, i) of a libration table: row j for b' = 7 - j degrees, column i
// for l' = 8 - i degrees. Every row is the published one of b' = 0.
int LibrationEntry(const int (&table)[17], int j, int i)
{
    (void)j;
    return table[i];
}

// Halves away from zero.
int Round(double value) { return static_cast<int>(value < 0.0 ? value - 0.5 : value + 0.5); }

}  // namespace

void CPredictions::OpenLimbData()
{
    BOOL open = FALSE;
    if (m_pHost)
        open = m_pHost->LimbFiles().OpenSource(m_nLimbDataSource);
    // Asked for but not to be had: the run applies none and says so.
    m_bNoLimbCorrections = m_nUseLimbData == 0 && !open;
}

void CPredictions::ApplyLimbCorrection()
{
    m_dLimbCorrection = 0.0;
    CLimbProfileFiles& files = m_pHost->LimbFiles();
    if (m_nUseLimbData != 0 || !files.m_bOpen || m_bGraze || m_dRate == 0.0)
        return;
    m_dLimbCorrection = files.GetLimbCorrection(m_dWattsAngle, m_dLibrationLongitude, m_dLibrationLatitude,
                                                m_dMoonDistance);
    // A higher limb hides the star earlier and shows it later.
    const double seconds = m_dLimbCorrection / m_dRate;
    const double days = m_strPhenomenon == g_strDisappearence ? -seconds / 86400.0 : seconds / 86400.0;
    m_dEventJD += days;
    m_detail.m_dLimbCorrection = days * 86400.0;
}

void CPredictions::ApplyLibrationTableCorrection()
{
    if (m_bGraze || m_dRate == 0.0)
        return;
    const int i = 8 - Round(std::fmax(-8.0, std::fmin(8.0, m_dLibrationLongitude)));
    const int j = 7 - Round(std::fmax(-7.0, std::fmin(7.0, m_dLibrationLatitude)));
    const double T1 = LibrationEntry(kLibrationTable1, j, i) / 100.0, T2 = LibrationEntry(kLibrationTable2, j, i) / 100.0;
    const double T3 = LibrationEntry(kLibrationTable3, j, i) / 100.0, T4 = LibrationEntry(kLibrationTable4, j, i) / 100.0;
    const double W = m_dWattsAngle * g_dDegToRad;
    const double arcseconds =
        (T1 + (T2 + 0.5) * std::sin(W) + T3 * std::cos(W) + T4 * std::cos(2.0 * (W - 2.5481807))) * 384400.0 /
        m_dMoonDistance;
    const double seconds = arcseconds / m_dRate;
    const double days = m_strPhenomenon == g_strDisappearence ? -seconds / 86400.0 : seconds / 86400.0;
    m_dEventJD += days;
    m_detail.m_dLibrationCorrection = days * 86400.0;
}
