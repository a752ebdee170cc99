/*
 * Fixture data shared by the settings-dialog tests. Registry builds a TestDocument with the
 * registry_test helpers and keeps pointers to each object it creates, so tests can change them and
 * check them directly. Capture takes a snapshot of list membership, order, back-references and
 * display lines. Tests compare a snapshot taken before a dialog run with one taken after, using
 * the defaulted ==, to prove that nothing changed.
 */
#pragma once

#include <vector>

#include "GuiTestSupport.h"
#include "RegistryTestSupport.h"

namespace settings_dialog_test {

using namespace registry_test;

// Two observers, each with a telescope used at a station and a timing
// method; one observation made by Ann with her method; the prediction set
// specified for Ann.
struct Registry {
    TestDocument doc;
    // Declared after doc, so doc is constructed before s binds to its settings.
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

    Registry()
    {
        ann = AddObserver(s, "Ann");
        bob = AddObserver(s, "Bob");
        annScope = AddTelescope(s, ann, "20 cm Newton");
        bobScope = AddTelescope(s, bob, "10 cm Kutter");
        home = AddStation(s, annScope, "Home");
        home->m_strCity = "Utrecht";
        farm = AddStation(s, bobScope, "Farm");
        farm->m_strCity = "Zwolle";
        annMethod = AddTimingMethod(s, ann, "CCD");
        bobMethod = AddTimingMethod(s, bob, "Stopwatch");
        // The combination list is rebuilt only after every observer, telescope and station exists.
        // The tests then treat combination index 1 as Bob's at the farm.
        s.m_bCombinationsDirty = TRUE;
        RebuildObsTelStaList(s);
        // Because the observation uses Ann's method, that method counts as used, and the
        // timing-methods dialog disables Delete for it.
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

    // Every object, reference and name a registry dialog could touch.
    struct State {
        std::vector<CObject*> objects;
        std::vector<CString> names;
        // Compares both vectors element by element, so order counts as well as content.
        bool operator==(const State&) const = default;
    };
    State Capture() const
    {
        State st;
        // A null pointer marks the start of each list. Without it, an object moved from one list
        // to the next would compare equal: [x] then [] gives null,x,null, while [] then [x] gives
        // null,null,x.
        auto add = [&](const CObList& list) {
            st.objects.push_back(nullptr);
            for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) st.objects.push_back(list.GetNext(pos));
        };
        add(s.m_observers);
        add(s.m_telescopes);
        add(s.m_stations);
        add(s.m_timingMethods);
        add(s.m_combinations);
        // Name and line together, so either a rename or a rebuilt line shows up.
        for (CObserver* o : Items<CObserver>(s.m_observers)) st.names.push_back(o->m_strName + "|" + o->m_strLine);
        for (CTelescope* t : Items<CTelescope>(s.m_telescopes)) {
            // The back-pointers are kept too, so an object reassigned to another owner differs
            // even when its name text does not.
            st.objects.push_back(t->m_pObserver);
            st.names.push_back(t->m_strObserver + "|" + t->m_strLine);
        }
        for (CStation* t : Items<CStation>(s.m_stations)) {
            st.objects.push_back(t->m_pTelescope);
            st.names.push_back(t->m_strTelescope);
        }
        for (CTimingMethod* m : Items<CTimingMethod>(s.m_timingMethods)) {
            st.objects.push_back(m->m_pObserver);
            st.names.push_back(m->m_strObserver + "|" + m->m_strLine);
        }
        for (CObsTelSta* c : Items<CObsTelSta>(s.m_combinations)) st.names.push_back(c->m_strLine);
        // These references are held outside the settings lists, but deleting or replacing an
        // object could still change them.
        st.objects.push_back(observation->m_pObserver);
        st.objects.push_back(observation->m_pTimingMethod);
        st.objects.push_back(doc.m_pPredictionObserver);
        return st;
    }
};

} // namespace settings_dialog_test
