#pragma once

#include <vector>

#include "platform/gui/Afx.h"
#include "predictions/dialogs/FindOccultationDlg.h"

class CObservation;
class CPrediction;
class CQelDoc;

// "New Observations", the console of a night of observing: every prediction
// and every observation of the document, a count-down to the next predicted
// event (a 500 ms window timer: a message once, a beep a tick, a blinking
// row, a question when the event time has come), recording from a
// prediction or free, and the editors, details, warning settings and the
// modeless Find Occultation dialog.
//
// Rows are list indexes: prediction row i is CPredictions::m_list[i],
// observation row i is CObservations::m_list[i]. Selecting rows by code never
// runs the selection handlers; the handlers read the row from the list.
//
// Every message box and dialog the console opens counts as open while it
// runs: meanwhile the ticks go on beeping and blinking, but the question
// after the event (and the recording its Yes starts) waits for the first
// tick after it closed.
class CNewObservationsDlg : public CDialog, public CFindOccultationOwner {
public:
    explicit CNewObservationsDlg(CWnd* pParentWnd = nullptr);
    ~CNewObservationsDlg() override;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // The completeness check, then closing with IDOK.
    void OnOK() override;
    // The close box: IDCANCEL without the check.
    void OnCancel() override;
    void OnTimer(UINT_PTR nIDEvent) override;

    void OnSelchangePredictionList() override;
    void OnSelchangeObservationList() override;
    void OnSelect();
    void OnNew();
    void OnEdit();
    void OnDelete();
    void OnPredictionDetails();
    void OnObservationDetails();
    void OnLast();
    void OnWarning();
    void OnFind();
    // Starts or stops the warning timer as the warning settings say.
    void ArmWarning();

    // CFindOccultationOwner.
    int OwnerMessageBox(LPCTSTR lpszText, UINT nType) override;
    void OnFindDialogClosed() override;

    CString m_strPredictionNumber;
    CString m_strObservationNumber;
    int m_nPredictionIndex;
    int m_nObservationIndex;
    CPrediction* m_pPrediction;
    BOOL m_bFutureExists;           // a prediction not earlier than now at opening
    CPrediction* m_pWarnedPrediction;
    int m_nWarnedIndex;
    BOOL m_bShowMessage;            // the warning message is still to come
    BOOL m_bAskAfterEvent;          // the question after the event is still to come
    BOOL m_bFlickerOn;
    int m_nTimer;                   // 1 while timer 1 runs
    double m_dMinutesToEvent;
    CFindOccultationDlg* m_pFindDlg;
    CQelDoc* m_pDoc;
    // The console changed the document (recorded, edited, deleted, changed
    // the warning): the command marks it modified however the console ends.
    BOOL m_bChanged;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;
    void OnDestroy() override;

private:
    CListBox& PredictionList() const;
    CListBox& ObservationList() const;
    void Enable(UINT nID, BOOL bEnable);

    // One observation from the selected prediction, its time i seconds after
    // the prediction's; a duplicate of a row as the list showed it when the
    // recording began is dropped and that row's observation made current.
    void ObservationFromPrediction(int nOffset);
    void SelectGraze();
    void MakeGrazeLimitEvent(const CObservation& event, LPCTSTR lpszGrazeEvent);
    // The row of the observation list whose text equals the line, or -1.
    int FindRecordedRow(const CString& strLine) const;

    void FillObservationList();
    void SelectObservationRow(int nRow);
    void SetFindButton();
    void SetLastButton();
    void SetSelectButton();
    void SetPredictionDetailsButton();
    void SetObservationButtons();
    void ShowNumbers();
    void CloseFind();
    void StopWarning();
    // Ends the console: the warning, the Find dialog and the catalogue
    // library go first.
    void Finish(int nResult);

    int Box(LPCTSTR lpszText, UINT nType = MB_OK);
    int RunChild(CDialog& dialog);

    int m_nOpen;        // boxes and dialogs of the console now open
    BOOL m_bClosing;    // ticks do nothing once closing has begun
    // The rows of the observation list when the recording began, and the
    // observations they show.
    std::vector<CString> m_recordedRows;
    std::vector<CObservation*> m_recordedObservations;
};
