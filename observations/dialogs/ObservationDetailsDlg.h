#pragma once

#include "observations/dialogs/ObservationDialogIds.h"
#include "platform/gui/Afx.h"

class CObservation;
class CQelDoc;

// "Observation Details": everything recorded about the observation at
// m_nIndex of the document's list of m_nCount observations, read only,
// stepping with "<<&Previous" (the dialog's cancel command, so Escape steps
// back) and "&Next>>". The observation shown becomes the list's current
// observation (m_pCurrent; m_nCurrent is left alone). After the dialog
// m_nIndex is the observation it ended on.
class CObservationDetailsDlg : public CDialog {
public:
    explicit CObservationDetailsDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    // Fills the fields from the observation at m_nIndex and sets the buttons.
    void ShowObservation();

    // Seconds as the details show them: "%.2f s" below 0.1, "%.1f s" below
    // 10, "%.0f s" from 10 on.
    static CString SecondsText(double dSeconds);

    CQelDoc* m_pDoc = nullptr;
    int m_nIndex = 0;
    int m_nCount = 0;

    // The texts of the fields IDC_OD_DATE .. IDC_OD_MAGNIFICATION, by id.
    static constexpr int nFields = static_cast<int>(IDC_OD_MAGNIFICATION - IDC_OD_DATE + 1);
    CString m_astrFields[nFields];
    CString& Field(UINT nID) { return m_astrFields[nID - IDC_OD_DATE]; }

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    void Fill(const CObservation& o);
    void OnObjectDetails();
    void OnSettingDetails();
    void OnPrevious();
    void OnNext();
};
