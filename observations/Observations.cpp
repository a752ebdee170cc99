/*
 * Holds the document's observations as an owned list in ascending UTC Julian date and does the
 * work on it: registry usage checks and renames, archiving, healing texts and fields after a read,
 * the steps that fill and insert a new observation, selection and deletion. Most steps act on
 * m_pCurrent, so list walks point it at each entry in turn and then restore the saved one.
 * m_nCurrent is the index kept beside it, and m_nNumbered feeds m_statistics.m_nTotal.
 */
#include "observations/Observations.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/Common.h"
#include "common/WholePart.h"
#include "observations/NewObservationTime.h"
#include "observations/Observation.h"
#include "observations/ObservationTexts.h"
#include "platform/core/CArchive.h"
#include "predictions/Prediction.h"
#include "predictions/Predictions.h"
#include "registry/Mounting.h"
#include "registry/ObsTelSta.h"
#include "registry/Observer.h"
#include "registry/Settings.h"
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
    // The list owns each observation, so each is deleted before RemoveAll; m_pCurrent and
    // m_pPrevious are then cleared, as they would otherwise point at freed objects.
    for (POSITION pos = m_list.GetHeadPosition(); pos != nullptr;)
        delete static_cast<CObservation*>(m_list.GetNext(pos));
    m_list.RemoveAll();
    m_nNumbered = 0;
    m_pCurrent = nullptr;
    m_pPrevious = nullptr;
}

