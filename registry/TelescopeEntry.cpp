/*
 * Holds the Telescope dialog's rules as free functions over a CTelescope used as an edit buffer.
 * They check the entries and compose the list line, derive the description, focal ratio and
 * efficiency bound, react to fields the user leaves, and store the buffer into a registry
 * telescope. Storing also carries a changed description into the stations that use the telescope
 * or that named its old text. The remaining helpers serve Add and OK: copying an owner's eyepieces
 * into a new telescope, and the checks that decide whether OK may close or should ask.
 */
#include "registry/TelescopeEntry.h"

#include <cmath>

#include "common/WholePart.h"
#include "registry/Eyepiece.h"
#include "registry/Observer.h"
#include "registry/RegistryLists.h"
#include "shared/SharedConstants.h"
#include "registry/Settings.h"
#include "registry/Station.h"
#include "registry/Telescope.h"

BOOL IsRefractorType(const CString& strType)
{
    return strType == g_strRefractorAchromat || strType == g_strRefractorApochromat || strType == g_strRefractorKutter;
}

CEntryCheck ComposeTelescopeLine(const CTelescope& entries, CString& strLine)
{
    if (entries.m_fAperture == 0.0f || entries.m_strType.IsEmpty() || entries.m_fFocalLength == 0.0f ||
        entries.m_strObserver.IsEmpty()) {
        // Focus goes to the first missing field in the order observer, aperture, type, with the
        // focal length as the fallback: observer Ann, aperture 20 and an empty type give the type
        // field.
        int focus = IDC_TELESCOPE_FOCAL_LENGTH;
        if (entries.m_strObserver.IsEmpty()) focus = IDC_TELESCOPE_OBSERVER;
        else if (!(entries.m_fAperture > 0.0f)) focus = IDC_TELESCOPE_APERTURE;
        else if (entries.m_strType.IsEmpty()) focus = IDC_TELESCOPE_TYPE;
        return CEntryCheck::Refused(g_strMsgTelescopeIncomplete, focus);
    }
    CString line;
    // Aperture 20 and type Newton start the line as "20 cm  Newton" (two spaces); later columns
    // are separated by tabs.
    line.Format("%2.0f cm  %s", static_cast<double>(entries.m_fAperture), entries.m_strType);
    CString part;
    if (entries.m_fFocalLength != 0.0f) {
        part.Format("\tF = %3.0f cm (%s) ", static_cast<double>(entries.m_fFocalLength), entries.m_strFocalRatio);
        line += part;
    }
    // Refractors have no secondary, so their lines carry no obstruction column.
    if (!IsRefractorType(entries.m_strType)) {
        part.Format("\tObsc = %2.1f cm", static_cast<double>(entries.m_fSecondary));
        line += part;
    }
    if (entries.m_fEfficiency != 0.0f) {
        part.Format("\tQE = %3.0f %% ", static_cast<double>(entries.m_fEfficiency));
        line += part;
    }
    if (!entries.m_strBarrel.IsEmpty()) {
        line += "\t";
        line += entries.m_strBarrel;
    }
    line += "\t";
    // Role 0 reads as main telescope; every other role, -1 included, reads as guidescope.
    line += entries.m_nRole == 0 ? g_strMainTelescope : g_strGuidescope;
    line += "\t";
    line += entries.m_strObserver;
    strLine = line;
    return CEntryCheck::Valid();
}

CString TelescopeDescription(float fAperture, const CString& strType)
{
    CString description;
    // Rounded half up: 20.5 gives 21 and 20.4 gives 20.
    description.Format("%d cm %s", static_cast<int>(std::floor(static_cast<double>(fAperture) + 0.5)), strType);
    return description;
}

CString FocalRatioText(float fFocalLength, float fAperture)
{
    CString ratio;
    // Focal length 120 and aperture 20 give "f/6.0".
    if (fAperture > 0.0f) ratio.Format("f/%2.1f", static_cast<double>(fFocalLength / fAperture));
    return ratio;
}

float EfficiencyBound(float fAperture, float fSecondary)
{
    if (fAperture > 0.0f && fSecondary != 0.0f && fAperture > fSecondary) {
        const float share = fSecondary / fAperture;
        // Aperture 20 and secondary 5: share 0.25, squared 0.0625, bound 93.75.
        return (1.0f - share * share) * 100.0f;
    }
    return 100.0f;
}

void TelescopeFocalLengthLeft(CTelescope& entries)
{
    if (entries.m_fAperture > 0.0f) entries.m_strFocalRatio = FocalRatioText(entries.m_fFocalLength, entries.m_fAperture);
}

void TelescopeApertureLeft(CTelescope& entries, float fApertureBefore, float& fMaxEfficiency)
{
    TelescopeFocalLengthLeft(entries);
    // Passing through the field keeps what was entered for this aperture.
    if (entries.m_fAperture == fApertureBefore) return;
    // A new aperture makes the old obstruction meaningless, so secondary and efficiency restart
    // from an unobstructed 100.
    entries.m_fSecondary = 0.0f;
    entries.m_fEfficiency = 100.0f;
    fMaxEfficiency = 100.0f;
}

