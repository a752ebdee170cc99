#pragma once

// Astrolex: the zodiacal star catalogue. A star is known by its XZ number
// (1..g_nXZNumberMax, kept in documents, predictions and observations) and by
// its XZ index (its slot 1..g_nXZStarCount in J2000.0 right-ascension order;
// 0 is the placeholder and the answer of a lookup that finds nothing).
// Places are J2000.0 mean equator and equinox, epoch J2000.0, angles in
// radians; no export depends on a time scale. Texts are Windows-1252 bytes.
// Lookups never fail: they answer 0, a blank character, a text of one blank,
// an empty text or the text of code 0. No export checks its arguments: an
// XZ index must lie in 0..g_nXZStarCount.

#include "catalogue/XZCatalogueSize.h"
#include "platform/core/CString.h"

#define ASTROLEX_API __attribute__((visibility("default")))

// The texts are exported as the class library's string by value, as callers
// of the library expect them: clang's warning about a C++ return type under C
// linkage says nothing here.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"
#endif

extern "C" {

// The accessor that GetArrayIndex bisects over: XZ index -> value.
typedef double (*XZAccessor)(int xzIndex);

// --- Keys and search -------------------------------------------------------

// XZ index of an XZ number (linear scan from index 0); 0 when no star has it.
ASTROLEX_API int GetXZIndex(int xzNumber);
// XZ number stored at an XZ index; 0 at index 0.
ASTROLEX_API int GetXZNumber(int xzIndex);
// Steps *xzNumber up (down) by one until a number in use is reached: 1. At
// g_nXZNumberMax and above (at 0 and below) answers 0; every candidate is
// stored before it is tested.
ASTROLEX_API int GetNextXZNumber(int* xzNumber);
ASTROLEX_API int GetPreviousXZNumber(int* xzNumber);
// Bisection: over an accessor that does not decrease on lo+1..hi-1, the last
// index r of that range with accessor(r) < value, or lo when there is none.
// Calls the accessor only strictly between lo and hi; hi - lo <= 1 answers lo.
ASTROLEX_API int GetArrayIndex(double value, XZAccessor accessor, int lo, int hi);

// --- Star data by XZ index -------------------------------------------------

// Right ascension and declination, J2000.0, radians.
ASTROLEX_API double GetStarRightAscension(int xzIndex);
ASTROLEX_API double GetStarDeclination(int xzIndex);
// Proper motions: radians of right ascension per year, radians per year.
ASTROLEX_API double GetStarRightAscensionProperMotion(int xzIndex);
ASTROLEX_API double GetStarDeclinationProperMotion(int xzIndex);
// V, else the photographic magnitude, else 10.0.
ASTROLEX_API double GetStarMagnitude(int xzIndex);
// Magnitudes; 0.0 when not given.
ASTROLEX_API double GetStarVisualMagnitude(int xzIndex);
ASTROLEX_API double GetStarPhotographicMagnitude(int xzIndex);
// 0 visual given, 1 only photographic, 2 neither.
ASTROLEX_API int GetStarMagnitudeType(int xzIndex);
// Position errors, arcseconds; proper-motion errors, arcseconds per year.
ASTROLEX_API double GetStarErrorRightAscension(int xzIndex);
ASTROLEX_API double GetStarErrorDeclination(int xzIndex);
ASTROLEX_API double GetErrorRightAscensionProperMotion(int xzIndex);
ASTROLEX_API double GetErrorDeclinationProperMotion(int xzIndex);
// Mean epochs of the position, years; 0.0 when not given.
ASTROLEX_API double GetMeanEpochRightAscension(int xzIndex);
ASTROLEX_API double GetMeanEpochDeclination(int xzIndex);
// Spectral-type code text ("K5", "B8", two blanks when none).
ASTROLEX_API CString GetSpectralType(int xzIndex);
// Source-catalogue code texts, eight characters (eight blanks when none).
ASTROLEX_API CString GetSourceCatalogPositions(int xzIndex);
ASTROLEX_API CString GetSourceCatalogParallax(int xzIndex);
ASTROLEX_API CString GetSourceCatalogPhotographicMagnitude(int xzIndex);
ASTROLEX_API CString GetSourceCatalogVisualMagnitude(int xzIndex);
ASTROLEX_API CString GetSourceCatalogSpectralType(int xzIndex);

// --- Cross-identifications -------------------------------------------------

ASTROLEX_API int GetPPMNumber(int xzIndex);
// "B +16  629" with the suffix of xzNumber ("... a"); eight blanks when none.
// Not reentrant (shares the library's work text with GetDoubleStarType).
ASTROLEX_API CString GetDMIdentifier(int xzIndex, int xzNumber);
ASTROLEX_API int GetACRSNumber(int xzNumber);
ASTROLEX_API CString GetAGK3Identifier(int xzNumber);
ASTROLEX_API CString GetCCDMIdentifier(int xzNumber);
ASTROLEX_API int GetFK4Number(int xzNumber);
ASTROLEX_API int GetFK5Number(int xzNumber);
ASTROLEX_API int GetGCNumber(int xzNumber);
ASTROLEX_API int GetHIPNumber(int xzNumber);
// "L 21"; one blank when none.
ASTROLEX_API CString GetLKNumber(int xzNumber);
// "1234 (Saturn)"; one blank when none.
ASTROLEX_API CString GetLickVoyagerNumber(int xzNumber);
ASTROLEX_API int GetPleiadesNumber(int xzNumber);
ASTROLEX_API int GetSAONumber(int xzNumber);
ASTROLEX_API int GetZCNumber(int xzNumber);
// Parallax in arcseconds, "0.048" and a double quote; one blank when none.
ASTROLEX_API CString GetParallax(int xzNumber);
// Heliocentric radial velocity, "54 km/s"; one blank when none.
ASTROLEX_API CString GetRadialVelocity(int xzNumber);
ASTROLEX_API CString GetSourceCatalogRadialVelocity(int xzNumber);
// Double-star code, then "; " and the Hipparcos flag, then "; W" when listed
// in the WDS; empty when none. Not reentrant (see GetDMIdentifier).
ASTROLEX_API CString GetDoubleStarType(int xzNumber);
ASTROLEX_API char GetDoubleMultipleSystemsHIP(int xzNumber);
ASTROLEX_API char GetDoubleMultipleSystemsWDS(int xzNumber);
ASTROLEX_API int GetNrOfComponents(int xzNumber);
ASTROLEX_API int GetNrOfEntriesCCDM(int xzNumber);

// Reverse lookups: the XZ index of the first star carrying the identifier, 0 when none.
ASTROLEX_API int GetXZIndexFromACRSNumber(int number);
ASTROLEX_API int GetXZIndexFromAGK3Identifier(CString identifier);
ASTROLEX_API int GetXZIndexFromCCDMIdentifier(CString identifier);
ASTROLEX_API int GetXZIndexFromDMIdentifier(CString identifier);
ASTROLEX_API int GetXZIndexFromFK4Number(int number);
ASTROLEX_API int GetXZIndexFromFK5Number(int number);
ASTROLEX_API int GetXZIndexFromGCNumber(int number);
ASTROLEX_API int GetXZIndexFromHIPNumber(int number);
// letter: the character code of 'L' (76) or 'K' (75).
ASTROLEX_API int GetXZIndexFromLKNumber(int letter, int number);
// planet: 1 Jupiter, 2 Saturn, 3 Uranus (pre), 4 Uranus (post), 5 Neptune.
ASTROLEX_API int GetXZIndexFromLickVoyagerNumber(int planet, int number);
ASTROLEX_API int GetXZIndexFromPleiadesNumber(int number);
ASTROLEX_API int GetXZIndexFromPPMNumber(int number);
ASTROLEX_API int GetXZIndexFromSAONumber(int number);
ASTROLEX_API int GetXZIndexFromZCNumber(int number);

// --- Names and constellations ----------------------------------------------

// "87 Tau;alpha Tau;Aldebaran"; empty when the star has no entry.
ASTROLEX_API CString GetStarNameFromIndex(int xzIndex);
ASTROLEX_API CString GetStarNameFromXZNumber(int xzNumber);
// XZ index of the first entry containing name (any letter case, entries with
// "COMPANION" skipped); failing that, when greek and constellation are both
// given, of the first containing both greek and
// constellation; 0 for an empty or one-blank name or when nothing matches.
ASTROLEX_API int GetStarNameIndex(CString name, CString greek, CString constellation);
// Name of one of the 17 zodiacal constellations: that of the star xzNumber,
// or with xzNumber 0 that of the catalogue star nearest to (ra, dec),
// J2000.0 radians.
ASTROLEX_API CString GetConstellationName(int xzNumber, double ra, double dec);

// --- Description ------------------------------------------------------------

// Tab-separated catalogue line: XZ number, magnitude, right ascension with its
// proper motion (seconds of time a year), declination with its proper motion
// (arcseconds a year), names.
ASTROLEX_API CString GetStarString(int xzIndex);

}  // extern "C"

#ifdef __clang__
#pragma clang diagnostic pop
#endif
