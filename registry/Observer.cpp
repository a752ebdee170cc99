/*
 * Copies and archives an observer. Writing puts out the name, the birth date as three LONGs, the
 * address and contact texts, the recorder, the experience and the line. Reading takes them back in
 * that order, records the object schema and checks the birth date. Both directions then pass the
 * archive to the calendar and the organisation.
 */
#include "registry/Observer.h"

#include "platform/core/CArchive.h"
#include "registry/FileSchema.h"

IMPLEMENT_SERIAL(CObserver, CObject, VERSIONABLE_SCHEMA | 14)

CObserver::CObserver() : m_nBirthDay(1), m_nBirthMonth(1), m_nBirthYear(1950), m_nAge(30), m_nExperience(4) {}

CObserver::CObserver(const CObserver& other) : CObject() { *this = other; }

CObserver& CObserver::operator=(const CObserver& other)
{
    if (this == &other) return *this;
    m_strName = other.m_strName;
    m_nBirthDay = other.m_nBirthDay;
    m_nBirthMonth = other.m_nBirthMonth;
    m_nBirthYear = other.m_nBirthYear;
    m_nAge = other.m_nAge;
    m_strStreet = other.m_strStreet;
    m_strPostalCode = other.m_strPostalCode;
    m_strCity = other.m_strCity;
    m_strCountry = other.m_strCountry;
    m_strTelephone = other.m_strTelephone;
    m_strFax = other.m_strFax;
    m_strEmail = other.m_strEmail;
    m_nExperience = other.m_nExperience;
    m_strRecorder = other.m_strRecorder;
    m_strLine = other.m_strLine;
    m_calendar = other.m_calendar;
    m_organisation = other.m_organisation;
    return *this;
}

void CObserver::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strName;
        ar << static_cast<LONG>(m_nBirthDay) << static_cast<LONG>(m_nBirthMonth) << static_cast<LONG>(m_nBirthYear);
        ar << m_strStreet << m_strPostalCode << m_strCity << m_strCountry << m_strTelephone << m_strFax << m_strEmail;
        // The recorder goes before the experience in the file.
        ar << m_strRecorder;
        ar << static_cast<LONG>(m_nExperience);
        ar << m_strLine;
    } else {
        const UINT schema = ar.GetObjectSchema();
        // A schema of -1 leaves g_nFileSchema as it was.
        if (schema != static_cast<UINT>(-1)) g_nFileSchema = static_cast<int>(schema);
        LONG value = 0;
        ar >> m_strName;
        // Each birth field passes through the one LONG into its int member before the range check
        // below, so a bad date is refused before any address text is read.
        ar >> value; m_nBirthDay = value;
        ar >> value; m_nBirthMonth = value;
        ar >> value; m_nBirthYear = value;
        // As the Observer dialog takes it: the observer's age is computed from it.
        if (!(m_nBirthDay >= 1 && m_nBirthDay <= 31 && m_nBirthMonth >= 1 && m_nBirthMonth <= 12 &&
              m_nBirthYear >= 1900 && m_nBirthYear <= 2000))
            throw CArchiveException(CArchiveException::generic, ar.GetFile()->GetFilePath());
        ar >> m_strStreet >> m_strPostalCode >> m_strCity >> m_strCountry >> m_strTelephone >> m_strFax >> m_strEmail;
        ar >> m_strRecorder;
        ar >> value; m_nExperience = value;
        ar >> m_strLine;
    }
    // This runs for both storing and loading, after the observer's own fields, so the calendar and
    // then the organisation form the end of the observer's record.
    m_calendar.Serialize(ar);
    m_organisation.Serialize(ar);
}
