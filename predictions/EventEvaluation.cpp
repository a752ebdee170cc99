// Event evaluation: one solved event of a candidate (the working state of
// the event iteration) through the steps of time, circumstances, limb
// geometry, visibility, graze status and limb corrections, into a
// prediction or into nothing.

#include <algorithm>
#include <cmath>

#include "common/Common.h"
#include "predictions/LimbProfileFiles.h"
#include "predictions/PredictionHost.h"
#include "predictions/Predictions.h"
#include "predictions/SearchTerms.h"

namespace {

// 180·3600/π, rounded to two decimals.
constexpr double kArcsecondsPerRadian = 206264.81;

// Radians to degrees in [0, 360).
double Degrees360(double radians)
{
    // Converts in place, then wraps. Example: -0.1 rad becomes about -5.73 degrees, then 354.27.
    ConvertRadiansToDegrees(&radians);
    Reduce_0_360(&radians);
    return radians;
}

}  // namespace

// Runs the steps in a fixed order, each reading members that earlier steps set. A failed test adds
// one to m_counters.m_anStops at its step number (4, 6, 7, 11, 16 or 18) and returns, so no
// prediction is made.
void CPredictions::EvaluateEvent()
{
    ++m_counters.m_nEventsEvaluated;
    auto stop = [this](int step) { ++m_counters.m_anStops[step]; };
    // The event's own geometry (a conjunction comes back from the graze search).
    InterpolateGeometry(m_nSlot, m_dHourOffset);
    ComputeEventTerms();
    ComputeRateOfApproach();
    ComputeAccuracy();
    // Events outside the search window, or at excluded calendar times, stop here before any
    // topocentric work.
    if (!ComputeEventTime())
        return stop(4);
    ComputeAltitudeAzimuth();
    if (!IsAboveLocalHorizon())
        return stop(6);
    // Fails in daylight when the Sun is above m_dMaxSunAltitude. It also fails when the object is
    // beyond the daytime magnitude limit, unless the filter algorithm is 3.
    if (!ComputeSunAltitude())
        return stop(7);
    ComputePositionAngles();
    GetLunarEclipseState();
    // ComputeSunAltitude left m_bKeep true on this path, so this stop fires only when
    // GetLunarEclipseState has cleared it.
    if (!m_bKeep)
        return stop(11);
    ComputeMagnitude();
    // ComputeCuspAngle sets the topocentric Moon place that ComputeMoonPhase reads, so these two
    // calls must keep their order.
    ComputeCuspAngle();
    ComputeMoonPhase();
    ComputeTerminatorDistance();
    if (!TestVisibility())
        return stop(16);
    TestGraze();
    if (m_bGrazesOnly && !m_bGrazeLineFound)
        return stop(18);
    ComputeCoordinateTexts();
    ComputeTopocentricLibrations();
    // Uses the Watts angle and the topocentric librations, so this lookup must follow
    // ComputePositionAngles and ComputeTopocentricLibrations.
    m_strCassini = m_pHost->LimbFiles().IsCassiniRegion(m_dWattsAngle, m_dLibrationLongitude, m_dLibrationLatitude)
                       ? g_strYes
                       : g_strNo;
    ComputeElongation();
    // The vertex angle is the position angle less the object's parallactic angle at this hour
    // angle and latitude, in degrees 0..360.
    m_dVertexAngle = Degrees360(m_dPositionAngle - std::atan2(std::sin(m_dHourAngle),
                                                              std::tan(m_dLatitudeW) * std::cos(m_dObjectDeci) -
                                                                  std::sin(m_dObjectDeci) * std::cos(m_dHourAngle)));
    ComputeFactors();
    ComputeLimbText();
    // Kilometres from the Earth's equatorial radius over the parallax sine. Example: 0.0166 gives
    // about 384,000 km.
    m_dMoonDistance = 6378.14 / m_dSinParallax;
    ApplyLimbCorrection();
    ApplyLibrationTableCorrection();
    RoundEventTime();
    CreatePrediction();
}

void CPredictions::ComputeEventTerms()
{
    m_dSinParallax = std::sin(m_dMoonParallax);
    const double sinPhi = std::sin(m_dLatitudeW), cosPhi = std::cos(m_dLatitudeW);
    m_dCosRatio = m_dRhoCosPhi / cosPhi;
    // At the equator the ratio is its limit, the ellipsoid's squared axis
    // ratio plus the height term.
    m_dSinRatio = std::fabs(sinPhi) > 1e-12 ? m_dRhoSinPhi / sinPhi
                                            : 0.99664719 * 0.99664719 + m_dHeightW / g_dEarthRadius;
    // Example: k = 0.2725 and a parallax sine of 0.0166 give about 0.2725 × 0.0166 × 206264.81 ≈
    // 933 arcsec.
    m_dSemiDiameterArcsec = m_dK * m_dSinParallax * kArcsecondsPerRadian;
    m_dSemiDiameter = m_dSemiDiameterArcsec / kArcsecondsPerRadian;
}

