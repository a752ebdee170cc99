#pragma once

// The groups in which observations are reported, built on demand from the
// document's observation list: print groups (one per observer, for the
// printed ILOC report forms) and file groups (one per observer, telescope
// and station, for the ILOC report files). Not stored.

#include "platform/core/CObList.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CArchive;
class CFormEntry;
class CObservation;
class CReportDocument;

class CForms : public CObject {
    DECLARE_SERIAL(CForms)
public:
    static constexpr int nObservationsPerSheet = 20;
    static constexpr int nEventsPerFile = 99;

    CForms();
    ~CForms() override;
    CForms(const CForms&) = delete;
    CForms& operator=(const CForms&) = delete;

    // Stores nothing.
    void Serialize(CArchive& ar) override;

    // One group per observer object in order of first appearance, with its
    // observations counted and up to three distinct (telescope, station)
    // set-ups; a group takes 2 pages (front and back) per 20 observations.
    void BuildPrintForms(CReportDocument* pDoc);
    // One group per observer name, telescope description and station
    // location text in order of first appearance; a group takes one file
    // per 99 observations.
    void BuildExportGroups(CReportDocument* pDoc);
    // The index of the group that holds form page nPage (1-based over all
    // groups), whose m_nPage becomes the page inside it. A page beyond all
    // groups gives the last group the remainder and returns the group count.
    int FindEntryForPage(int nPage);

    void DeleteEntries();
    int GetCount() const { return m_list.GetCount(); }
    CFormEntry* GetEntry(int index) const;

    // Whether the built groups' reports may go out: empty when every
    // observer reports directly or through an organisation that the
    // Organisation dialog accepts; otherwise the message for the first that
    // does not, naming the observer and saying what to fill in.
    CString CheckOrganisations() const;

    // Whether an observation belongs to a file group: the same observer
    // name, telescope description and station location.
    static BOOL IsInExportGroup(const CObservation& observation, const CFormEntry& group);

    CReportDocument* m_pDoc;  // set by each build
    CObList m_list;        // of CFormEntry, owned
    int m_nPagesTotal;     // form pages of the print groups
    int m_nFilesTotal;     // files of the file groups
};
