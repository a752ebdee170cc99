#pragma once

#include "platform/core/CObject.h"

class CObservation;

// One predicted event. The record with its stored form comes with the
// prediction search; until then the class exists so that the prediction
// list and the references to it have their type, and a file that holds
// predictions is refused as a whole (the class cannot be created by name)
// rather than read wrongly.
class CPrediction : public CObject {
    DECLARE_DYNAMIC(CPrediction)
public:
    CPrediction() : m_pObservation(nullptr) {}
    CObservation* m_pObservation;  // the observation made of it; not owned
};
