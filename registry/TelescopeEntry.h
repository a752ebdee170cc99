#pragma once

#include "platform/core/CObList.h"
#include "platform/core/CString.h"
#include "registry/EntryCheck.h"

class CSettings;
class CTelescope;

// Rules of the Telescope dialog. The entries are held in a CTelescope used
// as an edit buffer (observer name, type, aperture, focal length, focal
// ratio, secondary, efficiency, barrel, role).

inline constexpr int IDC_TELESCOPE_OBSERVER = 266;
inline constexpr int IDC_TELESCOPE_APERTURE = 172;
inline constexpr int IDC_TELESCOPE_TYPE = 61257;
inline constexpr int IDC_TELESCOPE_FOCAL_LENGTH = 154;
inline constexpr int IDC_TELESCOPE_MOUNTING = 349;

// "Achromat Refractor", "Apochromat Refractor" or "Kutter": no secondary mirror.
BOOL IsRefractorType(const CString& strType);

// Aperture, type, focal length and an observer name (the blank entry
// passes) required; on success the line is composed into strLine.
CEntryCheck ComposeTelescopeLine(const CTelescope& entries, CString& strLine);

// "%d cm %s": the aperture (cm) rounded half up, and the type.
CString TelescopeDescription(float fAperture, const CString& strType);

// "f/%2.1f" of focal length / aperture (both cm); empty when the aperture is not above 0.
CString FocalRatioText(float fFocalLength, float fAperture);

// The upper bound of the efficiency (percent) that a central obstruction
// leaves: (1 - (secondary / aperture)^2) x 100 when 0 < secondary < aperture, else 100.
float EfficiencyBound(float fAperture, float fSecondary);

// Field rules, run when the user leaves a field or picks a type; the bound
// is the dialog's upper limit of the efficiency field (percent).
// Leaving the focal length: the focal ratio text, when the aperture is above 0.
void TelescopeFocalLengthLeft(CTelescope& entries);
// Leaving the aperture: as above; then, when the aperture differs from the
// one the field held before, secondary 0, efficiency 100, bound 100.
void TelescopeApertureLeft(CTelescope& entries, float fApertureBefore, float& fMaxEfficiency);
// Leaving the secondary mirror: the bound its obstruction leaves; an
// efficiency above a lowered bound becomes the bound's whole part. TRUE
// when the efficiency changed.
BOOL TelescopeSecondaryLeft(CTelescope& entries, float& fMaxEfficiency);
// Picking a type: a refractor type clears the secondary (and the bound);
// the result says whether the secondary field is enabled.
BOOL TelescopeTypePicked(CTelescope& entries, float& fMaxEfficiency);

// Add and Update: copies the fields into the telescope, points it at the
// first live observer of its owner name (none for the blank entry), sets
// the description and, when that changed, carries it into the live
// stations of this telescope and into those of no telescope that named the
// old description (which then use this telescope): their telescope text and
// the end of their list line. Another telescope's stations of the same
// description stay as they are.
void StoreTelescopeFields(CTelescope& telescope, const CTelescope& entries, CSettings& settings);

// Add: copies into the new telescope every eyepiece of every other
// telescope of the working list with the same owner name (telescopes and
// eyepieces in list order). Returns the number copied.
int CopyObserverEyepieces(const CObList& working, CTelescope& newTelescope);

// OK refuses while a telescope of the list has no mounting.
BOOL EveryTelescopeHasMounting(const CObList& working);

// OK with an empty list asks whether to save when the aperture or focal
// length is not 0 or the type not empty (the blank type counts as entered).
BOOL TelescopeEntriesWorthSaving(const CTelescope& entries);