BOOL TelescopeSecondaryLeft(CTelescope& entries, float& fMaxEfficiency)
{
    fMaxEfficiency = EfficiencyBound(entries.m_fAperture, entries.m_fSecondary);
    // With the bound 93.75, an efficiency of 100 becomes 93; an efficiency already at or below the
    // bound stays, and FALSE is returned.
    if (fMaxEfficiency < entries.m_fEfficiency) {
        // A stored secondary far beyond the aperture makes the bound -inf.
        entries.m_fEfficiency = static_cast<float>(WholePart(fMaxEfficiency));
        return TRUE;
    }
    return FALSE;
}

BOOL TelescopeTypePicked(CTelescope& entries, float& fMaxEfficiency)
{
    // Non-refractors keep their secondary and leave the bound unchanged.
    if (!IsRefractorType(entries.m_strType)) return TRUE;
    entries.m_fSecondary = 0.0f;
    // With the secondary at 0 the bound comes back as 100, so the efficiency is never lowered
    // here.
    TelescopeSecondaryLeft(entries, fMaxEfficiency);
    return FALSE;
}

void StoreTelescopeFields(CTelescope& telescope, const CTelescope& entries, CSettings& settings)
{
    telescope.m_fAperture = entries.m_fAperture;
    telescope.m_strBarrel = entries.m_strBarrel;
    telescope.m_fFocalLength = entries.m_fFocalLength;
    telescope.m_strFocalRatio = entries.m_strFocalRatio;
    telescope.m_fSecondary = entries.m_fSecondary;
    telescope.m_fEfficiency = entries.m_fEfficiency;
    telescope.m_strType = entries.m_strType;
    telescope.m_strLine = entries.m_strLine;
    telescope.m_nRole = entries.m_nRole;
    telescope.m_strObserver = entries.m_strObserver;
    // The blank entry chooses no observer.
    telescope.m_pObserver = settings.FindObserver(telescope.m_strObserver);

    // The old description is kept to recognise stations that name it without a telescope link.
    const CString oldDescription = telescope.m_strDescription;
    telescope.m_strDescription = TelescopeDescription(telescope.m_fAperture, telescope.m_strType);
    if (telescope.m_strDescription != oldDescription) {
        // Two observers may each have a telescope of one description: the
        // link, not the text, tells whose station it is.
        for (POSITION pos = settings.m_stations.GetHeadPosition(); pos != nullptr;) {
            CStation* station = static_cast<CStation*>(settings.m_stations.GetNext(pos));
            const BOOL ours = settings.IsReferenceTo(station->m_pTelescope, &telescope);
            const BOOL waiting = station->m_pTelescope == nullptr && station->m_strTelescope == oldDescription;
            if (ours || waiting) {
                // Renamed before m_strTelescope is overwritten, since the old text tells which
                // column to replace.
                RenameLastColumn(station->m_strLine, station->m_strTelescope, telescope.m_strDescription);
                station->m_strTelescope = telescope.m_strDescription;
                // A waiting station is linked from now on, so later renames follow the link.
                station->m_pTelescope = &telescope;
            }
        }
    }
}

int CopyObserverEyepieces(const CObList& working, CTelescope& newTelescope)
{
    int copied = 0;
    for (POSITION pos = working.GetHeadPosition(); pos != nullptr;) {
        const CTelescope* other = static_cast<const CTelescope*>(working.GetNext(pos));
        // The new telescope may already be in the working list; skipping it keeps its own
        // eyepieces from being copied onto itself.
        if (other == &newTelescope || other->m_strObserver != newTelescope.m_strObserver) continue;
        for (POSITION pe = other->m_eyepieces.GetHeadPosition(); pe != nullptr;) {
            const CEyepiece* eyepiece = static_cast<const CEyepiece*>(other->m_eyepieces.GetNext(pe));
            // Each copy is newly allocated and handed to the new telescope, which deletes it with
            // itself.
            CEyepiece* copy = new CEyepiece;
            *copy = *eyepiece;
            newTelescope.m_eyepieces.AddTail(copy);
            ++copied;
        }
    }
    return copied;
}

BOOL EveryTelescopeHasMounting(const CObList& working)
{
    for (POSITION pos = working.GetHeadPosition(); pos != nullptr;) {
        // An empty list passes.
        if (static_cast<const CTelescope*>(working.GetNext(pos))->m_mountings.IsEmpty()) return FALSE;
    }
    return TRUE;
}

BOOL TelescopeEntriesWorthSaving(const CTelescope& entries)
{
    // Observer, efficiency and role are not considered here.
    return entries.m_fAperture != 0.0f || !entries.m_strType.IsEmpty() || entries.m_fFocalLength != 0.0f;
}
