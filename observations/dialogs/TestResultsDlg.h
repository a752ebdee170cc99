#pragma once

#include "observations/dialogs/ObservationDialogIds.h"
#include "platform/gui/Dialog.h"

class CReactionTimeTest;

// The Test Results dialog: the measured and estimated reaction times of the
// last run of the reaction-time test, and their averages. Read only.
class CTestResultsDlg : public CDialog {
public:
    explicit CTestResultsDlg(const CReactionTimeTest& test, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    const CReactionTimeTest& m_test;
};
