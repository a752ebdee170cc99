#pragma once

#include <functional>
#include <vector>

#include "platform/core/CObList.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "registry/ObsTelSta.h"
#include "registry/Observer.h"
#include "registry/Station.h"
#include "registry/Telescope.h"
#include "registry/TimingMethod.h"

class CArchive;
class CObsTelSta;
class CObserver;
class CRegistryDocument;
class CStation;
class CTelescope;

// The document's registry: observers, telescopes, stations, timing methods
// and the derived observer-telescope-station combinations, with the four
// editors that run a registry dialog on private copies of one list.
//
// The settings own every object of their five lists and delete them with
// themselves (DeleteContents empties the lists beforehand).
class CSettings : public CObject {
    DECLARE_SERIAL(CSettings)
public:
    // Runs a registry dialog on the working list (edited in place) and
    // returns IDOK or IDCANCEL.
    using CDialogRunner = std::function<int(CObList& workingList)>;

    CSettings();
    ~CSettings() override;

    void Serialize(CArchive& ar) override;

    // Deletes observers, telescopes (their parts first), stations,
    // combinations and timing methods, and empties the lists.
    void DeleteContents();

    // The edit protocol: working copies, observations and the prediction
    // set's references pointed at them while the dialog runs; on OK new objects,
    // relinking, rebuilt combinations and a modified document; on Cancel
    // everything as before (renames made meanwhile undone).
    void EditObservers(CRegistryDocument& doc, const CDialogRunner& runDialog);
    void EditTelescopes(CRegistryDocument& doc, const CDialogRunner& runDialog);
    void EditStations(CRegistryDocument& doc, const CDialogRunner& runDialog);
    void EditTimingMethods(CRegistryDocument& doc, const CDialogRunner& runDialog);

    // For the dialogs while an editor runs: removes an item from the working
    // list, clears every live reference to it and deletes it (a telescope
    // with its parts). Dialogs delete working items only through this, so
    // that nothing is left pointing at a deleted copy.
    void DeleteWorkingItem(CObject* pItem);

    // The working list of the editor that runs, or none.
    CObList* GetWorkingList() const { return m_pWorkingList; }

    // TRUE when a live reference names the item: the item itself or, while
    // an editor runs, the object the item is the working copy of. Live
    // references keep pointing at the old objects until the commit.
    BOOL IsReferenceTo(const CObject* pReference, const CObject* pItem) const;

    // The current combination, or none when the index lies outside the list.
    CObsTelSta* GetCurrentCombination() const;
    // The first observer of the list with exactly that name, or none.
    CObserver* FindObserver(const CString& strName) const;

    CTypedObList<CObserver> m_observers;
    CTypedObList<CTelescope> m_telescopes;
    CTypedObList<CStation> m_stations;
    CTypedObList<CTimingMethod> m_timingMethods;
    int m_nCombinations;
    int m_nCurrentCombination;

private:
    enum class EditKind { None, Observers, Telescopes, Stations, TimingMethods };
    // Editor work state: each old object with its working copy and, after
    // OK, the new object (items added in the dialog have no old object,
    // items deleted there no working copy).
    struct EditPair {
        CObject* pOld;
        CObject* pWorking;
        CObject* pNew;
    };

    template <class Item>
    void RunEdit(CRegistryDocument& doc, CObList& list, EditKind kind, const CDialogRunner& runDialog);
    template <class Item>
    void Commit(CRegistryDocument& doc, CObList& list, CObList& working);
    void ReplaceReferences(CRegistryDocument& doc, EditKind kind, CObject* pFrom, CObject* pTo);
    // The new object for an old object or working copy; FALSE when the
    // pointer takes no part in the pairing.
    BOOL FindPaired(const CObject* pObject, CObject*& pNew) const;
    // TRUE when the new object replaces an object of the list before the edit.
    BOOL HasOldObject(const CObject* pNew) const;

    EditKind m_editKind;
    CRegistryDocument* m_pEditDoc;
    CObList* m_pWorkingList;
    std::vector<EditPair> m_editPairs;

public:
    BOOL m_bCombinationsDirty;
    CTypedObList<CObsTelSta> m_combinations;
};

// Rebuilds the combinations when the settings are marked dirty: for each
// observer with at least one timing method, each of its telescopes and each
// station using that telescope. The current index stays when it is still
// inside the list, else it becomes 0.
void RebuildObsTelStaList(CSettings& settings);
void RebuildObsTelStaList(CRegistryDocument& doc);
