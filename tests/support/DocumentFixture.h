#pragma once

// Documents built in code for the tests of reports, printing, the console
// and whole command runs: registry objects with every field a report reads,
// predictions with their texts and graze points, and observations, put into
// the lists as a prediction run and the observation recording leave them
// (time order, counts, statistics, the numbered count, the graze
// prediction). Nothing here runs the prediction engine.
//
// Each Add function returns the new object so that a test can change what
// it is about before it builds its report.

#include <cmath>

#include "app/QelDoc.h"
#include "catalogue/Astrolex.h"
#include "common/Common.h"
#include "observations/Observation.h"
#include "predictions/GrazePoint.h"
#include "predictions/Prediction.h"
#include "registry/Mounting.h"
#include "registry/ObsTelSta.h"
#include "registry/Observer.h"
#include "registry/Station.h"
#include "registry/Telescope.h"
#include "registry/TimingMethod.h"
#include "shared/SharedConstants.h"

namespace doc_fixture {

// An observer with a full address and e-mail, reporting directly to ILOC
// (no organisation) and without a recorder.
inline CObserver* AddObserver(CQelDoc& doc, const char* name)
{
    CObserver* o = new CObserver;
    o->m_strName = name;
    o->m_nBirthDay = 12;
    o->m_nBirthMonth = 5;
    o->m_nBirthYear = 1970;
    o->m_strStreet = "Sterrenlaan 12";
    o->m_strPostalCode = "3511 AB";
    o->m_strCity = "Utrecht";
    o->m_strCountry = "The Netherlands";
    o->m_strEmail = "jan@example.invalid";
    o->m_nExperience = 3;
    o->m_strLine = CString(name) + "\tUtrecht";
    doc.m_settings.m_observers.AddTail(o);
    return o;
}

// The observer reports through an organisation, complete as the
// Organisation dialog takes it.
inline void JoinOrganisation(CObserver* o, const char* name)
{
    COrganisation& org = o->m_organisation;
    org.m_strName = name;
    org.m_strContact = "Occultation Coordinator";
    org.m_strAddress1 = "Postbus 1";
    org.m_strAddress2 = "1000 AA Amsterdam";
    org.m_strAddress3 = "";
    org.m_strCountry = "The Netherlands";
    org.m_strEmail = "section@example.org";
}

// A telescope of that observer with one mounting.
inline CTelescope* AddTelescope(CQelDoc& doc, CObserver* owner, const char* description, const char* type = "Newton",
                                float aperture = 20.0f, float focalLength = 120.0f,
                                const char* mountingType = "Dobsonian", const char* guiding = "Manual")
{
    CTelescope* t = new CTelescope;
    t->m_pObserver = owner;
    t->m_strObserver = owner ? owner->m_strName : CString(" ");
    t->m_strType = type;
    t->m_fAperture = aperture;
    t->m_fFocalLength = focalLength;
    t->m_fEfficiency = 100.0f;
    t->m_nRole = 0;
    t->m_strDescription = description;
    t->m_strLine = CString(description) + "\t" + t->m_strObserver;
    if (mountingType != nullptr) {
        CMounting* m = new CMounting;
        m->m_strType = mountingType;
        m->m_strGuiding = guiding;
        m->m_nPortable = 1;
        m->m_strLine = CString(mountingType) + "\t" + guiding;
        t->m_mountings.AddTail(m);
    }
    doc.m_settings.m_telescopes.AddTail(t);
    return t;
}

// A station where that telescope is used: 5 12' 3.4" East, 52 5' 23.0"
// North, 12 m, WGS84, ID "NL01".
inline CStation* AddStation(CQelDoc& doc, CTelescope* telescope, const char* location)
{
    CStation* s = new CStation;
    s->m_pTelescope = telescope;
    s->m_strTelescope = telescope ? telescope->m_strDescription : CString(" ");
    s->m_fHeight = 12.0f;
    s->m_strCity = location;
    s->m_strCountry = "The Netherlands";
    s->m_strEastWest = "East";
    s->m_strNorthSouth = "North";
    s->m_nLonDegrees = 5;
    s->m_nLonMinutes = 12;
    s->m_fLonSeconds = 3.4f;
    s->m_dLongitude = -(5 + 12 / 60.0 + 3.4 / 3600.0) * g_dDegToRad;
    s->m_nLatDegrees = 52;
    s->m_nLatMinutes = 5;
    s->m_fLatSeconds = 23.0f;
    s->m_dLatitude = (52 + 5 / 60.0 + 23.0 / 3600.0) * g_dDegToRad;
    s->m_strDatum = "WGS84";
    s->m_strId = "NL01";
    s->m_strLocation = location;
    s->m_strLine = location;
    doc.m_settings.m_stations.AddTail(s);
    return s;
}

inline CTimingMethod* AddTimingMethod(CQelDoc& doc, CObserver* owner, const char* method1 = "Stopwatch",
                                      const char* method2 = "Eye and ear", const char* timekeeping = "Radio signal")
{
    CTimingMethod* m = new CTimingMethod;
    m->m_pObserver = owner;
    m->m_strObserver = owner->m_strName;
    m->m_strMethod1 = method1;
    m->m_strMethod2 = method2;
    m->m_strTimekeeping = timekeeping;
    m->m_strLine = CString(method1) + "\t" + method2 + "\t" + timekeeping + "\t" + owner->m_strName;
    doc.m_settings.m_timingMethods.AddTail(m);
    return m;
}

// The observer-telescope-station combinations, as after a registry edit.
inline void RebuildCombinations(CQelDoc& doc)
{
    doc.m_settings.m_bCombinationsDirty = TRUE;
    RebuildObsTelStaList(doc.m_settings);
}

// One observer "Jan Jansen" with a 20 cm Newton at Utrecht and a stopwatch
// method: one combination.
struct ObserverSetup {
    CObserver* observer;
    CTelescope* telescope;
    CStation* station;
    CTimingMethod* method;
};
inline ObserverSetup AddSetup(CQelDoc& doc, const char* name = "Jan Jansen", const char* location = "Utrecht")
{
    ObserverSetup s;
    s.observer = AddObserver(doc, name);
    s.telescope = AddTelescope(doc, s.observer, "20 cm Newton");
    s.station = AddStation(doc, s.telescope, location);
    s.method = AddTimingMethod(doc, s.observer);
    RebuildCombinations(doc);
    return s;
}

// The prediction set's definition as a run for this set-up leaves it.
inline void SpecifyPredictions(CQelDoc& doc, const ObserverSetup& s)
{
    CPredictions& p = doc.m_predictions;
    p.m_pObserver = s.observer;
    p.m_strObserver = s.observer->m_strName;
    p.m_nObserverAge = 53;
    p.m_nExperience = s.observer->m_nExperience;
    p.m_pTelescope = s.telescope;
    p.m_dAperture = s.telescope->m_fAperture;
    p.m_dOpticalEfficiency = 100.0;
    p.m_pStation = s.station;
    p.m_strStation = s.station->m_strLocation;
    p.m_dLongitude = s.station->m_dLongitude;
    p.m_dLatitude = s.station->m_dLatitude;
    p.m_dHeight = s.station->m_fHeight;
    p.m_strFromDate = "01-03-2024";
    p.m_strToDate = "31-03-2024";
    p.m_nFilterAlgorithm = 0;
    p.m_nLocalHorizon = 0;
}

// What a prediction is about; everything else gets the values of a
// typical dark-limb disappearance.
struct PredictionSpec {
    int year = 2024, month = 3, day = 15, hour = 21, minute = 30;
    double seconds = 12.0;
    int xzNumber = 0;
    const char* name = "Star";
    const char* phenomenon = "Disappearence";
    const char* limb = "Dark limb";
    bool graze = false;
    int minAperture = 5;
};

inline CPrediction* MakePrediction(const PredictionSpec& spec)
{
    CPrediction* p = new CPrediction;
    p->m_nYear = spec.year;
    p->m_nMonth = spec.month;
    p->m_nDay = spec.day;
    p->m_nHour = spec.hour;
    p->m_nMinute = spec.minute;
    p->m_dSeconds = spec.seconds;
    ConvertDateToJulianDate(0, spec.year, spec.month, spec.day, spec.hour, spec.minute, spec.seconds, &p->m_dJD);
    ConvertDMYToDate(spec.day, spec.month, spec.year, 0, &p->m_strDate);
    ConvertHMSToTime(spec.hour, spec.minute, spec.seconds, 10.0, &p->m_strTime);
    p->m_bGraze = spec.graze ? 1 : 0;
    p->m_nAccuracy = spec.graze ? 0 : 2;
    p->m_strAccuracy = spec.graze ? "   " : "2 s";
    p->m_strPhenomenon = spec.phenomenon;
    p->m_strLimb = spec.limb;
    p->m_nObjectKind = spec.xzNumber > 0 ? 0 : 1;
    p->m_strName = spec.name;
    p->m_nXZNumber = spec.xzNumber;
    p->m_fMagnitude = 6.4f;
    p->m_nAltitude = 35;
    p->m_nAzimuth = 142;
    p->m_nSunAltitude = -25;
    p->m_nCuspAngle = 64;
    p->m_strCuspSide = "North";
    p->m_strCuspAngle = "64N";
    p->m_strCassini = "No";
    p->m_nIllumination = 36;
    p->m_strPhase = "36+";
    p->m_strTerminator = "10'12\"";
    p->m_nPositionAngle = 72;
    p->m_nVertexAngle = 45;
    p->m_fContactAngle = 12.0f;
    p->m_fWattsAngle = 71.25f;
    p->m_fStationWattsAngle = 71.25f;
    p->m_fLibrationLatitude = -1.25f;
    p->m_fLibrationLongitude = 3.5f;
    p->m_nElongation = 73;
    p->m_strElongation = "73\xB0";
    p->m_strEclipse = "No";
    p->m_fFactorA = -0.4f;
    p->m_fFactorB = 1.2f;
    p->m_fFactorC = 0.0f;
    p->m_fMoonDistance = 384400.0f;
    p->m_strRA = "04h35m55s.24";
    p->m_strDec = "+16\xB0" "30'33\".5";
    p->m_fRelativeMotion = 0.45f;
    p->m_fLimbCorrection = 0.25f;
    p->m_nMinAperture = spec.minAperture;
    p->m_fDeltaT = 69.2f;
    if (spec.graze)
        p->m_strGrazeDistance = "12 km North";
    return p;
}

// Puts the item after the last element whose key is not greater, or at the
// head; returns its index.
template <class Item, class Key>
int InsertInOrder(CTypedObList<Item>& list, Item* item, Key key)
{
    POSITION after = nullptr;
    for (POSITION pos = list.GetTailPosition(); pos != nullptr;) {
        const POSITION here = pos;
        if (key(*list.GetPrev(pos)) <= key(*item)) {
            after = here;
            break;
        }
    }
    if (after == nullptr) {
        list.AddHead(item);
        return 0;
    }
    list.InsertAfter(after, item);
    int index = 0;
    for (POSITION pos = list.GetHeadPosition(); list.GetNext(pos) != item;)
        ++index;
    return index;
}

// Inserted as a prediction run inserts: after the last one not later, the
// count and the statistics updated, the first graze becoming the set's
// graze prediction.
inline CPrediction* InsertPrediction(CQelDoc& doc, CPrediction* p)
{
    CPredictions& set = doc.m_predictions;
    InsertInOrder(set.m_list, p, [](const CPrediction& q) { return q.m_dJD; });
    set.m_nCount = set.m_list.GetCount();
    set.m_pCurrent = p;
    if (p->m_bGraze && set.m_pGrazePrediction == nullptr)
        set.m_pGrazePrediction = p;

    CStatistics& st = set.m_statistics;
    const bool graze = p->m_strAccuracy == "   ";
    const bool dark = p->m_strLimb == "Dark limb";
    const bool disappearance = p->m_strPhenomenon == "Disappearence";
    if (p->m_nMinAperture == -1) {
        if (graze) {
            ++st.m_bins[dark ? 73 : 74];
            ++st.m_bins[86];
        } else {
            ++st.m_bins[dark ? (disappearance ? 79 : 80) : (disappearance ? 81 : 82)];
            ++st.m_bins[84];
        }
        ++st.m_bins[88];
    } else {
        if (graze) {
            ++st.m_bins[dark ? 71 : 72];
            ++st.m_bins[85];
        } else {
            ++st.m_bins[dark ? (disappearance ? 75 : 76) : (disappearance ? 77 : 78)];
            ++st.m_bins[83];
        }
        ++st.m_bins[87];
    }
    st.m_nTotal = set.m_nCount;
    ++st.m_bins[29 + p->m_nHour];
    return p;
}

inline CPrediction* AddPrediction(CQelDoc& doc, const PredictionSpec& spec = {})
{
    return InsertPrediction(doc, MakePrediction(spec));
}

// count points of a graze line, one a minute from the prediction's time,
// starting at the given place (degrees, longitude east positive) and
// stepping by the given degrees.
inline void AddGrazePoints(CPrediction* p, int count, double eastLongitude = 5.0, double latitude = 52.0,
                           double lonStep = 0.01, double latStep = 0.002)
{
    for (int i = 0; i < count; ++i) {
        CGrazePoint* g = new CGrazePoint;
        g->m_dJD = p->m_dJD + i / 1440.0;
        int era = 0;
        ConvertJulianDateToDate(g->m_dJD, &era, &g->m_nYear, &g->m_nMonth, &g->m_nDay, &g->m_nHour, &g->m_nMinute,
                                &g->m_dSeconds);
        g->m_dSeconds = std::floor(g->m_dSeconds + 0.5);
        ConvertDMYToDate(g->m_nDay, g->m_nMonth, g->m_nYear, 0, &g->m_strDate);
        ConvertHMSToTime(g->m_nHour, g->m_nMinute, g->m_dSeconds, 1.0, &g->m_strTime);
        g->m_bFound = 1;
        g->m_dLongitude = -(eastLongitude + i * lonStep) * g_dDegToRad;
        g->m_dLatitude = (latitude + i * latStep) * g_dDegToRad;
        p->m_grazePoints.AddTail(g);
    }
}

// The first catalogue star with a HIP but no SAO number: the ILOC comment
// line names it by both, and by its place.
inline int StarWithHipButNoSao()
{
    for (int index = 1;; ++index) {
        const int number = GetXZNumber(index);
        if (GetSAONumber(number) == 0 && GetHIPNumber(number) > 0)
            return number;
    }
}

// What an observation is about; everything else gets the values of a
// typical timed disappearance.
struct ObservationSpec {
    int year = 2024, month = 3, day = 15, hour = 21, minute = 30;
    double seconds = 12.3;
    int timeZone = g_nUtcZone;
    int xzNumber = 0;
    const char* phenomenon = "Disappearence";
    const char* limb = "Dark limb";
    const char* grazeEvent = "";
    bool graze = false;
};

// The observation with its date in its own zone; the Julian date is UT.
inline CObservation* MakeObservation(const ObserverSetup& s, const ObservationSpec& spec)
{
    CObservation* o = new CObservation;
    o->m_nYear = spec.year;
    o->m_nMonth = spec.month;
    o->m_nDay = spec.day;
    o->m_nHour = spec.hour;
    o->m_nMinute = spec.minute;
    o->m_dSecond = spec.seconds;
    o->m_nTimeZone = spec.timeZone;
    double local = 0.0;
    ConvertDateToJulianDate(0, spec.year, spec.month, spec.day, spec.hour, spec.minute, spec.seconds, &local);
    o->m_dJulianDate = local + GetTimeZoneHours(spec.timeZone) / 24.0;
    ConvertDMYToDate(spec.day, spec.month, spec.year, 0, &o->m_strDate);
    ConvertHMSToTime(spec.hour, spec.minute, spec.seconds, 0.1, &o->m_strTime);
    o->m_bGraze = spec.graze ? TRUE : FALSE;
    o->m_strGrazeEvent = spec.grazeEvent;
    o->m_strPhenomenon = spec.phenomenon;
    o->m_strLimb = spec.limb;
    o->m_nXZNumber = spec.xzNumber;
    o->m_strName = spec.xzNumber > 0 ? "Star" : "";
    o->m_bIdentified = TRUE;
    o->m_bPredicted = TRUE;
    o->m_fMagnitude = 6.4f;
    o->m_strDoubleStar = "No";
    o->m_fReactionTime = 0.35f;
    o->m_fAccuracy = 0.1f;
    o->m_strPersonalEquation = "Subtracted";
    o->m_strCertainty = "Sure of event";
    o->m_fSignalToNoise = 0.0f;
    o->m_fTemperature = 1000.0f;
    o->m_strSeeing = "Good (1\"-2\")";
    o->m_strTransparency = "Good (m >= 6)";
    o->m_pObserver = s.observer;
    o->m_pTelescope = s.telescope;
    o->m_pStation = s.station;
    o->m_pTimingMethod = s.method;
    o->m_pMounting = s.telescope && !s.telescope->m_mountings.IsEmpty() ? s.telescope->m_mountings.GetHead() : nullptr;
    o->m_strMounting = o->m_pMounting ? o->m_pMounting->m_strLine : CString();
    return o;
}

// Inserted as the recording inserts: counted in the statistics unless it
// is a graze limit event, then put in order, numbered and made current.
inline CObservation* InsertObservation(CQelDoc& doc, CObservation* o)
{
    CObservations& list = doc.m_observations;
    list.m_pCurrent = o;
    if (o->m_strGrazeEvent.IsEmpty())
        list.AddToStatistics();
    list.InsertSorted();
    return o;
}

inline CObservation* AddObservation(CQelDoc& doc, const ObserverSetup& s, const ObservationSpec& spec = {})
{
    return InsertObservation(doc, MakeObservation(s, spec));
}

// n observations of that set-up, one a day from the date the given values name on.
inline void AddObservations(CQelDoc& doc, const ObserverSetup& s, int n, ObservationSpec spec = {})
{
    double first = 0.0;
    ConvertDateToJulianDate(0, spec.year, spec.month, spec.day, spec.hour, spec.minute, spec.seconds, &first);
    for (int i = 0; i < n; ++i) {
        int era = 0;
        double seconds = 0.0;
        ConvertJulianDateToDate(first + i, &era, &spec.year, &spec.month, &spec.day, &spec.hour, &spec.minute,
                                &seconds);
        InsertObservation(doc, MakeObservation(s, spec));
    }
}

// Two stations whose summer time differs: the set takes its station's zone,
// while the observation list keeps the zone confirmed last, for the other
// station.
inline void UseZones(CQelDoc& doc, CStation* setStation, const CTimeZone& setZone, const CTimeZone& lastConfirmed)
{
    setStation->m_timeZone = setZone;
    doc.m_predictions.m_timeZone = setZone;
    doc.m_observations.m_timeZone = lastConfirmed;
}

}  // namespace doc_fixture
