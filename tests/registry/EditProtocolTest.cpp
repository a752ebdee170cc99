/*
 * Checks the edit protocol of the registry editors. EditObservers, EditTelescopes, EditStations
 * and EditTimingMethods hand a callback a working list of copies. While the callback runs,
 * observations and the prediction set point at those copies. IDOK commits the copies, relinks
 * observations, prediction set, moon view, stations and parts, and rebuilds the combinations.
 * IDCANCEL must leave every pointer and name as before, which is checked by comparing Capture
 * snapshots. The later tests check the field rules of the telescope, accessory, observer and
 * timing method entries, and how new observations choose a mounting.
 */
#include <gtest/gtest.h>

#include "RegistryTestSupport.h"
#include "registry/ObserverEntry.h"
#include "registry/PartEditor.h"
#include "registry/PartEntry.h"
#include "registry/TelescopeEntry.h"
#include "registry/TimingMethodEntry.h"

using namespace registry_test;

namespace {

// Two observers with a telescope, a station and a timing method each, one
// observation made by the first, and a prediction specified for it.
struct Registry {
    // doc is declared before s, so s binds to settings that already exist.
    TestDocument doc;
    CSettings& s = doc.m_settings;
    CObserver* ann;
    CObserver* bob;
    CTelescope* annScope;
    CTelescope* bobScope;
    CStation* home;
    CStation* farm;
    CTimingMethod* annMethod;
    CTimingMethod* bobMethod;
    CObservation* observation;

    // Both telescopes have the same description. Relinking by description alone could therefore
    // send Bob's station or method to Ann's telescope, and several tests check that it does not.
    Registry()
    {
        ann = AddObserver(s, "Ann");
        bob = AddObserver(s, "Bob");
        annScope = AddTelescope(s, ann, "20 cm Newton");
        bobScope = AddTelescope(s, bob, "20 cm Newton"); // same description
        home = AddListedStation(s, annScope, "Home");
        farm = AddListedStation(s, bobScope, "Farm");
        annMethod = AddTimingMethod(s, ann, "CCD");
        bobMethod = AddTimingMethod(s, bob, "Stopwatch");
        s.m_bCombinationsDirty = TRUE;
        // The rebuild gives two combinations, one per observer.
        RebuildObsTelStaList(s);
        observation = new CObservation;
        observation->m_pObserver = ann;
        observation->m_pTelescope = annScope;
        observation->m_pStation = home;
        observation->m_pTimingMethod = annMethod;
        doc.m_observations.m_list.AddTail(observation);
        doc.m_pPredictionObserver = ann;
        doc.m_pPredictionTelescope = annScope;
        doc.m_pPredictionStation = home;
    }

    // Every pointer and name the registry dialogs could touch.
    struct State {
        std::vector<CObject*> observers, telescopes, stations, methods, combinations;
        std::vector<CObject*> refs;
        std::vector<CString> names;
    };
    State Capture()
    {
        State st;
        st.observers = Items<CObject>(s.m_observers);
        st.telescopes = Items<CObject>(s.m_telescopes);
        st.stations = Items<CObject>(s.m_stations);
        st.methods = Items<CObject>(s.m_timingMethods);
        st.combinations = Items<CObject>(s.m_combinations);
        // These are the document-level references the editors relink, including the observation's
        // parts and the moon view.
        st.refs = {observation->m_pObserver, observation->m_pTelescope, observation->m_pStation,
                   observation->m_pTimingMethod, observation->m_pEyepiece, observation->m_pMounting,
                   doc.m_pPredictionObserver, doc.m_pPredictionTelescope, doc.m_pPredictionStation, doc.m_pMoonTelescope,
                   doc.m_pMoonEyepiece};
        // The back pointers and texts of each item are taken in list order, so a reordering also
        // counts as a change.
        for (CTelescope* t : Items<CTelescope>(s.m_telescopes)) {
            st.refs.push_back(t->m_pObserver);
            st.names.push_back(t->m_strObserver);
            st.names.push_back(t->m_strLine);
            st.names.push_back(t->m_strDescription);
        }
        for (CTimingMethod* m : Items<CTimingMethod>(s.m_timingMethods)) {
            st.refs.push_back(m->m_pObserver);
            st.names.push_back(m->m_strObserver);
        }
        for (CStation* station : Items<CStation>(s.m_stations)) {
            st.refs.push_back(station->m_pTelescope);
            st.names.push_back(station->m_strTelescope);
            st.names.push_back(station->m_strLine);
        }
        st.names.push_back(observation->m_strEyepiece);
        st.names.push_back(observation->m_strMounting);
        return st;
    }
};

// Vector equality compares element by element, so order matters as much as membership.
bool Same(const Registry::State& a, const Registry::State& b)
{
    return a.observers == b.observers && a.telescopes == b.telescopes && a.stations == b.stations &&
           a.methods == b.methods && a.combinations == b.combinations && a.refs == b.refs && a.names == b.names;
}

// Starts from a copy of from, so the other fields stay, then sets the given name and a street,
// city and country.
CObserver Entries(const CObserver& from, const char* name)
{
    CObserver e = from;
    e.m_strName = name;
    e.m_strStreet = "Road";
    e.m_strCity = "Town";
    e.m_strCountry = "Germany";
    return e;
}

} // namespace

