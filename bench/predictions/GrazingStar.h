#pragma once

// A fixed star placed against the Moon of 10 March 2024 0 h UT so that
// its limit line passes through a run's station, and the working state of
// its event as the evaluation leaves it: the graze line's tests and
// benchmark start from it. Not a user feature.

#include <cmath>
#include <stdexcept>

#include "bench/predictions/PredictionRun.h"
#include "common/Common.h"

class CGrazingStar {
public:
    // The run is configured (graze settings included) and has its month
    // files; the search is initialised here.
    explicit CGrazingStar(CPredictionRun& run) : m_set(run.m_set)
    {
        m_set.m_dFixedDeltaT = 69.0;
        m_set.InitComputation();
        CMonthlyEphemeris& table = run.MonthTable();
        table.m_nMonth = 3, table.m_nYear = 2024, table.m_nEra = 0;
        table.MakeFileName();
        table.LoadMonth();
        ConvertDateToJulianDate(0, 2024, 3, 10, 0, 0, 0.0, &m_set.m_dJD);
        m_set.m_dDeltaT = 69.0;
        m_set.m_nEphemerisRow = 8 * 10 - 5;  // the block of 10 March 0 h
        if (!m_set.LoadEphemerisBlock())
            throw std::runtime_error("no ephemeris block for 10 March 2024");
        m_set.m_object.m_nKind = 0;
        m_dMoonRA = m_set.m_adBlock[CPredictions::kMoonRA][4];
        m_dMoonDec = m_set.m_adBlock[CPredictions::kMoonDec][4];
    }

    // The same place (radians, of date) in every slot.
    void PlaceStar(double ra, double dec)
    {
        for (int slot = 0; slot < 10; ++slot) {
            m_set.m_adObjectRA[slot] = ra;
            m_set.m_adObjectDec[slot] = dec;
        }
    }

    // sin psi at the closest approach seen from a place (radians, longitude
    // positive west, height 0), and the UT of that approach.
    double SinPsiAt(double longitude, double latitude, double* jd = nullptr)
    {
        m_set.m_dLongitudeW = longitude;
        m_set.m_dLatitudeW = latitude;
        m_set.m_dHeightW = 0.0;
        if (!m_set.StartEventIteration())
            return NAN;
        m_set.m_bClosestApproach = 0;
        m_set.InterpolateGeometry(m_set.m_nSlot, m_set.m_dHourOffset);
        if (jd)
            *jd = m_set.EventJulianDate();
        return m_set.m_dSinPsi;
    }

    // A star north of the Moon whose closest approach from the station is
    // at sin psi = target (1: the northern limit through the station); the
    // state is then that of a converged event there.
    void PlaceGrazingStar(double target = 1.0)
    {
        auto sinPsi = [&](double offset) {
            PlaceStar(m_dMoonRA, m_dMoonDec + offset);
            return SinPsiAt(m_set.m_dLongitude, m_set.m_dLatitude);
        };
        double d0 = 0.002, d1 = 0.004, s0 = sinPsi(d0), s1 = sinPsi(d1);
        for (int i = 0; i < 6 && std::fabs(s1 - target) > 1e-9 && s1 != s0; ++i) {
            const double d2 = d1 + (target - s1) * (d1 - d0) / (s1 - s0);
            d0 = d1, s0 = s1, d1 = d2, s1 = sinPsi(d1);
        }
        m_set.m_dLongitudeW = m_set.m_dLongitude;
        m_set.m_dLatitudeW = m_set.m_dLatitude;
        m_set.m_dHeightW = m_set.m_dHeight;
        m_set.ComputeGeocentricObserver();
        m_set.m_bConverged = 1;
        m_set.m_bConjunction = 0;
    }

    CPredictions& m_set;
    double m_dMoonRA = 0.0, m_dMoonDec = 0.0;  // at the block's centre
};
