#pragma once

#include "platform/core/CObList.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"
#include "predictions/GrazePoint.h"

class CArchive;
class CObservation;

// One predicted event: a disappearance, reappearance or conjunction of one
// star, planet or satellite at one station. The date and time fields are in
// the prediction set's time (local when its zone says so, else UTC); m_dJD
// is always UT. A prediction owns the points of its graze line; the
// observation link owns nothing.
class CPrediction : public CObject {
    DECLARE_SERIAL(CPrediction)
public:
    CPrediction();
    ~CPrediction() override;
    CPrediction(const CPrediction&) = delete;
    CPrediction& operator=(const CPrediction&) = delete;

    // The 64 value fields in their stored order (the era between year and
    // hour, the flag byte between m_bSelected and m_strPhenomenon), the
    // observation as an object reference (none as the null object), then
    // the graze points as an owned object list. Reading refuses a
    // prediction that fails HasSoundTime.
    void Serialize(CArchive& ar) override;
    // Whether the Julian date is one of the program's years and the date
    // and time fields lie in their ranges (common/DocumentDates.h).
    BOOL HasSoundTime() const;

    // Deletes the graze points and empties the line.
    void DeleteGrazePoints();

    // The distance unit of the run that computed this graze line, as its
    // graze distance names it ("12 miles North"): 0 km, 1 miles, -1 for a
    // text that names neither. The vertical scale is in that unit.
    int GrazeDistanceUnit() const;

    double m_dJD;            // UT Julian date, rounded to a whole second; sort key
    int m_nDay;
    int m_nMonth;
    int m_nYear;             // positive in both eras
    int m_nEra;              // 0 AD, 1 BC
    int m_nHour;
    int m_nMinute;
    double m_dSeconds;       // a whole number
    CString m_strDate;
    CString m_strTime;
    int m_nAccuracy;         // seconds; 10 for conjunctions
    CString m_strAccuracy;   // "%d s", or three blanks for a graze
    int m_bGraze;
    int m_bSelected;         // chosen for the graze report
    BYTE m_byFlag;           // reserved, stored as one byte
    CString m_strPhenomenon; // "Disappearence", "Reappearence" or "Conjunction"
    CString m_strLimb;       // "Dark limb", "Bright limb", "Umbra during lunar eclipse"
    int m_nObjectKind;       // 0 star, 1 planet, 2 satellite
    CString m_strName;
    CString m_strNumber;     // for a planet "%.3f AU"
    int m_nXZNumber;         // 0 for anything but a star
    float m_fMagnitude;
    int m_nMagnitudeKind;    // 0 visual, 1 photographic, 2 unknown
    int m_nAltitude;         // degrees
    int m_nAzimuth;          // degrees from north through east
    int m_nSunAltitude;      // degrees, with refraction
    int m_nCuspAngle;        // degrees; negative on the bright limb; umbra per cent in the umbra
    CString m_strCuspSide;   // "North", "South", or empty in the umbra
    CString m_strCuspAngle;
    CString m_strCassini;    // "Yes" or "No"
    int m_nIllumination;     // per cent
    CString m_strPhase;
    CString m_strTerminator;
    int m_nPositionAngle;    // degrees 0..360
    int m_nVertexAngle;      // degrees 0..360
    float m_fContactAngle;   // degrees
    float m_fWattsAngle;     // degrees
    float m_fStationWattsAngle;
    float m_fVerticalScale;  // graze only
    float m_fWattsAngleRate; // graze only: degrees a minute
    float m_fLimbCurvature;  // graze only
    float m_fLibrationLatitude;  // degrees, topocentric
    float m_fLibrationLongitude; // degrees, topocentric
    int m_nElongation;       // degrees, truncated
    CString m_strElongation;
    CString m_strEclipse;    // "No", "Penumbra", "Partial", "Umbra"
    int m_nUmbraRadius;
    int m_nShadowX;
    int m_nShadowY;
    float m_fFactorA;        // minutes per degree of longitude
    float m_fFactorB;        // minutes per degree of latitude
    float m_fFactorC;        // seconds per kilometre of height
    float m_fMoonDistance;   // km
    double m_dRA;            // apparent, radians
    double m_dDec;           // apparent, radians
    CString m_strRA;
    CString m_strDec;
    float m_fRelativeMotion; // arc seconds a second; 0 for conjunctions
    float m_fLimbCorrection; // arc seconds
    int m_nMinAperture;      // cm; -1 beyond 100 cm, -2 not known
    int m_nReserved;
    CString m_strGrazeDistance;
    float m_fDeltaT;         // seconds
    CString m_strLine;

    CObservation* m_pObservation;          // not owned
    CTypedObList<CGrazePoint> m_grazePoints; // owned, in the order of the line

private:
    template <class Io>
    void ExchangeStoredFields(Io io);
};
