/*
 * Runs the maximum prediction period dialog: three count edits, each with a unit list, exchanged
 * with m_entries, a working copy of *m_pPeriod. OK writes the copy back unless the dialog is
 * view-only. A MaximumPeriodQuestion answered No keeps the dialog open on the named field.
 */
#include "registry/dialogs/settings/MaximumPeriodDlg.h"

#include "registry/PeriodEntry.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"

namespace {

// The order of these texts sets the stored unit index: 0 hours, 1 days, 2 years.
const char* const UnitTexts[] = {"hour(s)", "day(s)", "year(s)"};

} // namespace

CMaximumPeriodDlg::CMaximumPeriodDlg(CWnd* pParent) : CDialog(IDD_MAXIMUM_PERIOD, pParent) {}

void CMaximumPeriodDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Maximum Prediction Period").Size(230, 86);
    t.LText("Complete Star Catalogue:", IDC_STATIC, 7, 9, 90, 8);
    t.EditText(IDC_MP_CATALOGUE, 100, 7, 50, 12);
    t.ComboBox(IDC_MP_CATALOGUE_UNIT, 156, 7, 65, 60);
    t.LText("Selected Objects:", IDC_STATIC, 7, 27, 90, 8);
    t.EditText(IDC_MP_SELECTED, 100, 25, 50, 12);
    t.ComboBox(IDC_MP_SELECTED_UNIT, 156, 25, 65, 60);
    t.LText("Grazes Only:", IDC_STATIC, 7, 45, 90, 8);
    t.EditText(IDC_MP_GRAZES, 100, 43, 50, 12);
    t.ComboBox(IDC_MP_GRAZES_UNIT, 156, 43, 65, 60);
    t.DefPushButton("&OK", IDOK, 60, 66, 50, 14);
    t.PushButton("&Cancel", IDCANCEL, 120, 66, 50, 14);
}

BOOL CMaximumPeriodDlg::OnInitDialog()
{
    // Without m_pPeriod the dialog shows the default-constructed entries.
    if (m_pPeriod != nullptr) m_entries = *m_pPeriod;
    for (UINT id : {IDC_MP_CATALOGUE_UNIT, IDC_MP_SELECTED_UNIT, IDC_MP_GRAZES_UNIT}) {
        auto* units = static_cast<CComboBox*>(GetDlgItem(static_cast<int>(id)));
        // A unit list is filled only while empty, so the units are never listed twice.
        if (units != nullptr && units->GetCount() == 0)
            for (const char* text : UnitTexts) units->AddString(text);
    }
    // The base call comes after the lists are filled, so its exchange can select the stored unit
    // indexes.
    return CDialog::OnInitDialog();
}

void CMaximumPeriodDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_MP_CATALOGUE, m_entries.m_nCatalogue);
    DDX_CBIndex(pDX, IDC_MP_CATALOGUE_UNIT, m_entries.m_nCatalogueUnit);
    DDX_Text(pDX, IDC_MP_SELECTED, m_entries.m_nSelected);
    DDX_CBIndex(pDX, IDC_MP_SELECTED_UNIT, m_entries.m_nSelectedUnit);
    DDX_Text(pDX, IDC_MP_GRAZES, m_entries.m_nGrazes);
    DDX_CBIndex(pDX, IDC_MP_GRAZES_UNIT, m_entries.m_nGrazesUnit);
}

void CMaximumPeriodDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    // View-only still runs the exchange, so malformed numbers are still refused, but nothing is
    // written.
    if (m_bViewOnly) {
        EndDialog(IDOK);
        return;
    }
    const CEntryCheck question = MaximumPeriodQuestion(m_entries);
    // This is a question, not a hard refusal: Yes accepts the values, No returns the focus to the
    // field it names.
    if (!question.bValid && AfxMessageBox(question.pszMessage, MB_YESNO) != IDYES) {
        GotoDlgCtrl(GetDlgItem(question.nFocusId));
        return;
    }
    if (m_pPeriod != nullptr) *m_pPeriod = m_entries;
    EndDialog(IDOK);
}