TEST(EditProtocol, ObserverCancelAfterAddUpdateDeleteChangesNothing)
{
    Registry r;
    const Registry::State before = r.Capture();
    // The callback stands in for the dialog. Its return value decides whether the working list is
    // committed or discarded.
    r.s.EditObservers(r.doc, [&](CObList& working) {
        auto copies = Items<CObserver>(working);
        EXPECT_EQ(copies.size(), 2u);
        // While the dialog runs the observation and the prediction set see the copies.
        EXPECT_EQ(r.observation->m_pObserver, copies[0]);
        EXPECT_EQ(r.doc.m_pPredictionObserver, copies[0]);
        EXPECT_TRUE(r.doc.m_observations.IsObserverUsed(copies[0]));
        EXPECT_FALSE(r.doc.m_observations.IsObserverUsed(copies[1]));
        // Update (a rename reaching the live owners), Add, Delete.
        ApplyObserverEntries(*copies[0], Entries(*copies[0], "Anna"), r.s, 2026);
        EXPECT_EQ(r.annScope->m_strObserver, "Anna");
        // The observer added in the dialog exists only in the working list, and cancel must drop
        // it.
        CObserver* added = new CObserver;
        working.AddTail(added);
        ApplyObserverEntries(*added, Entries(CObserver(), "Cid"), r.s, 2026);
        r.s.DeleteWorkingItem(copies[1]);
        return IDCANCEL;
    });
    // After the update, add and delete, cancel still leaves every pointer and text as captured.
    EXPECT_TRUE(Same(before, r.Capture()));
    EXPECT_EQ(r.annScope->m_strObserver, "Ann");
    EXPECT_FALSE(r.doc.m_bModified);
    // The working list exists only while the editor runs.
    EXPECT_EQ(r.s.GetWorkingList(), nullptr);
}

TEST(EditProtocol, ObserverOkWithoutChangeRebuildsAndRelinksThroughThePairing)
{
    Registry r;
    // Two observers of one name: each keeps its own telescope and method.
    r.bob->m_strName = "Ann";
    r.bobScope->m_strObserver = "Ann";
    r.bobMethod->m_strObserver = "Ann";
    CObject* oldCombination = r.s.m_combinations.GetHead();
    r.s.EditObservers(r.doc, [](CObList&) { return IDOK; });

    auto observers = Items<CObserver>(r.s.m_observers);
    ASSERT_EQ(observers.size(), 2u);
    EXPECT_TRUE(r.doc.m_bModified);
    // Even an unchanged OK rebuilds the combinations, so the head is a new object.
    EXPECT_NE(r.s.m_combinations.GetHead(), oldCombination); // rebuilt
    EXPECT_EQ(r.s.m_nCombinations, 2);
    EXPECT_EQ(r.annScope->m_pObserver, observers[0]);
    EXPECT_EQ(r.bobScope->m_pObserver, observers[1]);
    EXPECT_EQ(r.annMethod->m_pObserver, observers[0]);
    EXPECT_EQ(r.bobMethod->m_pObserver, observers[1]);
    EXPECT_EQ(r.observation->m_pObserver, observers[0]);
    EXPECT_EQ(r.doc.m_pPredictionObserver, observers[0]);
}