namespace {

// Walks head to tail and stops at the first observation the test accepts; null entries are
// skipped, so an empty list gives FALSE.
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

// Matched by the registry object's list line, not by its pointer, so another object with the same
// line also counts; a null argument gives FALSE.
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
        // Only the first FiltersInUse slots are compared, so text left in later slots does not
        // make a filter used.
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

BOOL CObservations::IsMountingUsed(const CTelescope* pTelescope, const CString& strLine) const
{
    // Two telescopes of one description have mountings of one line: each
    // is used only by the observations made with its own telescope.
    return AnyObservation(m_list, [&](const CObservation& o) {
        // The telescope is compared by pointer, so a null pTelescope matches the observations that
        // have no telescope.
        return o.m_pTelescope == pTelescope && o.m_strMounting == strLine;
    });
}

void CObservations::RenameEyepiece(const CTelescope* pTelescope, const CString& strOld, const CString& strNew)
{
    EachObservation(m_list, [&](CObservation& o) {
        // Observations made with another telescope, compared by pointer, keep their text even when
        // it equals the old line.
        if (o.m_pTelescope != pTelescope) return;
        if (o.m_strEyepiece == strOld) o.m_strEyepiece = strNew;
    });
}

void CObservations::RenameFilter(const CTelescope* pTelescope, const CString& strOld, const CString& strNew)
{
    EachObservation(m_list, [&](CObservation& o) {
        if (o.m_pTelescope != pTelescope) return;
        for (int i = 0; i < o.FiltersInUse(); ++i)
            if (o.m_strFilters[i] == strOld) o.m_strFilters[i] = strNew;
    });
}

void CObservations::RenameAccessory(const CTelescope* pTelescope, const CString& strOld, const CString& strNew)
{
    EachObservation(m_list, [&](CObservation& o) {
        if (o.m_pTelescope != pTelescope) return;
        for (int i = 0; i < o.AccessoriesInUse(); ++i)
            if (o.m_strAccessories[i] == strOld) o.m_strAccessories[i] = strNew;
    });
}

void CObservations::RenameMounting(const CTelescope* pTelescope, const CString& strOld, const CString& strNew)
{
    EachObservation(m_list, [&](CObservation& o) {
        if (o.m_pTelescope != pTelescope) return;
        if (o.m_strMounting == strOld) o.m_strMounting = strNew;
    });
}

void CObservations::Serialize(CArchive& ar)
{
    // Both directions handle the same fields in the same order; the current observation is written
    // as a pointer before the list.
    if (ar.IsStoring()) {
        ar << m_nNumbered << m_nNumber << m_nCurrent << m_pCurrent;
        m_list.SerializeOwned(ar);
    } else {
        // Read into a local so that m_pCurrent is set only once the pointer is found in the list;
        // on the exception m_pCurrent keeps its earlier value.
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

void CObservations::RebuildTimeTexts()
{
    // BuildListLine works on m_pCurrent, so it is pointed at each changed observation, and the
    // saved one is put back after the walk.
    CObservation* const current = m_pCurrent;
    for (POSITION pos = m_list.GetHeadPosition(); pos != nullptr;) {
        CObservation* o = m_list.GetNext(pos);
        if (o == nullptr)
            continue;
        // The texts come from the same ConvertDMYToDate and ObservationTimeText calls that
        // SetDateTime uses, so both paths write identical texts for identical fields.
        CString date;
        ConvertDMYToDate(o->m_nDay, o->m_nMonth, o->m_nYear, 0, &date);
        const CString time = ObservationTimeText(o->m_nHour, o->m_nMinute, o->m_dSecond, o->m_fAccuracy);
        // A text that is right keeps its bytes, and so does its line.
        if (date == o->m_strDate && time == o->m_strTime)
            continue;
        o->m_strDate = date;
        o->m_strTime = time;
        m_pCurrent = o;
        BuildListLine();
    }
    m_pCurrent = current;
}

namespace {

// Limit events worth healing: a Julian date of the years 1000 to 2999,
// finite seconds and a zone of the list. Anything else is left as read.
bool HasSaneTime(const CObservation& o)
{
    // The bounds are midnight of 1 January 1000 and of 1 January 3000; the upper one is excluded.
    double first = 0.0;
    double last = 0.0;
    ConvertDateToJulianDate(0, 1000, 1, 1, 0, 0, 0.0, &first);
    ConvertDateToJulianDate(0, 3000, 1, 1, 0, 0, 0.0, &last);
    return std::isfinite(o.m_dJulianDate) && o.m_dJulianDate >= first && o.m_dJulianDate < last &&
           std::isfinite(o.m_dSecond) && o.m_nTimeZone >= 0 && o.m_nTimeZone < g_nTimeZoneCount;
}

long long ZoneOffsetMinutes(const CTimeZone& zone, double dUtc)
{
    // Local minus UTC in days, times 1440, rounded to whole minutes: a zone one hour ahead gives
    // 1/24 day, that is 60.
    return std::llround((zone.UtcToLocal(dUtc) - dUtc) * 1440.0);
}

// Earlier builds gave a graze's limit event the fields of the event it was
// made from moved ten minutes, in that event's offset: across a change of
// the clocks they name a time that does not exist, or the wrong pass of the
// hour the clocks repeat. Such an event has the offset the zone gives ten
// minutes towards its graze, not the one at its own instant; an event whose
// zone took another rule since is left as it is.
bool HasTheOffsetOfItsGraze(const CObservation& o, const CTimeZone& zone)
{
    // A started event looks ten minutes later, and an ended one ten minutes earlier.
    const double towardsGraze = (o.m_strGrazeEvent == "Started" ? 10.0 : -10.0) / 1440.0;
    const long long stored = std::llround(ObservationOffsetDays(o) * 1440.0);
    // Example: the clocks go from +60 to +120 minutes within ten minutes after a started event,
    // and 120 is stored. That gives 120 != 60 and 120 == 120, so the event is healed.
    return stored != ZoneOffsetMinutes(zone, o.m_dJulianDate) &&
           stored == ZoneOffsetMinutes(zone, o.m_dJulianDate + towardsGraze);
}

}  // namespace

void CObservations::HealLimitEventFields(const CPredictions& predictions)
{
    CObservation* const current = m_pCurrent;
    for (POSITION pos = m_list.GetHeadPosition(); pos != nullptr;) {
        CObservation* o = m_list.GetNext(pos);
        // Only graze limit events with a time the conversions can take are considered; every other
        // entry, including a null one, is passed over unchanged.
        if (o == nullptr || (o->m_strGrazeEvent != "Started" && o->m_strGrazeEvent != "Ended") || !HasSaneTime(*o))
            continue;
        const CTimeZone zone = ObservationTimeZone(predictions, o->m_pStation, o->m_nTimeZone);
        if (!HasTheOffsetOfItsGraze(*o, zone))
            continue;
        // The program made the event: its instant is right.
        const CObservationFields f = UtcToZoneFields(o->m_dJulianDate, zone);
        o->m_nDay = f.m_nDay;
        o->m_nMonth = f.m_nMonth;
        o->m_nYear = f.m_nYear;
        o->m_nHour = f.m_nHour;
        o->m_nMinute = f.m_nMinute;
        o->m_dSecond = f.m_dSecond;
        ConvertDMYToDate(o->m_nDay, o->m_nMonth, o->m_nYear, 0, &o->m_strDate);
        o->m_strTime = ObservationTimeText(o->m_nHour, o->m_nMinute, o->m_dSecond, o->m_fAccuracy);
        m_pCurrent = o;
        BuildListLine();
    }
    m_pCurrent = current;
}

CObservation* CObservations::GetFirst() const
{
    return m_list.IsEmpty() ? nullptr : static_cast<CObservation*>(m_list.GetHead());
}

CObservation* CObservations::GetLast() const
{
    return m_list.IsEmpty() ? nullptr : static_cast<CObservation*>(m_list.GetTail());
}

void CObservations::BuildAllListLines()
{
    CObservation* const current = m_pCurrent;
    for (POSITION pos = m_list.GetHeadPosition(); pos != nullptr;) {
        m_pCurrent = static_cast<CObservation*>(m_list.GetNext(pos));
        BuildListLine();
    }
    m_pCurrent = current;
}

void CObservations::BuildListLine()
{
    CObservation* o = m_pCurrent;
    if (o == nullptr) return;

    CString line;
    line.Format("%10s   %8s", o->m_strDate, o->m_strTime);

    // An event text replaces the reaction-time and accuracy columns; a graze without one falls
    // through to them.
    if (o->m_bGraze && !o->m_strGrazeEvent.IsEmpty()) {
        line.AppendFormat("\tGraze\t%s", o->m_strGrazeEvent);
    } else {
        const double accuracy = o->m_fAccuracy;
        // The float is compared as a double, and 0.1f is slightly above 0.1, so it takes one
        // decimal. Traced: 0 and 0.5 use %1.1f, 0.05 uses %1.2f, and 12 prints "12". A negative
        // value falls into the two-decimal branch.
        if (accuracy == 0.0 || (accuracy >= 0.1 && accuracy < 10.0))
            line.AppendFormat("\t%1.1f\t%1.1f", o->m_fReactionTime, o->m_fAccuracy);
        else if (accuracy < 0.1)
            line.AppendFormat("\t%1.2f\t%1.2f", o->m_fReactionTime, o->m_fAccuracy);
        else
            // 10 s and more: whole seconds, as the details show them, and the
            // columns stay in place.
            line.AppendFormat("\t%1.1f\t%1.0f", o->m_fReactionTime, o->m_fAccuracy);
    }

    // An XZ number of 0 is shown as five blanks, the width of %5u, so the later columns keep their
    // place.
    if (o->m_nXZNumber != 0)
        line.AppendFormat("\t%5u", static_cast<unsigned>(o->m_nXZNumber));
    else
        line += "\t     ";

    // A magnitude of exactly 0 is left blank, three characters wide, instead of showing "0.0".
    if (o->m_fMagnitude != 0.0f)
        line.AppendFormat("\t%2.1f", o->m_fMagnitude);
    else
        line += "\t   ";

    line.AppendFormat("\t%s\t%s", o->m_strPhenomenon, o->m_strCertainty);
    o->m_strListLine = line;
}

CObservation* CObservations::GetAt(int nIndex) const
{
    if (nIndex < 0)
        return nullptr;
    const POSITION pos = m_list.FindIndex(nIndex);
    return pos != nullptr ? m_list.GetAt(pos) : nullptr;
}

// ---- Building a new observation ----

void CObservations::RememberPrevious() { m_pPrevious = GetLast(); }

void CObservations::SetDateTime(const CPredictions& predictions)
{
    CObservation* o = m_pCurrent;
    if (o == nullptr)
        return;
    // The personal equation of the last event that has one: a graze's limit
    // events have none, and Edit Timing refuses a timed event without.
    o->m_strPersonalEquation = "Subtracted";
    // Without a previous observation, the zone is the prediction set's own only when its
    // m_nPredictionsIn is 1, else UTC. The personal equation stays "Subtracted".
    if (m_pPrevious == nullptr) {
        const CTimeZone& setZone = predictions.m_timeZone;
        o->m_nTimeZone = setZone.m_nPredictionsIn == 1 ? setZone.m_nZone : g_nUtcZone;
    } else {
        o->m_nTimeZone = m_pPrevious->m_nTimeZone;
        // Searching from the tail, it skips nulls and the new observation itself if already
        // listed. The latest equation that is not blank after trimming is copied untrimmed.
        for (POSITION pos = m_list.GetTailPosition(); pos != nullptr;) {
            const CObservation* earlier = m_list.GetPrev(pos);
            if (earlier == nullptr || earlier == o)
                continue;
            CString equation = earlier->m_strPersonalEquation;
            equation.TrimLeft();
            equation.TrimRight();
            if (!equation.IsEmpty()) {
                o->m_strPersonalEquation = earlier->m_strPersonalEquation;
                break;
            }
        }
    }
    ConvertDMYToDate(o->m_nDay, o->m_nMonth, o->m_nYear, 0, &o->m_strDate);
    o->m_strTime = ObservationTimeText(o->m_nHour, o->m_nMinute, o->m_dSecond, o->m_fAccuracy);
    // The fields are read as a local Julian date first, then converted to UTC with the
    // observation's zone.
    double local = 0.0;
    ConvertDateToJulianDate(0, o->m_nYear, o->m_nMonth, o->m_nDay, o->m_nHour, o->m_nMinute, o->m_dSecond, &local);
    // The list's sort key, the link window and the reports take UTC.
    m_timeZone.m_nZone = o->m_nTimeZone;
    o->m_dJulianDate = ObservationTimeZone(predictions, o->m_pStation, o->m_nTimeZone).LocalToUtc(local);
}

void CObservations::ChooseObserverTelescopeStation(const CSettings& settings)
{
    CObservation* o = m_pCurrent;
    if (o == nullptr || settings.m_combinations.IsEmpty())
        return;
    const CObsTelSta* chosen = nullptr;
    // A combination matches only when all three pointers equal the previous observation's; a
    // previous observation whose combination is no longer in the settings finds none.
    if (!m_list.IsEmpty() && m_pPrevious != nullptr) {
        for (POSITION pos = settings.m_combinations.GetHeadPosition(); pos != nullptr && chosen == nullptr;) {
            const CObsTelSta* combination = settings.m_combinations.GetNext(pos);
            if (combination != nullptr && combination->m_pObserver == m_pPrevious->m_pObserver &&
                combination->m_pTelescope == m_pPrevious->m_pTelescope &&
                combination->m_pStation == m_pPrevious->m_pStation)
                chosen = combination;
        }
        // Numbers, magnification and eyepiece are taken over only when that combination is found.
        if (chosen != nullptr) {
            o->m_strObserverNumber = m_pPrevious->m_strObserverNumber;
            o->m_strRecorderNumber = m_pPrevious->m_strRecorderNumber;
            o->m_strTelescopeNumber = m_pPrevious->m_strTelescopeNumber;
            o->m_nMagnification = m_pPrevious->m_nMagnification;
            o->m_pEyepiece = m_pPrevious->m_pEyepiece;
            o->m_strEyepiece = m_pPrevious->m_strEyepiece;
        }
    }
    if (chosen == nullptr)
        chosen = settings.m_combinations.GetTail();
    if (chosen == nullptr)
        return;
    o->m_pObserver = chosen->m_pObserver;
    o->m_pTelescope = chosen->m_pTelescope;
    o->m_pStation = chosen->m_pStation;
}

void CObservations::ChooseMounting(BOOL bWithDocument)
{
    CObservation* o = m_pCurrent;
    if (o == nullptr)
        return;
    // The previous mounting only on the same telescope: another telescope's
    // mounting would be lost at the next relink by text.
    if (!bWithDocument)
        o->m_pMounting = nullptr;
    else if (m_pPrevious != nullptr && m_pPrevious->m_pMounting != nullptr &&
             m_pPrevious->m_pTelescope == o->m_pTelescope)
        o->m_pMounting = m_pPrevious->m_pMounting;
    else if (o->m_pTelescope != nullptr && !o->m_pTelescope->m_mountings.IsEmpty())
        o->m_pMounting = o->m_pTelescope->m_mountings.GetHead();
    else
        o->m_pMounting = nullptr;
    // The text names the mounting when the telescopes are edited and a
    // mounting's deletion is weighed: without it the observation would take
    // the telescope's first mounting.
    o->m_strMounting = o->m_pMounting != nullptr ? o->m_pMounting->m_strLine : CString();
}

void CObservations::ChooseTimingMethod(const CSettings& settings)
{
    CObservation* o = m_pCurrent;
    const CTypedObList<CTimingMethod>& methods = settings.m_timingMethods;
    if (o == nullptr || methods.IsEmpty())
        return;
    // The previous method needs at least two methods and the same observer pointer, so
    // ChooseObserverTelescopeStation runs first.
    CTimingMethod* method = methods.GetHead();
    if (methods.GetCount() > 1 && !m_list.IsEmpty() && m_pPrevious != nullptr &&
        m_pPrevious->m_pTimingMethod != nullptr && m_pPrevious->m_pTimingMethod->m_pObserver == o->m_pObserver)
        method = m_pPrevious->m_pTimingMethod;
    if (method == nullptr)
        return;
    o->m_pTimingMethod = method;
    o->m_fSignalToNoise = KnownOrNone(method->m_fSignalToNoise);
    // An S/N of 10 gives 10 - 4 = 6 at magnitude 8 and 14 at magnitude 4; a 0 on either side
    // leaves the method's value.
    if (o->m_fSignalToNoise != 0.0f && o->m_fMagnitude != 0.0f)
        o->m_fSignalToNoise = KnownOrNone(static_cast<double>(o->m_fSignalToNoise) -
                                          (static_cast<double>(o->m_fMagnitude) - 6.0) * 2.0);
}

void CObservations::CarryOverCircumstances(BOOL bWithDocument)
{
    CObservation* o = m_pCurrent;
    if (o == nullptr)
        return;
    // Less than two hours apart, judged to the millisecond so that a time
    // exactly two hours on is not carried over by a rounding of the dates.
    const auto apart = [](double a, double b) { return std::llround(std::fabs(a - b) * 86400000.0); };
    // Two hours is 7,200,000 ms; exactly two hours apart gives 7200000, which is not less, so the
    // defaults are taken.
    if (bWithDocument && m_pPrevious != nullptr && apart(o->m_dJulianDate, m_pPrevious->m_dJulianDate) < 7200000) {
        o->m_strSeeing = m_pPrevious->m_strSeeing;
        o->m_strTransparency = m_pPrevious->m_strTransparency;
        o->m_fTemperature = m_pPrevious->m_fTemperature;
    } else {
        o->m_strSeeing = "Good (1\"-2\")";
        o->m_strTransparency = "Good (m >= 6)";
        o->m_fTemperature = 1000.0f;
    }
}

void CObservations::AddToStatistics()
{
    CObservation* o = m_pCurrent;
    if (o == nullptr)
        return;
    int magnitude = WholePart(o->m_fMagnitude);
    int altitude = 0;
    int phase = 0;
    if (const CPrediction* p = o->m_pPrediction) {
        magnitude = WholePart(p->m_fMagnitude);
        // Grouped in tens by integer division: altitude 47 is class 4, and illumination 35 is
        // phase 3.
        altitude = p->m_nAltitude / 10;
        phase = p->m_nIllumination / 10;
    }
    // Each class within its group: magnitude 20 or more counts as 19, an
    // altitude of 90 degrees as class 8, a full Moon as phase 9.
    o->m_nMagnitudeBin = std::clamp(magnitude, 0, 19);
    o->m_nAltitudeBin = std::clamp(altitude, 0, 8);
    o->m_nPhaseBin = std::clamp(phase, 0, 9);
    m_statistics.CountObservation(*o);
    // InsertSorted raises m_nNumbered afterwards for a numbered observation and sets the total
    // again.
    m_statistics.m_nTotal = m_nNumbered;
}

void CObservations::InsertSorted()
{
    CObservation* o = m_pCurrent;
    if (o == nullptr)
        return;
    if (o->IsNumbered()) {
        ++m_nNumbered;
        m_statistics.m_nTotal = m_nNumbered;
    }
    // After the last observation not later than the new one.
    int index = m_list.GetCount() - 1;
    POSITION pos = m_list.GetTailPosition();
    // index tracks pos while walking back. Traced with dates 1, 3, 5 and a new 4: index 2 steps
    // past 5 to 1, and the new one lands at index 2. Equal dates do not step back, so it goes
    // after its equals; when all are later, it becomes the head at 0.
    while (pos != nullptr && m_list.GetAt(pos)->m_dJulianDate > o->m_dJulianDate) {
        m_list.GetPrev(pos);
        --index;
    }
    if (pos == nullptr)
        m_list.AddHead(o);
    else
        m_list.InsertAfter(pos, o);
    // m_nCurrent is set first because UpdateNumber counts up to m_nCurrent, not up to the index
    // passed.
    m_nCurrent = index + 1;
    SelectObservation(m_nCurrent);
}

// ---- Order and selection ----

void CObservations::SortByDate()
{
    // Only the order changes; m_nCurrent is not moved with m_pCurrent, so a caller wanting them to
    // agree selects again.
    std::vector<CObservation*> items;
    for (POSITION pos = m_list.GetHeadPosition(); pos != nullptr;)
        items.push_back(m_list.GetNext(pos));
    std::stable_sort(items.begin(), items.end(), [](const CObservation* a, const CObservation* b) {
        return a->m_dJulianDate < b->m_dJulianDate;
    });
    m_list.RemoveAll();
    for (CObservation* item : items)
        m_list.AddTail(item);
}

BOOL CObservations::SelectObservation(int nIndex)
{
    m_pCurrent = GetAt(nIndex);
    if (m_pCurrent == nullptr)
        return FALSE;
    // UpdateNumber reads m_nCurrent, so the caller sets it to nIndex first to get this
    // observation's number.
    UpdateNumber();
    return TRUE;
}

void CObservations::UpdateNumber()
{
    m_nNumber = 0;
    int index = 0;
    // With phenomena at indexes 0 and 2 and none at 1, m_nCurrent 2 gives 2; a negative m_nCurrent
    // gives 0.
    for (POSITION pos = m_list.GetHeadPosition(); pos != nullptr && index <= m_nCurrent; ++index)
        if (!m_list.GetNext(pos)->m_strPhenomenon.IsEmpty())
            ++m_nNumber;
}

BOOL CObservations::SelectNext()
{
    const int last = m_list.GetCount() - 1;
    // At or past the last index, and for an empty list (last is -1), m_nCurrent is pinned to last
    // and nothing is selected.
    if (m_nCurrent >= last) {
        m_nCurrent = last;
        return FALSE;
    }
    int index = std::max(m_nCurrent, -1) + 1;
    for (POSITION pos = m_list.FindIndex(index); pos != nullptr; ++index)
        if (!m_list.GetNext(pos)->m_strPhenomenon.IsEmpty()) {
            m_nCurrent = index;
            SelectObservation(index);
            return TRUE;
        }
    // When no later observation has a phenomenon, the last is selected anyway, and FALSE reports
    // the end.
    m_nCurrent = last;
    SelectObservation(last);
    return FALSE;
}

BOOL CObservations::SelectPrevious()
{
    const int last = m_list.GetCount() - 1;
    // An index past the end is pulled back to the last. At or below 0, and for an empty list,
    // m_nCurrent becomes 0 and FALSE is returned.
    if (m_nCurrent > last)
        m_nCurrent = last;
    if (m_nCurrent <= 0) {
        m_nCurrent = 0;
        return FALSE;
    }
    int index = m_nCurrent - 1;
    // Walks back from the entry before the current one; when no earlier entry has a phenomenon,
    // m_nCurrent and m_pCurrent stay unchanged.
    for (POSITION pos = m_list.FindIndex(index); pos != nullptr; --index)
        if (!m_list.GetPrev(pos)->m_strPhenomenon.IsEmpty()) {
            m_nCurrent = index;
            SelectObservation(index);
            return TRUE;
        }
    return FALSE;
}

// ---- Prediction links and deletion ----

void CObservations::ClearPredictionLinks()
{
    EachObservation(m_list, [](CObservation& o) { o.m_pPrediction = nullptr; });
}

int CObservations::FindIncomplete() const
{
    // With no numbered observation, -1 is returned at once, even if unnumbered ones are
    // incomplete.
    if (m_nNumbered == 0)
        return -1;
    int index = 0;
    for (POSITION pos = m_list.GetHeadPosition(); pos != nullptr; ++index) {
        const CObservation* o = m_list.GetNext(pos);
        if (o == nullptr || !o->m_strGrazeEvent.IsEmpty())
            continue;
        const bool equipment = o->m_pObserver != nullptr && o->m_pTelescope != nullptr && o->m_pStation != nullptr &&
                               o->m_pMounting != nullptr && o->m_pTimingMethod != nullptr;
        // A reaction time of 0 counts as missing only while the personal equation is "Subtracted"
        // or "Not known".
        const bool reactionTime = o->m_fReactionTime != 0.0f ||
                                  (o->m_strPersonalEquation != "Subtracted" && o->m_strPersonalEquation != "Not known");
        // Only CCD and photoelectric timings need an S/N; without a timing method this test
        // passes, but the equipment test already fails.
        const bool signal = o->m_pTimingMethod == nullptr || o->m_fSignalToNoise != 0.0f ||
                            (o->m_pTimingMethod->m_strMethod1 != "CCD" && o->m_pTimingMethod->m_strMethod1 != "Photoelectric");
        if (!equipment || o->m_fAccuracy == 0.0f || !reactionTime || !signal)
            return index;
    }
    return -1;
}

BOOL CObservations::DeleteObservation(CObservation* pObservation, CPredictions& predictions)
{
    const POSITION pos = pObservation != nullptr ? m_list.Find(pObservation) : nullptr;
    if (pos == nullptr)
        return FALSE;
    m_list.RemoveAt(pos);
    if (pObservation->IsNumbered()) {
        m_nNumbered = std::max(m_nNumbered - 1, 0);
        m_statistics.m_nTotal = m_nNumbered;
        m_statistics.RemoveObservation(*pObservation);
    }
    // Links need not be mutual: every prediction is asked.
    for (POSITION p = predictions.m_list.GetHeadPosition(); p != nullptr;) {
        CPrediction* prediction = predictions.m_list.GetNext(p);
        if (prediction->m_pObservation == pObservation)
            prediction->m_pObservation = nullptr;
    }
    if (m_pCurrent == pObservation)
        m_pCurrent = nullptr;
    if (m_pPrevious == pObservation)
        m_pPrevious = nullptr;
    delete pObservation;
    return TRUE;
}
