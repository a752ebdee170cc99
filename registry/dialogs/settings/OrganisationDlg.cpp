/*
 * Edits one organisation through a copy, m_entries, which replaces the caller's organisation only
 * when OK finds it acceptable. Picking a country refills the copy with that country's default
 * organisation. The country box is filled from GetOrganisationCountryList, which is built once
 * from the station countries. m_nShownCountry keeps the box row that the fields belong to, so a
 * country change can read the fields under the old country first.
 */
#include "registry/dialogs/settings/OrganisationDlg.h"

#include "registry/StationCountries.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"
#include "shared/Countries.h"

const std::vector<CString>& GetObserverCountryList()
{
    // Returns the station country list itself, by reference.
    return GetStationCountryList();
}

const std::vector<CString>& GetOrganisationCountryList()
{
    // The list is built on the first call only, and later calls return the same vector.
    static const std::vector<CString> list = [] {
        std::vector<CString> out;
        bool bUnitedStates = false;
        for (const CString& country : GetObserverCountryList()) {
            if (country == g_strCountryUnitedStatesEast || country == g_strCountryUnitedStatesMidWest ||
                country == g_strCountryUnitedStatesMountain || country == g_strCountryUnitedStatesWest) {
                // The four regions collapse into one entry at the place of the first region met:
                // A, East, B, West, C gives A, United States, B, C.
                if (!bUnitedStates) out.push_back(CString(g_strCountryUnitedStates));
                bUnitedStates = true;
                continue;
            }
            out.push_back(country);
        }
        return out;
    }();
    return list;
}

COrganisationDlg::COrganisationDlg(COrganisation& organisation, const CString& strHomeCountry, CWnd* pParent)
    : CDialog(IDD_ORGANISATION, pParent), m_organisation(organisation), m_strHomeCountry(strHomeCountry),
      m_entries(organisation)
{
    MapNotify(IDC_ORG_COUNTRY, CBN_SELCHANGE, &COrganisationDlg::OnSelchangeCountry);
}

void COrganisationDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Organisation").Size(260, 176);
    t.LText("Home country:", IDC_STATIC, 7, 9, 70, 8);
    t.LText("", IDC_ORG_HOME_COUNTRY, 80, 9, 170, 8);
    t.GroupBox("Organisation to report observations to", IDC_STATIC, 7, 22, 246, 128);
    t.LText("Organisation Name:", IDC_STATIC, 13, 36, 70, 8);
    t.EditText(IDC_ORG_NAME, 86, 34, 160, 12);
    t.LText("Contact Person:", IDC_STATIC, 13, 52, 70, 8);
    t.EditText(IDC_ORG_CONTACT, 86, 50, 160, 12);
    t.LText("Address1:", IDC_STATIC, 13, 68, 70, 8);
    t.EditText(IDC_ORG_ADDRESS1, 86, 66, 160, 12);
    t.LText("Address2:", IDC_STATIC, 13, 84, 70, 8);
    t.EditText(IDC_ORG_ADDRESS2, 86, 82, 160, 12);
    t.LText("Address3:", IDC_STATIC, 13, 100, 70, 8);
    t.EditText(IDC_ORG_ADDRESS3, 86, 98, 160, 12);
    t.LText("Country:", IDC_STATIC, 13, 116, 70, 8);
    t.ComboBox(IDC_ORG_COUNTRY, 86, 114, 160, 120);
    t.LText("Email Address:", IDC_STATIC, 13, 132, 70, 8);
    t.EditText(IDC_ORG_EMAIL, 86, 130, 160, 12);
    t.DefPushButton("&OK", IDOK, 70, 156, 50, 14);
    t.PushButton("&Cancel", IDCANCEL, 140, 156, 50, 14);
}

BOOL COrganisationDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* country = static_cast<CComboBox*>(GetDlgItem(IDC_ORG_COUNTRY));
    // The box is filled before UpdateData(FALSE), which can select m_strCountry only once its
    // string is in the list.
    for (const CString& name : GetOrganisationCountryList()) country->AddString(name);
    SetDlgItemText(IDC_ORG_HOME_COUNTRY, m_strHomeCountry);
    UpdateData(FALSE);
    // This records the row now showing; it stays -1 when the organisation's country is not in the
    // list.
    m_nShownCountry = country->GetCurSel();
    // Incomplete entries or a placeholder e-mail address must be completed:
    // only OK leaves the dialog.
    GetDlgItem(IDCANCEL)->EnableWindow(m_entries.CheckEntries() == nullptr);
    return TRUE;
}

void COrganisationDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_ORG_NAME, m_entries.m_strName);
    DDX_Text(pDX, IDC_ORG_CONTACT, m_entries.m_strContact);
    DDX_Text(pDX, IDC_ORG_ADDRESS1, m_entries.m_strAddress1);
    DDX_Text(pDX, IDC_ORG_ADDRESS2, m_entries.m_strAddress2);
    DDX_Text(pDX, IDC_ORG_ADDRESS3, m_entries.m_strAddress3);
    DDX_CBStringExact(pDX, IDC_ORG_COUNTRY, m_entries.m_strCountry);
    DDX_Text(pDX, IDC_ORG_EMAIL, m_entries.m_strEmail);
}

// The chosen country's default organisation replaces every field; typed
// texts are lost. The fields are read first, with the country they were
// entered for shown, and a refused one keeps that country.
void COrganisationDlg::OnSelchangeCountry()
{
    auto* countries = static_cast<CComboBox*>(GetDlgItem(IDC_ORG_COUNTRY));
    const int chosen = countries->GetCurSel();
    if (chosen < 0) return;
    CString country;
    countries->GetLBText(chosen, country);
    // By now the box has already moved to the new row. Putting the shown row back makes
    // UpdateData(TRUE) read the fields with their own country, and leaves that row in place if a
    // field is refused.
    countries->SetCurSel(m_nShownCountry);
    if (!UpdateData(TRUE)) return;
    // The chosen country's defaults fill m_entries, and UpdateData(FALSE) then shows them with the
    // new country selected.
    ChooseOrganisationCountry(m_entries, country);
    UpdateData(FALSE);
    m_nShownCountry = countries->GetCurSel();
}

void COrganisationDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    // CheckEntries returns null when the entries pass, and otherwise the message to show.
    if (const char* problem = m_entries.CheckEntries()) {
        AfxMessageBox(problem);
        if (m_entries.IsComplete())  // only the e-mail address is wanting
            GotoDlgCtrl(GetDlgItem(IDC_ORG_EMAIL));
        return;
    }
    // This is the only place where the caller's organisation is changed.
    m_organisation = m_entries;
    EndDialog(IDOK);
}
