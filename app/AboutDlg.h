#pragma once

#include "platform/gui/Dialog.h"

// The About box: what the program is and its version.
class CAboutDlg : public CDialog {
public:
    CAboutDlg();

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;
};