TEST(EditProtocol, ObserverRenameAndDeleteOnOk)
{
    Registry r;
    r.s.EditObservers(r.doc, [&](CObList& working) {
        auto copies = Items<CObserver>(working);
        ApplyObserverEntries(*copies[0], Entries(*copies[0], "Anna"), r.s, 2026);
        r.s.DeleteWorkingItem(copies[1]);
        return IDOK;
    });
    auto observers = Items<CObserver>(r.s.m_observers);
    ASSERT_EQ(observers.size(), 1u);
    EXPECT_EQ(observers[0]->m_strName, "Anna");
    EXPECT_EQ(r.annScope->m_pObserver, observers[0]);
    EXPECT_EQ(r.annMethod->m_pObserver, observers[0]);
    // Bob's telescope and method have no owner now, so no combination.
    EXPECT_EQ(r.bobScope->m_pObserver, nullptr);
    EXPECT_EQ(r.bobMethod->m_pObserver, nullptr);
    ASSERT_EQ(r.s.m_nCombinations, 1);
    // A combination line starts with a space and then the observer's name, so the rename shows in
    // the first six characters.
    EXPECT_EQ(static_cast<CObsTelSta*>(r.s.m_combinations.GetHead())->m_strLine.Left(6), " Anna ");
}

TEST(EditProtocol, PredictionSetLosesADeletedObserver)
{
    Registry r;
    r.doc.m_pPredictionObserver = r.bob;
    r.s.EditObservers(r.doc, [&](CObList& working) {
        r.s.DeleteWorkingItem(Items<CObserver>(working)[1]);
        return IDOK;
    });
    // A prediction set whose observer was deleted on OK loses that observer.
    EXPECT_EQ(r.doc.m_pPredictionObserver, nullptr);
}

TEST(EditProtocol, TelescopeOkRelinksObservationPartsStationsAndMoonView)
{
    Registry r;
    AddPart<CEyepiece>(r.annScope->m_eyepieces, "e0");
    CEyepiece* e1 = AddPart<CEyepiece>(r.annScope->m_eyepieces, "e1");
    AddPart<CFilter>(r.annScope->m_filters, "f0");
    AddPart<CFilter>(r.annScope->m_filters, "f1");
    AddPart<CAccessory>(r.annScope->m_accessories, "a0");
    AddPart<CMounting>(r.annScope->m_mountings, "m0");
    AddPart<CMounting>(r.annScope->m_mountings, "m1");
    CObservation* o = r.observation;
    o->m_strEyepiece = "e1";
    o->m_pEyepiece = e1;
    o->m_nFilters = 2;
    o->m_strFilters[0] = "f1";
    o->m_strFilters[1] = "f0";
    o->m_nAccessories = 1;
    o->m_strAccessories[0] = "a0";
    o->m_strMounting = "m1";
    // Without mounting text, the observation is given the telescope's first mounting on OK.
    CObservation* bare = new CObservation; // no mounting text: the first mounting
    bare->m_pTelescope = r.annScope;
    r.doc.m_observations.m_list.AddTail(bare);
    r.doc.m_pMoonTelescope = r.annScope;
    r.doc.m_pMoonEyepiece = e1;

    r.s.EditTelescopes(r.doc, [&](CObList& working) {
        // During the dialog, IsTelescopeUsed recognises the working copy, because observations
        // point at it.
        EXPECT_TRUE(r.doc.m_observations.IsTelescopeUsed(Items<CTelescope>(working)[0]));
        return IDOK;
    });
    auto telescopes = Items<CTelescope>(r.s.m_telescopes);
    ASSERT_EQ(telescopes.size(), 2u);
    CTelescope* t = telescopes[0];
    EXPECT_EQ(o->m_pTelescope, t);
    // Parts are found again by their texts in the committed telescope: e1 is index 1, and the
    // filters keep their observation order f1, f0, not list order.
    EXPECT_EQ(o->m_pEyepiece, Items<CEyepiece>(t->m_eyepieces)[1]);
    EXPECT_EQ(o->m_pFilters[0], Items<CFilter>(t->m_filters)[1]);
    EXPECT_EQ(o->m_pFilters[1], Items<CFilter>(t->m_filters)[0]);
    EXPECT_EQ(o->m_pAccessories[0], t->m_accessories.GetHead());
    EXPECT_EQ(o->m_pMounting, Items<CMounting>(t->m_mountings)[1]);
    EXPECT_EQ(bare->m_pMounting, t->m_mountings.GetHead());
    EXPECT_EQ(r.doc.m_pPredictionTelescope, t);
    EXPECT_EQ(r.doc.m_pMoonTelescope, t);
    // The moon eyepiece follows its telescope to the same position in the committed list.
    EXPECT_EQ(r.doc.m_pMoonEyepiece, Items<CEyepiece>(t->m_eyepieces)[1]);
    // Two observers' telescopes of one description keep their own stations.
    EXPECT_EQ(r.home->m_pTelescope, telescopes[0]);
    EXPECT_EQ(r.farm->m_pTelescope, telescopes[1]);
    EXPECT_EQ(r.s.m_nCombinations, 2);
}

