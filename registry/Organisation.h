#pragma once

#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CArchive;

// The organisation an observer reports observations to.
class COrganisation : public CObject {
    DECLARE_SERIAL(COrganisation)
public:
    COrganisation() = default;
    COrganisation(const COrganisation& other);
    COrganisation& operator=(const COrganisation& other);

    void Serialize(CArchive& ar) override;

    // Contact person, address lines 1 and 2 and country all given; a field
    // of blanks is not.
    BOOL IsComplete() const;
    // An e-mail address in the reserved ".invalid" domain: a placeholder
    // that reaches no one.
    BOOL HasPlaceholderEmail() const;
    // The check of the Organisation dialog, which reports apply as well:
    // the message saying what to fill in (the required fields first, then a
    // real e-mail address), or null when the organisation may take reports.
    const char* CheckEntries() const;
    // Neither a name nor a contact: the observer reports directly to ILOC,
    // with the observer's own address, and this organisation is not used.
    BOOL IsDirectReport() const;

    CString m_strName;
    CString m_strContact;
    CString m_strAddress1;
    CString m_strAddress2;
    CString m_strAddress3;
    CString m_strCountry;
    CString m_strEmail;
};

// Choosing a country in the Organisation dialog: every field replaced by
// the default organisation of that country.
void ChooseOrganisationCountry(COrganisation& organisation, const CString& strCountry);

// Fills the organisation from the report-address entry of the country: a
// national entry leaves the country as it was; any other country gets the
// international entry and the country "Japan".
void SetDefaultOrganisation(COrganisation& organisation, CString strCountry);
