#pragma once

#include <vector>

#include "platform/gui/Afx.h"
#include "registry/Organisation.h"

// The organisation an observer reports to. OK writes the fields into the
// organisation handed over; Cancel (enabled only while the entries are
// complete, with a real e-mail address, on opening) leaves it as it was.
class COrganisationDlg : public CDialog {
public:
    COrganisationDlg(COrganisation& organisation, const CString& strHomeCountry, CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    COrganisation& m_organisation;
    CString m_strHomeCountry;
    COrganisation m_entries;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    void OnSelchangeCountry();

    int m_nShownCountry = -1;  // the country list's row the fields were last filled with
};

// The Organisation dialog's countries: the Observer dialog's list with the
// single "United States" in place of its four regions.
const std::vector<CString>& GetOrganisationCountryList();
// The Observer dialog's countries, alphabetically, with the four United
// States regions.
const std::vector<CString>& GetObserverCountryList();
