#pragma once

// The numbers and fixed texts every module of Qel, Ephemeris and Astrolex
// shares. Everything here is constant-initialised (no constructor runs), so
// it is ready before any file-scope object of any module is built.
//
// Texts are Windows-1252 byte strings (bytes above 127 written as "\xNN").
// Labels are not indexes: records store the chosen text itself and the
// program decides by comparing with these constants, exactly and
// case-sensitively. Every label is therefore part of the document file
// format: never correct a spelling here ("Disappearence" is the stored form).
// Callers that need a CString construct one where they use the text.

// ---- Numbers ------------------------------------------------------------------

// The only value of pi in the system, to 12 significant digits.
inline constexpr double g_dPi = 3.14159265359;
inline constexpr double g_dEarthRadius = 6378140.0;        // equatorial, metres
inline constexpr double g_dMoonEarthRatio = 0.2725076;     // Moon radius in Earth radii
inline constexpr double g_dSiderealMonth = 27.32166155;    // days

// Derived, in double precision, left to right as written.
inline constexpr double g_dTwoPi = 2.0 * g_dPi;
inline constexpr double g_dDegToRad = g_dPi / 180.0;
inline constexpr double g_dMoonRadius = g_dEarthRadius * g_dMoonEarthRatio;                  // metres
inline constexpr double g_dEarthCircumference = 2.0 * g_dPi * g_dEarthRadius / 1000.0;       // km
inline constexpr double g_dMoonMeanMotion = g_dTwoPi / g_dSiderealMonth;                     // radians per day
inline constexpr double g_dDaysPerCentury = 100.0 * 365.25;
inline constexpr double g_dStepDays = 1.0 / 8.0;    // the 3-hour step of ephemeris records and searches
inline constexpr double g_dStepHours = 24.0 / 8.0;

// ---- Blank texts ----------------------------------------------------------------

inline constexpr const char* g_strEmpty = "";
inline constexpr const char* g_strBlank = " ";
inline constexpr const char* g_strTwoBlanks = "  ";
inline constexpr const char* g_strThreeBlanks = "   ";
inline constexpr const char* g_strFourteenBlanks = "              ";

// ---- Labels ---------------------------------------------------------------------
// Each group also as an array in this order; a dialog list may order them
// otherwise.

// EventKindTexts: phenomena an observation records besides D and R.
inline constexpr const char* g_strBlink = "Blink";
inline constexpr const char* g_strFlash = "Flash";
inline constexpr const char* g_strMiss = "Miss";
inline constexpr const char* EventKindTexts[] = {g_strBlink, g_strFlash, g_strMiss};

// PhenomenonTexts (stored spelling).
inline constexpr const char* g_strDisappearence = "Disappearence";
inline constexpr const char* g_strReappearence = "Reappearence";
inline constexpr const char* g_strConjunction = "Conjunction";
inline constexpr const char* PhenomenonTexts[] = {g_strDisappearence, g_strReappearence, g_strConjunction};

// TimerStateTexts: state of a timed event.
inline constexpr const char* g_strStarted = "Started";
inline constexpr const char* g_strEnded = "Ended";
inline constexpr const char* g_strResumed = "Resumed";
inline constexpr const char* g_strPaused = "Paused";
inline constexpr const char* g_strMissed = "Missed";
inline constexpr const char* TimerStateTexts[] = {g_strStarted, g_strEnded, g_strResumed, g_strPaused, g_strMissed};

// TimerButtonTexts: captions of the reaction-time test's start button.
inline constexpr const char* g_strTimerStart = "&Start";
inline constexpr const char* g_strTimerResume = "R&esume";
inline constexpr const char* g_strTimerPause = "P&ause";
inline constexpr const char* TimerButtonTexts[] = {g_strTimerStart, g_strTimerResume, g_strTimerPause};

// TelescopeRoleTexts.
inline constexpr const char* g_strMainTelescope = "Main Telescope";
inline constexpr const char* g_strGuidescope = "Guidescope";
inline constexpr const char* TelescopeRoleTexts[] = {g_strMainTelescope, g_strGuidescope};

// SnrMethodTexts: timing methods that carry a signal-to-noise ratio.
inline constexpr const char* g_strCCD = "CCD";
inline constexpr const char* g_strPhotoelectric = "Photoelectric";
inline constexpr const char* SnrMethodTexts[] = {g_strCCD, g_strPhotoelectric};

// RefractorTexts: telescope types without a secondary mirror.
inline constexpr const char* g_strRefractorAchromat = "Achromat Refractor";
inline constexpr const char* g_strRefractorApochromat = "Apochromat Refractor";
inline constexpr const char* g_strRefractorKutter = "Kutter";
inline constexpr const char* RefractorTexts[] = {g_strRefractorAchromat, g_strRefractorApochromat,
                                                 g_strRefractorKutter};

