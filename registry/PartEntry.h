#pragma once

#include "platform/core/CString.h"
#include "registry/EntryCheck.h"

class CAccessory;
class CEyepiece;
class CFilter;
class CMounting;

// Rules of the Eyepieces, Filters, Accessories and Mountings dialogs: the
// list lines and their required fields. Each dialog's entries are held in
// an object of its part class used as an edit buffer. Lines are never cut.

inline constexpr int IDC_EYEPIECE_TYPE = 61285;
inline constexpr int IDC_EYEPIECE_FOCAL_LENGTH = 154;
inline constexpr int IDC_FILTER_NAME = 61264;
inline constexpr int IDC_ACCESSORY_TYPE = 61271;
inline constexpr int IDC_MOUNTING_TYPE = 61272;
inline constexpr int IDC_MOUNTING_GUIDING = 61275;

// "%2.1f mm " focal length, the type, "\t%3.0f\xB0" field, "\t%-10s" barrel.
CEntryCheck ComposeEyepieceLine(const CEyepiece& entries, CString& strLine);

// "(%d X)": 10 x telescope focal length (cm) / eyepiece focal length (mm),
// truncated; empty while either focal length is not above 0.
CString EyepieceMagnificationText(double dTelescopeFocalCm, double dEyepieceFocalMm);

// The true field, apparent field (degrees) x eyepiece focal length (mm) /
// (10 x telescope focal length (cm)): "(%.1f\xB0)" above 1 degree, else whole
// arc minutes "(%d')" rounded half up; empty while the telescope focal
// length is not above 0.
CString EyepieceTrueFieldText(double dTelescopeFocalCm, double dEyepieceFocalMm, double dApparentField);

// The name, then number, colour, passband, FWHM and barrel where given.
CEntryCheck ComposeFilterLine(const CFilter& entries, CString& strLine);

// TRUE when the accessory type is a barrel adapter.
BOOL IsAdapterType(const CString& strType);
// An adapter's barrel: the first size of its name; empty for other types.
CString AdapterBarrel(const CString& strType);

// The accessory type list closed on an entry (already in the buffer): a
// non-adapter gets magnification 1.0 and its fields enabled; an adapter
// gets its barrel and the magnification, field and barrel fields disabled.
// The result says whether those fields are enabled.
BOOL AccessoryTypePicked(CAccessory& entries);

// "%-25s\t " type, then (not for adapters) magnification, field and barrel where given.
CEntryCheck ComposeAccessoryLine(const CAccessory& entries, CString& strLine);

// "%-15s\t %-10s   %s \t\t\t\t\t%s": type, guiding, "Permanent" or
// "Portable", the telescope's description.
CEntryCheck ComposeMountingLine(const CMounting& entries, const CString& strDescription, CString& strLine);
