#pragma once

#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

class CAccessory;
class CArchive;
class CEyepiece;
class CFilter;
class CMounting;
class CObserver;
class CPrediction;
class CStation;
class CTelescope;
class CTimingMethod;

// One recorded event as the observer reports it. The date and time fields
// are the observer's clock reading in the zone m_nTimeZone; the Julian date,
// the list's sort key, is UTC.
//
// An observation owns its texts only: the registry objects and the
// prediction belong to the registry and to the prediction list.
class CObservation : public CObject {
    DECLARE_SERIAL(CObservation)
public:
    CObservation();

    // The 55 stored members in their stored order (not the member order);
    // references as object records, none as the null object; only the
    // filter and accessory pairs in use, text first. Reading refuses a
    // Julian date outside the program's years, date and time fields outside
    // their ranges (common/DocumentDates.h), fields that lie from the Julian
    // date beyond the offsets of the zone list with summer time (read AD or
    // BC: they store no era; or, before AD 1, the date read as AD as
    // earlier builds wrote it), a zone outside 0..35, a magnitude, reaction
    // time, accuracy, S/N or temperature that is not a number or infinite,
    // and filter or accessory counts outside 0..5 and 0..10.
    void Serialize(CArchive& ar) override;

    // Numbered observations are those with no graze event or "Missed": the
    // list counts them, and their statistics bins, in and out by this test.
    BOOL IsNumbered() const;

    // Copies the event part of the source (date and time fields with the
    // date text, zone, XZ number, magnitude, graze flag, and the observer,
    // telescope, eyepiece, mounting, station, timing method and prediction
    // references, the eyepiece and mounting with their texts) for the limit
    // events of a graze. The time text, phenomenon, limb, cusp, certainty,
    // circumstances and filter and accessory texts stay as they are.
    void CopyEventData(const CObservation& source);

    // The counts clamped to the slots, so a bad count never walks past them.
    int FiltersInUse() const;
    int AccessoriesInUse() const;

    // Event time: the fields local to m_nTimeZone, the Julian date UTC.
    double m_dJulianDate; // days, UTC; the list's sort key
    int m_nDay;
    int m_nMonth;
    int m_nYear;          // era AD
    int m_nHour;
    int m_nMinute;
    double m_dSecond;     // with fraction
    int m_nTimeZone;      // 0..35 into the zone list; 21 is UTC
    CString m_strDate;
    CString m_strTime;

    // Event.
    BOOL m_bGraze;
    CString m_strGrazeEvent; // empty for a numbered observation
    CString m_strPhenomenon; // empty for graze limit events
    CString m_strLimb;
    int m_nCuspAngle;        // degrees
    CString m_strCuspSide;

    // Object.
    int m_nXZNumber;         // 0: none (planet, unidentified star)
    CString m_strName;
    BOOL m_bIdentified;
    BOOL m_bPredicted;       // made from a prediction
    float m_fMagnitude;      // 0: unknown
    CString m_strDoubleStar;

    // Timing quality.
    float m_fReactionTime;   // seconds
    float m_fAccuracy;       // seconds
    CString m_strPersonalEquation;
    CString m_strCertainty;  // " " for graze limit events
    float m_fSignalToNoise;  // dB

    // Circumstances.
    float m_fTemperature;    // degrees Celsius; 1000: not given
    CString m_strRemarks;
    CString m_strSeeing;
    CString m_strTransparency;
    CString m_strILOCComments;
    CString m_strPersonalComments;

    CString m_strListLine;
    int m_nMagnitudeBin;     // statistics bins, kept to take the observation out again
    int m_nAltitudeBin;
    int m_nPhaseBin;
    int m_nMagnification;    // 0: not given

    // Equipment and place: references into the registry, not owned.
    CObserver* m_pObserver;
    CTelescope* m_pTelescope;
    CStation* m_pStation;
    CTimingMethod* m_pTimingMethod;
    CEyepiece* m_pEyepiece;
    int m_nFilters;     // 0..5 slots in use
    int m_nAccessories; // 0..10 slots in use
    CString m_strSpare; // reserved, always empty
    CString m_strEyepiece;
    CString m_strFilters[5];
    CFilter* m_pFilters[5];
    CString m_strAccessories[10];
    CAccessory* m_pAccessories[10];
    CString m_strMounting;
    CString m_strObserverNumber;
    CString m_strRecorderNumber;
    CString m_strTelescopeNumber;
    CMounting* m_pMounting;

    // The prediction it was made from; not owned. Whoever links keeps the
    // prediction's back reference.
    CPrediction* m_pPrediction;

    // Working texts, never stored.
    CString m_strGeneratedRemarks; // rebuilt with the ILOC record
    CString m_strFirstFilters[3];  // the Edit Settings dialog's first filters

private:
    template <class Io>
    void ExchangeStoredFields(CArchive& ar, Io io);
};

// A magnitude or S/N a new observation takes from its prediction or its
// timing method: one a damaged file left not a number, infinite or beyond a
// float is 0, not known, as a read refuses it in an observation.
float KnownOrNone(double dValue);
