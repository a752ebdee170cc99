#include "common/Common.h"

// TODO(foundation): the whole library.
double GetJulianDateCentury(double jd) { return (jd - 2451545.0) / 36525.0; }
double GetJulianDateMillenium(double jd) { return (jd - 2451545.0) / 365250.0; }
double GetJulianDateYear(double jd) { return (jd - 2451545.0) / 365.25; }
