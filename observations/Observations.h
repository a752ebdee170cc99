#pragma once

#include "platform/core/CObList.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "observations/Observation.h"
#include "observations/Warning.h"
#include "predictions/Statistics.h"
#include "registry/TimeZone.h"

class CObservation;
class CObserver;
class CPredictions;
class CSettings;
class CStation;
class CTelescope;
class CTimingMethod;

// The document's observation list in ascending (UTC) Julian date, with the
// current observation, the count of numbered observations, their
// statistics and the warning settings. The list owns its observations and
// deletes them with itself; m_pCurrent and m_pPrevious only point into it.
//
// A new observation is built by the recording dialogs: make it m_pCurrent,
// RememberPrevious, fill it with the Choose... and SetDateTime operations in
// the order their dialogs give, then BuildListLine, AddToStatistics and
// InsertSorted. Walks over the list (questions, renames, link clearing,
// completeness) leave the current observation and index as they were.
class CObservations : public CObject {
    DECLARE_SERIAL(CObservations)
public:
    CObservations();
    ~CObservations() override;
    CObservations(const CObservations&) = delete;
    CObservations& operator=(const CObservations&) = delete;

    // Deletes every observation and empties the list.
    void DeleteContents();

    // TRUE when an observation refers to an object of that kind whose list
    // line equals the given one's (whole, case-sensitive).
    BOOL IsObserverUsed(const CObserver* pObserver) const;
    BOOL IsTelescopeUsed(const CTelescope* pTelescope) const;
    BOOL IsStationUsed(const CStation* pStation) const;
    BOOL IsTimingMethodUsed(const CTimingMethod* pTimingMethod) const;

    // TRUE when an observation names that part line (filters and accessories
    // among the slots in use).
    BOOL IsEyepieceUsed(const CString& strLine) const;
    BOOL IsFilterUsed(const CString& strLine) const;
    BOOL IsAccessoryUsed(const CString& strLine) const;
    // A mounting only in the observations made with its telescope.
    BOOL IsMountingUsed(const CTelescope* pTelescope, const CString& strLine) const;

    // In the observations made with that telescope, every part text of that
    // kind equal to the old line gets the new line; references are left
    // alone. Another telescope's part of the same text is another part.
    void RenameEyepiece(const CTelescope* pTelescope, const CString& strOld, const CString& strNew);
    void RenameFilter(const CTelescope* pTelescope, const CString& strOld, const CString& strNew);
    void RenameAccessory(const CTelescope* pTelescope, const CString& strOld, const CString& strNew);
    void RenameMounting(const CTelescope* pTelescope, const CString& strOld, const CString& strNew);

    // Numbered, number, current index (the number before the index), the
    // current observation as a reference, the list (count and one object
    // record each), then the time zone, statistics and warning in place.
    // Reading refuses a current observation that is not in the list; it
    // changes nothing of what it read (the document heals the time texts
    // afterwards: RebuildTimeTexts).
    void Serialize(CArchive& ar) override;

    // Rebuilds m_strListLine of the current observation: date and time,
    // reaction time and accuracy (or "Graze" and the graze event), XZ
    // number, magnitude, phenomenon and certainty, tab-separated. Nothing
    // without a current observation.
    void BuildListLine();
    // Rebuilds the line of every observation of the list (an editor may
    // have changed any of them); the current observation stays current.
    void BuildAllListLines();
    // The date and time texts of every observation from its fields, the
    // seconds by the one rule its ILOC record follows (earlier builds wrote
    // whole seconds for a graze event without an accuracy), and the line of
    // each observation whose texts changed. A document read calls it once
    // every value was checked (HealReadRecords).
    void RebuildTimeTexts();
    // The date and time fields, texts and line of each graze limit event
    // ("Started", "Ended") that an earlier build wrote across a change of
    // the clocks in the offset of its graze, taken from its instant in its
    // zone (ObservationTimeZone); every other observation keeps its bytes,
    // and one whose time the conversions cannot take is skipped. A document
    // read calls it once every value was checked (HealReadRecords).
    void HealLimitEventFields(const CPredictions& predictions);

    // The first and the last observation of the list, or none.
    CObservation* GetFirst() const;
    CObservation* GetLast() const;
    // The observation at an index, or none outside the list.
    CObservation* GetAt(int nIndex) const;

    // ---- Building a new observation (each works on m_pCurrent) ----

    // m_pPrevious = the last observation of the list, or none.
    void RememberPrevious();
    // From the date and time fields as they stand: the date and time texts,
    // the zone (the previous observation's; else the prediction set's when
    // it shows local time; else UTC) and the personal equation (that of the
    // last observation of the list that has one, not blank as a graze's
    // limit events are; else "Subtracted"). The list's zone takes the
    // chosen zone and m_dJulianDate is the fields' moment converted to UTC
    // with it (summer-time window included), as Edit Timing's OK does.
    void SetDateTime(const CPredictions& predictions);
    // Observer, telescope and station from the combination of the previous
    // observation (whose numbers, magnification and eyepiece are taken
    // over too), else from the last combination; nothing without one.
    void ChooseObserverTelescopeStation(const CSettings& settings);
    // Without the document none; else the previous observation's mounting
    // when it was made with the same telescope, or the first of the
    // telescope's mountings. The text names the mounting chosen.
    void ChooseMounting(BOOL bWithDocument);
    // The only method; the first when the list is empty; the previous
    // observation's when the new observer owns it; else the first. Its S/N,
    // lowered by 2 dB a magnitude fainter than 6 when both are not 0.
    void ChooseTimingMethod(const CSettings& settings);
    // With the document and a previous observation less than two hours
    // away, its seeing, transparency and temperature; else the defaults.
    void CarryOverCircumstances(BOOL bWithDocument);
    // The statistics bins of the observation (from its prediction when
    // linked), kept within their groups, stored in it and counted; the total
    // follows m_nNumbered.
    void AddToStatistics();
    // Inserts m_pCurrent after the last observation not later than it,
    // numbers it (CObservation::IsNumbered), makes it current and selects it.
    void InsertSorted();

    // ---- Order and selection ----

    // Stable sort by Julian date; the current index and pointer stay.
    void SortByDate();
    // m_pCurrent = the observation at the index and the number updated;
    // outside the list none and FALSE. m_nCurrent is the caller's.
    BOOL SelectObservation(int nIndex);
    // m_nNumber = observations with a phenomenon at indexes 0..m_nCurrent.
    void UpdateNumber();
    // The next (previous) observation with a phenomenon; FALSE at the end.
    BOOL SelectNext();
    BOOL SelectPrevious();

    // ---- Prediction links and deletion ----

    // Every observation's prediction link becomes none.
    void ClearPredictionLinks();
    // The index of the first incomplete observation among those without a
    // graze event, -1 when none (or none is numbered).
    int FindIncomplete() const;
    // Takes the observation out of the list and deletes it: a numbered one
    // leaves the count and its statistics bins (nothing goes below 0), and
    // every pointer to it (the predictions' links, current, previous)
    // becomes none. FALSE when it is not in the list.
    BOOL DeleteObservation(CObservation* pObservation, CPredictions& predictions);

    int m_nNumbered;   // numbered observations (CObservation::IsNumbered)
    int m_nCurrent;    // index of the current observation; checked before use
    int m_nNumber;     // the current observation's number among those with a phenomenon
    CTimeZone m_timeZone;
    CTypedObList<CObservation> m_list; // ascending Julian date
    CObservation* m_pCurrent;
    CObservation* m_pPrevious; // not stored
    CStatistics m_statistics;
    CWarning m_warning;
};
