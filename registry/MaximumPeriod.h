#pragma once

#include "platform/core/CObject.h"

class CArchive;

// The longest period one prediction run may cover, for each kind of run.
// Units: 0 hours, 1 days, 2 years.
class CMaximumPeriod : public CObject {
    DECLARE_SERIAL(CMaximumPeriod)
public:
    CMaximumPeriod();
    CMaximumPeriod(const CMaximumPeriod& other);
    CMaximumPeriod& operator=(const CMaximumPeriod& other);

    void Serialize(CArchive& ar) override;

    // A maximum in days: hours / 24, days as they are, years x 365.25 + 1.
    static double ToDays(long value, int unit);

    long m_nCatalogue;
    long m_nSelected;
    long m_nGrazes;
    int m_nCatalogueUnit;
    int m_nSelectedUnit;
    int m_nGrazesUnit;
};