// BarrelTexts: barrel diameters and adapters (an adapter's barrel is its
// first size).
inline constexpr const char* g_strBarrel245 = "24.5 mm";
inline constexpr const char* g_strBarrel315 = "31.5 mm";
inline constexpr const char* g_strBarrel500 = "50.0 mm";
inline constexpr const char* g_strAdapter245To315 = "Adapter 24.5 to 31.5 mm";
inline constexpr const char* g_strAdapter315To500 = "Adapter 31.5 to 50.0 mm";
inline constexpr const char* g_strAdapter315To245 = "Adapter 31.5 to 24.5 mm";
inline constexpr const char* g_strAdapter500To315 = "Adapter 50.0 to 31.5 mm";
inline constexpr const char* BarrelTexts[] = {g_strBarrel245,       g_strBarrel315,       g_strBarrel500,
                                              g_strAdapter245To315, g_strAdapter315To500, g_strAdapter315To245,
                                              g_strAdapter500To315};

// The accessory type that carries a magnification factor.
inline constexpr const char* g_strBarlow = "Barlow";

// MountingTexts: the word a mounting's list line shows.
inline constexpr const char* g_strPermanent = "Permanent";
inline constexpr const char* g_strPortable = "Portable";
inline constexpr const char* MountingTexts[] = {g_strPermanent, g_strPortable};

// DirectionTexts: sides of a longitude, a latitude, a cusp angle.
inline constexpr const char* g_strEast = "East";
inline constexpr const char* g_strWest = "West";
inline constexpr const char* g_strNorth = "North";
inline constexpr const char* g_strSouth = "South";
inline constexpr const char* DirectionTexts[] = {g_strEast, g_strWest, g_strNorth, g_strSouth};

// PersonalEquationTexts: how the reaction time was treated.
inline constexpr const char* g_strSubtracted = "Subtracted";
inline constexpr const char* g_strNotSubtracted = "Not subtracted";
inline constexpr const char* g_strNotKnown = "Not known";
inline constexpr const char* g_strEliminated = "Eliminated";
inline constexpr const char* PersonalEquationTexts[] = {g_strSubtracted, g_strNotSubtracted, g_strNotKnown,
                                                        g_strEliminated};

// LimbTexts.
inline constexpr const char* g_strDarkLimb = "Dark limb";
inline constexpr const char* g_strBrightLimb = "Bright limb";
inline constexpr const char* g_strUmbraLimb = "Umbra during lunar eclipse";
inline constexpr const char* LimbTexts[] = {g_strDarkLimb, g_strBrightLimb, g_strUmbraLimb};

// CertaintyTexts; the first is a new observation's.
inline constexpr const char* g_strSureOfEvent = "Sure of event";
inline constexpr const char* g_strPossiblySpurious = "Possibly spurious";
inline constexpr const char* g_strMostLikelySpurious = "Most likely spurious";
inline constexpr const char* CertaintyTexts[] = {g_strSureOfEvent, g_strPossiblySpurious, g_strMostLikelySpurious};

// YesNoTexts.
inline constexpr const char* g_strYes = "Yes";
inline constexpr const char* g_strNo = "No";
inline constexpr const char* YesNoTexts[] = {g_strYes, g_strNo};

// The section header of the settings file.
inline constexpr const char* g_strDirectoriesSection = "[Directories]";

// TimeDisplayTexts: the time scale in which times are shown.
inline constexpr const char* g_strUTC = "UTC";
inline constexpr const char* g_strLocal = "Local";
inline constexpr const char* TimeDisplayTexts[] = {g_strUTC, g_strLocal};

// SeeingTexts (the double quote is the arc-second sign); the first is a new
// observation's.
inline constexpr const char* g_strSeeingGood = "Good (1\"-2\")";
inline constexpr const char* g_strSeeingFair = "Fair (2\"-5\")";
inline constexpr const char* g_strSeeingBad = "Bad (> 5\")";
inline constexpr const char* SeeingTexts[] = {g_strSeeingGood, g_strSeeingFair, g_strSeeingBad};

// TransparencyTexts by limiting magnitude; the first is a new observation's.
inline constexpr const char* g_strTransparencyGood = "Good (m >= 6)";
inline constexpr const char* g_strTransparencyFair = "Fair (4 <= m < 6)";
inline constexpr const char* g_strTransparencyBad = "Bad (m < 4)";
inline constexpr const char* TransparencyTexts[] = {g_strTransparencyGood, g_strTransparencyFair,
                                                    g_strTransparencyBad};

// DoubleStarComponentTexts.
inline constexpr const char* g_strNorthComponent = "North component";
inline constexpr const char* g_strSouthComponent = "South component";
inline constexpr const char* g_strPrecedingComponent = "Preceding (west) component";
inline constexpr const char* g_strFollowingComponent = "Following (east) component";
inline constexpr const char* g_strBrighterComponent = "Brighter component";
inline constexpr const char* g_strFainterComponent = "Fainter component";
inline constexpr const char* DoubleStarComponentTexts[] = {g_strNorthComponent,     g_strSouthComponent,
                                                           g_strPrecedingComponent, g_strFollowingComponent,
                                                           g_strBrighterComponent,  g_strFainterComponent};

