/*
 * Builds a fixed table of ten numbered rows of measured and estimated reaction times plus two
 * average lines, then fills it from a test held by reference. That test must therefore outlive the
 * dialog. The template always makes all ten rows; OnInitDialog writes values into only as many
 * rows as the test count, clamped to 1..10, and blanks the rest.
 */
#include "observations/dialogs/TestResultsDlg.h"

#include <algorithm>

#include "observations/ReactionTimeTest.h"

namespace {
constexpr int kRows = 10;
}

CTestResultsDlg::CTestResultsDlg(const CReactionTimeTest& test, CWnd* pParentWnd)
    : CDialog(IDD_TEST_RESULTS, pParentWnd), m_test(test)
{
}

void CTestResultsDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Test Results").Size(150, 210);
    // Each heading over its column, right-aligned as the values are.
    t.RText("Nr", IDC_STATIC, 10, 8, 12, 8);
    t.RText("Mes.", IDC_STATIC, 28, 8, 40, 8);
    t.RText("Est.", IDC_STATIC, 74, 8, 40, 8);
    for (int i = 0; i < kRows; ++i) {
        CString number;
        number.Format("%d", i + 1);
        // Rows are 12 units apart from y = 20, so row 10 sits at 128, just above the Average box
        // at 142.
        const int y = 20 + 12 * i;
        t.RText(number.c_str(), IDC_STATIC, 10, y, 12, 8);
        t.RText(" ", IDC_TR_MEASURED_FIRST + i, 28, y, 40, 8);
        t.RText(" ", IDC_TR_ESTIMATED_FIRST + i, 74, y, 40, 8);
    }
    t.GroupBox("Average", IDC_STATIC, 7, 142, 136, 40);
    t.LText("", IDC_TR_AVERAGE_MEASURED, 14, 154, 120, 8);
    t.LText("", IDC_TR_AVERAGE_ESTIMATED, 14, 166, 120, 8);
    t.DefPushButton("&OK", IDOK, 50, 188, 50, 14);
}

BOOL CTestResultsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // For example, 5 tests fill rows 1 to 5, a stored 0 still shows row 1, and a stored 25 stops
    // at row 10. The result arrays are read only at indices below shown.
    const int shown = std::clamp(m_test.m_nOccultations, 1, kRows);
    for (int i = 0; i < kRows; ++i) {
        CString measured(" "), estimated(" ");
        if (i < shown) {
            measured.Format("%.2f s", m_test.m_dMeasured[i]);
            estimated.Format("%.1f s", m_test.m_dEstimated[i]);
        }
        SetDlgItemText(IDC_TR_MEASURED_FIRST + i, measured.c_str());
        SetDlgItemText(IDC_TR_ESTIMATED_FIRST + i, estimated.c_str());
    }
    CString text;
    text.Format("Measured: %.2f s", m_test.m_dAverageMeasured);
    SetDlgItemText(IDC_TR_AVERAGE_MEASURED, text.c_str());
    text.Format("Estimated: %.2f s", m_test.m_dAverageEstimated);
    SetDlgItemText(IDC_TR_AVERAGE_ESTIMATED, text.c_str());
    return TRUE;
}
