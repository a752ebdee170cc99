#pragma once

#include "platform/gui/Afx.h"

// "Star Details": every catalogue datum of one star and its designations in
// the other catalogues, with Previous XZ, Next XZ and Find. The caller sets
// m_nXZNumber; on IDOK it holds the number of the star shown last.
class CStarDetailsDlg : public CDialog {
public:
    explicit CStarDetailsDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    int m_nXZNumber = 0;
    int m_nXZIndex = 0;  // of m_nXZNumber, at every filling

    // Star data and their sources.
    CString m_strName;
    CString m_strDoubleStar;
    CString m_strVisualMagnitude;
    CString m_strPhotographicMagnitude;
    CString m_strSpectralType;
    CString m_strParallax;
    CString m_strRadialVelocity;
    CString m_strSourceVisualMagnitude;
    CString m_strSourcePhotographicMagnitude;
    CString m_strSourceSpectralType;
    CString m_strSourceParallax;
    CString m_strSourceRadialVelocity;
    // Position, shown with one source beside both coordinates.
    CString m_strRightAscension;
    CString m_strDeclination;
    CString m_strConstellation;
    CString m_strSourcePositions;
    CString m_strProperMotionRA;
    CString m_strProperMotionDec;
    // Designations.
    CString m_strACRS;
    CString m_strAGK3;
    CString m_strCCDM;
    CString m_strDM;
    CString m_strFK4;
    CString m_strFK5;
    CString m_strGC;
    CString m_strHIP;
    CString m_strLK;
    CString m_strLickVoyager;
    CString m_strPleiades;
    CString m_strPPM;
    CString m_strSAO;
    CString m_strXZ;
    CString m_strZC;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    void EmptyTexts();
    void Fill();
    void EnableSteps();
    void OnPrevious();
    void OnNext();
    void OnFind();
};
