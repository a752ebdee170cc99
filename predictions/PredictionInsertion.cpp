// Creation of a prediction from an evaluated event, its list line, and its
// insertion in time order with the duplicate test and the statistics.

#include <cmath>

#include "common/Common.h"
#include "predictions/Predictions.h"
#include "predictions/SearchTerms.h"

// The prediction is built from the event state the set holds at this moment. It is freed here when
// ComputeGrazeLine leaves m_bKeep at zero. Otherwise ownership passes to InsertPrediction, which
// either keeps it in m_list or deletes it as a duplicate.
void CPredictions::CreatePrediction()
{
    CPrediction* p = new CPrediction;
    p->m_dJD = m_dEventJD;
    SetPredictionTime(p);

    p->m_nObjectKind = m_object.m_nKind;
    p->m_strName = m_object.GetName();
    p->m_strNumber = m_object.GetNumberText();
    // Kind 0 carries its XZ number into the prediction. Kind 1 has its number text overwritten
    // with the distance, for example 1.23456 becomes "1.235 AU".
    if (m_object.m_nKind == 0)
        p->m_nXZNumber = m_nXZNumber;
    else if (m_object.m_nKind == 1)
        p->m_strNumber.Format("%.3f AU", m_dPlanetDistance);
    p->m_fMagnitude = static_cast<float>(m_dMagnitudeEvent);
    p->m_nMagnitudeKind = m_nMagnitudeKind;
    // Altitude, azimuth, position angle, vertex angle and illumination get 0.5 added before Whole.
    // Sun altitude, elongation, cusp angle and accuracy are passed to Whole as they are.
    p->m_nAltitude = Whole(m_dAltitudeDegrees + 0.5);
    p->m_nAzimuth = Whole(m_dAzimuth + 0.5);
    p->m_nSunAltitude = Whole(m_dSunAltitude);

    double ra = m_dObjectRAi;
    // The RA is reduced into 0..2π on a copy, so m_dObjectRAi keeps the value the search works
    // with.
    Reduce_0_2PI(&ra);
    p->m_dRA = ra;
    p->m_dDec = m_dObjectDeci;
    p->m_strRA = m_strRA;
    p->m_strDec = m_strDec;

    // m_dPositionAngle is in radians and is turned into degrees before reduction. For example,
    // -0.1 rad gives -5.73°, which reduces to 354.27 and becomes 354.77 before Whole.
    double positionAngle = m_dPositionAngle / g_dDegToRad;
    Reduce_0_360(&positionAngle);
    p->m_nPositionAngle = Whole(positionAngle + 0.5);
    p->m_fContactAngle = static_cast<float>(m_dContactAngle);
    p->m_fWattsAngle = p->m_fStationWattsAngle = static_cast<float>(m_dWattsAngle);
    p->m_fLibrationLongitude = static_cast<float>(m_dLibrationLongitude);
    p->m_fLibrationLatitude = static_cast<float>(m_dLibrationLatitude);
    p->m_fMoonDistance = static_cast<float>(m_dMoonDistance);
    p->m_nElongation = Whole(m_dElongation);
    p->m_strElongation = m_strElongation;
    p->m_nVertexAngle = Whole(m_dVertexAngle + 0.5);
    p->m_fFactorA = static_cast<float>(m_dFactorA);
    p->m_fFactorB = static_cast<float>(m_dFactorB);
    p->m_fFactorC = static_cast<float>(m_dFactorC);
    p->m_fRelativeMotion = static_cast<float>(m_dRate);
    p->m_nMinAperture = m_nMinAperture;
    p->m_strEclipse = m_strEclipse;
    p->m_nUmbraRadius = m_nUmbraRadius;
    p->m_nShadowX = m_nShadowX;
    p->m_nShadowY = m_nShadowY;
    p->m_nCuspAngle = Whole(m_dCuspAngle);
    p->m_strCuspSide = m_strCuspSide;
    p->m_strCuspAngle = m_strCuspAngle;
    p->m_nIllumination = Whole(m_dIllumination + 0.5);
    p->m_strPhase = m_strPhase;
    p->m_strCassini = m_strCassini;
    p->m_nAccuracy = Whole(m_dAccuracy);
    p->m_strAccuracy = m_strAccuracy;
    p->m_bGraze = m_bGraze;
    p->m_strLimb = m_strLimb;
    p->m_strTerminator = m_strTerminator;
    p->m_fLimbCorrection = static_cast<float>(m_dLimbCorrection);
    p->m_fDeltaT = static_cast<float>(m_dDeltaT);
    // The conjunction text stored here is what BuildListLine compares against to print "C".
    p->m_strPhenomenon = m_bConjunction ? CString(g_strConjunction) : m_strPhenomenon;
    // This call must come after every field it reads has been set. It must also come before
    // InsertPrediction, because IsDuplicate compares the finished m_strLine.
    BuildListLine(p);

    // The graze line may find the line too far: then the prediction goes.
    ComputeGrazeLine(p);
    if (!m_bKeep) {
        delete p;
        return;
    }
    InsertPrediction(p);
}

