#pragma once

#include "platform/gui/Afx.h"

class CMonthlyEphemeris;

// "Monthly Lunar, Solar and Terrestrial Ephemeris": picks a month of the
// month table, lists its 3-hour records, steps month by month (1 January
// 4000 BC .. December 8000 AD) and asks for missing or damaged months, or
// whole years, to be created. A create request ends the dialog with IDOK
// and m_bCreateRequest set, the months to compute stored in the month
// table's requested range. The table's current month follows the month
// shown or last asked for.
class CMonthlyEphemerisDlg : public CDialog {
public:
    explicit CMonthlyEphemerisDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;  // Escape: no create request

    CMonthlyEphemeris* m_pMonths = nullptr;  // the application's month table

    // Preset by a caller (not 0) to open on that month without listing it.
    int m_nMonth = 0;
    int m_nYear = 0;
    int m_nEra = 0;  // combo index: 0 "AD", 1 "BC"
    // Set by the create actions; cleared by OK.
    BOOL m_bCreateRequest = FALSE;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    void OnOpen();
    void OnNext();
    void OnPrevious();
    void OnCreate();
    void OnDetails();
    void OnDblclkList();

    // Takes the fields; FALSE when one fails its check: the values before
    // stay and the field keeps what was typed, to be mended.
    BOOL TakeFields();
    // Makes the dialog's month the table's current month, with its name.
    void SelectMonth();
    // Lists the table's current month; FALSE (the list as it was) when its
    // file is missing or unsound.
    BOOL ListMonth();
    // Lists the month, or asks whether to create it; Yes ends the dialog
    // with the request. FALSE when the month was not listed.
    BOOL ShowOrOffer();
    void Step(BOOL bForward);
};
