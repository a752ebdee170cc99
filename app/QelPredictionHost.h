#pragma once

#include <vector>

#include "observations/ObservationLinks.h"
#include "predictions/PredictionHost.h"

class CQelDoc;

// The application's Delta T table as a search takes it: the entries read
// from the Delta T file, empty when none could be read (the zero stand-in
// says nothing of Delta T).
std::vector<CDeltaTEntry> ProgramDeltaTTable();

// A prediction search inside the program: the application's month table,
// Delta T table and limb data files, and the document's observation list
// and current combination. The Identify Star search links nothing.
class CQelPredictionHost : public CPredictionHost {
public:
    CQelPredictionHost(CQelDoc& doc, CPredictionProgress* pProgress, BOOL bLinkObservations = TRUE);

    CMonthlyEphemeris& MonthTable() override;
    // The table as read from its file; empty when none could be read.
    const std::vector<CDeltaTEntry>& DeltaTTable() override { return m_deltaT; }
    CLimbProfileFiles& LimbFiles() override;
    CPredictionLinks* ObservationLinks() override { return m_bLinkObservations ? &m_links : nullptr; }
    const CStation* CurrentStation() override;
    CPredictionProgress* Progress() override { return m_pProgress; }

private:
    CQelDoc& m_doc;
    CPredictionProgress* m_pProgress;
    BOOL m_bLinkObservations;
    CObservationLinks m_links;
    std::vector<CDeltaTEntry> m_deltaT;
};
