#include "observations/Observations.h"

#include "observations/Observation.h"
#include "platform/core/CArchive.h"
#include "registry/Observer.h"
#include "registry/Station.h"
#include "registry/Telescope.h"
#include "registry/TimingMethod.h"

IMPLEMENT_SERIAL(CObservations, CObject, VERSIONABLE_SCHEMA | 12)

CObservations::CObservations()
    : m_nNumbered(0), m_nCurrent(0), m_nNumber(0), m_pCurrent(nullptr), m_pPrevious(nullptr)
{
}

CObservations::~CObservations() { DeleteContents(); }

void CObservations::DeleteContents()
{
    for (POSITION pos = m_list.GetHeadPosition(); pos != nullptr;)
        delete static_cast<CObservation*>(m_list.GetNext(pos));
    m_list.RemoveAll();
    m_nNumbered = 0;
    m_pCurrent = nullptr;
    m_pPrevious = nullptr;
}

namespace {

template <class Test>
BOOL AnyObservation(const CObList& list, Test test)
{
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        const CObservation* observation = static_cast<const CObservation*>(list.GetNext(pos));
        if (observation != nullptr && test(*observation)) return TRUE;
    }
    return FALSE;
}

template <class Change>
void EachObservation(CObList& list, Change change)
{
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        CObservation* observation = static_cast<CObservation*>(list.GetNext(pos));
        if (observation != nullptr) change(*observation);
    }
}

} // namespace

BOOL CObservations::IsObserverUsed(const CObserver* pObserver) const
{
    if (pObserver == nullptr) return FALSE;
    return AnyObservation(m_list, [&](const CObservation& o) {
        return o.m_pObserver != nullptr && o.m_pObserver->m_strLine == pObserver->m_strLine;
    });
}

BOOL CObservations::IsTelescopeUsed(const CTelescope* pTelescope) const
{
    if (pTelescope == nullptr) return FALSE;
    return AnyObservation(m_list, [&](const CObservation& o) {
        return o.m_pTelescope != nullptr && o.m_pTelescope->m_strLine == pTelescope->m_strLine;
    });
}

BOOL CObservations::IsStationUsed(const CStation* pStation) const
{
    if (pStation == nullptr) return FALSE;
    return AnyObservation(m_list, [&](const CObservation& o) {
        return o.m_pStation != nullptr && o.m_pStation->m_strLine == pStation->m_strLine;
    });
}

BOOL CObservations::IsTimingMethodUsed(const CTimingMethod* pTimingMethod) const
{
    if (pTimingMethod == nullptr) return FALSE;
    return AnyObservation(m_list, [&](const CObservation& o) {
        return o.m_pTimingMethod != nullptr && o.m_pTimingMethod->m_strLine == pTimingMethod->m_strLine;
    });
}

BOOL CObservations::IsEyepieceUsed(const CString& strLine) const
{
    return AnyObservation(m_list, [&](const CObservation& o) { return o.m_strEyepiece == strLine; });
}

BOOL CObservations::IsFilterUsed(const CString& strLine) const
{
    return AnyObservation(m_list, [&](const CObservation& o) {
        for (int i = 0; i < o.FiltersInUse(); ++i)
            if (o.m_strFilters[i] == strLine) return true;
        return false;
    });
}

BOOL CObservations::IsAccessoryUsed(const CString& strLine) const
{
    return AnyObservation(m_list, [&](const CObservation& o) {
        for (int i = 0; i < o.AccessoriesInUse(); ++i)
            if (o.m_strAccessories[i] == strLine) return true;
        return false;
    });
}

BOOL CObservations::IsMountingUsed(const CString& strLine) const
{
    return AnyObservation(m_list, [&](const CObservation& o) { return o.m_strMounting == strLine; });
}

void CObservations::RenameEyepiece(const CString& strOld, const CString& strNew)
{
    EachObservation(m_list, [&](CObservation& o) {
        if (o.m_strEyepiece == strOld) o.m_strEyepiece = strNew;
    });
}

void CObservations::RenameFilter(const CString& strOld, const CString& strNew)
{
    EachObservation(m_list, [&](CObservation& o) {
        for (int i = 0; i < o.FiltersInUse(); ++i)
            if (o.m_strFilters[i] == strOld) o.m_strFilters[i] = strNew;
    });
}

void CObservations::RenameAccessory(const CString& strOld, const CString& strNew)
{
    EachObservation(m_list, [&](CObservation& o) {
        for (int i = 0; i < o.AccessoriesInUse(); ++i)
            if (o.m_strAccessories[i] == strOld) o.m_strAccessories[i] = strNew;
    });
}

void CObservations::RenameMounting(const CString& strOld, const CString& strNew)
{
    EachObservation(m_list, [&](CObservation& o) {
        if (o.m_strMounting == strOld) o.m_strMounting = strNew;
    });
}

void CObservations::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_nNumbered << m_nNumber << m_nCurrent << m_pCurrent;
        m_list.SerializeOwned(ar);
    } else {
        CObservation* pCurrent = nullptr;
        ar >> m_nNumbered >> m_nNumber >> m_nCurrent >> pCurrent;
        m_list.SerializeOwned(ar);
        // The current observation must be one of the list's.
        if (pCurrent && !m_list.Find(pCurrent))
            throw CArchiveException(CArchiveException::badIndex);
        m_pCurrent = pCurrent;
        m_pPrevious = nullptr;
    }
    m_timeZone.Serialize(ar);
    m_statistics.Serialize(ar);
    m_warning.Serialize(ar);
}

CObservation* CObservations::GetFirst() const
{
    return m_list.IsEmpty() ? nullptr : static_cast<CObservation*>(m_list.GetHead());
}

CObservation* CObservations::GetLast() const
{
    return m_list.IsEmpty() ? nullptr : static_cast<CObservation*>(m_list.GetTail());
}

void CObservations::BuildListLine()
{
    CObservation* o = m_pCurrent;
    if (o == nullptr) return;

    CString line;
    line.Format("%10s   %8s", o->m_strDate, o->m_strTime);

    if (o->m_bGraze && !o->m_strGrazeEvent.IsEmpty()) {
        line.AppendFormat("\tGraze\t%s", o->m_strGrazeEvent);
    } else {
        const double accuracy = o->m_fAccuracy;
        if (accuracy == 0.0 || (accuracy >= 0.1 && accuracy < 10.0))
            line.AppendFormat("\t%1.1f\t%1.1f", o->m_fReactionTime, o->m_fAccuracy);
        else if (accuracy < 0.1)
            line.AppendFormat("\t%1.2f\t%1.2f", o->m_fReactionTime, o->m_fAccuracy);
        else
            // 10 s and more: whole seconds, as the details show them, and the
            // columns stay in place.
            line.AppendFormat("\t%1.1f\t%1.0f", o->m_fReactionTime, o->m_fAccuracy);
    }

    if (o->m_nXZNumber != 0)
        line.AppendFormat("\t%5u", static_cast<unsigned>(o->m_nXZNumber));
    else
        line += "\t     ";

    if (o->m_fMagnitude != 0.0f)
        line.AppendFormat("\t%2.1f", o->m_fMagnitude);
    else
        line += "\t   ";

    line.AppendFormat("\t%s\t%s", o->m_strPhenomenon, o->m_strCertainty);
    o->m_strListLine = line;
}