// An observation recorded after one made with the second mounting takes
// that mounting with its text: it protects the mounting from deletion on
// its own, and an OK in the Telescopes editor keeps it on that mounting
// instead of the telescope's first.
TEST(EditProtocol, RecordedObservationKeepsThePreviousMountingThroughTelescopeOk)
{
    Registry r;
    CMounting* dobsonian = AddPart<CMounting>(r.annScope->m_mountings, "Dobsonian");
    CMounting* equatorial = AddPart<CMounting>(r.annScope->m_mountings, "Equatorial");
    CObservations& list = r.doc.m_observations;
    CObservation* previous = r.observation;
    previous->m_pMounting = equatorial;
    previous->m_strMounting = equatorial->m_strLine;

    // The steps follow the order a new observation goes through: remember the previous one, choose
    // observer, telescope and station, choose the mounting, then insert. ChooseMounting gives the
    // new observation the previous observation's mounting, not the first one.
    CObservation* recorded = new CObservation;
    recorded->m_dJulianDate = 1.0;
    list.m_pCurrent = recorded;
    list.RememberPrevious();
    list.ChooseObserverTelescopeStation(r.s);
    list.ChooseMounting(TRUE);
    list.InsertSorted();
    ASSERT_EQ(recorded->m_pMounting, equatorial);
    EXPECT_EQ(recorded->m_strMounting, "Equatorial");

    // The earlier observation moved to the Dobsonian: the new one alone
    // names the equatorial mounting.
    previous->m_pMounting = dobsonian;
    previous->m_strMounting = dobsonian->m_strLine;
    EXPECT_TRUE(list.IsMountingUsed(r.annScope, "Equatorial"));

    r.s.EditTelescopes(r.doc, [](CObList&) { return IDOK; });
    const CTelescope* t = recorded->m_pTelescope;
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->m_mountings.GetCount(), 2);
    // The committed telescope's second mounting is found from the observation's mounting text,
    // instead of falling back to the head.
    EXPECT_EQ(recorded->m_pMounting, Items<CMounting>(t->m_mountings)[1]);
    EXPECT_EQ(previous->m_pMounting, t->m_mountings.GetHead());
}