void CPredictions::ComputeRateOfApproach()
{
    m_dRate = 0.0;
    if (m_bConjunction)
        return;
    InterpolateGeometry(m_nSlot, m_dHourOffset + 5.0 / 3600.0);
    const double later = std::sqrt((m_dX / m_dK) * (m_dX / m_dK) + (m_dY / m_dK) * (m_dY / m_dK));
    // The change of the distance from the Moon's centre, in lunar radii, scaled to arcseconds per
    // second. Example: 1.0005 with 933 arcsec gives 0.4665 / 5 ≈ 0.093.
    m_dRate = std::fabs((later - 1.0) * m_dSemiDiameterArcsec) / 5.0;
    InterpolateGeometry(m_nSlot, m_dHourOffset);
}

void CPredictions::ComputeAccuracy()
{
    if (m_bConjunction || m_dRate == 0.0) {
        m_dAccuracy = 10.0;
        m_strAccuracy = g_strThreeBlanks;
    } else {
        // Example: 0.093 arcsec/s gives about 5.9 s. Below about 0.053 arcsec/s the value reaches
        // 10 s and is shown as blanks.
        m_dAccuracy = 0.5 / m_dRate + 0.5;
        if (m_dAccuracy >= 10.0)
            m_strAccuracy = g_strThreeBlanks;
        else
            m_strAccuracy.Format("%d s", Whole(m_dAccuracy));
    }
    const BOOL slow = m_strAccuracy == g_strThreeBlanks;
    // A blank accuracy makes the event a graze. Otherwise an existing graze flag survives only for
    // a second event.
    m_bGraze = slow || (m_bGraze && m_bSecondEvent);
}

BOOL CPredictions::ComputeEventTime()
{
    m_dEventJD = EventJulianDate();
    ConvertJulianDateToDate(m_dEventJD, &m_nEventEra, &m_nEventYear, &m_nEventMonth, &m_nEventDay, &m_nEventHour,
                            &m_nEventMinute, &m_dEventSeconds);
    m_detail = CEventDetail();
    m_detail.m_dMeanLimbJD = m_dEventJD;
    // The window is inclusive at both ends; exclusions are checked with m_timeZone.
    return m_dStartJD <= m_dEventJD && m_dEventJD <= m_dEndJD && !m_calendar.IsExcluded(m_dEventJD, m_timeZone);
}

void CPredictions::ComputeAltitudeAzimuth()
{
    m_dAltitudeDegrees = m_dObjectAltitude / g_dDegToRad;
    m_statistics.m_nAltitudeBin = CStatistics::AltitudeClass(m_dAltitudeDegrees);
    const double sinH = std::sin(m_dHourAngle), cosH = std::cos(m_dHourAngle);
    const double denominator =
        cosH * std::sin(m_dLatitudeW) - std::tan(m_dObjectDeci) * std::cos(m_dLatitudeW);
    // atan covers only a half-circle, so adding π for a positive denominator puts the azimuth in
    // the right quadrant.
    double azimuth = std::atan(sinH / denominator);
    if (denominator > 0.0)
        azimuth += g_dPi;
    m_dAzimuth = Degrees360(azimuth);
}

BOOL CPredictions::ComputeSunAltitude()
{
    const double n = m_dHourOffset / g_dStepHours;
    m_dSunRA = InterpolateBlock(kSunRA, m_nSlot, n);
    m_dSunDec = InterpolateBlock(kSunDec, m_nSlot, n);
    // The Sun's hour angle also removes the Earth's turn during Delta T.
    const double hourAngle = m_dSiderealTime - m_dSunRA - m_dLongitudeW - kEarthRotationPerSecond * m_dDeltaT;
    double h = std::asin(Clamp1(std::sin(m_dLatitudeW) * std::sin(m_dSunDec) +
                                std::cos(m_dLatitudeW) * std::cos(m_dSunDec) * std::cos(hourAngle)));
    // Refraction is added only above -1 degree. Example: at h = 0 it adds 0.0002967 / tan(0.0352)
    // ≈ 0.0084 rad, about 29 arcmin.
    if (h > -0.0174533)
        h += 0.0002967 / std::tan(h + 0.0031376 / (h + 0.0891863));
    const double degrees = h / g_dDegToRad;
    // Half a degree is added away from zero, so 12.3 becomes 12.8 and -3.6 becomes -4.1. The
    // comparison with m_dMaxSunAltitude uses this shifted value.
    m_dSunAltitude = degrees >= 0.0 ? degrees + 0.5 : degrees - 0.5;
    // The decision uses the refracted h, so any Sun at or below the horizon keeps the event
    // whatever its magnitude.
    if (h <= 0.0) {
        m_bDarkSky = 1;
        m_bKeep = 1;
    } else {
        m_bDarkSky = 0;
        m_bKeep = (IsWithinMagnitudeLimit(m_dMagnitude, m_dDaytimeLimit) || m_nFilterAlgorithm == 3) &&
                  m_dSunAltitude <= m_dMaxSunAltitude;
    }
    return m_bKeep;
}

