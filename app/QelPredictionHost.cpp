/*
 * Connects a prediction search to the program's state: the month table and limb files come from
 * theFiles, and the station and observation links come from the document. The Delta T table is
 * copied once, when the host is built, so a table reloaded later is not seen by an existing host.
 */
#include "app/QelPredictionHost.h"

#include "app/QelDoc.h"
#include "app/QelFiles.h"
#include "registry/ObsTelSta.h"

std::vector<CDeltaTEntry> ProgramDeltaTTable()
{
    std::vector<CDeltaTEntry> table;
    // The zero entries of a missing table say nothing of Delta T.
    if (!theFiles.m_directories.m_bDeltaTimeLoaded)
        return table;
    // Copies each entry's Julian date and Delta T, in list order.
    for (POSITION pos = theFiles.m_deltaTimes.m_list.GetHeadPosition(); pos != nullptr;) {
        const CDeltaTime* entry = theFiles.m_deltaTimes.m_list.GetNext(pos);
        table.push_back({entry->m_dJulianDate, entry->m_fDeltaT});
    }
    return table;
}

CQelPredictionHost::CQelPredictionHost(CQelDoc& doc, CPredictionProgress* pProgress, BOOL bLinkObservations)
    : m_doc(doc),
      m_pProgress(pProgress),
      m_bLinkObservations(bLinkObservations),
      m_links(doc.m_observations),
      m_deltaT(ProgramDeltaTTable())
{
}

CMonthlyEphemeris& CQelPredictionHost::MonthTable() { return theFiles.m_monthlyEphemeris; }

CLimbProfileFiles& CQelPredictionHost::LimbFiles() { return theFiles.m_limbProfileFiles; }

const CStation* CQelPredictionHost::CurrentStation()
{
    // Null when no combination is current; otherwise whatever station pointer the combination
    // holds.
    const CObsTelSta* combination = m_doc.m_settings.GetCurrentCombination();
    return combination ? combination->m_pStation : nullptr;
}
