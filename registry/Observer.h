#pragma once

#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "registry/Calendar.h"
#include "registry/Organisation.h"

class CArchive;

// One person who observes, with the observing calendar and the organisation
// the observations are reported to.
class CObserver : public CObject {
    DECLARE_SERIAL(CObserver)
public:
    CObserver();
    CObserver(const CObserver& other);
    CObserver& operator=(const CObserver& other);

    // Reading also records the file's "CObserver" schema in g_nFileSchema,
    // and refuses a birth date outside the Observer dialog's ranges (day
    // 1..31, month 1..12, year 1900..2000).
    void Serialize(CArchive& ar) override;

    CString m_strName;
    int m_nBirthDay;
    int m_nBirthMonth;
    int m_nBirthYear;
    int m_nAge;
    CString m_strStreet;
    CString m_strPostalCode;
    CString m_strCity;
    CString m_strCountry;
    CString m_strTelephone;
    CString m_strFax;
    CString m_strEmail;
    int m_nExperience;
    CString m_strRecorder;
    CString m_strLine;
    CCalendar m_calendar;
    COrganisation m_organisation;
};
