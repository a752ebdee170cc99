#pragma once

#include <vector>

#include "platform/gui/Afx.h"
#include "predictions/dialogs/BrowsingDialogIds.h"

class CQelDoc;

// "Graze Details": the graze limit line of the current prediction of the
// document's set: its Watts angle at the station, vertical scale, the
// star's declination error and one row per graze point, in geographic
// coordinates or on the Dutch RD grid as the set chooses ("&Coordinates",
// for a set whose station lies in the Netherlands). Opening makes the
// current prediction the graze of the graze report.
//
//     CGrazeDetailsDlg dlg;
//     dlg.m_pDoc = pDoc;
//     dlg.DoModal();
class CGrazeDetailsDlg : public CDialog {
public:
    explicit CGrazeDetailsDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;

    CQelDoc* m_pDoc = nullptr;
    CString m_strWattsAngle;
    CString m_strVerticalScale;
    CString m_strDeclinationError;
    CString m_strHeader;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    void FillTexts();
    void FillList();
    void OnCoordinates();

    std::vector<int> m_tabStops;  // the list's, measured with its template
};
