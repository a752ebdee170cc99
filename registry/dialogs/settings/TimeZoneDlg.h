#pragma once

#include "platform/gui/Afx.h"
#include "registry/TimeZone.h"

class CRegistryDocument;

// One time zone. Station mode (0) edits the zone of the current
// combination's station; without a current combination the dialog says so
// and answers IDCANCEL without opening. Prediction-set mode (1) edits
// m_pPredictionZone, showing m_strPredictionStation. OK writes the zone,
// copies it into the observation list's zone (m_pObservationsZone) and
// marks the document modified.
class CTimeZoneDlg : public CDialog {
public:
    explicit CTimeZoneDlg(CWnd* pParent = nullptr);

    int DoModal() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    int m_nMode = 0;
    int m_nYear;  // year of the summer-time window; the current year by default
    CRegistryDocument* m_pDoc = nullptr;
    CTimeZone* m_pPredictionZone = nullptr;
    CString m_strPredictionStation;
    CTimeZone* m_pObservationsZone = nullptr;

    CTimeZoneFields m_fields;
    CString m_strStation;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    void OnDstYes();
    void OnDstNo();
    void OnLocal();
    void OnUtc();
    void ApplyEnabling();
    void EnableDates(BOOL bEnable);
    CTimeZone* FindZone(CString* pStation) const;

    CTimeZone* m_pZone = nullptr;
};