// The line is date, time, the first character of the accuracy, then the marker: "C" for a
// conjunction, "G" for a graze, else the phenomenon's first character. Next come the XZ number
// (kind 0) or the name, the magnitude, altitude, azimuth and Sun altitude. Cusp angle, phase and
// aperture texts follow, tab-separated. A blank accuracy is padded by one extra space.
void CPredictions::BuildListLine(CPrediction* p)
{
    CString line;
    line.Format("%s  %s", p->m_strDate, p->m_strTime);
    const char accuracy = p->m_strAccuracy.IsEmpty() ? ' ' : p->m_strAccuracy[0];
    line.AppendFormat("   %c", accuracy);
    if (accuracy == ' ')
        line += ' ';
    if (p->m_strPhenomenon == g_strConjunction)
        line += "   C";
    else if (p->m_bGraze)
        line += "   G";
    else
        line.AppendFormat("   %c", p->m_strPhenomenon.IsEmpty() ? ' ' : p->m_strPhenomenon[0]);
    if (p->m_nObjectKind == 0)
        line.AppendFormat("   %d\t", p->m_nXZNumber);
    else
        line.AppendFormat("   %s\t", p->m_strName);
    // A magnitude of exactly 0 prints as three blanks. Any other value gets one decimal, for
    // example 6.54 becomes "6.5".
    if (p->m_fMagnitude != 0.0f)
        line.AppendFormat("%2.1f", static_cast<double>(p->m_fMagnitude));
    else
        line += "   ";
    // "%+2d" always signs the Sun altitude, so 5 prints as "+5" and -12 as "-12".
    line.AppendFormat("\t%2d\t%3d\t%+2d", p->m_nAltitude, p->m_nAzimuth, p->m_nSunAltitude);
    CString aperture;
    // -2 and -1 are codes: a blank, or "> 100". Other values are padded to two places, for example
    // 7 becomes " 7".
    if (p->m_nMinAperture == -2)
        aperture = " ";
    else if (p->m_nMinAperture == -1)
        aperture = "> 100";
    else
        aperture.Format("%2d", p->m_nMinAperture);
    line.AppendFormat("\t%s\t%s\t%s", p->m_strCuspAngle, p->m_strPhase, aperture);
    p->m_strLine = line;
}

// Returns 0 for a duplicate and 1 for a prediction to insert. Identical list lines are always
// duplicates. If the found prediction's accuracy is not three blanks, any difference in the line
// keeps both. If both accuracies are three blanks, the same name, number text and time make a
// duplicate even when the lines differ elsewhere.
int CPredictions::IsDuplicate(const CPrediction* pFound, const CPrediction* pAdded)
{
    if (pFound->m_strLine == pAdded->m_strLine)
        return 0;
    if (pFound->m_strAccuracy != g_strThreeBlanks)
        return 1;
    if (pAdded->m_strAccuracy == g_strThreeBlanks && pFound->m_strName == pAdded->m_strName &&
        pFound->m_strNumber == pAdded->m_strNumber && pFound->m_strTime == pAdded->m_strTime)
        return 0;
    return 1;
}

// Only the latest prediction that is not later than the new one is tested for a duplicate. For
// list dates 10, 20, 30, a new 20 stops at the existing 20, is tested against it, and goes after
// it. The count taken beforehand tells whether anything was inserted.
void CPredictions::InsertPrediction(CPrediction* pPrediction)
{
    const int before = m_list.GetCount();
    if (before == 0) {
        m_list.AddHead(pPrediction);
    } else {
        // The latest prediction not later than the new one; equal dates keep
        // the order of their arrival.
        POSITION pos = m_list.GetTailPosition();
        while (pos && m_list.GetAt(pos)->m_dJD > pPrediction->m_dJD)
            m_list.GetPrev(pos);
        // Every entry is later (for example, a new 5 in the list above), so the prediction goes to
        // the head without any duplicate test.
        if (!pos)
            m_list.AddHead(pPrediction);
        else if (IsDuplicate(m_list.GetAt(pos), pPrediction))
            m_list.InsertAfter(pos, pPrediction);
    }
    if (m_list.GetCount() == before) {
        ++m_counters.m_nDuplicates;
        delete pPrediction;
        return;
    }
    // Only an inserted prediction becomes current, the graze of the report,
    // and (when the run ends) linked with the observations.
    ++m_counters.m_nPredictions;
    // m_nCount follows the list size and is the count passed to the statistics.
    m_nCount = m_list.GetCount();
    m_pCurrent = pPrediction;
    // Only the first graze inserted in a run becomes the report's graze, because ParkResult clears
    // the pointer when a run starts.
    if (pPrediction->m_bGraze && !m_pGrazePrediction)
        m_pGrazePrediction = pPrediction;
    // m_created keeps arrival order, which CommitResult uses to link observations.
    m_created.push_back(pPrediction);
    // The detail stores the position angle in degrees within 0..360, unrounded, keyed by the
    // prediction's pointer for GetEventDetail.
    m_detail.m_dPositionAngle = m_dPositionAngle / g_dDegToRad;
    Reduce_0_360(&m_detail.m_dPositionAngle);
    m_eventDetails[pPrediction] = m_detail;
    ShowProgressLine(pPrediction->m_strLine);
    UpdateStatistics(*pPrediction);
}

void CPredictions::UpdateStatistics(const CPrediction& prediction)
{
    m_statistics.CountPrediction(prediction, m_nCount);
}
