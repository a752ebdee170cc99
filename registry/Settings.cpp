/*
 * Holds the registry lists, archives them, derives the observer-telescope-station combinations and
 * runs the four list editors. RunEdit snapshots the document, copies one list into a working list,
 * re-points observation, prediction and Moon references at the copies and hands the list to the
 * dialog. DeleteWorkingItem removes copies meanwhile. On OK, Commit builds a new object per copy
 * and relinks references through m_editPairs before the old list is deleted; otherwise the
 * snapshot is restored. m_editKind, m_pEditDoc, m_pWorkingList and m_editPairs have meaning only
 * while RunEdit runs and are reset on every exit.
 */
#include "registry/Settings.h"

#include <type_traits>
#include <unordered_set>

#include "observations/Observation.h"
#include "observations/Observations.h"
#include "platform/core/CArchive.h"
#include "registry/Accessory.h"
#include "registry/Eyepiece.h"
#include "registry/Filter.h"
#include "registry/Mounting.h"
#include "registry/ObsTelSta.h"
#include "registry/Observer.h"
#include "registry/RegistryDocument.h"
#include "registry/RegistryLists.h"
#include "registry/RegistrySnapshot.h"
#include "registry/Station.h"
#include "registry/Telescope.h"
#include "registry/TimingMethod.h"

IMPLEMENT_SERIAL(CSettings, CObject, VERSIONABLE_SCHEMA | 12)

CSettings::CSettings()
    : m_nCombinations(0), m_nCurrentCombination(0), m_editKind(EditKind::None), m_pEditDoc(nullptr),
      m_pWorkingList(nullptr), m_bCombinationsDirty(FALSE)
{
}

// Because the settings own every object of their lists, they free them all here, telescopes with
// their parts.
CSettings::~CSettings() { DeleteContents(); }

// Both branches use LONG for the counters and the same list order, and store and load must keep in
// step. The combinations list is archived as it stands rather than rebuilt on load, and
// m_nCombinations is taken as stored.
void CSettings::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<LONG>(m_nCombinations) << static_cast<LONG>(m_nCurrentCombination);
    } else {
        LONG count = 0, current = 0;
        ar >> count >> current;
        m_nCombinations = count;
        m_nCurrentCombination = current;
    }
    m_observers.SerializeOwned(ar);
    m_telescopes.SerializeOwned(ar);
    m_stations.SerializeOwned(ar);
    m_timingMethods.SerializeOwned(ar);
    m_combinations.SerializeOwned(ar);
}

// m_nCurrentCombination and m_bCombinationsDirty stay as they are; with the lists empty,
// GetCurrentCombination returns none whatever the index.
void CSettings::DeleteContents()
{
    DeleteRegistryItems(m_observers);
    DeleteRegistryItems(m_telescopes);
    DeleteRegistryItems(m_stations);
    DeleteRegistryItems(m_combinations);
    DeleteRegistryItems(m_timingMethods);
    m_nCombinations = 0;
}

CObsTelSta* CSettings::GetCurrentCombination() const
{
    // Example: with three combinations, index 2 gives the last one and index 3 or -1 gives none.
    return static_cast<CObsTelSta*>(ListElementAt(m_combinations, m_nCurrentCombination));
}

