// Event evaluation: for now the event's object, phenomenon and UT time,
// kept when it lies in the period.

#include <cmath>

#include "common/Common.h"
#include "predictions/Predictions.h"

void CPredictions::EvaluateEvent()
{
    const double jd = EventJulianDate();
    if (jd < m_dStartJD || jd > m_dEndJD || m_calendar.IsExcluded(jd, m_timeZone))
        return;
    CPrediction* prediction = new CPrediction;
    prediction->m_dJD = jd;
    prediction->m_nObjectKind = m_object.m_nKind;
    prediction->m_strName = m_object.GetName();
    prediction->m_nXZNumber = m_object.m_nKind == 0 ? m_nXZNumber : 0;
    prediction->m_fMagnitude = static_cast<float>(m_dMagnitude);
    prediction->m_strPhenomenon = m_bConjunction ? CString(g_strConjunction) : m_strPhenomenon;
    ConvertJulianDateToDate(ToLocalTime(jd), &prediction->m_nEra, &prediction->m_nYear, &prediction->m_nMonth,
                            &prediction->m_nDay, &prediction->m_nHour, &prediction->m_nMinute,
                            &prediction->m_dSeconds);

    // In time order after every prediction not later; the same event found
    // again from the next step (the 1st at 0 h is searched twice) is dropped.
    POSITION pos = m_list.GetTailPosition();
    while (pos && m_list.GetAt(pos)->m_dJD > jd)
        m_list.GetPrev(pos);
    if (pos) {
        const CPrediction* before = m_list.GetAt(pos);
        if (std::fabs(before->m_dJD - jd) < 1.0 / 86400.0 && before->m_nObjectKind == prediction->m_nObjectKind &&
            before->m_nXZNumber == prediction->m_nXZNumber && before->m_strName == prediction->m_strName &&
            before->m_strPhenomenon == prediction->m_strPhenomenon) {
            delete prediction;
            return;
        }
        m_list.InsertAfter(pos, prediction);
    } else {
        m_list.AddHead(prediction);
    }
    m_nCount = m_list.GetCount();
    m_pCurrent = prediction;
    m_created.push_back(prediction);
    m_eventDetails[prediction].m_dMeanLimbJD = jd;
}
