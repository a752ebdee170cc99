#include "registry/RegistryLists.h"

#include "platform/core/CArchive.h"
#include "registry/Telescope.h"

void SerializeTypedList(CArchive& ar, CObList& list, const CRuntimeClass* pClass)
{
    if (ar.IsStoring()) {
        list.Serialize(ar);
        return;
    }
    POSITION last = list.GetTailPosition();
    list.Serialize(ar);
    POSITION pos = last != nullptr ? last : list.GetHeadPosition();
    if (last != nullptr) list.GetNext(pos);
    while (pos != nullptr) {
        CObject* element = list.GetNext(pos);
        if (element == nullptr || !element->IsKindOf(pClass))
            throw CArchiveException(CArchiveException::badClass);
    }
}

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
