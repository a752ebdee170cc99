/*
 * Builds the list lines of eyepieces, filters, accessories and mountings from their dialog edit
 * buffers. A missing required field refuses the line, giving the message and the control to focus.
 * The file also works out the eyepiece magnification and true-field texts. Adapters are recognised
 * by their type text, which decides their barrel and which fields their line carries.
 */
#include "registry/PartEntry.h"

#include <cmath>

#include "common/WholePart.h"
#include "registry/Accessory.h"
#include "registry/Eyepiece.h"
#include "registry/Filter.h"
#include "registry/Mounting.h"
#include "shared/SharedConstants.h"

CEntryCheck ComposeEyepieceLine(const CEyepiece& entries, CString& strLine)
{
    if (entries.m_strType.IsEmpty())
        return CEntryCheck::Refused(g_strMsgEyepieceIncomplete, IDC_EYEPIECE_TYPE);
    // Only a focal length of exactly 0 counts as not entered.
    if (entries.m_dFocalLength == 0.0)
        return CEntryCheck::Refused(g_strMsgEyepieceIncomplete, IDC_EYEPIECE_FOCAL_LENGTH);
    CString line;
    line.Format("%2.1f mm ", entries.m_dFocalLength);
    line += entries.m_strType;
    CString part;
    part.Format("\t%3.0f\xB0", entries.m_dFieldOfView);
    line += part;
    part.Format("\t%-10s", entries.m_strBarrel);
    line += part;
    strLine = line;
    return CEntryCheck::Valid();
}

CString EyepieceMagnificationText(double dTelescopeFocalCm, double dEyepieceFocalMm)
{
    CString text;
    if (dTelescopeFocalCm > 0.0 && dEyepieceFocalMm > 0.0)
        text.Format("(%d X)", WholePart(10.0 * dTelescopeFocalCm / dEyepieceFocalMm));
    return text;
}

CString EyepieceTrueFieldText(double dTelescopeFocalCm, double dEyepieceFocalMm, double dApparentField)
{
    CString text;
    if (!(dTelescopeFocalCm > 0.0)) return text;
    // Example: a 50 degree apparent field, a 20 mm eyepiece and a 100 cm telescope give 50 x 20 /
    // 1000 = 1.0. That is not above 1, so it is shown as 60 arc minutes; a 30 mm eyepiece would
    // give 1.5 degrees.
    const double field = dApparentField * dEyepieceFocalMm / (10.0 * dTelescopeFocalCm);
    if (std::isnan(field)) return text;  // a stored field of view that is no number
    if (field > 1.0) text.Format("(%.1f\xB0)", field);
    else text.Format("(%d')", WholePart(std::floor(field * 60.0 + 0.5)));
    return text;
}

CEntryCheck ComposeFilterLine(const CFilter& entries, CString& strLine)
{
    if (entries.m_strName.IsEmpty()) return CEntryCheck::Refused(g_strMsgFilterIncomplete, IDC_FILTER_NAME);
    CString line = entries.m_strName;
    if (!entries.m_strNumber.IsEmpty()) {
        line += "\t";
        line += entries.m_strNumber;
    }
    if (!entries.m_strColour.IsEmpty()) {
        line += "\t";
        line += entries.m_strColour;
    }
    CString part;
    // The passband is written only when both ends are non-zero; one end alone is left out.
    if (entries.m_dPassbandFrom != 0.0 && entries.m_dPassbandTo != 0.0) {
        part.Format("\t%4.0f - %4.0f nm", entries.m_dPassbandFrom, entries.m_dPassbandTo);
        line += part;
    }
    if (entries.m_dFwhm != 0.0) {
        part.Format("\tFWHM = %4.0f nm", entries.m_dFwhm);
        line += part;
    }
    if (!entries.m_strBarrel.IsEmpty()) {
        line += "\t";
        line += entries.m_strBarrel;
    }
    strLine = line;
    return CEntryCheck::Valid();
}

BOOL IsAdapterType(const CString& strType) { return strType.Find("Adapter") >= 0; }

CString AdapterBarrel(const CString& strType)
{
    // The tests run in this order and the first one found wins, so both 315-to-500 and 315-to-245
    // give g_strBarrel315.
    if (strType.Find(g_strAdapter245To315) >= 0) return CString(g_strBarrel245);
    if (strType.Find(g_strAdapter315To500) >= 0 || strType.Find(g_strAdapter315To245) >= 0)
        return CString(g_strBarrel315);
    if (strType.Find(g_strAdapter500To315) >= 0) return CString(g_strBarrel500);
    return CString();
}

BOOL AccessoryTypePicked(CAccessory& entries)
{
    // A non-adapter's magnification is reset to 1.0, overwriting any typed value; its barrel is
    // left as it was.
    if (!IsAdapterType(entries.m_strType)) {
        entries.m_dMagnification = 1.0;
        return TRUE;
    }
    entries.m_strBarrel = AdapterBarrel(entries.m_strType);
    return FALSE;
}

CEntryCheck ComposeAccessoryLine(const CAccessory& entries, CString& strLine)
{
    if (entries.m_strType.IsEmpty())
        return CEntryCheck::Refused(g_strMsgAccessoryIncomplete, IDC_ACCESSORY_TYPE);
    CString line;
    // The type is padded to 25 characters so the later columns line up; an adapter's line ends
    // here.
    line.Format("%-25s\t ", entries.m_strType);
    if (!IsAdapterType(entries.m_strType)) {
        CString part;
        if (entries.m_dMagnification != 0.0) {
            part.Format("%2.1f X\t ", entries.m_dMagnification);
            line += part;
        }
        if (entries.m_dFieldOfView != 0.0) {
            part.Format("%2.0f deg\t ", entries.m_dFieldOfView);
            line += part;
        }
        if (!entries.m_strBarrel.IsEmpty()) {
            part.Format("%-10s", entries.m_strBarrel);
            line += part;
        }
    }
    strLine = line;
    return CEntryCheck::Valid();
}

CEntryCheck ComposeMountingLine(const CMounting& entries, const CString& strDescription, CString& strLine)
{
    if (entries.m_strType.IsEmpty())
        return CEntryCheck::Refused(g_strMsgMountingIncomplete, IDC_MOUNTING_TYPE);
    if (entries.m_strGuiding.IsEmpty())
        return CEntryCheck::Refused(g_strMsgMountingIncomplete, IDC_MOUNTING_GUIDING);
    // Any m_nPortable other than 0 is written as portable, including the -1 of a mounting the
    // dialog never stored.
    strLine.Format("%-15s\t %-10s   %s \t\t\t\t\t%s", entries.m_strType, entries.m_strGuiding,
                   entries.m_nPortable == 0 ? g_strPermanent : g_strPortable, strDescription);
    return CEntryCheck::Valid();
}