// Bob's station moved to another telescope of his: the next observation is
// made with that telescope and takes its first mounting, which a Telescopes
// OK keeps. The mounting Bob used on his Newton has the line of one of
// Ann's Newton (one description): hers stays free to delete.
TEST(EditProtocol, ConsoleObservationAfterTheStationsTelescopeChangedTakesAMountingOfItsTelescope)
{
    Registry r;
    // The line ends with the telescope description, so the mounting lines of Ann's and Bob's
    // Newtons are identical.
    const char* equatorialLine = "German Equatorial\t Drive\t20 cm Newton";
    CMounting* annEquatorial = AddPart<CMounting>(r.annScope->m_mountings, equatorialLine);
    CMounting* bobEquatorial = AddPart<CMounting>(r.bobScope->m_mountings, equatorialLine);
    CTelescope* refractor = AddTelescope(r.s, r.bob, "10 cm Refractor");
    CMounting* altAz = AddPart<CMounting>(refractor->m_mountings, "Alt-Azimuth\t Manual\t10 cm Refractor");
    AddPart<CMounting>(refractor->m_mountings, "German Equatorial\t Drive\t10 cm Refractor");
    CObservations& list = r.doc.m_observations;
    CObservation* previous = r.observation;
    previous->m_pObserver = r.bob;
    previous->m_pTelescope = r.bobScope;
    previous->m_pStation = r.farm;
    previous->m_pMounting = bobEquatorial;
    previous->m_strMounting = equatorialLine;

    // Moving the station and rebuilding makes the next observation's combination use the
    // refractor.
    r.farm->m_pTelescope = refractor;
    r.farm->m_strTelescope = refractor->m_strDescription;
    r.s.m_bCombinationsDirty = TRUE;
    RebuildObsTelStaList(r.s);

    CObservation* recorded = new CObservation;
    recorded->m_dJulianDate = 1.0;
    list.m_pCurrent = recorded;
    list.RememberPrevious();
    list.ChooseObserverTelescopeStation(r.s);
    list.ChooseMounting(TRUE);
    list.InsertSorted();
    ASSERT_EQ(recorded->m_pTelescope, refractor);
    // The previous mounting belongs to another telescope, so the new observation takes the
    // refractor's first mounting with its text.
    EXPECT_EQ(recorded->m_pMounting, altAz);
    EXPECT_EQ(recorded->m_strMounting, altAz->m_strLine);

    // Use is judged per telescope. Bob's Newton counts as used through the previous observation,
    // Ann's Newton with the same line does not, and the refractor does not either, because no
    // observation names that line on it.
    EXPECT_TRUE(list.IsMountingUsed(r.bobScope, equatorialLine));
    EXPECT_FALSE(list.IsMountingUsed(r.annScope, annEquatorial->m_strLine));
    EXPECT_FALSE(list.IsMountingUsed(refractor, equatorialLine));

    r.s.EditTelescopes(r.doc, [](CObList&) { return IDOK; });
    const CTelescope* t = recorded->m_pTelescope;
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->m_strDescription, "10 cm Refractor");
    ASSERT_NE(recorded->m_pMounting, nullptr);
    // A Telescopes OK keeps the observation on the refractor's first mounting and text.
    EXPECT_EQ(recorded->m_pMounting, t->m_mountings.GetHead());
    EXPECT_EQ(recorded->m_strMounting, "Alt-Azimuth\t Manual\t10 cm Refractor");
}

TEST(EditProtocol, TelescopeCancelRestoresRenamesOfStationsAndParts)
{
    Registry r;
    CEyepiece* e = AddPart<CEyepiece>(r.annScope->m_eyepieces, "e0");
    AddPart<CMounting>(r.annScope->m_mountings, "m0");
    r.observation->m_strEyepiece = "e0";
    r.observation->m_pEyepiece = e;
    const Registry::State before = r.Capture();
    r.s.EditTelescopes(r.doc, [&](CObList& working) {
        CTelescope* copy = Items<CTelescope>(working)[0];
        // The entries start as a copy of the working telescope and lose their parts, so only the
        // telescope's fields are passed to StoreTelescopeFields.
        CTelescope entries;
        entries = *copy;
        entries.DeleteParts();
        entries.m_fAperture = 25.0f;
        entries.m_strType = "Newton";
        // Aperture 25 and type Newton give the description 25 cm Newton. Ann's station takes it
        // over at once in its telescope text and its tab-separated line, and it points at the
        // copy.
        StoreTelescopeFields(*copy, entries, r.s);
        EXPECT_EQ(r.home->m_strTelescope, "25 cm Newton");
        EXPECT_EQ(r.home->m_strLine, "Home\t25 cm Newton");
        EXPECT_EQ(r.home->m_pTelescope, copy);
        // Bob's telescope of the same description is another telescope.
        EXPECT_EQ(r.farm->m_strTelescope, "20 cm Newton");
        EXPECT_EQ(r.farm->m_strLine, "Farm\t20 cm Newton");
        EXPECT_EQ(r.farm->m_pTelescope, r.bobScope);
        // The eyepiece rename and the deletion of Bob's copy happen inside the dialog. Cancel must
        // undo both, along with the station's new text.
        r.doc.m_observations.RenameEyepiece(copy, "e0", "e0 renamed");
        r.s.DeleteWorkingItem(Items<CTelescope>(working)[1]);
        return IDCANCEL;
    });
    EXPECT_TRUE(Same(before, r.Capture()));
    EXPECT_EQ(r.observation->m_strEyepiece, "e0");
    EXPECT_EQ(r.home->m_strTelescope, "20 cm Newton");
}

