#pragma once

// Countries as stations use them: the time zone that follows from a
// country, and the list the Station dialog offers. The names are those of
// the shared country table, compared exactly and case-sensitively.

#include <vector>

#include "platform/core/CString.h"

// Zone index 0..35 of a country text: an exact, case-sensitive match with
// the country table, or with one of the eight spellings the dialogs' own
// lists use ("Loas" for "Laos" and the like); any other text, the empty one
// and "United States" without a region give 21 (UTC).
int StationTimeZoneIndexForCountry(const CString& strCountry);

// "The Netherlands": stations there use the Dutch grid and km.
BOOL IsDutchGridCountry(const CString& strCountry);

// The Station dialog's country list: every table name except "Chatham
// Islands" and "United States", with the dialogs' eight spellings in place
// of their table forms, in alphabetical order ("The Netherlands" among the
// N).
const std::vector<CString>& GetStationCountryList();
