#pragma once

// The rules of the two grid dialogs without the dialogs: "Nederlandse XY
// Coordinaten" (RD X and Y to geographic degrees, minutes and seconds, for
// the Station dialog) and "Coordinaten Systeem" (geographic or RD-new
// listing of graze points).

#include "platform/core/CString.h"

enum RdCoordinatesControl {
    IDC_RD_OLD = 664,
    IDC_RD_NEW = 665,
    IDC_RD_X = 666,
    IDC_RD_Y = 667,
    IDC_RD_LONGITUDE_TEXT = 668,
    IDC_RD_Z = 669,
    IDC_RD_LATITUDE_TEXT = 670,
    IDC_RD_HEIGHT_TEXT = 671,
};

struct CRdCoordinatesFields {
    int m_nGridSystem = 0;   // 0 RD-new (after 1968), 1 RD-old
    double m_dX = 0.0;       // km
    double m_dY = 400.0;     // km
    double m_dZ = 0.0;       // m, the station's height
    CString m_strLongitude;  // e.g. "5\xB023'15\".50 East"
    CString m_strLatitude;   // e.g. "52\xB009'21\".42 North"
    CString m_strHeight;
    double m_dLongitude = 0.0; // degrees, east negative until Accept
    double m_dLatitude = 0.0;  // degrees
    double m_dHeight = 0.0;    // m: the grid computes none, so Z comes back
    int m_nLatDegrees = 0;
    int m_nLatMinutes = 0;
    double m_dLatSeconds = 0.0;
    int m_nLonDegrees = 0;
    int m_nLonMinutes = 0;
    double m_dLonSeconds = 0.0;
    int m_nOpenedGridSystem = 0;
    double m_dOpenedX = 0.0;
    double m_dOpenedY = 0.0;
    double m_dOpenedZ = 0.0;

    // X and Y ranges only when both are non-zero (RD-new X 0..280, Y
    // 300..625; RD-old X -155..125, Y -163..162); Z -50..350. On failure the
    // field and its range.
    BOOL CheckRanges(int* pControl, double* pMin, double* pMax) const;

    // Geographic values from X, Y and the grid system: degrees, minutes,
    // seconds and texts (the hemisphere words are always "North" and
    // "East"); X and Y rounded to 2 decimals, both seconds too with the
    // carry into the minutes, and the texts show those parts. The height
    // text is what the station will get: Z in whole metres (truncated) when
    // it was changed, else the height it opened with.
    void Recompute();

    // Opening: X and Y to 2 decimals, then the recomputation; the grid
    // system, X, Y and Z as shown are kept for the two tests below.
    void Open();

    // Whether the grid system, X or Y, or Z, differs from what the dialog
    // opened with (what only went through the field's text is no change).
    BOOL IsPositionChanged() const;
    BOOL IsHeightChanged() const;

    // OK: the recomputation, then longitude and its degrees made positive
    // east for the Station dialog.
    void Accept();
};

// "Coordinaten Systeem": radio 0 geographic, 1 RD-new XY; the prediction
// set's Dutch-grid choice is the radio index.
enum CoordinateSystemControl {
    IDC_CS_GEOGRAPHIC = 666,
    IDC_CS_RD_NEW = 1032,
};
