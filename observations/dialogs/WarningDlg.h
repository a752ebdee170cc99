#pragma once

#include "observations/Warning.h"
#include "platform/gui/Afx.h"

// "Occultation Warning": whether and how long before an event the New
// Observations console warns, and by which means. Works on a copy of
// m_pWarning (the document's CObservations::m_warning, given by the
// caller); OK checks the minutes (0.1 to 100) and that a switched-on
// warning has a means, then stores the copy.
class CWarningDlg : public CDialog {
public:
    explicit CWarningDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    // Takes over the fields (with the range check) and enables the minutes
    // and the three means only while warning is on; their values stay.
    void OnWarnClicked();
    void OnTestMessage();
    void OnTestBeep();

    CWarning* m_pWarning = nullptr;
    CWarning m_values;  // the working copy, at the defaults until opened

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;
};