void CPredictions::ComputePositionAngles()
{
    const double n = m_dHourOffset / g_dStepHours;
    m_dLibrationB = InterpolateBlock(kLibrationLatitude, m_nSlot, n);
    m_dAxisQ = InterpolateBlock(kMoonAxis, m_nSlot, n);

    // atan covers a half-circle; adding π when Y is positive gives the full position angle.
    double P = std::atan(m_dX / m_dY);
    if (m_dY > 0.0)
        P += g_dPi;
    m_dPositionAngle = P;
    // The position angle measured from the direction of relative motion given by the X and Y
    // rates.
    m_dContactAngle = Degrees360(P - std::atan2(m_dXRate, m_dYRate));

    // Watts angle of the contact point.
    const double f = m_dSemiDiameter / m_dK;
    const double xi = f * m_dXi, eta = f * m_dEta;
    const double tanB = std::tan(m_dLibrationB), cosQ = std::cos(m_dAxisQ), sinQ = std::sin(m_dAxisQ);
    double W = P - m_dAxisQ + (std::tan(m_dMoonDec) + tanB * cosQ) * xi - tanB * sinQ * eta + 0.0041888;
    Reduce_0_2PI(&W);
    // W was reduced into [0, 2π), so this lands in [0, 360).
    m_dWattsAngle = W / g_dDegToRad;
}

void CPredictions::ComputeMagnitude()
{
    m_dMagnitudeEvent = m_object.GetMagnitude();
    m_nMagnitudeKind = m_object.GetMagnitudeType();
    m_statistics.m_nMagnitudeBin = CStatistics::PredictionMagnitudeClass(m_dMagnitudeEvent);
}

void CPredictions::ComputeCuspAngle()
{
    // The Moon's topocentric place; also the phase needs it.
    const double rhoCos = m_dRhoCosPhi * m_dSinParallax, rhoSin = m_dRhoSinPhi * m_dSinParallax;
    const double cosMoonDec = std::cos(m_dMoonDec);
    const double dAlpha =
        std::atan2(-rhoCos * std::sin(m_dHourAngle), cosMoonDec - rhoCos * std::cos(m_dHourAngle));
    m_dMoonRATopo = m_dMoonRA + dAlpha;
    m_dMoonDecTopo = std::atan2((std::sin(m_dMoonDec) - rhoSin) * std::cos(dAlpha),
                                cosMoonDec - rhoCos * std::cos(m_dHourAngle));
    // In the umbra m_dCuspAngle carries the umbra percentage, and TestVisibility receives that
    // number as its cusp value.
    if (m_bInUmbra) {
        m_dCuspAngle = m_dUmbraPercentage;
        m_strCuspSide.Empty();
        m_strCuspAngle.Format("%d\xB0U", Whole(m_dUmbraPercentage));
        return;
    }
    // Position angle of the Sun from the Moon's centre.
    double chi = std::atan2(std::cos(m_dSunDec) * std::sin(m_dSunRA - m_dMoonRATopo),
                            std::sin(m_dSunDec) * std::cos(m_dMoonDecTopo) -
                                std::cos(m_dSunDec) * std::sin(m_dMoonDecTopo) * std::cos(m_dSunRA - m_dMoonRATopo));
    Reduce_0_2PI(&chi);
    // asin of sin(P - chi - π/2) equals asin(-cos(P - chi)), so its absolute value lies in 0..90
    // degrees. It is made negative when the contact faces the Sun.
    double cusp = std::fabs(std::asin(Clamp1(std::sin(m_dPositionAngle - chi - g_dPi / 2.0))));
    if (std::cos(m_dPositionAngle - chi) > 0.0)
        cusp = -cusp;  // the bright limb
    // The side is south when sin(P - chi) and sin(chi) have the same sign, north otherwise.
    const bool southern = (std::sin(m_dPositionAngle - chi) >= 0.0) == (std::sin(chi) >= 0.0);
    m_strCuspSide = southern ? g_strSouth : g_strNorth;
    m_dCuspAngle = cusp / g_dDegToRad;
    m_strCuspAngle.Format("%2d\xB0%c", Whole(m_dCuspAngle), m_strCuspSide[0]);
}

