#pragma once

#include "platform/gui/Afx.h"

class CQelDoc;

// "Occultation Timing": times an event with the computer clock. The
// observer may first choose the predicted event ("&Select"), presses
// "&Time !" at the moment of the event and then "&Edit" (or "&OK"), which
// inserts the timed observation into the document's list, makes it the
// current one and ends the dialog with IDOK; "&OK" before a timing cancels.
//
// The clock is read once, when "&Time !" goes down (mouse press, Space or
// its mnemonic), not at the click that follows the release. The instant is
// shown, and recorded, in the zone the prediction set shows its times in,
// to a tenth of a second.
class COccultationTimingDlg : public CDialog {
public:
    explicit COccultationTimingDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    void OnSelect();
    void OnTimePressed();
    void OnTime();
    void OnEdit();

    CString m_strPredictionDate;
    CString m_strPredictionTime;
    CString m_strXZNumber;
    CString m_strObservationDate;
    CString m_strObservationTime;
    int m_nPredictionIndex;  // in CPredictions::m_list; -1 for none
    int m_nDay;
    int m_nMonth;
    int m_nYear;
    int m_nHour;
    int m_nMinute;
    double m_dSecond;        // to a tenth
    int m_nTimeZone;         // the zone of the fields
    double m_dJulianDate;    // UTC of the timed instant, days
    CQelDoc* m_pDoc;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    BOOL m_bPressed;         // "&Time !" went down and m_dPressedJD holds that reading
    double m_dPressedJD;
};
