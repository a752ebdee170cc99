/*
 * Removes whole turns from the difference before converting to arcseconds.
 */
#include "EphemerisTestUtil.h"

#include <cmath>

double ArcsecondDifference(double a, double b)
{
    double d = std::remainder(a - b, 2.0 * g_dPi);
    return Arcseconds(d);
}
