#pragma once

#include "platform/gui/Afx.h"

class CEditCircumstancesDlg;
class CEditObjectDlg;
class CEditTimingDlg;
class CObservation;
class CQelDoc;

// "Edit Observation": the current observation of the document's list (the
// one at CObservations::m_nCurrent), changed in place through four
// sub-editors, whose accepted results are written into the observation at
// once and stay. "<<&Previous" carries the cancel command (so Escape and
// the close box step back) and "&Next>>" steps on; only "&OK" closes, after
// sorting the list, with m_nCurrent naming the observation shown last.
//
// The statistics follow the numbering rule of the list: only numbered
// observations (graze event empty or "Missed") are in the bins, an edit
// that moves the graze event across that line counts the observation in or
// out, and every bin stays within its group.
class CEditObservationDlg : public CDialog {
public:
    explicit CEditObservationDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    // "<<&Previous", Escape and the close box.
    void OnCancel() override;
    void OnNext();
    void OnSelchangeSetup();
    void OnEditTiming();
    void OnEditObject();
    void OnEditCircumstances();
    void OnEditSettings();

    // What an accepted sub-editor changes, as plain values.
    void ApplyTiming(const CEditTimingDlg& timing);
    void ApplyObject(const CEditObjectDlg& object);
    void ApplyCircumstances(const CEditCircumstancesDlg& circumstances);

    // The reaction-time and accuracy texts (or the graze event), and
    // "Edit O&bject" and "Edit &Settings" enabled only for an observation
    // that is not a graze limit, pause or resumption.
    void ShowTimingTexts();
    void ShowMagnification();
    // The first combination of the observation's observer, telescope and
    // station, else the first line.
    void SelectSetup();
    // A changed seeing, transparency or temperature of a graze's first
    // timed event goes to its following events up to "Ended", as long as
    // those still have the default circumstances.
    void CarryCircumstancesOverGraze();

    CQelDoc* m_pDoc;
    CString m_strDate;
    CString m_strTime;
    CString m_strReactionLabel;
    CString m_strReaction;
    CString m_strAccuracyLabel;
    CString m_strAccuracy;
    CString m_strXZLabel;
    CString m_strXZ;
    CString m_strIdentified;
    CString m_strPhenomenon;
    CString m_strPosition;
    CString m_strSeeing;
    CString m_strTransparency;
    CString m_strRemarks;
    CString m_strILOCComments;
    CString m_strMagnification;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    // Makes the observation at m_nCurrent the current one and shows it.
    void Initialise();
    CObservation* Current() const;
    void Enable(UINT nID, BOOL bEnable);
};
