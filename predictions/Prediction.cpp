/*
 * Builds, stores and loads one predicted event. ExchangeStoredFields lists the stored order once,
 * and Serialize runs it for both storing and loading, then handles the graze points after the
 * fields. Loading throws an archive exception for a prediction whose time fields fail
 * HasSoundTime. The destructor deletes the graze points the prediction owns.
 */
#include "predictions/Prediction.h"

#include "common/DocumentDates.h"
#include "observations/Observation.h"
#include "platform/core/CArchive.h"

IMPLEMENT_SERIAL(CPrediction, CObject, VERSIONABLE_SCHEMA | 12)

CPrediction::CPrediction()
    : m_dJD(0.0), m_nDay(1), m_nMonth(1), m_nYear(1900), m_nEra(0), m_nHour(0), m_nMinute(0),
      m_dSeconds(0.0), m_nAccuracy(0), m_bGraze(0), m_bSelected(1), m_byFlag(0), m_nObjectKind(0),
      m_nXZNumber(0), m_fMagnitude(0.0f), m_nMagnitudeKind(0), m_nAltitude(0), m_nAzimuth(0),
      m_nSunAltitude(0), m_nCuspAngle(0), m_nIllumination(0), m_nPositionAngle(0), m_nVertexAngle(0),
      m_fContactAngle(0.0f), m_fWattsAngle(0.0f), m_fStationWattsAngle(0.0f), m_fVerticalScale(0.0f),
      m_fWattsAngleRate(0.0f), m_fLimbCurvature(0.0f), m_fLibrationLatitude(0.0f),
      m_fLibrationLongitude(0.0f), m_nElongation(0), m_nUmbraRadius(0), m_nShadowX(0), m_nShadowY(0),
      m_fFactorA(0.0f), m_fFactorB(0.0f), m_fFactorC(0.0f), m_fMoonDistance(0.0f), m_dRA(0.0),
      m_dDec(0.0), m_fRelativeMotion(0.0f), m_fLimbCorrection(0.0f), m_nMinAperture(0), m_nReserved(0),
      m_fDeltaT(0.0f), m_pObservation(nullptr) {}

CPrediction::~CPrediction() { DeleteGrazePoints(); }

void CPrediction::DeleteGrazePoints() {
    while (!m_grazePoints.IsEmpty()) delete m_grazePoints.RemoveHead();
}

int CPrediction::GrazeDistanceUnit() const
{
    // "%d %s %s": the distance, the unit, the direction.
    const int blank = m_strGrazeDistance.Find(' ');
    const CString unit = blank < 0 ? CString() : m_strGrazeDistance.Mid(blank + 1).SpanExcluding(" ");
    // The comparison is exact and case-sensitive, so "Km" or "mile" return -1.
    if (unit == "km")
        return 0;
    if (unit == "miles")
        return 1;
    return -1;
}

// The stored order, the same for writing and reading; it is not the order
// of the members.
template <class Io>
void CPrediction::ExchangeStoredFields(Io io)
{
    // Each call hands one member by reference to io, which stores or loads it. Adding, removing or
    // moving a line here changes the file layout in both directions at once.
    io(m_dJD);
    io(m_nDay);
    io(m_nMonth);
    io(m_nYear);
    io(m_nEra);
    io(m_nHour);
    io(m_nMinute);
    io(m_dSeconds);
    io(m_strDate);
    io(m_strTime);
    io(m_nAccuracy);
    io(m_strAccuracy);
    io(m_bGraze);
    io(m_bSelected);
    io(m_byFlag);
    io(m_strPhenomenon);
    io(m_strLimb);
    io(m_nObjectKind);
    io(m_strName);
    io(m_strNumber);
    io(m_nXZNumber);
    io(m_fMagnitude);
    io(m_nMagnitudeKind);
    io(m_nAltitude);
    io(m_nAzimuth);
    io(m_nSunAltitude);
    io(m_nCuspAngle);
    io(m_strCuspSide);
    io(m_strCuspAngle);
    io(m_strCassini);
    io(m_nIllumination);
    io(m_strPhase);
    io(m_strTerminator);
    io(m_nPositionAngle);
    io(m_nVertexAngle);
    io(m_fContactAngle);
    io(m_fWattsAngle);
    io(m_fStationWattsAngle);
    io(m_fVerticalScale);
    io(m_fWattsAngleRate);
    io(m_fLimbCurvature);
    io(m_fLibrationLatitude);
    io(m_fLibrationLongitude);
    io(m_nElongation);
    io(m_strElongation);
    io(m_strEclipse);
    io(m_nUmbraRadius);
    io(m_nShadowX);
    io(m_nShadowY);
    io(m_fFactorA);
    io(m_fFactorB);
    io(m_fFactorC);
    io(m_fMoonDistance);
    io(m_dRA);
    io(m_dDec);
    io(m_strRA);
    io(m_strDec);
    io(m_fRelativeMotion);
    io(m_fLimbCorrection);
    io(m_nMinAperture);
    io(m_nReserved);
    io(m_strGrazeDistance);
    io(m_fDeltaT);
    io(m_strLine);
    io(m_pObservation);
}

void CPrediction::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The generic lambda takes each field by reference, so ar << and ar >> choose the overload
        // for that field's type.
        ExchangeStoredFields([&ar](auto& field) { ar << field; });
    } else {
        ExchangeStoredFields([&ar](auto& field) { ar >> field; });
        // The check runs after every field is read and before the graze points, so a refused
        // prediction stops the load at that point.
        if (!HasSoundTime())
            throw CArchiveException(CArchiveException::generic, ar.GetFile()->GetFilePath());
    }
    // The graze points come after every field, in both directions.
    m_grazePoints.SerializeOwned(ar);
}

BOOL CPrediction::HasSoundTime() const
{
    // All four tests must pass; the era must be exactly 0 or 1.
    return IsDocumentJulianDate(m_dJD) && (m_nEra == 0 || m_nEra == 1) && IsDocumentDate(m_nDay, m_nMonth, m_nYear) &&
           IsDocumentTimeOfDay(m_nHour, m_nMinute, m_dSeconds);
}
