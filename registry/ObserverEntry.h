#pragma once

#include "platform/core/CString.h"
#include "registry/EntryCheck.h"

class CObserver;
class CSettings;

// Rules of the Observer dialog. The dialog's entries are held in a
// CObserver used as an edit buffer (experience = list index + 1).

// Control ids the checks send the focus to.
inline constexpr int IDC_OBSERVER_NAME = 242;
inline constexpr int IDC_OBSERVER_STREET = 244;
inline constexpr int IDC_OBSERVER_CITY = 221;
inline constexpr int IDC_OBSERVER_COUNTRY = 61273;

// Name, street, city and country given; else the message and the first empty one.
CEntryCheck CheckObserverEntries(const CObserver& entries);

// Name, "dd-mm-yyyy", "Exp = n", street, postal code, city, country,
// telephone, fax, e-mail and recorder, tab-separated.
CString BuildObserverLine(const CObserver& entries);

// Add and Update: copies the entries and the line into the observer; a
// changed name is carried at once into the owner names (and owners) of the
// live telescopes and timing methods, and into the telescopes' lines, which
// end in the owner's name; the age is nCurrentYear minus the birth year.
// The calendar and organisation are left alone.
void ApplyObserverEntries(CObserver& observer, const CObserver& entries, CSettings& settings, int nCurrentYear);

// Add: the new observer's organisation gets the observer's country and the
// default organisation of that country (the Organisation dialog then opens on it).
void SetNewObserverOrganisation(CObserver& observer);

// OK with an empty list asks whether to save when the name, or street and
// city together, or the country was entered.
BOOL ObserverEntriesWorthSaving(const CObserver& entries);