// The choice for anything else in the phenomenon, timing-and-recording,
// time-keeping and double-star lists.
inline constexpr const char* g_strOther = "Other";

// TimingMethodTexts: timing-and-recording methods (with SnrMethodTexts and
// g_strOther).
inline constexpr const char* g_strKeyTapping = "Key-tapping";
inline constexpr const char* g_strStopwatch = "Stopwatch";
inline constexpr const char* g_strEyeAndEar = "Eye and ear";
inline constexpr const char* g_strChronograph = "Chronograph";
inline constexpr const char* g_strTapeRecorder = "Tape recorder";
inline constexpr const char* g_strCameraAndClock = "Camera and clock";
inline constexpr const char* g_strComputer = "Computer";
inline constexpr const char* TimingMethodTexts[] = {g_strKeyTapping,    g_strStopwatch,      g_strEyeAndEar,
                                                    g_strChronograph,   g_strTapeRecorder,   g_strCameraAndClock,
                                                    g_strComputer};

// TimeSourceTexts: time keeping of a timing method.
inline constexpr const char* g_strRadioSignal = "Radio signal";
inline constexpr const char* g_strClock = "Clock";
inline constexpr const char* g_strTimeSignalRelated = "Time signal related";
inline constexpr const char* g_strTelephone = "Telephone";
inline constexpr const char* TimeSourceTexts[] = {g_strRadioSignal, g_strClock, g_strTimeSignalRelated,
                                                  g_strTelephone};

// RemarkTexts: remarks on the circumstances of an observation.
inline constexpr const char* g_strRemarkGradual = "Not instantaneous, gradual";
inline constexpr const char* g_strRemarkDarkLimbVisible = "Dark limb visible";
inline constexpr const char* g_strRemarkAvertedVision = "By averted vision";
inline constexpr const char* g_strRemarkStarFaint = "Star faint";
inline constexpr const char* g_strRemarkThinCloud = "Through thin cloud";
inline constexpr const char* g_strRemarkManyClouds = "Many clouds";
inline constexpr const char* g_strRemarkStrongWind = "Strong wind";
inline constexpr const char* g_strRemarkDusk = "During dusk";
inline constexpr const char* RemarkTexts[] = {g_strRemarkGradual,   g_strRemarkDarkLimbVisible, g_strRemarkAvertedVision,
                                              g_strRemarkStarFaint, g_strRemarkThinCloud,       g_strRemarkManyClouds,
                                              g_strRemarkStrongWind, g_strRemarkDusk};

// MountingTypeTexts; the first two are report-form code "A", the others "E".
inline constexpr const char* g_strAltAzimuth = "Alt-Azimuth";
inline constexpr const char* g_strDobsonian = "Dobsonian";
inline constexpr const char* g_strEquatorialFork = "Equatorial Fork";
inline constexpr const char* g_strGermanEquatorial = "German Equatorial";
inline constexpr const char* g_strSpringfield = "Springfield";
inline constexpr const char* MountingTypeTexts[] = {g_strAltAzimuth, g_strDobsonian, g_strEquatorialFork,
                                                    g_strGermanEquatorial, g_strSpringfield};

// TelescopeTypeTexts (the refractors repeat RefractorTexts' words).
inline constexpr const char* g_strTypeAchromatRefractor = "Achromat Refractor";
inline constexpr const char* g_strTypeApochromatRefractor = "Apochromat Refractor";
inline constexpr const char* g_strTypeCatadioptricNewton = "Catadioptric Newton";
inline constexpr const char* g_strTypeNewton = "Newton";
inline constexpr const char* g_strTypeMaksutov = "Maksutov";
inline constexpr const char* g_strTypeSchmidtCassegrain = "Schmidt-Cassegrain";
inline constexpr const char* TelescopeTypeTexts[] = {g_strTypeAchromatRefractor,  g_strTypeApochromatRefractor,
                                                     g_strTypeCatadioptricNewton, g_strTypeNewton,
                                                     g_strTypeMaksutov,           g_strTypeSchmidtCassegrain};

// EclipseStateTexts: the lunar-eclipse state of an event ("No": none).
inline constexpr const char* g_strEclipseNo = "No";
inline constexpr const char* g_strEclipsePartial = "Partial";
inline constexpr const char* g_strEclipseUmbra = "Umbra";
inline constexpr const char* g_strEclipsePenumbra = "Penumbra";
inline constexpr const char* EclipseStateTexts[] = {g_strEclipseNo, g_strEclipsePartial, g_strEclipseUmbra,
                                                    g_strEclipsePenumbra};

#include "shared/Countries.h"
#include "shared/Messages.h"
#include "shared/ReportTexts.h"
