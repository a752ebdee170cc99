#pragma once

// The Dutch national grid (Rijksdriehoeksmeting, RD): plane X (east) and Y
// (north) in km of the oblique stereographic projection on the Bessel 1841
// ellipsoid centred on Amersfoort, through a short polynomial approximation.
// RD-new (after 1968) puts its false origin at X 155 km, Y 463 km;
// RD-old (before 1968) has the origin itself at 0, 0.

// Geographic (radians; longitude east negative, west positive; latitude north
// positive) to RD-new X and Y in km, each rounded to 4 decimals (0.1 m).
void GeographicToGrid(double* pX, double* pY, double dLongitude, double dLatitude);

// RD X and Y in km (RD-new when nOldGrid is 0, else RD-old) to geographic
// longitude and latitude in radians (longitude east negative). The height
// is neither read nor written and Z is not read: the approximation is plane.
void GridToGeographic(double* pLongitude, double* pLatitude, double* pHeight, double dX, double dY, double dZ,
                      int nOldGrid);

// The small datum shift both conversions apply, in place on longitude and
// latitude in degrees (longitude east positive). nSubtract 1 subtracts the
// shift, any other value adds it. Both parts come from the input values.
void ApplyGridDatumShift(double* pLongitude, double* pLatitude, int nSubtract);

// Grid origin in Bessel geographic coordinates, degrees (east positive).
constexpr double g_dGridOriginLatitude = 52.156160560;
constexpr double g_dGridOriginLongitude = 5.387638889;
