/*
 * Copies and archives a reporting organisation's seven texts and decides whether it may take
 * reports. IsComplete and HasPlaceholderEmail feed CheckEntries, which gives the first message
 * that applies. SetDefaultOrganisation fills the fields from the report-address tables by country.
 * ChooseOrganisationCountry applies it to a fresh object, so nothing of the previous organisation
 * is kept.
 */
#include "registry/Organisation.h"

#include "platform/core/CArchive.h"
#include "shared/SharedConstants.h"

IMPLEMENT_SERIAL(COrganisation, CObject, VERSIONABLE_SCHEMA | 12)

COrganisation::COrganisation(const COrganisation& other) : CObject() { *this = other; }

COrganisation& COrganisation::operator=(const COrganisation& other)
{
    if (this == &other) return *this;
    m_strName = other.m_strName;
    m_strContact = other.m_strContact;
    m_strAddress1 = other.m_strAddress1;
    m_strAddress2 = other.m_strAddress2;
    m_strAddress3 = other.m_strAddress3;
    m_strCountry = other.m_strCountry;
    m_strEmail = other.m_strEmail;
    return *this;
}

void COrganisation::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << m_strName << m_strContact << m_strAddress1 << m_strAddress2 << m_strAddress3 << m_strCountry
           << m_strEmail;
    } else {
        ar >> m_strName >> m_strContact >> m_strAddress1 >> m_strAddress2 >> m_strAddress3 >> m_strCountry >>
            m_strEmail;
    }
}

namespace {
// An empty text counts as blank too, since the loop then finds no other character.
bool IsBlank(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] != ' ' && text[i] != '\t')
            return false;
    return true;
}
}  // namespace

BOOL COrganisation::IsComplete() const
{
    return !IsBlank(m_strContact) && !IsBlank(m_strAddress1) && !IsBlank(m_strAddress2) && !IsBlank(m_strCountry);
}

BOOL COrganisation::HasPlaceholderEmail() const
{
    CString address = m_strEmail;
    address.TrimLeft();
    address.TrimRight();
    address.MakeLower();
    const int at = address.ReverseFind('@');
    const CString domain = address.Mid(at + 1);
    return domain == "invalid" || domain.Right(8) == ".invalid";
}

const char* COrganisation::CheckEntries() const
{
    // Completeness comes first, so an incomplete organisation that also has a placeholder address
    // gets only the incomplete message.
    if (!IsComplete())
        return g_strMsgOrganisationIncomplete;
    if (HasPlaceholderEmail())
        return g_strMsgOrganisationEmailPlaceholder;
    return nullptr;
}

BOOL COrganisation::IsDirectReport() const { return m_strName.IsEmpty() && m_strContact.IsEmpty(); }

void SetDefaultOrganisation(COrganisation& organisation, CString strCountry)
{
    // The international entry is the fallback. The loop skips its index and searches only the
    // first 16 entries; the first match wins.
    int chosen = g_nInternationalAddressIndex;
    for (int i = 0; i < 16; ++i) {
        if (i != g_nInternationalAddressIndex && strCountry == ReportAddressCountries[i]) {
            chosen = i;
            break;
        }
    }
    const ReportAddress& entry = ReportAddressTable[chosen];
    organisation.m_strName = entry.organisation;
    organisation.m_strContact = entry.contact;
    organisation.m_strAddress1 = entry.address1;
    organisation.m_strAddress2 = entry.address2;
    organisation.m_strAddress3 = entry.address3;
    organisation.m_strEmail = entry.email;
    // On a national match the country is left as the caller set it.
    if (chosen == g_nInternationalAddressIndex) organisation.m_strCountry = ReportAddressCountries[chosen];
}

void ChooseOrganisationCountry(COrganisation& organisation, const CString& strCountry)
{
    COrganisation fresh;
    fresh.m_strCountry = strCountry;
    SetDefaultOrganisation(fresh, strCountry);
    organisation = fresh;
}