TEST(EditProtocol, AddCopiesTheEyepiecesOfTheObserversOtherTelescopes)
{
    CObList working;
    CTelescope* first = new CTelescope;
    first->m_strObserver = "Ann";
    for (const char* line : {"a", "b", "c"}) AddPart<CEyepiece>(first->m_eyepieces, line);
    CTelescope* other = new CTelescope;
    other->m_strObserver = "Bob";
    AddPart<CEyepiece>(other->m_eyepieces, "x");
    working.AddTail(first);
    working.AddTail(other);
    CTelescope* second = new CTelescope;
    second->m_strObserver = "Ann";
    working.AddTail(second);
    // Second gets the three eyepieces of Ann's first telescope. Bob's eyepiece x is skipped,
    // because only telescopes with the same owner name are copied from.
    EXPECT_EQ(CopyObserverEyepieces(working, *second), 3);
    CTelescope* third = new CTelescope;
    third->m_strObserver = "Ann";
    working.AddTail(third);
    // Third gets first's three and second's three copies, so six, and the last is second's copy of
    // c.
    EXPECT_EQ(CopyObserverEyepieces(working, *third), 6);
    EXPECT_EQ(static_cast<CEyepiece*>(third->m_eyepieces.GetTail())->m_strLine, "c");
    // No telescope in the list has a mounting, so the check is false.
    EXPECT_FALSE(EveryTelescopeHasMounting(working));
    // The list is local to the test, so its items are deleted here.
    DeleteRegistryItems(working);
}

TEST(EditProtocol, StationsAndTimingMethodsOk)
{
    Registry r;
    r.s.EditStations(r.doc, [](CObList&) { return IDOK; });
    auto stations = Items<CStation>(r.s.m_stations);
    // Committing stations relinks the observation and the prediction set to the new station
    // objects. The station still points at the live telescope, because telescopes were not edited.
    EXPECT_EQ(r.observation->m_pStation, stations[0]);
    EXPECT_EQ(r.doc.m_pPredictionStation, stations[0]);
    EXPECT_EQ(stations[0]->m_pTelescope, r.annScope);

    r.s.EditTimingMethods(r.doc, [&](CObList& working) {
        // During the dialog, the working copy of Ann's method counts as used by the observation,
        // and Bob's does not.
        EXPECT_TRUE(r.doc.m_observations.IsTimingMethodUsed(Items<CTimingMethod>(working)[0]));
        EXPECT_FALSE(r.doc.m_observations.IsTimingMethodUsed(Items<CTimingMethod>(working)[1]));
        return IDOK;
    });
    auto methods = Items<CTimingMethod>(r.s.m_timingMethods);
    EXPECT_EQ(r.observation->m_pTimingMethod, methods[0]);
    EXPECT_EQ(methods[0]->m_pObserver, r.ann);
    EXPECT_EQ(methods[1]->m_pObserver, r.bob);
    EXPECT_EQ(r.s.m_nCombinations, 2);
}

