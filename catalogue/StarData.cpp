// The per-star values: place, proper motion, magnitudes, errors, mean
// epochs, spectral type and source catalogues.

#include "catalogue/Astrolex.h"
#include "catalogue/CatalogueTables.h"
#include "catalogue/SourceCatalogCodes.h"
#include "catalogue/SpectralTypeCodes.h"

using namespace astrolex;

extern "C" {

ASTROLEX_API double GetStarRightAscension(int xzIndex)
{
    return g_adRightAscension[xzIndex];
}

ASTROLEX_API double GetStarDeclination(int xzIndex)
{
    return g_adDeclination[xzIndex];
}

ASTROLEX_API double GetStarRightAscensionProperMotion(int xzIndex)
{
    return g_adRAProperMotion[xzIndex];
}

ASTROLEX_API double GetStarDeclinationProperMotion(int xzIndex)
{
    return g_adDecProperMotion[xzIndex];
}

ASTROLEX_API double GetStarVisualMagnitude(int xzIndex)
{
    // The magnitude is stored in tenths, so byte 35 gives 3.5, and a 0 byte gives 0.0.
    return static_cast<double>(g_abVisualMagnitude[xzIndex]) * 0.1;
}

ASTROLEX_API double GetStarPhotographicMagnitude(int xzIndex)
{
    return static_cast<double>(g_abPhotographicMagnitude[xzIndex]) * 0.1;
}

ASTROLEX_API double GetStarMagnitude(int xzIndex)
{
    // A byte of 0 counts as absent, so a star whose visual magnitude is stored as 0 falls through
    // to its photographic magnitude.
    if (g_abVisualMagnitude[xzIndex] != 0)
        return static_cast<double>(g_abVisualMagnitude[xzIndex]) * 0.1;
    if (g_abPhotographicMagnitude[xzIndex] != 0)
        return static_cast<double>(g_abPhotographicMagnitude[xzIndex]) * 0.1;
    return 10.0;
}

ASTROLEX_API int GetStarMagnitudeType(int xzIndex)
{
    // The bytes are tested in the same order as in GetStarMagnitude, so type 0 means the magnitude
    // came from the visual byte.
    if (g_abVisualMagnitude[xzIndex] != 0)
        return 0;
    if (g_abPhotographicMagnitude[xzIndex] != 0)
        return 1;
    return 2;
}

ASTROLEX_API double GetStarErrorRightAscension(int xzIndex)
{
    // The error is stored in hundredths of an arcsecond, so byte 25 gives 0.25 and the largest
    // value is 2.55.
    return static_cast<double>(g_abErrorRA[xzIndex]) * 0.01;
}

ASTROLEX_API double GetStarErrorDeclination(int xzIndex)
{
    return static_cast<double>(g_abErrorDec[xzIndex]) * 0.01;
}

ASTROLEX_API double GetErrorRightAscensionProperMotion(int xzIndex)
{
    // The error is stored in ten-thousandths of an arcsecond a year, so byte 12 gives 0.0012.
    return static_cast<double>(g_abErrorRAProperMotion[xzIndex]) * 0.0001;
}

ASTROLEX_API double GetErrorDeclinationProperMotion(int xzIndex)
{
    return static_cast<double>(g_abErrorDecProperMotion[xzIndex]) * 0.0001;
}

ASTROLEX_API double GetMeanEpochRightAscension(int xzIndex)
{
    // The epoch is stored in thousandths of a year, so 1991250 gives 1991.25, and 0 gives 0.0.
    return static_cast<double>(g_anMeanEpochRA[xzIndex]) * 0.001;
}

ASTROLEX_API double GetMeanEpochDeclination(int xzIndex)
{
    return static_cast<double>(g_anMeanEpochDec[xzIndex]) * 0.001;
}

ASTROLEX_API CString GetSpectralType(int xzIndex)
{
    // The stored byte indexes kSpectralTypeCodes, where code 0 is two blanks.
    return CString(kSpectralTypeCodes[g_abSpectralType[xzIndex]]);
}

ASTROLEX_API CString GetSourceCatalogPositions(int xzIndex)
{
    // The stored code indexes kSourceCatalogCodes, where code 0 is eight blanks, as in the four
    // functions that follow.
    return CString(kSourceCatalogCodes[g_abSourcePosition[xzIndex]]);
}

ASTROLEX_API CString GetSourceCatalogParallax(int xzIndex)
{
    return CString(kSourceCatalogCodes[g_abSourceParallax[xzIndex]]);
}

ASTROLEX_API CString GetSourceCatalogPhotographicMagnitude(int xzIndex)
{
    return CString(kSourceCatalogCodes[g_abSourcePhotographic[xzIndex]]);
}

ASTROLEX_API CString GetSourceCatalogVisualMagnitude(int xzIndex)
{
    return CString(kSourceCatalogCodes[g_abSourceVisual[xzIndex]]);
}

ASTROLEX_API CString GetSourceCatalogSpectralType(int xzIndex)
{
    return CString(kSourceCatalogCodes[g_abSourceSpectral[xzIndex]]);
}

}  // extern "C"
