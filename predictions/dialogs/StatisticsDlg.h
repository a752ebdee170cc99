#pragma once

#include "platform/gui/Afx.h"
#include "predictions/dialogs/BrowsingDialogIds.h"

class CQelDoc;
class CStatistics;

// "Statistics": a column of buttons, each opening a table of the counts in
// m_pStatistics. In prediction mode (the default) they are a prediction
// set's; with m_bObservations set they are the observation list's of
// m_pDocument: "&Aperture" is disabled and "&Distribution" counts the
// observations themselves. Nothing is changed.
//
//     CStatisticsDlg dlg;
//     dlg.m_pStatistics = &pDoc->m_predictions.m_statistics;
//     dlg.DoModal();
class CStatisticsDlg : public CDialog {
public:
    explicit CStatisticsDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;

    int m_bObservations = 0;
    CQelDoc* m_pDocument = nullptr;
    CStatistics* m_pStatistics = nullptr;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    void OnDistribution();
    void OnMagnitude();
    void OnTime();
    void OnPhase();
    void OnAltitude();
    void OnAperture();
};