TEST(EditProtocol, PartDialogOkReplacesThePartsCancelUndoesItsRenames)
{
    Registry r;
    AddPart<CEyepiece>(r.annScope->m_eyepieces, "e0");
    r.observation->m_strEyepiece = "e0";
    r.observation->m_nFilters = 1;
    r.observation->m_strFilters[0] = "f0";
    const Registry::State before = r.Capture();

    // EditTelescopeParts returns the callback's result. On cancel, the head rename, the
    // observation rename and the added e1 are all undone.
    EXPECT_EQ(EditTelescopeParts<CEyepiece>(r.doc, r.annScope->m_eyepieces,
                                            [&](CObList& working) {
                                                static_cast<CEyepiece*>(working.GetHead())->m_strLine = "e0 new";
                                                r.doc.m_observations.RenameEyepiece(r.annScope, "e0", "e0 new");
                                                AddPart<CEyepiece>(working, "e1");
                                                return IDCANCEL;
                                            }),
              IDCANCEL);
    EXPECT_TRUE(Same(before, r.Capture()));
    ASSERT_EQ(r.annScope->m_eyepieces.GetCount(), 1);
    EXPECT_EQ(r.annScope->m_eyepieces.GetHead()->m_strLine, "e0");

    // Editing filters must not replace the eyepiece objects, so the old pointer is kept for the
    // last check.
    CEyepiece* old = r.annScope->m_eyepieces.GetHead();
    EditTelescopeParts<CFilter>(r.doc, r.annScope->m_filters, [&](CObList& working) {
        AddPart<CFilter>(working, "f0");
        return IDOK;
    });
    EXPECT_EQ(r.annScope->m_filters.GetCount(), 1);
    // The observation's filter text names the new filter f0, so IsFilterUsed finds it by name.
    EXPECT_EQ(r.observation->m_strFilters[0], "f0");
    EXPECT_TRUE(r.doc.m_observations.IsFilterUsed("f0"));
    EXPECT_FALSE(r.doc.m_observations.IsFilterUsed("f1"));
    EXPECT_EQ(r.annScope->m_eyepieces.GetHead(), old);
}

TEST(EditProtocol, FieldRulesOfTheTelescopeAndAccessoryEntries)
{
    CTelescope e;
    e.m_fAperture = 20.0f;
    e.m_fFocalLength = 100.0f;
    e.m_fSecondary = 5.0f;
    e.m_strType = "Newton";
    float bound = 100.0f;
    // A 5 on a 20 aperture obstructs (5/20)² = 6.25 %, which leaves a 93.75 bound. The efficiency
    // is set to 93, the bound without its fraction.
    EXPECT_TRUE(TelescopeSecondaryLeft(e, bound));
    EXPECT_FLOAT_EQ(bound, 93.75f);
    EXPECT_EQ(e.m_fEfficiency, 93.0f);
    // Passing through the aperture field changes nothing there.
    TelescopeApertureLeft(e, 20.0f, bound);
    EXPECT_EQ(e.m_fSecondary, 5.0f);
    EXPECT_EQ(e.m_fEfficiency, 93.0f);
    EXPECT_FLOAT_EQ(bound, 93.75f);
    // A changed aperture clears the secondary, sets the efficiency and bound back to 100, and
    // writes the focal ratio text.
    TelescopeApertureLeft(e, 25.0f, bound);
    EXPECT_EQ(e.m_strFocalRatio, "f/5.0");
    EXPECT_EQ(e.m_fSecondary, 0.0f);
    EXPECT_EQ(e.m_fEfficiency, 100.0f);
    EXPECT_EQ(bound, 100.0f);
    e.m_fSecondary = 5.0f;
    e.m_strType = "Kutter";
    // Picking Kutter returns false, clears the secondary and leaves the bound at 100.
    EXPECT_FALSE(TelescopeTypePicked(e, bound));
    EXPECT_EQ(e.m_fSecondary, 0.0f);
    EXPECT_EQ(bound, 100.0f);

    CAccessory a;
    a.m_strType = "Barlow";
    // Picking Barlow returns true and sets the magnification to 1. Picking the adapter returns
    // false and takes the barrel size, 50.0 mm, from the start of the adapter's text.
    EXPECT_TRUE(AccessoryTypePicked(a));
    EXPECT_EQ(a.m_dMagnification, 1.0);
    a.m_strType = "Adapter 50.0 to 31.5 mm";
    EXPECT_FALSE(AccessoryTypePicked(a));
    EXPECT_EQ(a.m_strBarrel, "50.0 mm");

    CObserver observer;
    observer.m_strCountry = "Germany";
    // The organisation is chosen from the observer's country: Germany gives IOTA-ES, and United
    // States gives IOTA with that country.
    SetNewObserverOrganisation(observer);
    EXPECT_EQ(observer.m_organisation.m_strName, "IOTA-ES");
    EXPECT_EQ(observer.m_organisation.m_strCountry, "Germany");
    ChooseOrganisationCountry(observer.m_organisation, "United States");
    EXPECT_EQ(observer.m_organisation.m_strName, "IOTA");
    EXPECT_EQ(observer.m_organisation.m_strCountry, "United States");

    CTimingMethod m;
    m.m_strMethod1 = "Stopwatch";
    m.m_fSignalToNoise = 3.0f;
    // Stopwatch disables the signal-to-noise ratio and clears it. CCD as the second method enables
    // it. The same method twice is reported as identical.
    EXPECT_EQ(TimingMethodListClosed(m, "Stopwatch"), MethodChoice::DisableRatio);
    EXPECT_EQ(m.m_fSignalToNoise, 0.0f);
    m.m_strMethod2 = "CCD";
    EXPECT_EQ(TimingMethodListClosed(m, "CCD"), MethodChoice::EnableRatio);
    m.m_strMethod1 = "CCD";
    EXPECT_EQ(TimingMethodListClosed(m, "CCD"), MethodChoice::IdenticalMethods);
}