CObserver* CSettings::FindObserver(const CString& strName) const
{
    for (POSITION pos = m_observers.GetHeadPosition(); pos != nullptr;) {
        CObserver* observer = static_cast<CObserver*>(m_observers.GetNext(pos));
        // Comparison is exact, letter case included; the first match wins when names repeat.
        if (observer->m_strName == strName) return observer;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// Combinations

void RebuildObsTelStaList(CSettings& settings)
{
    // Nothing happens unless the dirty flag is set, so callers set it first, as Commit does. The
    // flag is cleared before rebuilding.
    if (!settings.m_bCombinationsDirty) return;
    DeleteRegistryItems(settings.m_combinations);
    settings.m_nCombinations = 0;
    settings.m_bCombinationsDirty = FALSE;

    for (POSITION po = settings.m_observers.GetHeadPosition(); po != nullptr;) {
        CObserver* observer = static_cast<CObserver*>(settings.m_observers.GetNext(po));
        // Example: observer A has one timing method and two telescopes, used by two stations and
        // one station. That gives three combinations, in observer, telescope and station list
        // order. Observer B, without a timing method, gives none.
        BOOL hasTimingMethod = FALSE;
        for (POSITION pm = settings.m_timingMethods.GetHeadPosition(); pm != nullptr;) {
            if (static_cast<CTimingMethod*>(settings.m_timingMethods.GetNext(pm))->m_pObserver == observer) {
                hasTimingMethod = TRUE;
                break;
            }
        }
        if (!hasTimingMethod) continue;
        for (POSITION pt = settings.m_telescopes.GetHeadPosition(); pt != nullptr;) {
            CTelescope* telescope = static_cast<CTelescope*>(settings.m_telescopes.GetNext(pt));
            if (telescope->m_pObserver != observer) continue;
            for (POSITION ps = settings.m_stations.GetHeadPosition(); ps != nullptr;) {
                CStation* station = static_cast<CStation*>(settings.m_stations.GetNext(ps));
                if (station->m_pTelescope != telescope) continue;
                CObsTelSta* combination = new CObsTelSta;
                combination->m_pObserver = observer;
                combination->m_pTelescope = telescope;
                combination->m_pStation = station;
                // Each column is left-justified and padded to at least 25, 35 and 35 characters,
                // with a leading space and tabs between the columns.
                combination->m_strLine.Format(" %-25s\t %-35s\t %-35s", observer->m_strName,
                                              telescope->m_strDescription, station->m_strLocation);
                settings.m_combinations.AddTail(combination);
                ++settings.m_nCombinations;
            }
        }
    }
    // Example: index 4 stays with five combinations but becomes 0 with three. With no combinations
    // at all it becomes 0, which GetCurrentCombination maps to none.
    if (settings.m_nCurrentCombination < 0 || settings.m_nCurrentCombination >= settings.m_nCombinations)
        settings.m_nCurrentCombination = 0;
}

void RebuildObsTelStaList(CRegistryDocument& doc) { RebuildObsTelStaList(doc.RegistrySettings()); }

// ---------------------------------------------------------------------------
// The edit protocol

void CSettings::EditObservers(CRegistryDocument& doc, const CDialogRunner& runDialog)
{
    // Each editor fixes the item type, the list and the edit kind; RunEdit does the rest.
    RunEdit<CObserver>(doc, m_observers, EditKind::Observers, runDialog);
}

void CSettings::EditTelescopes(CRegistryDocument& doc, const CDialogRunner& runDialog)
{
    RunEdit<CTelescope>(doc, m_telescopes, EditKind::Telescopes, runDialog);
}

void CSettings::EditStations(CRegistryDocument& doc, const CDialogRunner& runDialog)
{
    RunEdit<CStation>(doc, m_stations, EditKind::Stations, runDialog);
}

void CSettings::EditTimingMethods(CRegistryDocument& doc, const CDialogRunner& runDialog)
{
    RunEdit<CTimingMethod>(doc, m_timingMethods, EditKind::TimingMethods, runDialog);
}

template <class Item>
void CSettings::RunEdit(CRegistryDocument& doc, CObList& list, EditKind kind, const CDialogRunner& runDialog)
{
    // A non-null working list means an editor is running; a second call then returns without
    // running its dialog.
    if (m_pWorkingList != nullptr) return; // one editor at a time

    // The snapshot is taken before any reference is re-pointed, so Restore also undoes the
    // re-pointing at the copies and the clears DeleteWorkingItem makes.
    CRegistrySnapshot snapshot;
    snapshot.Take(doc);

    CObList working;
    m_editPairs.clear();
    // Each copy joins the working list and gets a pair of old object and copy, with no new object
    // until Commit.
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        Item* old = static_cast<Item*>(list.GetNext(pos));
        Item* copy = new Item;
        working.AddTail(copy);
        *copy = *old;
        m_editPairs.push_back({old, copy, nullptr});
    }
    m_editKind = kind;
    m_pEditDoc = &doc;
    m_pWorkingList = &working;
    // From here on, observations and the prediction and Moon telescope references point at the
    // copies. Telescope owners and station telescopes still point at old objects, which
    // IsReferenceTo accounts for.
    for (const EditPair& pair : m_editPairs) ReplaceReferences(doc, kind, pair.pOld, pair.pWorking);

    int result = IDCANCEL;
    try {
        result = runDialog(working);
        // Any result other than IDOK counts as Cancel and restores the snapshot.
        if (result == IDOK) Commit<Item>(doc, list, working);
        else snapshot.Restore();
    } catch (...) {
        // On an exception the document is restored, the copies are freed and the edit state is
        // reset, so the guard does not block later editors; the exception then goes on.
        snapshot.Restore();
        DeleteRegistryItems(working);
        m_editPairs.clear();
        m_pWorkingList = nullptr;
        m_pEditDoc = nullptr;
        m_editKind = EditKind::None;
        throw;
    }

    // Commit has made its own objects, so the copies are freed on both paths, and clearing the
    // state ends the editor.
    DeleteRegistryItems(working);
    m_editPairs.clear();
    m_pWorkingList = nullptr;
    m_pEditDoc = nullptr;
    m_editKind = EditKind::None;
}

// Example: a telescope's owner points at old observer O while the dialog shows O's copy C;
// IsReferenceTo(owner, C) finds the pair and returns TRUE. An item that is not a copy matches only
// itself, and a null reference never matches.
BOOL CSettings::IsReferenceTo(const CObject* pReference, const CObject* pItem) const
{
    if (pReference == nullptr) return FALSE;
    if (pReference == pItem) return TRUE;
    for (const EditPair& pair : m_editPairs)
        if (pair.pWorking == pItem) return pair.pOld == pReference;
    return FALSE;
}

// Returns FALSE for an object added in the dialog, whose pOld is null, and for a pointer that is
// not a new object.
BOOL CSettings::HasOldObject(const CObject* pNew) const
{
    for (const EditPair& pair : m_editPairs)
        if (pair.pNew == pNew) return pair.pOld != nullptr;
    return FALSE;
}

// Matches both an old object and its copy. pNew may come back null with TRUE: before Commit, or
// for an item deleted in the dialog, whose pair keeps pOld but has no copy and so gets no new
// object.
BOOL CSettings::FindPaired(const CObject* pObject, CObject*& pNew) const
{
    if (pObject == nullptr) return FALSE;
    for (const EditPair& pair : m_editPairs) {
        if (pair.pOld == pObject || pair.pWorking == pObject) {
            pNew = pair.pNew;
            return TRUE;
        }
    }
    return FALSE;
}

namespace {

// Every reference to one registry object in the observations, the
// prediction set and the Moon-view settings.
template <class Item>
void ReplaceIn(Item*& reference, CObject* pFrom, CObject* pTo)
{
    // Null references are never touched, and only an exact pointer match is replaced.
    if (reference != nullptr && static_cast<CObject*>(reference) == pFrom) reference = static_cast<Item*>(pTo);
}

} // namespace

void CSettings::ReplaceReferences(CRegistryDocument& doc, EditKind kind, CObject* pFrom, CObject* pTo)
{
    if (pFrom == nullptr) return;
    CObList& observations = doc.RegistryObservations().m_list;
    for (POSITION pos = observations.GetHeadPosition(); pos != nullptr;) {
        CObservation* o = static_cast<CObservation*>(observations.GetNext(pos));
        if (o == nullptr) continue;
        // Per edit kind, only the matching observation field changes.
        switch (kind) {
        case EditKind::Observers: ReplaceIn(o->m_pObserver, pFrom, pTo); break;
        case EditKind::Telescopes: ReplaceIn(o->m_pTelescope, pFrom, pTo); break;
        case EditKind::Stations: ReplaceIn(o->m_pStation, pFrom, pTo); break;
        case EditKind::TimingMethods: ReplaceIn(o->m_pTimingMethod, pFrom, pTo); break;
        case EditKind::None: break;
        }
    }
    // Only observers, telescopes and stations have a prediction reference, and only telescopes a
    // Moon one; the Moon eyepiece is handled in DeleteWorkingItem and Commit.
    switch (kind) {
    case EditKind::Observers: ReplaceIn(doc.PredictionObserver(), pFrom, pTo); break;
    case EditKind::Telescopes:
        ReplaceIn(doc.PredictionTelescope(), pFrom, pTo);
        ReplaceIn(doc.MoonTelescope(), pFrom, pTo);
        break;
    case EditKind::Stations: ReplaceIn(doc.PredictionStation(), pFrom, pTo); break;
    default: break;
    }
}

void CSettings::DeleteWorkingItem(CObject* pItem)
{
    // Ignored unless an editor runs and the item is in its working list, so deleting the same item
    // twice does nothing the second time.
    if (m_pWorkingList == nullptr || m_pEditDoc == nullptr || pItem == nullptr) return;
    POSITION found = m_pWorkingList->Find(pItem);
    if (found == nullptr) return;
    m_pWorkingList->RemoveAt(found);
    // Clearing pWorking makes FindPaired map the old object to no new object, which Commit treats
    // as a deletion.
    for (EditPair& pair : m_editPairs)
        if (pair.pWorking == pItem) pair.pWorking = nullptr;

    CRegistryDocument& doc = *m_pEditDoc;
    ReplaceReferences(doc, m_editKind, pItem, nullptr);
    // Telescope owners and timing-method owners equal to the item are cleared as well.
    if (m_editKind == EditKind::Observers) {
        for (POSITION pos = m_telescopes.GetHeadPosition(); pos != nullptr;)
            ReplaceIn(static_cast<CTelescope*>(m_telescopes.GetNext(pos))->m_pObserver, pItem, nullptr);
        for (POSITION pos = m_timingMethods.GetHeadPosition(); pos != nullptr;)
            ReplaceIn(static_cast<CTimingMethod*>(m_timingMethods.GetNext(pos))->m_pObserver, pItem, nullptr);
    } else if (m_editKind == EditKind::Telescopes) {
        CTelescope* telescope = static_cast<CTelescope*>(pItem);
        for (POSITION pos = m_stations.GetHeadPosition(); pos != nullptr;)
            ReplaceIn(static_cast<CStation*>(m_stations.GetNext(pos))->m_pTelescope, pItem, nullptr);
        // The Moon eyepiece is checked while the telescope and its parts still exist, and cleared
        // when it is one of them.
        CEyepiece*& moonEyepiece = doc.MoonEyepiece();
        if (moonEyepiece != nullptr && telescope->m_eyepieces.Find(moonEyepiece) != nullptr) moonEyepiece = nullptr;
    }
    // The item is freed last, after every lookup that needs it.
    DeleteRegistryItem(pItem);
}

namespace {

// Relinking an observation's parts by their lines to those of its new telescope.
template <class Part>
Part* FirstPartWithLine(const CObList& parts, const CString& line)
{
    // Lines must match exactly; the first match wins, and none is returned when no line matches.
    for (POSITION pos = parts.GetHeadPosition(); pos != nullptr;) {
        Part* part = static_cast<Part*>(parts.GetNext(pos));
        if (part->m_strLine == line) return part;
    }
    return nullptr;
}

void RelinkObservationParts(CObservation& o, const CTelescope& telescope)
{
    // Parts are looked up on the new telescope by the observation's stored texts; slots beyond
    // those in use stay null.
    o.m_pEyepiece = FirstPartWithLine<CEyepiece>(telescope.m_eyepieces, o.m_strEyepiece);
    for (int i = 0; i < 5; ++i) o.m_pFilters[i] = nullptr;
    for (int i = 0; i < o.FiltersInUse(); ++i)
        o.m_pFilters[i] = FirstPartWithLine<CFilter>(telescope.m_filters, o.m_strFilters[i]);
    // Each accessory fills the first slot in use whose text names it.
    for (int i = 0; i < 10; ++i) o.m_pAccessories[i] = nullptr;
    // Slots that no accessory matches stay null.
    for (POSITION pos = telescope.m_accessories.GetHeadPosition(); pos != nullptr;) {
        CAccessory* accessory = static_cast<CAccessory*>(telescope.m_accessories.GetNext(pos));
        for (int i = 0; i < o.AccessoriesInUse(); ++i) {
            if (o.m_strAccessories[i] == accessory->m_strLine) {
                o.m_pAccessories[i] = accessory;
                break;
            }
        }
    }
    // An empty mounting text takes the telescope's first mounting, or none when it has none; a
    // non-empty text needs an exact line match.
    if (o.m_strMounting.IsEmpty())
        o.m_pMounting = telescope.m_mountings.IsEmpty() ? nullptr
                                                        : static_cast<CMounting*>(telescope.m_mountings.GetHead());
    else
        o.m_pMounting = FirstPartWithLine<CMounting>(telescope.m_mountings, o.m_strMounting);
}

// Used when an observation's telescope was deleted in the dialog.
void ClearPartReferences(CObservation& o)
{
    o.m_pEyepiece = nullptr;
    for (CFilter*& filter : o.m_pFilters) filter = nullptr;
    for (CAccessory*& accessory : o.m_pAccessories) accessory = nullptr;
    o.m_pMounting = nullptr;
}

} // namespace

template <class Item>
void CSettings::Commit(CRegistryDocument& doc, CObList& list, CObList& working)
{
    // New objects, paired with their working copies; everything is resolved
    // while the old objects still exist, and only then are they deleted.
    std::vector<Item*> created;
    // Pairs are completed before any relinking: a copy with a pair gets its new object, and a copy
    // added in the dialog gets a fresh pair with no old object. HasOldObject below depends on
    // this.
    for (POSITION pos = working.GetHeadPosition(); pos != nullptr;) {
        Item* copy = static_cast<Item*>(working.GetNext(pos));
        Item* item = new Item;
        created.push_back(item);
        *item = *copy;
        bool paired = false;
        for (EditPair& pair : m_editPairs) {
            if (pair.pWorking == copy) {
                pair.pNew = item;
                paired = true;
            }
        }
        if (!paired) m_editPairs.push_back({nullptr, copy, item});
    }

    // A paired pointer becomes its new object, which is null for an item deleted in the dialog;
    // any other pointer is returned unchanged.
    auto resolve = [this](CObject* pObject) -> CObject* {
        CObject* pNew = nullptr;
        return FindPaired(pObject, pNew) ? pNew : pObject;
    };

    // The prediction set's reference.
    switch (m_editKind) {
    case EditKind::Observers:
        // The prediction reference points at a working copy here, which FindPaired matches through
        // pWorking.
        doc.PredictionObserver() = static_cast<CObserver*>(resolve(doc.PredictionObserver()));
        break;
    case EditKind::Telescopes:
        doc.PredictionTelescope() = static_cast<CTelescope*>(resolve(doc.PredictionTelescope()));
        break;
    case EditKind::Stations:
        doc.PredictionStation() = static_cast<CStation*>(resolve(doc.PredictionStation()));
        break;
    default: break;
    }

    // Owners and station telescopes: through the pairing, else by name.
    if constexpr (std::is_same_v<Item, CObserver>) {
        // Owners still point at old observers. Example: observer Ann is deleted and another
        // existing observer is renamed Ann. A telescope of the old Ann is not given to that
        // observer, since HasOldObject excludes it, but would take an observer added as Ann. An
        // owner outside the pairing may take any new observer of that name.
        auto relinkOwner = [&](CObserver*& owner, const CString& ownerName) {
            CObject* pNew = nullptr;
            const bool paired = FindPaired(owner, pNew);
            if (paired && pNew != nullptr) {
                owner = static_cast<CObserver*>(pNew);
                return;
            }
            // An owner deleted in the dialog is replaced by name only by an
            // observer added there, never by another existing one.
            owner = nullptr;
            for (CObserver* observer : created) {
                if (observer->m_strName == ownerName && (!paired || !HasOldObject(observer))) {
                    owner = observer;
                    break;
                }
            }
        };
        for (POSITION pos = m_telescopes.GetHeadPosition(); pos != nullptr;) {
            CTelescope* t = static_cast<CTelescope*>(m_telescopes.GetNext(pos));
            relinkOwner(t->m_pObserver, t->m_strObserver);
        }
        for (POSITION pos = m_timingMethods.GetHeadPosition(); pos != nullptr;) {
            CTimingMethod* m = static_cast<CTimingMethod*>(m_timingMethods.GetNext(pos));
            relinkOwner(m->m_pObserver, m->m_strObserver);
        }
    } else if constexpr (std::is_same_v<Item, CTelescope>) {
        for (POSITION pos = m_stations.GetHeadPosition(); pos != nullptr;) {
            CStation* s = static_cast<CStation*>(m_stations.GetNext(pos));
            CObject* pNew = nullptr;
            const bool paired = FindPaired(s->m_pTelescope, pNew);
            if (paired && pNew != nullptr) {
                s->m_pTelescope = static_cast<CTelescope*>(pNew);
                continue;
            }
            // As for owners: a deleted telescope is replaced by description
            // only by one added in the dialog.
            s->m_pTelescope = nullptr;
            for (CTelescope* telescope : created) {
                if (telescope->m_strDescription == s->m_strTelescope && (!paired || !HasOldObject(telescope))) {
                    s->m_pTelescope = telescope;
                    break;
                }
            }
        }
    } else if constexpr (std::is_same_v<Item, CTimingMethod>) {
        // A new timing method keeps its owner only when that owner is still in the observer list;
        // otherwise the owner is looked up by name, or set to none.
        for (CTimingMethod* m : created) {
            if (m->m_pObserver != nullptr && m_observers.Find(m->m_pObserver) != nullptr) continue;
            m->m_pObserver = FindObserver(m->m_strObserver);
        }
    }

    // Observations: through the pairing; an observation of an edited
    // telescope gets the new telescope's parts by their lines, and no
    // observation keeps a part of a telescope about to be deleted.
    CObList& observations = doc.RegistryObservations().m_list;
    // Observation references have pointed at working copies since RunEdit, so FindPaired matches
    // them; a deleted item resolves to null.
    for (POSITION pos = observations.GetHeadPosition(); pos != nullptr;) {
        CObservation* o = static_cast<CObservation*>(observations.GetNext(pos));
        if (o == nullptr) continue;
        CObject* pNew = nullptr;
        switch (m_editKind) {
        case EditKind::Observers:
            if (FindPaired(o->m_pObserver, pNew)) o->m_pObserver = static_cast<CObserver*>(pNew);
            break;
        case EditKind::Stations:
            if (FindPaired(o->m_pStation, pNew)) o->m_pStation = static_cast<CStation*>(pNew);
            break;
        case EditKind::TimingMethods:
            if (FindPaired(o->m_pTimingMethod, pNew)) o->m_pTimingMethod = static_cast<CTimingMethod*>(pNew);
            break;
        case EditKind::Telescopes:
            if (FindPaired(o->m_pTelescope, pNew)) {
                o->m_pTelescope = static_cast<CTelescope*>(pNew);
                // A deleted telescope leaves the observation with no parts; a kept one has its
                // parts relinked by line.
                if (pNew != nullptr) RelinkObservationParts(*o, *o->m_pTelescope);
                else ClearPartReferences(*o);
            }
            break;
        default: break;
        }
    }

    if constexpr (std::is_same_v<Item, CTelescope>) {
        // No observation keeps a part of an old telescope or of a working
        // copy, whatever its telescope reference says.
        std::unordered_set<const CObject*> doomedParts;
        for (const EditPair& pair : m_editPairs) {
            for (CObject* t : {pair.pOld, pair.pWorking}) {
                if (t == nullptr) continue;
                const CTelescope* telescope = static_cast<const CTelescope*>(t);
                for (const CObList* parts : {static_cast<const CObList*>(&telescope->m_eyepieces),
                                             static_cast<const CObList*>(&telescope->m_filters),
                                             static_cast<const CObList*>(&telescope->m_accessories),
                                             static_cast<const CObList*>(&telescope->m_mountings)}) {
                    for (POSITION pos = parts->GetHeadPosition(); pos != nullptr;) doomedParts.insert(parts->GetNext(pos));
                }
            }
        }
        for (POSITION pos = observations.GetHeadPosition(); pos != nullptr;) {
            CObservation* o = static_cast<CObservation*>(observations.GetNext(pos));
            if (o == nullptr) continue;
            if (doomedParts.count(o->m_pEyepiece)) o->m_pEyepiece = nullptr;
            for (CFilter*& filter : o->m_pFilters)
                if (doomedParts.count(filter)) filter = nullptr;
            for (CAccessory*& accessory : o->m_pAccessories)
                if (doomedParts.count(accessory)) accessory = nullptr;
            if (doomedParts.count(o->m_pMounting)) o->m_pMounting = nullptr;
        }
    }

    if (m_editKind == EditKind::Telescopes) {
        // Moon view: the new telescope and its eyepiece of the same line.
        CTelescope*& moonTelescope = doc.MoonTelescope();
        CEyepiece*& moonEyepiece = doc.MoonEyepiece();
        CString eyepieceLine;
        bool eyepieceEdited = false;
        // The eyepiece line is read only when the eyepiece belongs to an old or working telescope,
        // and before those are deleted; an eyepiece of no edited telescope stays as it is.
        if (moonEyepiece != nullptr) {
            for (const EditPair& pair : m_editPairs) {
                for (CObject* t : {pair.pOld, pair.pWorking}) {
                    if (t != nullptr && static_cast<CTelescope*>(t)->m_eyepieces.Find(moonEyepiece) != nullptr)
                        eyepieceEdited = true;
                }
            }
            if (eyepieceEdited) eyepieceLine = moonEyepiece->m_strLine;
        }
        // Example: if the Moon telescope was deleted in the dialog, it resolves to null and the
        // eyepiece is cleared. Otherwise the new telescope's first eyepiece with the saved line is
        // taken, or none.
        moonTelescope = static_cast<CTelescope*>(resolve(moonTelescope));
        if (eyepieceEdited)
            moonEyepiece =
                moonTelescope != nullptr ? FirstPartWithLine<CEyepiece>(moonTelescope->m_eyepieces, eyepieceLine)
                                         : nullptr;
    }

    // Replace the registry list.
    DeleteRegistryItems(list);
    // The old objects go only after every lookup above; the new ones take their place in
    // working-list order.
    for (Item* item : created) list.AddTail(item);

    // Setting the flag first makes the rebuild happen, so the combinations point at the new
    // objects.
    m_bCombinationsDirty = TRUE;
    RebuildObsTelStaList(*this);
    doc.MarkRegistryModified();
}
