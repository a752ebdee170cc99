#pragma once

#include <functional>

#include "platform/core/CObList.h"
#include "registry/RegistryDocument.h"
#include "registry/RegistryLists.h"
#include "registry/RegistrySnapshot.h"

// Runs a part dialog (eyepieces, filters, accessories, mountings) on copies
// of one part list of a telescope and returns its result. On OK the
// telescope's parts of that kind become copies of the dialog's list; on
// Cancel the telescope keeps its parts and every rename the dialog passed on
// to the observations is undone.
template <class Part>
int EditTelescopeParts(CRegistryDocument& doc, CTypedObList<Part>& parts,
                       const std::function<int(CObList& workingList)>& runDialog)
{
    CRegistrySnapshot snapshot;
    snapshot.Take(doc);
    CTypedObList<Part> working;
    AppendPartCopies<Part>(working, parts);
    int result = IDCANCEL;
    try {
        result = runDialog(working);
    } catch (...) {
        snapshot.Restore();
        DeleteRegistryItems(working);
        throw;
    }
    if (result == IDOK) {
        DeleteRegistryItems(parts);
        AppendPartCopies<Part>(parts, working);
    } else {
        snapshot.Restore();
    }
    DeleteRegistryItems(working);
    return result;
}
