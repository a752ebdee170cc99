#pragma once

#include "platform/gui/Afx.h"
#include "predictions/dialogs/BrowsingDialogIds.h"

class CQelDoc;

// "Prediction Specifications": how the document's prediction set was
// specified (objects, period, filtering algorithm, observer, telescope and
// station), with the sub-dialogs of the definition on the set's own
// settings. The dialog stores nothing, its radios included. "&Planets",
// "&Max. Period" and "&Filtering" only show; "&Stars" edits the set's star
// list and "&Time Zone" the set's time zone, as in their own dialogs.
//
//     CPredictionSpecificationsDlg dlg;
//     dlg.m_pDoc = pDoc;
//     dlg.DoModal();
class CPredictionSpecificationsDlg : public CDialog {
public:
    explicit CPredictionSpecificationsDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CQelDoc* m_pDoc = nullptr;
    int m_nAlgorithm = -1;
    int m_bStars = 0;
    int m_bPlanets = 0;
    int m_bSatellites = 0;
    CString m_strPeriod;
    CString m_strSetup;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    void OnStars();
    void OnPlanets();
    void OnMaxPeriod();
    void OnCalendar();
    void OnTimeZone();
    void OnFiltering();
};
