/*
 * Implements the Observer dialog's rules on a CObserver edit buffer: the required-field check, the
 * tab-separated list line, and copying the buffer into a stored observer. It also sets defaults
 * for a new observer's organisation and decides whether unsaved entries are worth saving.
 * ApplyObserverEntries builds the line with BuildObserverLine and, on a rename, walks the
 * settings' telescope and timing-method lists.
 */
#include "registry/ObserverEntry.h"

#include "registry/Observer.h"
#include "registry/RegistryLists.h"
#include "shared/SharedConstants.h"
#include "registry/Settings.h"
#include "registry/Telescope.h"
#include "registry/TimingMethod.h"

CEntryCheck CheckObserverEntries(const CObserver& entries)
{
    int focus = 0;
    // Checked in this order, so only the first empty field among name, street, city and country
    // gets the focus.
    if (entries.m_strName.IsEmpty()) focus = IDC_OBSERVER_NAME;
    else if (entries.m_strStreet.IsEmpty()) focus = IDC_OBSERVER_STREET;
    else if (entries.m_strCity.IsEmpty()) focus = IDC_OBSERVER_CITY;
    else if (entries.m_strCountry.IsEmpty()) focus = IDC_OBSERVER_COUNTRY;
    if (focus != 0) return CEntryCheck::Refused(g_strMsgObserverIncomplete, focus);
    return CEntryCheck::Valid();
}

CString BuildObserverLine(const CObserver& entries)
{
    CString date;
    // Day and month are zero-padded: day 5, month 3, year 1950 give "05-03-1950".
    date.Format("%02d-%02d-%4d", entries.m_nBirthDay, entries.m_nBirthMonth, entries.m_nBirthYear);
    CString experience;
    experience.Format("Exp = %1d", entries.m_nExperience);
    CString line = entries.m_strName;
    line += "\t";
    line += date;
    line += "\t";
    line += experience;
    // An empty text still adds its tab, so every line has 11 columns: name, date, experience and
    // these eight.
    for (const CString* text : {&entries.m_strStreet, &entries.m_strPostalCode, &entries.m_strCity,
                                &entries.m_strCountry, &entries.m_strTelephone, &entries.m_strFax,
                                &entries.m_strEmail, &entries.m_strRecorder}) {
        line += "\t";
        line += *text;
    }
    return line;
}

void ApplyObserverEntries(CObserver& observer, const CObserver& entries, CSettings& settings, int nCurrentYear)
{
    // The old name is kept before it is overwritten, because the rename pass below looks for
    // owners that still carry it.
    const CString oldName = observer.m_strName;
    observer.m_strName = entries.m_strName;
    observer.m_nBirthDay = entries.m_nBirthDay;
    observer.m_nBirthMonth = entries.m_nBirthMonth;
    observer.m_nBirthYear = entries.m_nBirthYear;
    observer.m_strStreet = entries.m_strStreet;
    observer.m_strPostalCode = entries.m_strPostalCode;
    observer.m_strCity = entries.m_strCity;
    observer.m_strCountry = entries.m_strCountry;
    observer.m_strTelephone = entries.m_strTelephone;
    observer.m_strFax = entries.m_strFax;
    observer.m_strEmail = entries.m_strEmail;
    observer.m_nExperience = entries.m_nExperience;
    observer.m_strRecorder = entries.m_strRecorder;
    observer.m_strLine = BuildObserverLine(entries);

    // On a rename, each telescope and timing method whose owner name equals the old text gets the
    // new name and points at this observer; a telescope's line also gets its last column renamed.
    if (oldName != observer.m_strName) {
        for (POSITION pos = settings.m_telescopes.GetHeadPosition(); pos != nullptr;) {
            CTelescope* telescope = static_cast<CTelescope*>(settings.m_telescopes.GetNext(pos));
            if (telescope->m_strObserver == oldName) {
                RenameLastColumn(telescope->m_strLine, oldName, observer.m_strName);
                telescope->m_strObserver = observer.m_strName;
                telescope->m_pObserver = &observer;
            }
        }
        for (POSITION pos = settings.m_timingMethods.GetHeadPosition(); pos != nullptr;) {
            CTimingMethod* method = static_cast<CTimingMethod*>(settings.m_timingMethods.GetNext(pos));
            if (method->m_strObserver == oldName) {
                method->m_strObserver = observer.m_strName;
                method->m_pObserver = &observer;
            }
        }
    }
    // A plain difference of years that ignores day and month: birth year 1950 and nCurrentYear
    // 1980 give 30.
    observer.m_nAge = nCurrentYear - observer.m_nBirthYear;
}

void SetNewObserverOrganisation(CObserver& observer)
{
    observer.m_organisation.m_strCountry = observer.m_strCountry;
    SetDefaultOrganisation(observer.m_organisation, observer.m_strCountry);
}

BOOL ObserverEntriesWorthSaving(const CObserver& entries)
{
    // A street without a city, or a city without a street, does not count on its own.
    return !entries.m_strName.IsEmpty() || (!entries.m_strStreet.IsEmpty() && !entries.m_strCity.IsEmpty()) ||
           !entries.m_strCountry.IsEmpty();
}
