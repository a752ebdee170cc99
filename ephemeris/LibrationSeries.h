#pragma once

// Layout of the libration tables (LibrationTables.h, written by
// tools/libration_fit at build time). Four sums S1..S4 in arc seconds:
// S3 = cos b sin l and S4 = sin b give the librations, S1 and S2 the
// direction of the ecliptic pole in the Moon's frame (for the axis angle).

// Series 1-8: amplitude x sin or cos(i l* + j l'* + k F* + m D*).
struct LibrationRow {
    int m_nL;      // multiplier of l*, the Moon's mean anomaly
    int m_nLp;     // of l'*, the Sun's mean anomaly
    int m_nF;      // of F*, the Moon's argument of latitude
    int m_nD;      // of D*, the Moon's mean elongation
    double m_dAmplitude; // arc seconds
};

// Series 9: with u = 2 pi (phase + rate t), S1 += A1 sin u, S2 += A2 cos u,
// S4 += A4 cos u; t in days from JD 2415020.313.
struct LibrationFrequencyRow3 {
    double m_dS1, m_dS2, m_dS4; // arc seconds
    double m_dPhase;            // revolutions
    double m_dRate;             // revolutions per day
};

// Series 10: S3 += A sin u.
struct LibrationFrequencyRow {
    double m_dAmplitude; // arc seconds
    double m_dPhase;     // revolutions
    double m_dRate;      // revolutions per day
};

// The full arguments l*, l'*, F*, D* (radians, reduced to 0..2 pi) for the
// stored instant (TT).
void GetLibrationArguments(double arguments[4]);

// The four sums in arc seconds for the stored instant (TT) after GetTimeFactors.
void GetLibrationSums(double sums[4]);
