#pragma once

#include "platform/core/WinTypes.h"

class CEyepiece;
class CObservations;
class CObserver;
class CSettings;
class CStation;
class CTelescope;

// What the registry editors need of the document: the registry, the
// observation list, the references of the prediction set and of
// the Moon-view settings (re-pointed by the editors), and the modified flag.
// The document implements it; tests use a small stand-in.
class CRegistryDocument {
public:
    virtual ~CRegistryDocument() = default;

    virtual CSettings& RegistrySettings() = 0;
    virtual CObservations& RegistryObservations() = 0;

    // CPredictions::m_pObserver, m_pTelescope, m_pStation.
    virtual CObserver*& PredictionObserver() = 0;
    virtual CTelescope*& PredictionTelescope() = 0;
    virtual CStation*& PredictionStation() = 0;

    // CMoon::m_pTelescope, m_pEyepiece.
    virtual CTelescope*& MoonTelescope() = 0;
    virtual CEyepiece*& MoonEyepiece() = 0;

    virtual void MarkRegistryModified() = 0;
};
