#include "registry/RegistryLists.h"

#include "registry/Telescope.h"

void DeleteRegistryItem(CObject* pItem)
{
    if (pItem == nullptr) return;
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
