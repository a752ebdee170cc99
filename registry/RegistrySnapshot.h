#pragma once

#include <vector>

#include "platform/core/CString.h"

class CAccessory;
class CEyepiece;
class CFilter;
class CMounting;
class CObservation;
class CObserver;
class CRegistryDocument;
class CStation;
class CTelescope;
class CTimingMethod;

// Everything a registry dialog may change in the live document while it is
// open: the references and part texts of the observations, the prediction
// and Moon-view references, the owner names, owners and lines of telescopes
// and timing methods, and the telescope names, telescopes and lines of
// stations.
// Restore puts all of it back, so that Cancel really changes nothing.
class CRegistrySnapshot {
public:
    void Take(CRegistryDocument& doc);
    void Restore();

private:
    struct ObservationState {
        CObservation* pObservation;
        CObserver* pObserver;
        CTelescope* pTelescope;
        CStation* pStation;
        CTimingMethod* pTimingMethod;
        CEyepiece* pEyepiece;
        CFilter* pFilters[5];
        CAccessory* pAccessories[10];
        CMounting* pMounting;
        CString strEyepiece;
        CString strFilters[5];
        CString strAccessories[10];
        CString strMounting;
    };
    struct OwnerState {
        CString* pName;
        CObserver** ppOwner;
        CString* pLine;
        CString strName;
        CObserver* pOwner;
        CString strLine;
    };
    struct StationState {
        CStation* pStation;
        CString strTelescope;
        CTelescope* pTelescope;
        CString strLine;
    };

    CRegistryDocument* m_pDoc = nullptr;
    std::vector<ObservationState> m_observations;
    std::vector<OwnerState> m_owners;
    std::vector<StationState> m_stations;
    CObserver* m_pPredictionObserver = nullptr;
    CTelescope* m_pPredictionTelescope = nullptr;
    CStation* m_pPredictionStation = nullptr;
    CTelescope* m_pMoonTelescope = nullptr;
    CEyepiece* m_pMoonEyepiece = nullptr;
};
