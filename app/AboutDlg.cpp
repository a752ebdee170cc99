/*
 * Builds the About box: the constructor names the IDD_ABOUTBOX resource to CDialog, and
 * OnBuildTemplate lays out the caption, the text lines and the OK button in dialog units.
 */
#include "app/AboutDlg.h"

#include "app/Resource.h"
#include "platform/gui/DialogTemplate.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

void CAboutDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("About Selvarin").Size(220, 150);
    t.CText("The Selvarin (Qel)", IDC_STATIC, 10, 10, 200, 8);
    t.CText("allows you to compute and record occultations", IDC_STATIC, 10, 24, 200, 8);
    t.CText("of stars and planets by the moon.", IDC_STATIC, 10, 34, 200, 8);
    t.CText("If Qel is new to you, select the Qel Wizard", IDC_STATIC, 10, 48, 200, 8);
    t.CText("option from the Help menu.", IDC_STATIC, 10, 58, 200, 8);
    t.CText("Version 2.0", IDC_STATIC, 10, 76, 200, 8);
    t.CText("Lunar occultation predictions, timing and reports", IDC_STATIC, 10, 90, 200, 8);
    t.CText("Free software for Linux", IDC_STATIC, 10, 100, 200, 8);
    // OK is the default push button, centred in the 220-unit width: 85 + 50 + 85 = 220.
    t.DefPushButton("&OK", IDOK, 85, 124, 50, 14);
}
