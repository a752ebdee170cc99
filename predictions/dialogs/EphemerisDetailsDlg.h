#pragma once

#include "platform/gui/Afx.h"

class CMonthlyEphemeris;

// "Monthly Ephemeris Details": every value of one record of the month
// table, stepping record by record within the listed month. "<<&Previous"
// carries IDCANCEL, so Escape and the close box step back while it is
// enabled; the dialog closes through OK.
class CEphemerisDetailsDlg : public CDialog {
public:
    explicit CEphemerisDetailsDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnCancel() override;  // "<<&Previous"

    CMonthlyEphemeris* m_pMonths = nullptr;
    int m_nRecord = 8;       // the record shown, index into the table's records
    int m_nLastRecord = 8;   // the last index "&Next>>" reaches

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    void OnNext();
    void ShowRecord();
};
