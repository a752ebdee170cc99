/*
 * Finds a star's XZ index from a typed name or from a Bayer letter and abbreviation. Each
 * star-name entry is split at ';' into designations, and each designation is tested whole. Both
 * searches first take the library's GetStarNameIndex answer and keep it only when its entry passes
 * that test. Otherwise FirstWholeMatch walks slots 1 to g_nXZStarCount and skips empty and
 * companion entries. A name search then falls back to g_aXZOtherStarNames, and last to the
 * library's unchecked answer.
 */
#include "predictions/dialogs/StarNameSearch.h"

#include <functional>

#include "catalogue/Astrolex.h"
#include "catalogue/XZOtherStarNames.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

CString WithoutTrailingBlanks(CString text)
{
    text.TrimRight(' ');
    return text;
}

// Calls holds(designation) for each designation of the entry until one is held.
bool AnyDesignation(const CString& entry, const std::function<bool(const CString&)>& holds)
{
    // Entry "87 Tau;alpha Tau;Aldebaran" yields "87 Tau", "alpha Tau", then "Aldebaran" once Find
    // returns -1. An entry without ';' is one designation, and an empty entry gives one empty
    // designation. Only trailing blanks are trimmed, so a blank after ';' stays part of the next
    // designation.
    int start = 0;
    for (;;) {
        const int end = entry.Find(';', start);
        const CString designation = end < 0 ? entry.Mid(start) : entry.Mid(start, end - start);
        if (holds(WithoutTrailingBlanks(designation)))
            return true;
        if (end < 0)
            return false;
        start = end + 1;
    }
}

bool IsBayerDesignation(const CString& designation, const CString& letter, const CString& abbreviation)
{
    // The comparison is case-sensitive. For "xi 1 Cet" with letter "xi" and abbreviation "Cet",
    // the head "xi " matches and p=3. The digit '1' is skipped and the blank after it moves p to
    // 5. "Cet" then matches and ends the text, so the result is true.
    const std::string& d = designation.Bytes();
    const std::string head = letter.Bytes() + ' ';
    if (d.compare(0, head.size(), head) != 0)
        return false;
    std::size_t p = head.size();
    if (p < d.size() && IsDigit(d[p])) {
        while (p < d.size() && IsDigit(d[p]))
            ++p;
        // A component number must be followed by a blank, so "xi 1Cet" or "xi 1" is rejected.
        if (p >= d.size() || d[p] != ' ')
            return false;
        ++p;
    }
    if (d.compare(p, abbreviation.GetLength(), abbreviation.Bytes()) != 0)
        return false;
    p += abbreviation.GetLength();
    if (p == d.size())
        return true;
    // A suffix needs '_' and at least one letter: "zeta Psc_A" is accepted, while "zeta Psc_" and
    // "zeta Psc_1" are not.
    if (d[p] != '_' || p + 1 == d.size())
        return false;
    for (++p; p < d.size(); ++p)
        if (!IsLetter(d[p]))
            return false;
    return true;
}

// The library's answer when its entry holds the text whole, else the first
// slot whose entry does; 0 when none does.
int FirstWholeMatch(int libraryAnswer, const std::function<bool(const CString&)>& holds)
{
    // The range check keeps GetStarNameFromIndex to the catalogue's slots, whatever the library
    // returns.
    if (libraryAnswer > 0 && libraryAnswer <= g_nXZStarCount && holds(GetStarNameFromIndex(libraryAnswer)))
        return libraryAnswer;
    for (int i = 1; i <= g_nXZStarCount; ++i) {
        const CString entry = GetStarNameFromIndex(i);
        if (!entry.IsEmpty() && !IsCompanionEntry(entry) && holds(entry))
            return i;
    }
    return 0;
}

// The first star that has the name among the proper names its entry leaves
// out ("Hyadum I" of gamma Tau); 0 when none has.
int FirstOtherNameMatch(const CString& name)
{
    // Only trailing blanks are dropped and case is ignored. The first row of the table that
    // matches gives the index.
    const CString wanted = WithoutTrailingBlanks(name);
    for (const XZOtherStarName& other : g_aXZOtherStarNames)
        if (wanted.CompareNoCase(other.pszName) == 0)
            return other.nXZIndex;
    return 0;
}

}  // namespace

CString WithoutSurroundingBlanks(CString text)
{
    text.TrimLeft(" \t");
    text.TrimRight(" \t");
    return text;
}

bool IsCompanionEntry(const CString& entry)
{
    CString upper = entry;
    upper.MakeUpper();
    return upper.Find("COMPANION") >= 0;
}

bool EntryHoldsName(const CString& entry, const CString& name)
{
    const CString wanted = WithoutTrailingBlanks(name);
    // An empty name would equal the empty designation of an empty entry, so it matches nothing.
    if (wanted.IsEmpty())
        return false;
    return AnyDesignation(entry, [&wanted](const CString& d) { return d.CompareNoCase(wanted) == 0; });
}

bool EntryHoldsBayer(const CString& entry, const CString& letter, const CString& abbreviation)
{
    // An empty letter or abbreviation never matches.
    if (letter.IsEmpty() || abbreviation.IsEmpty())
        return false;
    return AnyDesignation(entry,
                          [&](const CString& d) { return IsBayerDesignation(d, letter, abbreviation); });
}

int FindStarByName(const CString& typed)
{
    // Blanks around a typed or pasted name are no part of it.
    const CString name = WithoutSurroundingBlanks(typed);
    // The library is asked even for an empty name, and its answer is then returned unchecked.
    const int substringAnswer = GetStarNameIndex(name, "", "");
    if (name.IsEmpty())
        return substringAnswer;
    const int whole =
        FirstWholeMatch(substringAnswer, [&name](const CString& entry) { return EntryHoldsName(entry, name); });
    if (whole != 0)
        return whole;
    const int other = FirstOtherNameMatch(name);
    return other != 0 ? other : substringAnswer;
}

int FindStarByBayer(const CString& letter, const CString& abbreviation)
{
    // No substring fallback here: an answer whose entry lacks the Bayer designation as a whole is
    // replaced by the walk, or by 0.
    const int answer = GetStarNameIndex(letter + " " + abbreviation, letter, abbreviation);
    return FirstWholeMatch(answer, [&](const CString& entry) { return EntryHoldsBayer(entry, letter, abbreviation); });
}
