#pragma once

#include <functional>
#include <vector>

#include "platform/gui/Afx.h"
#include "predictions/PredictionHost.h"

class CPrediction;
class CPredictions;
class CQelDoc;

// "Computing Predictions": "&Start" runs the search of the document's
// prediction set on the GUI thread, showing the period, the newest line,
// the progress bar, the elapsed time, the time to completion and the
// percentage, and ends with IDOK when the run came to its end (also when it
// found nothing), after one message naming the month files it could not
// search, if any, and a note when the limb data it asked for could not be
// read. The run asks only for limb data the last probe found (the choice
// Prediction Filtering shows). "&Cancel", Escape and the close box stop a running search;
// a cancelled run, a run that failed (one message) and Cancel before
// "&Start" end with IDCANCEL and leave the predictions and the
// observations' links as they were.
class CComputingPredictionsDlg : public CDialog, private CPredictionProgress {
public:
    // What a run tells the dialog when it returns.
    struct CRunOutcome {
        BOOL m_bCancelled = FALSE;   // stopped through the progress sink
        BOOL m_bNoLimbData = FALSE;  // limb data asked for, none applied
        std::vector<CString> m_missingMonths;  // month files that could not be searched
    };
    // The search as "&Start" runs it on the set; a test may put its own in
    // its place (progress, links, an exception).
    using SearchFunction = std::function<CRunOutcome(CPredictions&, CPredictionHost&)>;
    static CRunOutcome RunSearch(CPredictions& set, CPredictionHost& host);

    explicit CComputingPredictionsDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

    CString m_strPeriod;     // "from-date  from-time  -  to-date  to-time"
    CString m_strElapsed;    // duration texts
    CString m_strRemaining;
    CString m_strPercent;    // "%d %"
    CProgressCtrl m_progress;  // 0..100
    CQelDoc* m_pDoc = nullptr;
    SearchFunction m_search = RunSearch;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    void ShowPercent(int nPercent) override;
    void ShowTimes(const CString& strElapsed, const CString& strRemaining) override;
    void ShowLine(const CString& strLine) override;
    // Lets paint events and Cancel through, then answers whether to stop.
    BOOL IsCancelled() override;

    // Puts back the observations' links a failed or cancelled run may have
    // changed; a link to a prediction no longer in the set becomes none.
    void RestoreLinks(const std::vector<CPrediction*>& links) const;

    BOOL m_bRunning = FALSE;
    BOOL m_bCancelRequested = FALSE;
};
