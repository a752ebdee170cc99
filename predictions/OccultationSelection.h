#pragma once

#include "platform/core/CObject.h"

class CArchive;

// Which predictions the lists show: everything, or by object, type,
// phenomenon, limb and observability.
class COccultationSelection : public CObject {
    DECLARE_SERIAL(COccultationSelection)
public:
    COccultationSelection();

    // Seven ints: show all, objects, type, phenomenon, limb, observability,
    // reserved.
    void Serialize(CArchive& ar) override;

    int m_bShowAll;        // 1 when the five choices are all 0
    int m_nReserved;       // stored, never used
    int m_nLimb;           // 0 both, 1 dark, 2 bright
    int m_nObservability;  // 0 all, 1 observable, 2 not observable
    int m_nPhenomenon;     // 0 all, 1 disappearances, 2 reappearances
    int m_nType;           // 0 all, 1 total occultations, 2 grazes and conjunctions
    int m_nObjects;        // 0 all, 1 stars, 2 planets
};
