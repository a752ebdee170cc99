// XZ numbers and indexes, stepping through the numbers in use, and the
// bisection over a sorted accessor.

#include "catalogue/Astrolex.h"
#include "catalogue/CatalogueTables.h"
#include "catalogue/WorkText.h"

namespace astrolex {

CString g_strWork;

}  // namespace astrolex

using namespace astrolex;

extern "C" {

ASTROLEX_API int GetXZIndex(int xzNumber)
{
    // First match from index 0: index 0 holds 0, so 0 answers 0.
    for (int i = 0; i < g_nXZIndexEnd; ++i)
        if (g_anXZNumber[i] == xzNumber)
            return i;
    return 0;
}

ASTROLEX_API int GetXZNumber(int xzIndex)
{
    return g_anXZNumber[xzIndex];
}

ASTROLEX_API int GetNextXZNumber(int* xzNumber)
{
    for (;;) {
        if (*xzNumber >= g_nXZNumberMax)
            return 0;
        *xzNumber += 1;
        if (GetXZIndex(*xzNumber) != 0)
            return 1;
    }
}

ASTROLEX_API int GetPreviousXZNumber(int* xzNumber)
{
    for (;;) {
        if (*xzNumber <= 0)
            return 0;
        *xzNumber -= 1;
        if (GetXZIndex(*xzNumber) != 0)
            return 1;
    }
}

ASTROLEX_API int GetArrayIndex(double value, XZAccessor accessor, int lo, int hi)
{
    // hi - lo <= 1 also catches hi < lo, which would otherwise recurse without end.
    if (hi - lo <= 1)
        return lo;
    // Truncating toward zero, summed wide so that no pair of ints overflows.
    const int mid = static_cast<int>((static_cast<long long>(lo) + hi) / 2);
    if (accessor(mid) < value)
        return GetArrayIndex(value, accessor, mid, hi);
    return GetArrayIndex(value, accessor, lo, mid);
}

}  // extern "C"
