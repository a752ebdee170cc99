/*
 * Frees registry objects and whole lists, fetches a list element by index with bounds checks, and
 * rewrites the trailing tab-separated column of a list line.
 */
#include "registry/RegistryLists.h"

#include "registry/Telescope.h"

void DeleteRegistryItem(CObject* pItem)
{
    if (pItem == nullptr) return;
    // A telescope's parts go first, through DeleteParts, before the telescope itself is deleted.
    if (pItem->IsKindOf(RUNTIME_CLASS(CTelescope))) static_cast<CTelescope*>(pItem)->DeleteParts();
    delete pItem;
}

void DeleteRegistryItems(CObList& list)
{
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) DeleteRegistryItem(list.GetNext(pos));
    list.RemoveAll();
}

CObject* ListElementAt(const CObList& list, int nIndex)
{
    if (nIndex < 0 || nIndex >= list.GetCount()) return nullptr;
    POSITION pos = list.FindIndex(nIndex);
    return pos != nullptr ? list.GetAt(pos) : nullptr;
}

void RenameLastColumn(CString& strLine, const CString& strOld, const CString& strNew)
{
    if (strOld.IsEmpty()) {
        if (!strNew.IsEmpty()) strLine += "\t" + strNew;
        return;
    }
    const CString oldColumn = "\t" + strOld;
    const int keep = strLine.GetLength() - oldColumn.GetLength();
    // Example: "Newton 200\tSmith" renamed from "Smith" to "Jones" keeps its first 10 characters
    // and becomes "Newton 200\tJones"; an empty new name just drops the column.
    if (keep < 0 || strLine.Right(oldColumn.GetLength()) != oldColumn) return;
    strLine = strLine.Left(keep);
    if (!strNew.IsEmpty()) strLine += "\t" + strNew;
}
