/*
 * Saves and writes back the fields a registry editor may change. Take records the observation
 * references and part texts, the owner and line fields of telescopes and timing methods, the
 * telescope fields of stations, and the prediction and Moon references. Restore writes each of
 * them back. Owner and station entries keep the addresses of the fields, so those objects must
 * still exist when Restore runs.
 */
#include "registry/RegistrySnapshot.h"

#include "observations/Observation.h"
#include "observations/Observations.h"
#include "registry/RegistryDocument.h"
#include "registry/Settings.h"
#include "registry/Station.h"
#include "registry/Telescope.h"
#include "registry/TimingMethod.h"

void CRegistrySnapshot::Take(CRegistryDocument& doc)
{
    // The document is kept for Restore, and the vectors are cleared so that a second Take replaces
    // the first one.
    m_pDoc = &doc;
    m_observations.clear();
    m_owners.clear();
    m_stations.clear();

    CObList& observations = doc.RegistryObservations().m_list;
    for (POSITION pos = observations.GetHeadPosition(); pos != nullptr;) {
        CObservation* o = static_cast<CObservation*>(observations.GetNext(pos));
        // Null entries are skipped, so Restore never meets one.
        if (o == nullptr) continue;
        ObservationState state;
        state.pObservation = o;
        state.pObserver = o->m_pObserver;
        state.pTelescope = o->m_pTelescope;
        state.pStation = o->m_pStation;
        state.pTimingMethod = o->m_pTimingMethod;
        state.pEyepiece = o->m_pEyepiece;
        // Five filter slots and ten accessory slots, each with its pointer and its text, matching
        // the observation's arrays.
        for (int i = 0; i < 5; ++i) {
            state.pFilters[i] = o->m_pFilters[i];
            state.strFilters[i] = o->m_strFilters[i];
        }
        for (int i = 0; i < 10; ++i) {
            state.pAccessories[i] = o->m_pAccessories[i];
            state.strAccessories[i] = o->m_strAccessories[i];
        }
        state.pMounting = o->m_pMounting;
        state.strEyepiece = o->m_strEyepiece;
        state.strMounting = o->m_strMounting;
        m_observations.push_back(state);
    }

    CSettings& settings = doc.RegistrySettings();
    for (POSITION pos = settings.m_telescopes.GetHeadPosition(); pos != nullptr;) {
        CTelescope* t = static_cast<CTelescope*>(settings.m_telescopes.GetNext(pos));
        // Field addresses and current values share one OwnerState, so telescopes and timing
        // methods go in the same vector.
        m_owners.push_back(
            {&t->m_strObserver, &t->m_pObserver, &t->m_strLine, t->m_strObserver, t->m_pObserver, t->m_strLine});
    }
    for (POSITION pos = settings.m_timingMethods.GetHeadPosition(); pos != nullptr;) {
        CTimingMethod* m = static_cast<CTimingMethod*>(settings.m_timingMethods.GetNext(pos));
        m_owners.push_back(
            {&m->m_strObserver, &m->m_pObserver, &m->m_strLine, m->m_strObserver, m->m_pObserver, m->m_strLine});
    }
    for (POSITION pos = settings.m_stations.GetHeadPosition(); pos != nullptr;) {
        CStation* s = static_cast<CStation*>(settings.m_stations.GetNext(pos));
        m_stations.push_back({s, s->m_strTelescope, s->m_pTelescope, s->m_strLine});
    }

    // The accessors return references to pointer slots; these lines copy the pointer values.
    m_pPredictionObserver = doc.PredictionObserver();
    m_pPredictionTelescope = doc.PredictionTelescope();
    m_pPredictionStation = doc.PredictionStation();
    m_pMoonTelescope = doc.MoonTelescope();
    m_pMoonEyepiece = doc.MoonEyepiece();
}

void CRegistrySnapshot::Restore()
{
    // Without a prior Take nothing happens.
    if (m_pDoc == nullptr) return;
    // Undoes the re-pointing at working copies and the clears made by deletions in the dialog.
    for (const ObservationState& state : m_observations) {
        CObservation* o = state.pObservation;
        o->m_pObserver = state.pObserver;
        o->m_pTelescope = state.pTelescope;
        o->m_pStation = state.pStation;
        o->m_pTimingMethod = state.pTimingMethod;
        o->m_pEyepiece = state.pEyepiece;
        for (int i = 0; i < 5; ++i) {
            o->m_pFilters[i] = state.pFilters[i];
            o->m_strFilters[i] = state.strFilters[i];
        }
        for (int i = 0; i < 10; ++i) {
            o->m_pAccessories[i] = state.pAccessories[i];
            o->m_strAccessories[i] = state.strAccessories[i];
        }
        o->m_pMounting = state.pMounting;
        o->m_strEyepiece = state.strEyepiece;
        o->m_strMounting = state.strMounting;
    }
    // Writes through the saved addresses, undoing renames and owner changes.
    for (const OwnerState& state : m_owners) {
        *state.pName = state.strName;
        *state.ppOwner = state.pOwner;
        *state.pLine = state.strLine;
    }
    // A station's telescope name, telescope pointer and line come back together.
    for (const StationState& state : m_stations) {
        state.pStation->m_strTelescope = state.strTelescope;
        state.pStation->m_pTelescope = state.pTelescope;
        state.pStation->m_strLine = state.strLine;
    }
    // Assigning through the returned references puts the saved pointers back into the document.
    m_pDoc->PredictionObserver() = m_pPredictionObserver;
    m_pDoc->PredictionTelescope() = m_pPredictionTelescope;
    m_pDoc->PredictionStation() = m_pPredictionStation;
    m_pDoc->MoonTelescope() = m_pMoonTelescope;
    m_pDoc->MoonEyepiece() = m_pMoonEyepiece;
}