void CPredictions::ComputeMoonPhase()
{
    // The geometric illuminated fraction, also during an eclipse (the
    // terminator takes it).
    const double n = m_dHourOffset / g_dStepHours;
    const double eps = InterpolateBlock(kObliquity, m_nSlot, n) + InterpolateBlock(kNutationObliquity, m_nSlot, n);
    const double sinEps = std::sin(eps), cosEps = std::cos(eps);
    m_dMoonLongitudeTopo = std::atan2(std::sin(m_dMoonRATopo) * cosEps + std::tan(m_dMoonDecTopo) * sinEps,
                                      std::cos(m_dMoonRATopo));
    m_dMoonLatitudeTopo = std::asin(Clamp1(std::sin(m_dMoonDecTopo) * cosEps -
                                           std::cos(m_dMoonDecTopo) * sinEps * std::sin(m_dMoonRATopo)));
    const double sunLongitude = InterpolateBlock(kSunTheta, m_nSlot, n);
    const double psi =
        std::acos(Clamp1(std::cos(m_dMoonLatitudeTopo) * std::cos(m_dMoonLongitudeTopo - sunLongitude)));
    // Julian centuries from JD 2415020.0, on the TT scale (Delta T added in days).
    const double T = (m_dEventJD + m_dDeltaT / 86400.0 - 2415020.0) / 36525.0;
    double M = 358.475833 + 35999.0498 * T - 0.00015 * T * T - 0.0000033 * T * T * T;
    double Mp = 296.104608 + 477198.8491 * T + 0.009192 * T * T + 0.0000144 * T * T * T;
    Reduce_0_360(&M);
    Reduce_0_360(&Mp);
    // A phase angle near π - psi, corrected by the mean anomalies. Example: psi = 90 degrees gives
    // i ≈ 90 degrees and a fraction of about 0.5.
    const double i = g_dPi - psi -
                     0.0025621 * std::sin(psi) * (1.0 - 0.0549 * std::sin(Mp * g_dDegToRad)) /
                         (1.0 - 0.0167 * std::sin(M * g_dDegToRad));
    m_dIlluminatedFraction = (1.0 + std::cos(i)) / 2.0;

    // During a partial or umbral eclipse the illumination counts as 100, and the text shows the
    // part outside the umbra, with E.
    if (m_strEclipse == g_strEclipsePartial || m_strEclipse == g_strEclipseUmbra) {
        m_dIllumination = 100.0;
        m_strPhase.Format("%d%%E", Whole(m_dOutsideUmbra));
    } else {
        m_dIllumination = 100.0 * m_dIlluminatedFraction;
        // '-' when the sine of the longitude difference from the Sun is negative, '+' otherwise.
        m_strPhase.Format("%d%%%c", Whole(100.0 * m_dIlluminatedFraction + 0.5),
                          std::sin(m_dMoonLongitudeTopo - sunLongitude) < 0.0 ? '-' : '+');
    }
    m_statistics.m_nPhaseBin = CStatistics::PhaseClass(m_dIllumination);
}

BOOL CPredictions::TestVisibility()
{
    double cusp = m_dCuspAngle;
    // A conjunction with a cusp angle from -2 to 0 is passed to the aperture search as 1 degree on
    // the dark limb.
    if (m_bConjunction && cusp >= -2.0 && cusp <= 0.0)
        cusp = 1.0;
    m_nMinAperture = FindMinimumAperture(m_dMagnitudeEvent, m_dIllumination, m_dAltitudeDegrees, m_dSunAltitude, cusp);
    // The event is kept in any of these cases: a graze needing at most twice the aperture; filter
    // algorithm 3; a result of -2; or any result other than -1 that is within the aperture.
    m_bKeep = (m_bGraze && m_nMinAperture > 0 && m_nMinAperture <= 2.0 * m_dAperture) || m_nFilterAlgorithm == 3 ||
              m_nMinAperture == -2 || (m_nMinAperture != -1 && m_nMinAperture <= m_dAperture);
    if (m_bKeep)
        m_statistics.m_nApertureBin = CStatistics::ApertureClass(m_nMinAperture);
    return m_bKeep;
}