TEST(EditProtocol, NoObservationKeepsAPartOfADeletedTelescope)
{
    Registry r;
    CEyepiece* e = AddPart<CEyepiece>(r.bobScope->m_eyepieces, "e");
    CMounting* m = AddPart<CMounting>(r.bobScope->m_mountings, "m");
    // An inconsistent observation: parts of Bob's telescope, no telescope.
    CObservation* odd = new CObservation;
    odd->m_pEyepiece = e;
    odd->m_pMounting = m;
    r.doc.m_observations.m_list.AddTail(odd);
    r.doc.m_pMoonEyepiece = e;
    r.s.EditTelescopes(r.doc, [&](CObList& working) {
        r.s.DeleteWorkingItem(Items<CTelescope>(working)[1]);
        return IDOK;
    });
    EXPECT_EQ(r.s.m_telescopes.GetCount(), 1);
    EXPECT_EQ(odd->m_pEyepiece, nullptr);
    EXPECT_EQ(odd->m_pMounting, nullptr);
    EXPECT_EQ(r.doc.m_pMoonEyepiece, nullptr);
    // Bob's station does not fall to Ann's telescope of the same description.
    EXPECT_EQ(r.farm->m_pTelescope, nullptr);
    EXPECT_EQ(r.home->m_pTelescope, r.s.m_telescopes.GetHead());
}

TEST(EditProtocol, ReplacementAddedInTheDialogTakesOverByName)
{
    Registry r;
    r.s.EditTelescopes(r.doc, [&](CObList& working) {
        r.s.DeleteWorkingItem(Items<CTelescope>(working)[1]);
        // A telescope added in the dialog with Bob's name and the deleted telescope's description
        // takes over Bob's station on OK.
        CTelescope* replacement = new CTelescope;
        replacement->m_strObserver = "Bob";
        replacement->m_strDescription = "20 cm Newton";
        working.AddTail(replacement);
        return IDOK;
    });
    auto telescopes = Items<CTelescope>(r.s.m_telescopes);
    ASSERT_EQ(telescopes.size(), 2u);
    EXPECT_EQ(r.home->m_pTelescope, telescopes[0]);
    EXPECT_EQ(r.farm->m_pTelescope, telescopes[1]);
}
