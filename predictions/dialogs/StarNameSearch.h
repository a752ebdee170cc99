#pragma once

#include "platform/core/CString.h"

// Finding a star by its name or its Bayer designation in the catalogue's
// star-name entries ("87 Tau;alpha Tau;Aldebaran": designations separated by
// ';'). The library's own search matches any part of an entry, so "eta Vir"
// also lies in "beta Vir" and "Ain" in "Al Butain I"; these searches ask it
// first and accept its answer only when the entry holds the asked text as a
// whole designation, else walk the slots for the first entry that does.
// "Companion of ..." entries name no star of their own and are never taken.

// Designations are compared without their trailing blanks.
bool IsCompanionEntry(const CString& entry);
// A designation equal to the name, letter case ignored.
bool EntryHoldsName(const CString& entry, const CString& name);
// A designation "<letter>[ <component>] <abbreviation>[_<suffix>]", compared
// as written: the letter in lower case ("xi", so "MU Vir", a variable star,
// is no mu Vir), a component number ("xi 1 Cet") and a suffix ("zeta Psc_A")
// being optional.
bool EntryHoldsBayer(const CString& entry, const CString& letter, const CString& abbreviation);

// The text without the blanks and tabs around it.
CString WithoutSurroundingBlanks(CString text);

// XZ index of the star with this name (as typed: any case, blanks and tabs
// around it ignored). A whole designation of an entry wins; then a whole
// proper name that the entry leaves out ("Hyadum I", generated from the star
// data); then the first entry that contains the name; 0 when none does.
int FindStarByName(const CString& name);
// XZ index of the star with this designation (letter written out in lower
// case, IAU abbreviation); 0 when no entry holds it.
int FindStarByBayer(const CString& letter, const CString& abbreviation);
