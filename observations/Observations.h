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
class CStation;
class CTelescope;
class CTimingMethod;

// The document's observation list: for now the part that the registry
// editors use (in-use questions and renames) and the list line; the rest
// comes with the observation recording. The list owns its observations
// and deletes them with itself.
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
    BOOL IsMountingUsed(const CString& strLine) const;

    // Every part text of that kind equal to the old line gets the new line;
    // references are left alone.
    void RenameEyepiece(const CString& strOld, const CString& strNew);
    void RenameFilter(const CString& strOld, const CString& strNew);
    void RenameAccessory(const CString& strOld, const CString& strNew);
    void RenameMounting(const CString& strOld, const CString& strNew);

    // Numbered, number, current index (the number before the index), the
    // current observation as a reference, the list (count and one object
    // record each), then the time zone, statistics and warning in place.
    // Reading refuses a current observation that is not in the list.
    void Serialize(CArchive& ar) override;

    // Rebuilds m_strListLine of the current observation: date and time,
    // reaction time and accuracy (or "Graze" and the graze event), XZ
    // number, magnitude, phenomenon and certainty, tab-separated. Nothing
    // without a current observation.
    void BuildListLine();

    // The first and the last observation of the list, or none.
    CObservation* GetFirst() const;
    CObservation* GetLast() const;

    int m_nNumbered;
    int m_nCurrent;
    int m_nNumber;
    CTimeZone m_timeZone;
    CTypedObList<CObservation> m_list; // ascending Julian date; may hold empty entries
    CObservation* m_pCurrent;
    CObservation* m_pPrevious; // not stored
    CStatistics m_statistics;
    CWarning m_warning;
};
