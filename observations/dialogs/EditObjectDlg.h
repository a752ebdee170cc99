#pragma once

#include "platform/gui/Afx.h"
#include "platform/gui/FieldLeave.h"

class CObservation;
class CQelDoc;

// "Edit Object": what was occulted and how, for the document's current
// observation: double-star component, phenomenon, limb position, whether
// the star is identified, its XZ number and magnitude, whether the event
// belongs to a graze, and the cusp angle and side. A typed XZ number looks
// up the star's magnitude; "&Identify Star" searches the occultations
// around the observed time. It changes nothing in the observation: the
// caller takes the fields after IDOK.
class CEditObjectDlg : public CDialog {
public:
    explicit CEditObjectDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // "Identified:" "Yes": no identification search and no cusp angle; the
    // focus goes to a missing XZ number.
    void SetIdentified();
    // "Identified:" "No": both enabled again and the XZ number 0.
    void SetUnidentified();

    CQelDoc* m_pDoc = nullptr;

    CString m_strDoubleStar;
    CString m_strPhenomenon;
    CString m_strLimb;
    int m_nIdentified = 1;  // 0 "Yes", 1 "No"
    UINT m_nXZNumber = 0;
    float m_fMagnitude = 0.0f;
    int m_nGraze = 1;       // 0 "Yes", 1 "No"
    int m_nCuspAngle = 0;   // degrees
    CString m_strCuspSide;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    CObservation* Observation() const;
    // Only while "No" is the value can "No" be chosen.
    void EnableGrazeNo();
    void OnIdentifiedYes();
    void OnIdentifiedNo();
    void OnGrazeClicked();
    void OnKillFocusXZNumber();
    void OnIdentifyStar();
    // Tells when these values make the observation's ILOC comment line
    // longer than a report file line holds.
    void SayCommentLoss() const;

    CFieldLeave m_leave;  // the XZ number
};
