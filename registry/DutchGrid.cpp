/*
 * Converts between the Dutch RD grid and geographic coordinates. GridToGeographic evaluates the
 * forward polynomial in units of 100 km about the grid origin. Its constant terms are the origin
 * in arc seconds, the same values g_dGridOrigin* hold in degrees. It then applies the datum shift
 * and flips the sign so that east is negative. GeographicToGrid reverses these steps in the
 * opposite order and inverts the polynomial by iteration.
 */
#include "registry/DutchGrid.h"

#include "common/Common.h"

void ApplyGridDatumShift(double* pLongitude, double* pLatitude, int nSubtract)
{
    const double lambda = *pLongitude;
    const double phi = *pLatitude;
    // The shift comes out in arc seconds from the input degrees and is divided down to degrees.
    double dLambda = (0.39 - 0.58 * lambda + 0.11 * phi) / 3600.0;
    double dPhi = (27.05 - 0.03 * lambda - 0.53 * phi) / 3600.0;
    if (nSubtract == 1) {
        dLambda = -dLambda;
        dPhi = -dPhi;
    }
    *pLongitude = lambda + dLambda;
    *pLatitude = phi + dPhi;
}

void GridToGeographic(double* pLongitude, double* pLatitude, double* /*pHeight*/, double dX, double dY,
                      double /*dZ*/, int nOldGrid)
{
    // RD-new coordinates are first moved to the origin-centred frame; RD-old is already in it.
    if (nOldGrid == 0) {
        dX -= 155.0;
        dY -= 463.0;
    }
    // The units are 100 km; for example, RD-new X 255 km becomes x = 1.
    const double x = dX / 100.0;
    const double y = dY / 100.0;
    const double x2 = x * x, x3 = x2 * x, x4 = x3 * x;
    const double y2 = y * y, y3 = y2 * y;

    double lambda = 19395.5 + 5261.305 * x + 105.979 * x * y + 2.458 * x * y2 - 0.819 * x3 + 0.056 * x * y3 -
                    0.056 * x3 * y;
    double phi = 187762.178 + 3236.033 * y - 32.592 * x2 - 0.247 * y2 - 0.850 * x2 * y - 0.065 * y3 +
                 0.005 * x4 - 0.017 * x2 * y2;
    lambda /= 3600.0;
    phi /= 3600.0;

    // The datum shift is added while the values are still in degrees with east positive.
    ApplyGridDatumShift(&lambda, &phi, 0);

    ConvertDegreesToRadians(&lambda);
    ConvertDegreesToRadians(&phi);
    *pLongitude = -lambda;
    *pLatitude = phi;
}

void GeographicToGrid(double* pX, double* pY, double dLongitude, double dLatitude)
{
    double lambda = dLongitude;
    double phi = dLatitude;
    ConvertRadiansToDegrees(&lambda);
    ConvertRadiansToDegrees(&phi);
    // The longitude goes back to east positive, which the shift and the origin constants expect.
    lambda = -lambda;

    ApplyGridDatumShift(&lambda, &phi, 1);

    const double L = (lambda - g_dGridOriginLongitude) * 3600.0;
    const double B = (phi - g_dGridOriginLatitude) * 3600.0;

    // Fixed-point inversion of the forward polynomial; ten passes reach
    // 0.1 m anywhere near the Netherlands.
    double x = 0.0;
    double y = 0.0;
    // Each pass solves the linear term for x and y and takes the higher-order terms from the
    // previous pass, starting from the origin.
    for (int pass = 0; pass < 10; ++pass) {
        const double x2 = x * x, x3 = x2 * x, x4 = x3 * x;
        const double y2 = y * y, y3 = y2 * y;
        const double xNew =
            (L - 105.979 * x * y - 2.458 * x * y2 + 0.819 * x3 - 0.056 * x * y3 + 0.056 * x3 * y) / 5261.305;
        const double yNew =
            (B + 32.592 * x2 + 0.247 * y2 + 0.850 * x2 * y + 0.065 * y3 - 0.005 * x4 + 0.017 * x2 * y2) / 3236.033;
        x = xNew;
        y = yNew;
    }

    // The result goes back to km with the RD-new false origin, so the output is always RD-new.
    double X = 100.0 * x + 155.0;
    double Y = 100.0 * y + 463.0;
    RoundVariableD(&X, 4);
    RoundVariableD(&Y, 4);
    *pX = X;
    *pY = Y;
}
