#pragma once

#include "platform/core/CObList.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

// Deletes one registry object (a telescope with its parts).
void DeleteRegistryItem(CObject* pItem);
// Deletes every object of the list and empties it.
void DeleteRegistryItems(CObList& list);

// The element at a zero-based index, or none when the index lies outside.
CObject* ListElementAt(const CObList& list, int nIndex);

// A list line whose last column names another object (a telescope's line
// its owner, a station's line its telescope) follows that object's rename.
// An empty old name had no column: the new one is appended. A line that
// does not end in the old name is left as it is.
void RenameLastColumn(CString& strLine, const CString& strOld, const CString& strNew);

// TRUE when an item of the list has that line, letter case aside (the
// duplicate test of every registry dialog's Add).
template <class Item>
BOOL HasLineNoCase(const CObList& list, const CString& strLine)
{
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        const Item* item = static_cast<const Item*>(list.GetNext(pos));
        if (item != nullptr && item->m_strLine.CompareNoCase(strLine) == 0) return TRUE;
    }
    return FALSE;
}

// Appends a copy of every element of the source, in order (the part lists a
// part dialog edits and hands back).
template <class Part>
void AppendPartCopies(CObList& target, const CObList& source)
{
    for (POSITION pos = source.GetHeadPosition(); pos != nullptr;) {
        const Part* part = static_cast<const Part*>(source.GetNext(pos));
        Part* copy = new Part;
        *copy = *part;
        target.AddTail(copy);
    }
}
