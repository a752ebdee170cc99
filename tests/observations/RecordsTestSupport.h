#pragma once

// Predictions and observations with every stored field set, for the tests
// of the records, the lists and the document file.

#include "common/Common.h"
#include "observations/Observation.h"
#include "observations/Observations.h"
#include "predictions/GrazePoint.h"
#include "predictions/Prediction.h"
#include "predictions/Predictions.h"
#include "registry/TimeZone.h"
#include "tests/registry/RegistryTestSupport.h"

namespace records_test {

// A prediction at the Julian date with every value field set from the seed
// (the flag byte non-zero, the era 1 for odd seeds) and the given number of
// graze points; no observation.
inline CPrediction* MakePrediction(double dJD, int seed, int nGrazePoints = 0)
{
    CPrediction* p = new CPrediction;
    const float f = static_cast<float>(seed);
    p->m_dJD = dJD;
    p->m_nDay = 1 + seed % 28;
    p->m_nMonth = 1 + seed % 12;
    p->m_nYear = 2000 + seed;
    p->m_nEra = seed % 2;
    p->m_nHour = seed % 24;
    p->m_nMinute = seed % 60;
    p->m_dSeconds = seed % 60;
    p->m_strDate.Format("%d-%d-%d", p->m_nDay, p->m_nMonth, p->m_nYear);
    p->m_strTime.Format("%d:%02d:%02d", p->m_nHour, p->m_nMinute, seed % 60);
    p->m_nAccuracy = nGrazePoints > 0 ? 0 : 3;
    p->m_strAccuracy = nGrazePoints > 0 ? "   " : "3 s";
    p->m_bGraze = nGrazePoints > 0;
    p->m_bSelected = seed % 2;
    p->m_byFlag = static_cast<BYTE>(0x80 | seed);
    p->m_strPhenomenon = seed % 2 ? "Disappearence" : "Reappearence";
    p->m_strLimb = seed % 3 ? "Dark limb" : "Bright limb";
    p->m_nObjectKind = seed % 3;
    p->m_strName.Format("Star %d \xB0", seed);
    p->m_strNumber.Format("%d", 100 + seed);
    p->m_nXZNumber = 1000 + seed;
    p->m_fMagnitude = 5.5f + f / 10;
    p->m_nMagnitudeKind = seed % 3;
    p->m_nAltitude = 10 + seed;
    p->m_nAzimuth = 200 + seed;
    p->m_nSunAltitude = -10 - seed;
    p->m_nCuspAngle = -20 - seed;
    p->m_strCuspSide = "North";
    p->m_strCuspAngle = "20\xB0N";
    p->m_strCassini = "No";
    p->m_nIllumination = 40 + seed;
    p->m_strPhase = "40%+";
    p->m_strTerminator = " 1'02\"";
    p->m_nPositionAngle = 90 + seed;
    p->m_nVertexAngle = 95 + seed;
    p->m_fContactAngle = 11.5f + f;
    p->m_fWattsAngle = 12.5f + f;
    p->m_fStationWattsAngle = 13.5f + f;
    p->m_fVerticalScale = 0.25f + f;
    p->m_fWattsAngleRate = 0.125f + f;
    p->m_fLimbCurvature = 0.0625f + f;
    p->m_fLibrationLatitude = -3.5f + f;
    p->m_fLibrationLongitude = 4.5f + f;
    p->m_nElongation = 60 + seed;
    p->m_strElongation = " 61\xB0W";
    p->m_strEclipse = "No";
    p->m_nUmbraRadius = 30 + seed;
    p->m_nShadowX = 200 + seed;
    p->m_nShadowY = 199 - seed;
    p->m_fFactorA = -1.25f + f;
    p->m_fFactorB = 2.25f + f;
    p->m_fFactorC = 3.25f + f;
    p->m_fMoonDistance = 384000.0f + f;
    p->m_dRA = 1.0 + seed / 100.0;
    p->m_dDec = 0.3 + seed / 100.0;
    p->m_strRA = "4h 35m";
    p->m_strDec = "+16 30";
    p->m_fRelativeMotion = 0.5f + f / 10;
    p->m_fLimbCorrection = -0.75f + f;
    p->m_nMinAperture = seed % 4 == 0 ? -1 : 5 + seed;
    p->m_nReserved = 0;
    p->m_strGrazeDistance = nGrazePoints > 0 ? "2.5 km N" : "";
    p->m_fDeltaT = 69.25f;
    p->m_strLine.Format("line %d", seed);
    for (int i = 0; i < nGrazePoints; ++i) {
        CGrazePoint* point = new CGrazePoint;
        point->m_nIterations = 7;  // not stored
        point->m_dJD = dJD + i / 1440.0;
        point->m_nDay = p->m_nDay;
        point->m_nMonth = p->m_nMonth;
        point->m_nYear = p->m_nYear;
        point->m_nHour = p->m_nHour;
        point->m_nMinute = i;
        point->m_dSeconds = 1.5 * i;
        point->m_strDate = p->m_strDate;
        point->m_strTime.Format("%d:%02d", p->m_nHour, i);
        point->m_bFound = i % 2;
        point->m_dLatitude = 0.9 + i / 1000.0;
        point->m_dLongitude = -0.1 - i / 1000.0;
        p->m_grazePoints.AddTail(point);
    }
    return p;
}

// An observation of the event at the (UTC) Julian date with its stored
// fields set from the seed; no registry references and no prediction.
inline CObservation* MakeObservation(double dJD, int seed, const char* grazeEvent = "")
{
    CObservation* o = new CObservation;
    o->m_dJulianDate = dJD;
    o->m_nTimeZone = seed % 36;
    // The fields are the instant's in that zone, to the minute, as a read
    // asks of them; the seconds are the seed's.
    int era = 0;
    double seconds = 0.0;
    ConvertJulianDateToDate(dJD - GetTimeZoneHours(o->m_nTimeZone) / 24.0, &era, &o->m_nYear, &o->m_nMonth,
                            &o->m_nDay, &o->m_nHour, &o->m_nMinute, &seconds);
    o->m_dSecond = 1.25 + seed;
    o->m_strDate.Format("%d-%d-%d", o->m_nDay, o->m_nMonth, o->m_nYear);
    o->m_strTime.Format("%d:%02d:%04.1f", o->m_nHour, o->m_nMinute, o->m_dSecond);
    o->m_strGrazeEvent = grazeEvent;
    o->m_bGraze = *grazeEvent != '\0';
    o->m_strPhenomenon = *grazeEvent != '\0' ? "" : "Disappearence";
    o->m_strLimb = "Dark limb";
    o->m_nCuspAngle = 30 + seed;
    o->m_strCuspSide = "South";
    o->m_nXZNumber = 1000 + seed;
    o->m_strName.Format("Star %d", seed);
    o->m_bIdentified = seed % 2;
    o->m_bPredicted = (seed + 1) % 2;
    o->m_fMagnitude = 6.5f;
    o->m_strDoubleStar = "Other";
    o->m_fReactionTime = 0.3f;
    o->m_fAccuracy = 0.05f;
    o->m_strPersonalEquation = "Not known";
    o->m_strCertainty = "Possibly spurious";
    o->m_fSignalToNoise = 12.5f;
    o->m_fTemperature = -4.5f;
    o->m_strRemarks = "Star faint";
    o->m_strSeeing = "Fair (2\"-5\")";
    o->m_strTransparency = "Bad (m < 4)";
    o->m_strILOCComments = "comment";
    o->m_strPersonalComments = "own words";
    o->m_strListLine.Format("list line %d", seed);
    o->m_nMagnitudeBin = 6;
    o->m_nAltitudeBin = 3;
    o->m_nPhaseBin = 4;
    o->m_nMagnification = 120 + seed;
    o->m_strEyepiece = "Ortho 9 mm";
    o->m_strMounting = "Dobson";
    o->m_strObserverNumber = "01";
    o->m_strRecorderNumber = "02";
    o->m_strTelescopeNumber = "03";
    return o;
}

// Links both ways.
inline void Link(CPrediction* p, CObservation* o)
{
    p->m_pObservation = o;
    o->m_pPrediction = p;
}

// The records of a document in code: a registry with parts, three
// predictions (a graze with points first) and four observations: one
// mutual link, one observation naming a prediction that names another
// observation, a graze limit event and an unlinked one; both current
// pointers and the graze prediction set, the current prediction not the
// first (so that records first appear inside references).
inline void FillRecordsDocument(CSettings& s, CPredictions& set, CObservations& list)
{
    using namespace registry_test;
    CObserver* anna = AddObserver(s, "Anna Example");
    CTelescope* telescope = AddTelescope(s, anna, "Refractor 10 cm");
    CEyepiece* eyepiece = AddPart<CEyepiece>(telescope->m_eyepieces, "Ortho 9 mm");
    CFilter* red = AddPart<CFilter>(telescope->m_filters, "Red");
    CFilter* blue = AddPart<CFilter>(telescope->m_filters, "Blue");
    CAccessory* barlow = AddPart<CAccessory>(telescope->m_accessories, "Barlow 2x");
    CMounting* mounting = AddPart<CMounting>(telescope->m_mountings, "Dobson");
    CStation* station = AddStation(s, telescope, "Utrecht");
    CTimingMethod* method = AddTimingMethod(s, anna, "Stopwatch");
    s.m_bCombinationsDirty = TRUE;
    RebuildObsTelStaList(s);

    set.m_pObserver = anna;
    set.m_pTelescope = telescope;
    set.m_pStation = station;
    CPrediction* graze = MakePrediction(2460000.25, 1, 3);
    CPrediction* ordinary = MakePrediction(2460001.5, 2);
    CPrediction* current = MakePrediction(2460002.75, 3);
    set.m_list.AddTail(graze);
    set.m_list.AddTail(ordinary);
    set.m_list.AddTail(current);
    set.m_nCount = 3;
    set.m_nCurrent = 2;
    set.m_pCurrent = current;
    set.m_pGrazePrediction = graze;

    CObservation* mutual = MakeObservation(2460000.25, 1);
    CObservation* oneSided = MakeObservation(2460001.5, 2);
    CObservation* limit = MakeObservation(2460001.5, 3, "Started");
    CObservation* alone = MakeObservation(2460003.0, 4);
    for (CObservation* o : {mutual, oneSided, limit, alone}) {
        o->m_pObserver = anna;
        o->m_pTelescope = telescope;
        o->m_pStation = station;
        o->m_pTimingMethod = method;
        o->m_pEyepiece = eyepiece;
        o->m_pMounting = mounting;
        list.m_list.AddTail(o);
    }
    mutual->m_nFilters = 2;
    mutual->m_strFilters[0] = red->m_strLine;
    mutual->m_pFilters[0] = red;
    mutual->m_strFilters[1] = blue->m_strLine;
    mutual->m_pFilters[1] = blue;
    mutual->m_nAccessories = 1;
    mutual->m_strAccessories[0] = barlow->m_strLine;
    mutual->m_pAccessories[0] = barlow;
    Link(graze, mutual);
    oneSided->m_pPrediction = ordinary;
    ordinary->m_pObservation = alone;
    current->m_pObservation = alone;
    list.m_nNumbered = 3;
    list.m_nCurrent = 1;
    list.m_nNumber = 2;
    list.m_pCurrent = oneSided;
}

}  // namespace records_test