void CPredictions::ComputeCoordinateTexts()
{
    int units = 0, minutes = 0;
    double seconds = 0.0;
    ConvertDegreesToHMS(Degrees360(m_dObjectRAi), &units, &minutes, &seconds, &m_strRA);
    ConvertDegreesToDMS(m_dObjectDeci / g_dDegToRad, &units, &minutes, &seconds, &m_strDec);
}

void CPredictions::ComputeTopocentricLibrations()
{
    const double n = m_dHourOffset / g_dStepHours;
    const double l = InterpolateBlock(kLibrationLongitude, m_nSlot, n);
    const double f = m_dSemiDiameter / m_dK;
    const double xi = f * m_dXi, eta = f * m_dEta;
    const double cosQ = std::cos(m_dAxisQ), sinQ = std::sin(m_dAxisQ);
    // The geocentric librations are shifted by the observer's xi and eta, turned through the axis
    // angle. The longitude term is divided by cos b.
    m_dLibrationLongitude = (l + (-xi * cosQ + eta * sinQ) / std::cos(m_dLibrationB)) / g_dDegToRad;
    m_dLibrationLatitude = (m_dLibrationB + xi * sinQ + eta * cosQ) / g_dDegToRad;
}

void CPredictions::ComputeElongation()
{
    const double d = m_dSunRA - m_dObjectRAi;
    m_dElongation = std::acos(Clamp1(std::cos(d) * std::cos(m_dSunDec) * std::cos(m_dObjectDeci) +
                                     std::sin(m_dSunDec) * std::sin(m_dObjectDeci))) /
                    g_dDegToRad;
    CString degrees;
    degrees.Format("%3d\xB0", Whole(m_dElongation + 0.5));
    // East when sin(Sun RA - object RA) is negative, west otherwise.
    m_strElongation.Format(std::sin(d) < 0.0 ? "%sE" : "%sW", degrees);
}

void CPredictions::ComputeFactors()
{
    m_dFactorA = m_dFactorB = m_dFactorC = 0.0;
    if (m_bConjunction)
        return;
    double Z = std::asin(Clamp1(m_dSinPsi));
    // A disappearance turns Z by π, which flips the sign of cos Z and so of every factor.
    if (m_strPhenomenon == g_strDisappearence)
        Z += g_dPi;
    const double a = std::cos(Z) * m_dK * m_dN;
    // Near a tangential approach |a| falls below 0.06, and the 1/a factors would grow without
    // bound, so they stay zero.
    if (std::fabs(a) < 0.06)
        return;
    const double g = -1.047 / a;
    const double sinH = std::sin(m_dHourAngle), cosH = std::cos(m_dHourAngle);
    const double sinDec = std::sin(m_dObjectDeci), cosDec = std::cos(m_dObjectDeci);
    m_dFactorA = g * (m_dX * m_dRhoCosPhi * cosH + m_dY * m_dXi * sinDec);
    m_dFactorB = g * (m_dCosRatio * m_dCosRatio * m_dRhoSinPhi * (m_dX * sinH - m_dY * sinDec * cosH) -
                      m_dSinRatio * m_dCosRatio * m_dRhoCosPhi * m_dY * cosDec);
    m_dFactorC = (0.564 / a) * (m_dX * m_dXi + m_dY * m_dEta);
}

void CPredictions::ComputeLimbText()
{
    // The umbra takes precedence. Otherwise a positive cusp angle means the dark limb, and zero or
    // negative the bright limb.
    if (m_bInUmbra)
        m_strLimb = g_strUmbraLimb;
    else
        m_strLimb = m_dCuspAngle > 0.0 ? g_strDarkLimb : g_strBrightLimb;
}

void CPredictions::RoundEventTime()
{
    int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double seconds = 0.0;
    ConvertJulianDateToDate(m_dEventJD, &era, &year, &month, &day, &hour, &minute, &seconds);
    // Rounds to the whole second by rebuilding the Julian date from the date parts. Example: 59.6
    // s becomes 60, which carries into the next minute.
    ConvertDateToJulianDate(era, year, month, day, hour, minute, std::trunc(seconds + 0.5), &m_dEventJD);
    ConvertJulianDateToDate(ToLocalTime(m_dEventJD), &m_nEventEra, &m_nEventYear, &m_nEventMonth, &m_nEventDay,
                            &m_nEventHour, &m_nEventMinute, &m_dEventSeconds);
    // The local-time seconds are rounded again to absorb floating-point error from the conversion.
    m_dEventSeconds = std::trunc(m_dEventSeconds + 0.5);
    m_statistics.m_nHourBin = m_nEventHour;
}
