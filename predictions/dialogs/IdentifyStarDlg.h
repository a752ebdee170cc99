#pragma once

#include "platform/gui/Afx.h"

class CObservation;
class CPrediction;
class CQelDoc;

// "Identify Star": the occultations at the observation's station within
// five minutes of the observed time, as candidates for the star that was
// seen. The search runs on the document's second prediction set and links
// no observation; the document's own predictions, observations and
// statistics stay as they were. After IDOK the candidate fields hold the
// accepted candidate; the caller copies them (m_pCandidate points into the
// second set and must not outlive the dialog).
//
//     CIdentifyStarDlg dlg;
//     dlg.m_pDoc = pDoc;
//     dlg.m_strObservedDate = ...;   // the observation as the caller shows it
//     if (dlg.DoModal() == IDOK) ... dlg.m_nXZNumber ...
class CIdentifyStarDlg : public CDialog {
public:
    explicit CIdentifyStarDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // "&Identified !".
    void OnOK() override;

    CQelDoc* m_pDoc = nullptr;
    // The document's current observation, taken when the dialog opens.
    CObservation* m_pObservation = nullptr;
    // The candidate shown; it belongs to the second prediction set.
    CPrediction* m_pCandidate = nullptr;
    int m_nSelection = -1;

    // The observation as the caller shows it.
    CString m_strObservedDate;
    CString m_strObservedTime;
    float m_fObservedMagnitude = 0.0f;
    CString m_strObservedPhenomenon;
    CString m_strObservedLimb;
    int m_nObservedCuspAngle = 0;
    CString m_strObservedCuspSide;
    CString m_strTimeScale;  // "UTC" or "Local", beside both times

    // The candidate shown (the accepted one after IDOK).
    int m_nXZNumber = 0;
    CString m_strDate;
    CString m_strTime;
    float m_fMagnitude = 0.0f;
    CString m_strPhenomenon;
    CString m_strLimb;
    int m_nCuspAngle = 0;
    CString m_strCuspSide;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    CListBox* List();
    // Prepares the second set for the search around the observation.
    void Specify();
    void OnSearch();
    void OnSelchange();
};
