/*
 * Takes a range of whole years with their eras. Data exchange checks each year against its era's
 * limit, and OK checks the range's order and size.
 */
#include "predictions/dialogs/CreateEphemerisDlg.h"

#include "predictions/dialogs/EphemerisDialogIds.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "shared/Messages.h"

namespace {
// Above this many years OK asks first.
constexpr int nYearsWithoutQuestion = 100;
}  // namespace

CCreateEphemerisDlg::CCreateEphemerisDlg(CWnd* pParentWnd) : CDialog(IDD_CREATE_EPHEMERIS, pParentWnd) {}

void CCreateEphemerisDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Create Ephemeris").Size(186, 62);
    t.LText("Year from:", IDC_STATIC, 10, 10, 40, 8);
    t.EditText(IDC_CR_FROM_YEAR, 55, 8, 35, 12);
    t.ComboBox(IDC_CR_FROM_ERA, 95, 8, 30, 40);
    t.LText("Year to:", IDC_STATIC, 10, 28, 40, 8);
    t.EditText(IDC_CR_TO_YEAR, 55, 26, 35, 12);
    t.ComboBox(IDC_CR_TO_ERA, 95, 26, 30, 40);
    t.DefPushButton("&OK", IDOK, 132, 7, 48, 14);
    t.PushButton("&Cancel", IDCANCEL, 132, 25, 48, 14);
}

BOOL CCreateEphemerisDlg::OnInitDialog()
{
    // The era items are added before the base OnInitDialog, whose data exchange selects the combo
    // index.
    for (UINT id : {IDC_CR_FROM_ERA, IDC_CR_TO_ERA}) {
        auto* era = static_cast<CComboBox*>(GetDlgItem(id));
        era->AddString(g_strEraAD);
        era->AddString(g_strEraBC);
    }
    return CDialog::OnInitDialog();
}

void CCreateEphemerisDlg::DoDataExchange(CDataExchange* pDX)
{
    // The era first: it sets the year's range, and a failed range check
    // goes to the year, the control exchanged last.
    DDX_CBIndex(pDX, IDC_CR_FROM_ERA, m_nFromEra);
    DDX_Text(pDX, IDC_CR_FROM_YEAR, m_nFromYear);
    DDV_MinMaxInt(pDX, m_nFromYear, 1, LastEphemerisYear(m_nFromEra));
    DDX_CBIndex(pDX, IDC_CR_TO_ERA, m_nToEra);
    DDX_Text(pDX, IDC_CR_TO_YEAR, m_nToYear);
    DDV_MinMaxInt(pDX, m_nToYear, 1, LastEphemerisYear(m_nToEra));
}

void CCreateEphemerisDlg::OnOK()
{
    // A failed range check leaves the dialog open.
    if (!UpdateData(TRUE))
        return;
    // Years are counted on the running scale, so ranges across the era change work: 10 BC to 10 AD
    // gives 10 - (1 - 10) + 1 = 20.
    const int years = RunningYear(m_nToYear, m_nToEra) - RunningYear(m_nFromYear, m_nFromEra) + 1;
    if (years < 1) {
        AfxMessageBox(g_strMsgYearPeriodNegative, MB_OK);
        return;
    }
    // Above 100 years, the question shows the years and 12 * years, the number of months.
    if (years > nYearsWithoutQuestion) {
        CString question;
        question.Format(g_strMsgEphemerisYearsMany, years, 12 * years);
        if (AfxMessageBox(question, MB_YESNO) != IDYES)
            return;
    }
    EndDialog(IDOK);
}
