/*
 * Groups a report document's observations for the printed ILOC forms or for the ILOC report files,
 * and counts the pages or files each group needs. Each build first deletes every held entry, so
 * m_list holds either print groups or file groups, never both. DeleteEntries and the destructor
 * free the entries, which m_list owns. Page printing then maps a page number to a group through
 * FindEntryForPage, which also records the page's position inside that group.
 */
#include "output/Forms.h"

#include <vector>

#include "observations/Observations.h"
#include "output/FormEntry.h"
#include "output/ReportDocument.h"
#include "registry/Observer.h"
#include "registry/Station.h"
#include "registry/Telescope.h"
#include "shared/Messages.h"

IMPLEMENT_SERIAL(CForms, CObject, VERSIONABLE_SCHEMA | 12)

namespace {

std::vector<CObservation*> Observations(CReportDocument* pDoc)
{
    // A null document gives no observations, and null entries in the document's list are skipped.
    std::vector<CObservation*> all;
    if (pDoc == nullptr)
        return all;
    const auto& list = pDoc->ReportObservations().m_list;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        if (CObservation* o = list.GetNext(pos))
            all.push_back(o);
    return all;
}

CString ObserverName(const CObserver* p) { return p ? p->m_strName : CString(); }
CString TelescopeDescription(const CTelescope* p) { return p ? p->m_strDescription : CString(); }
CString StationLocation(const CStation* p) { return p ? p->m_strLocation : CString(); }

}  // namespace

CForms::CForms() : m_pDoc(nullptr), m_list(10), m_nPagesTotal(0), m_nFilesTotal(0) {}

CForms::~CForms() { DeleteEntries(); }

void CForms::Serialize(CArchive&) {}

void CForms::DeleteEntries()
{
    // Frees every entry the list owns; the list is empty afterwards.
    while (!m_list.IsEmpty())
        delete static_cast<CFormEntry*>(m_list.RemoveHead());
}

CFormEntry* CForms::GetEntry(int index) const
{
    // A negative index gives null without searching, and so does any index for which no position
    // is found.
    const POSITION pos = index >= 0 ? m_list.FindIndex(index) : nullptr;
    return pos ? static_cast<CFormEntry*>(m_list.GetAt(pos)) : nullptr;
}

// Grouped, counted and given set-ups by the observer object, so that two
// observers of the same name keep their own forms.
void CForms::BuildPrintForms(CReportDocument* pDoc)
{
    DeleteEntries();
    m_pDoc = pDoc;
    m_nPagesTotal = 0;
    const std::vector<CObservation*> all = Observations(pDoc);
    for (const CObservation* first : all) {
        bool known = false;
        // Grouping is by observer pointer: an observation whose observer already has a group is
        // skipped. Each new group then scans the whole list again, so the work grows with the
        // square of the observation count.
        for (POSITION pos = m_list.GetHeadPosition(); pos != nullptr && !known;)
            known = static_cast<CFormEntry*>(m_list.GetNext(pos))->m_pObserver == first->m_pObserver;
        if (known)
            continue;
        CFormEntry* entry = new CFormEntry;
        entry->m_pObserver = first->m_pObserver;
        for (const CObservation* o : all) {
            if (o->m_pObserver != entry->m_pObserver)
                continue;
            ++entry->m_nObservations;
            bool held = false;
            // A set-up is a (telescope, station) pair, and a pair already held is not added again.
            // After three distinct pairs, further pairs are not kept, but their observations are
            // still counted.
            for (int s = 0; s < entry->m_nSetups; ++s)
                held = held || (entry->m_pTelescopes[s] == o->m_pTelescope && entry->m_pStations[s] == o->m_pStation);
            if (!held && entry->m_nSetups < CFormEntry::nSetups) {
                entry->m_pTelescopes[entry->m_nSetups] = o->m_pTelescope;
                entry->m_pStations[entry->m_nSetups] = o->m_pStation;
                ++entry->m_nSetups;
            }
        }
        const int n = entry->m_nObservations;
        // Each sheet of 20 observations has two pages. For example, 21 observations need 2 sheets
        // and so 4 pages. The first observation always belongs to its own group, so n is at least
        // 1 here.
        entry->m_nPages = n == 0 ? 0 : 2 * ((n + nObservationsPerSheet - 1) / nObservationsPerSheet);
        m_nPagesTotal += entry->m_nPages;
        m_list.AddTail(entry);
    }
}

BOOL CForms::IsInExportGroup(const CObservation& o, const CFormEntry& group)
{
    // Groups are compared by text, so distinct objects with equal names join one group. A missing
    // object matches another missing one, because both give empty text.
    return ObserverName(o.m_pObserver) == ObserverName(group.m_pObserver) &&
           TelescopeDescription(o.m_pTelescope) == TelescopeDescription(group.m_pTelescopes[0]) &&
           StationLocation(o.m_pStation) == StationLocation(group.m_pStations[0]);
}

void CForms::BuildExportGroups(CReportDocument* pDoc)
{
    DeleteEntries();
    m_pDoc = pDoc;
    m_nFilesTotal = 0;
    const std::vector<CObservation*> all = Observations(pDoc);
    for (CObservation* first : all) {
        bool known = false;
        for (POSITION pos = m_list.GetHeadPosition(); pos != nullptr && !known;)
            known = IsInExportGroup(*first, *static_cast<CFormEntry*>(m_list.GetNext(pos)));
        if (known)
            continue;
        CFormEntry* entry = new CFormEntry;
        entry->m_pObserver = first->m_pObserver;
        entry->m_pTelescopes[0] = first->m_pTelescope;
        entry->m_pStations[0] = first->m_pStation;
        entry->m_nSetups = 1;
        for (const CObservation* o : all)
            if (IsInExportGroup(*o, *entry))
                ++entry->m_nObservations;
        // One file per 99 observations, rounded up: 100 observations need 2 files.
        entry->m_nPages = (entry->m_nObservations + nEventsPerFile - 1) / nEventsPerFile;
        m_nFilesTotal += entry->m_nPages;
        m_list.AddTail(entry);
    }
}

CString CForms::CheckOrganisations() const
{
    for (POSITION pos = m_list.GetHeadPosition(); pos != nullptr;) {
        const CObserver* observer = static_cast<CFormEntry*>(m_list.GetNext(pos))->m_pObserver;
        // A missing observer, or one who reports directly, needs no organisation check.
        if (observer == nullptr || observer->m_organisation.IsDirectReport())
            continue;
        // The check stops at the first organisation whose entries are incomplete. The message
        // names that observer and adds the problem on its own line.
        if (const char* problem = observer->m_organisation.CheckEntries()) {
            CString text;
            text.Format(g_strMsgReportOrganisation, observer->m_strName.c_str());
            return text + "\n" + problem;
        }
    }
    return CString();
}

int CForms::FindEntryForPage(int nPage)
{
    // The walk subtracts each group's pages in turn. With groups of 4 and 2 pages, page 5 leaves 1
    // after the first group, so it lands in group 1 as that group's page 1.
    int index = 0;
    CFormEntry* last = nullptr;
    for (POSITION pos = m_list.GetHeadPosition(); pos != nullptr; ++index) {
        last = static_cast<CFormEntry*>(m_list.GetNext(pos));
        if (nPage <= last->m_nPages) {
            last->m_nPage = nPage;
            return index;
        }
        nPage -= last->m_nPages;
    }
    // With those same groups, page 7 leaves 1 after both groups, so the last group keeps 1 as its
    // page and the returned index equals the count. An empty list returns 0 and sets no page.
    if (last != nullptr)
        last->m_nPage = nPage;
    return index;
}
