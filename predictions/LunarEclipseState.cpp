// The Moon in the Earth's shadow at an event: the eclipse state, the part
// of the Moon outside the umbra, whether the object itself lies in the
// umbra seen from the station, the figures of the eclipse drawing, and the
// lunar-eclipses-only switch.

#include <cmath>

#include "common/Common.h"
#include "predictions/Predictions.h"
#include "predictions/SearchTerms.h"
#include "predictions/TopocentricEnlargement.h"

void CPredictions::GetLunarEclipseState()
{
    m_strEclipse = g_strEclipseNo;
    m_bInUmbra = 0;
    m_dOutsideUmbra = 0.0;
    m_dUmbraPercentage = 0.0;
    m_nUmbraRadius = m_nShadowX = m_nShadowY = 0;
    if (m_bNearFullMoon) {
        const double n = m_dHourOffset / g_dStepHours;
        const double sunDistance = InterpolateBlock(kSunDistance, m_nSlot, n);
        const double sinParallax = std::sin(m_dMoonParallax);

        // The shadow's axis and radii (arc minutes).
        double shadowRA = m_dSunRA + g_dPi;
        Reduce_0_2PI(&shadowRA);
        const double shadowDec = -m_dSunDec;
        double parallax = m_dMoonParallax * 3593.9988;  // radians x 3600 / 0.99833 ...
        ConvertRadiansToDegrees(&parallax);             // ... in arc seconds x 0.99833
        const double sunParallax = 8.794 / sunDistance, sunRadius = 959.63 / sunDistance;
        const double penumbra = 1.02 * (parallax + sunRadius + sunParallax) / 60.0;
        const double umbra = 1.02 * (parallax - sunRadius + sunParallax) / 60.0;

        // The eclipse drawing.
        const double scale = 5.069 * 384400.0 / (6378.14 / sinParallax);
        m_nUmbraRadius = Whole(umbra * 60.0 / scale);
        double difference = m_dMoonRA - shadowRA;
        ReduceAroundZero(&difference);
        double offsetRA = std::acos(Clamp1(std::cos(m_dMoonRA - shadowRA))) * std::cos(m_dMoonDec);
        if (difference < 0.0)
            offsetRA = -offsetRA;
        double offsetDec = m_dMoonDec - shadowDec;
        ConvertRadiansToDegrees(&offsetRA);
        ConvertRadiansToDegrees(&offsetDec);
        offsetRA *= 3600.0;
        offsetDec *= 3600.0;
        m_nShadowX = Whole(offsetRA / scale) + 200;
        m_nShadowY = Whole(offsetDec / scale) + 200;

        // The state from the distance of the Moon's centre from the axis.
        double semiDiameter = std::asin(Clamp1(m_dK * sinParallax));
        ConvertRadiansToDegrees(&semiDiameter);
        semiDiameter *= 60.0;
        const double D2 = offsetRA * offsetRA + offsetDec * offsetDec;
        const double P = (penumbra + semiDiameter) * 60.0;
        const double U1 = (umbra + semiDiameter) * 60.0;
        const double U2 = (umbra - semiDiameter) * 60.0;
        if (D2 > P * P)
            m_strEclipse = g_strEclipseNo;
        else if (D2 > U1 * U1)
            m_strEclipse = g_strEclipsePenumbra;
        else if (D2 > U2 * U2)
            m_strEclipse = g_strEclipsePartial;
        else
            m_strEclipse = g_strEclipseUmbra;

        if (m_strEclipse == g_strEclipsePartial || m_strEclipse == g_strEclipseUmbra) {
            const double rho = std::acos(Clamp1(std::sin(m_dMoonDec) * std::sin(shadowDec) +
                                                std::cos(m_dMoonDec) * std::cos(shadowDec) *
                                                    std::cos(m_dMoonRA - shadowRA)));
            const double umbraRad = umbra / 60.0 * g_dDegToRad, semiRad = semiDiameter / 60.0 * g_dDegToRad;
            m_dOutsideUmbra = (1.0 - (umbraRad + semiRad - rho) / (2.0 * semiRad)) * 100.0;
            m_dOutsideUmbra = m_dOutsideUmbra < 0.0 ? 0.0 : m_dOutsideUmbra + 0.5;

            // The shadow's centre seen from the station.
            const double H =
                m_dSiderealTime - shadowRA - m_dLongitudeW - kEarthRotationPerSecond * m_dDeltaT;
            const double rhoCos = m_dRhoCosPhi * sinParallax, rhoSin = m_dRhoSinPhi * sinParallax;
            const double dAlpha =
                std::atan2(-rhoCos * std::sin(H), std::cos(shadowDec) - rhoCos * std::cos(H));
            const double decTopo = std::atan2((std::sin(shadowDec) - rhoSin) * std::cos(dAlpha),
                                              std::cos(shadowDec) - rhoCos * std::cos(H));
            const double raTopo = shadowRA + dAlpha;
            double distance =
                std::acos(Clamp1(std::sin(m_dObjectDeci) * std::sin(decTopo) +
                                 std::cos(m_dObjectDeci) * std::cos(decTopo) * std::cos(m_dObjectRAi - raTopo)));
            ConvertRadiansToDegrees(&distance);
            distance *= 60.0;
            // The umbra's radius seen from the station: larger by the ratio
            // of the shadow's distances from the Earth's centre and from the
            // station.
            const double ratio = TopocentricEnlargement(sinParallax, m_dRhoCosPhi, m_dRhoSinPhi, shadowDec, H);
            double umbraTopo = std::asin(Clamp1(std::sin(umbraRad) * ratio));
            ConvertRadiansToDegrees(&umbraTopo);
            umbraTopo *= 60.0;
            if (distance <= umbraTopo) {
                m_bInUmbra = 1;
                m_dUmbraPercentage = distance / umbraTopo * 100.0 + 0.5;
            }
        }
    }
    m_bKeep = !m_bLunarEclipsesOnly || m_strEclipse != g_strEclipseNo;
}
