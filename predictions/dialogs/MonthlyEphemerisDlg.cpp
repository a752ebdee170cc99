/*
 * Browses the month table one month at a time. OnInitDialog picks the month to show. Open,
 * Previous and Next read the month, year and era through TakeFields, make that month the table's
 * current one with SelectMonth and list it through ShowOrOffer; when the month is missing or
 * damaged, ShowOrOffer asks whether to create it. Listing goes through a sink that forwards the
 * table's lines and selection to the list box, attached only for one ListRecords call. Details
 * opens a record viewer on the selected line, and create requests end the dialog with IDOK for the
 * caller to compute.
 */
#include "predictions/dialogs/MonthlyEphemerisDlg.h"

#include "common/Common.h"
#include "predictions/EphemerisListSink.h"
#include "predictions/MonthlyEphemeris.h"
#include "predictions/dialogs/CreateEphemerisDlg.h"
#include "predictions/dialogs/EphemerisDetailsDlg.h"
#include "predictions/dialogs/EphemerisDialogIds.h"
#include "predictions/dialogs/EphemerisListColumns.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "registry/CurrentTime.h"
#include "shared/Messages.h"

namespace {

// The first record of the month itself, shown in list line 0.
constexpr int nFirstOwnRecord = 8;

// The dialog's list box as the month table's list.
class ListBoxSink : public CEphemerisListSink {
public:
    // Holds only the list box pointer; ListMonth keeps the sink on its stack and detaches it from
    // the table before returning.
    explicit ListBoxSink(CListBox* list) : m_list(list) {}
    int AddString(const CString& line) override { return m_list->AddString(line); }
    void SetCurSel(int index) override { m_list->SetCurSel(index); }

private:
    CListBox* m_list;
};

}  // namespace

CMonthlyEphemerisDlg::CMonthlyEphemerisDlg(CWnd* pParentWnd) : CDialog(IDD_MONTHLY_EPHEMERIS, pParentWnd)
{
    MapClicked(IDC_ME_OPEN, &CMonthlyEphemerisDlg::OnOpen);
    MapClicked(IDC_ME_NEXT, &CMonthlyEphemerisDlg::OnNext);
    MapClicked(IDC_ME_PREVIOUS, &CMonthlyEphemerisDlg::OnPrevious);
    MapClicked(IDC_ME_CREATE, &CMonthlyEphemerisDlg::OnCreate);
    MapClicked(IDC_ME_DETAILS, &CMonthlyEphemerisDlg::OnDetails);
    MapNotify(IDC_ME_LIST, LBN_DBLCLK, &CMonthlyEphemerisDlg::OnDblclkList);
}

void CMonthlyEphemerisDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Monthly Lunar, Solar and Terrestrial Ephemeris").Size(380, 236);
    t.LText("Month:", IDC_STATIC, 7, 9, 25, 8);
    t.EditText(IDC_ME_MONTH, 34, 7, 20, 12);
    t.LText("Year:", IDC_STATIC, 62, 9, 20, 8);
    t.EditText(IDC_ME_YEAR, 84, 7, 30, 12);
    t.ComboBox(IDC_ME_ERA, 118, 7, 30, 40);
    t.PushButton("<<&Previous", IDC_ME_PREVIOUS, 7, 24, 50, 14);
    t.PushButton("&Next>>", IDC_ME_NEXT, 61, 24, 50, 14);
    t.PushButton("Op&en", IDC_ME_OPEN, 115, 24, 50, 14);
    t.PushButton("&Create", IDC_ME_CREATE, 169, 24, 50, 14);
    t.PushButton("&Details", IDC_ME_DETAILS, 223, 24, 50, 14);
    t.DefPushButton("&OK", IDOK, 323, 7, 50, 14);
    AddEphemerisListHeaders(t, 7, 44, "Time (TDT)", true);
    t.ListBox(IDC_ME_LIST, 7, 74, 366, 155, LBS_NOTIFY | LBS_USETABSTOPS | WS_VSCROLL | WS_TABSTOP);
}

BOOL CMonthlyEphemerisDlg::OnInitDialog()
{
    auto* era = static_cast<CComboBox*>(GetDlgItem(IDC_ME_ERA));
    era->AddString(g_strEraAD);
    era->AddString(g_strEraBC);
    static_cast<CListBox*>(GetDlgItem(IDC_ME_LIST))->SetTabStops(nEphemerisListTabs, EphemerisListTabs);
    GetDlgItem(IDC_ME_DETAILS)->EnableWindow(FALSE);

    const CMonthlyEphemeris& months = *m_pMonths;
    // Three starts. A month whose file exists is listed with the table's own month. A month preset
    // by the caller is shown in the fields but not listed. Otherwise the current month is opened
    // as Open would open it.
    if (months.MonthFileExists()) {
        // The table's month as it stands, by its stored name.
        m_nMonth = months.m_nMonth;
        m_nYear = months.m_nYear;
        m_nEra = months.m_nEra;
        // The base initialisation comes after the choice so that its exchange writes the chosen
        // month into the fields.
        CDialog::OnInitDialog();
        ShowOrOffer();
    } else if (m_nMonth != 0 || m_nYear != 0) {
        CDialog::OnInitDialog();
    } else {
        // Refreshed first so that the month and year read next are the current ones.
        RefreshCurrentTime();
        m_nMonth = theCurrentTime.GetMonth();
        m_nYear = theCurrentTime.GetYear();
        m_nEra = 0;
        CDialog::OnInitDialog();
        OnOpen();
    }
    return TRUE;
}

void CMonthlyEphemerisDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_ME_MONTH, m_nMonth);
    DDV_MinMaxInt(pDX, m_nMonth, 1, 12);
    // The era first: it sets the year's range.
    DDX_CBIndex(pDX, IDC_ME_ERA, m_nEra);
    DDX_Text(pDX, IDC_ME_YEAR, m_nYear);
    DDV_MinMaxInt(pDX, m_nYear, 1, LastEphemerisYear(m_nEra));
}

BOOL CMonthlyEphemerisDlg::TakeFields()
{
    // The values are saved first because UpdateData may already have stored the fields before the
    // one that fails. These copies restore month, year and era together.
    const int month = m_nMonth, year = m_nYear, era = m_nEra;
    if (UpdateData(TRUE))
        return TRUE;
    m_nMonth = month;
    m_nYear = year;
    m_nEra = era;
    return FALSE;
}

void CMonthlyEphemerisDlg::SelectMonth()
{
    CMonthlyEphemeris& months = *m_pMonths;
    months.m_nMonth = m_nMonth;
    months.m_nYear = m_nYear;
    months.m_nEra = m_nEra;
    months.MakeFileName();
}

BOOL CMonthlyEphemerisDlg::ListMonth()
{
    CWaitCursor wait;
    CMonthlyEphemeris& months = *m_pMonths;
    // Cleared before loading, so no sink from an earlier call is in place while LoadMonth runs.
    months.m_pListBox = nullptr;
    if (!months.LoadMonth())
        return FALSE;
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_ME_LIST));
    list->ResetContent();
    ListBoxSink sink(list);
    months.m_pListBox = &sink;
    months.ListRecords();
    // Detached again because the sink is destroyed when this function returns.
    months.m_pListBox = nullptr;
    // Details stays enabled from the first listing on; a later failed listing leaves the old lines
    // in place.
    GetDlgItem(IDC_ME_DETAILS)->EnableWindow(TRUE);
    return TRUE;
}

BOOL CMonthlyEphemerisDlg::ShowOrOffer()
{
    if (ListMonth())
        return TRUE;
    CMonthlyEphemeris& months = *m_pMonths;
    CString question = g_strMsgMonthEphemerisMissing;
    // A file that is found but did not load gets the damaged message with its name; otherwise the
    // plain missing message is used.
    if (months.MonthFileFound())
        question.Format(g_strMsgMonthEphemerisDamaged, months.m_szFileName.c_str());
    if (AfxMessageBox(question, MB_YESNO) == IDYES) {
        // The request covers just this month, stored in the table's requested range for the
        // caller.
        months.m_nFromMonth = months.m_nToMonth = m_nMonth;
        months.m_nFromYear = months.m_nToYear = m_nYear;
        months.m_nFromEra = months.m_nToEra = m_nEra;
        m_bCreateRequest = TRUE;
        EndDialog(IDOK);
    }
    return FALSE;
}

void CMonthlyEphemerisDlg::OnOpen()
{
    if (!TakeFields())
        return;
    SelectMonth();
    ShowOrOffer();
    // A Yes in ShowOrOffer has already ended the dialog; otherwise the fields are rewritten.
    if (!IsEnded())
        UpdateData(FALSE);
}

void CMonthlyEphemerisDlg::Step(BOOL bForward)
{
    if (!TakeFields())
        return;
    const int month = m_nMonth, year = m_nYear, era = m_nEra;
    // Forward stops at December of the last AD year, backward at January of the last BC year. At
    // either end it beeps and rewrites the fields.
    const BOOL atEnd = bForward ? month == 12 && year == LastEphemerisYear(0) && era == 0
                                : month == 1 && year == LastEphemerisYear(1) && era == 1;
    if (atEnd) {
        MessageBeep(MB_OK);
        UpdateData(FALSE);
        return;
    }
    if (bForward)
        GetNextMonth(&m_nMonth, &m_nYear, &m_nEra);
    else
        GetPreviousMonth(&m_nMonth, &m_nYear, &m_nEra);
    SelectMonth();
    if (!ShowOrOffer()) {
        // After a No the fields go back to the month before the step, while the table keeps the
        // month that was asked for.
        if (IsEnded())
            return;
        m_nMonth = month;
        m_nYear = year;
        m_nEra = era;
    }
    UpdateData(FALSE);
}

void CMonthlyEphemerisDlg::OnNext() { Step(TRUE); }

void CMonthlyEphemerisDlg::OnPrevious() { Step(FALSE); }

void CMonthlyEphemerisDlg::OnCreate()
{
    if (!TakeFields())
        return;
    CCreateEphemerisDlg create(this);
    create.m_nFromYear = create.m_nToYear = m_nYear;
    create.m_nFromEra = create.m_nToEra = m_nEra;
    if (create.DoModal() != IDOK)
        return;
    // When every month from January of the first year to December of the last is already there,
    // nothing is requested and the dialog stays open.
    if (m_pMonths->AllMonthsExist(1, create.m_nFromYear, create.m_nFromEra, 12, create.m_nToYear, create.m_nToEra)) {
        AfxMessageBox(g_strMsgYearEphemerisComplete, MB_OK);
        return;
    }
    m_bCreateRequest = TRUE;
    EndDialog(IDOK);
}

void CMonthlyEphemerisDlg::OnDetails()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_ME_LIST));
    CEphemerisDetailsDlg details(this);
    details.m_pMonths = m_pMonths;
    details.m_nRecord = list->GetCurSel() + nFirstOwnRecord;  // 7 with no line selected
    // The viewer gets records nFirstOwnRecord through the last listed line: with 248 lines, 8 to
    // 255.
    details.m_nLastRecord = list->GetCount() + nFirstOwnRecord - 1;
    details.DoModal();
    // The list follows the record the viewer ended on.
    list->SetCurSel(details.m_nRecord - nFirstOwnRecord);
    list->SetTopIndex(details.m_nRecord - nFirstOwnRecord);
}

void CMonthlyEphemerisDlg::OnDblclkList()
{
    if (GetDlgItem(IDC_ME_DETAILS)->IsWindowEnabled())
        OnDetails();
}

void CMonthlyEphemerisDlg::OnOK()
{
    // Clearing the flag here means that only the create paths, which call EndDialog themselves,
    // leave it set.
    m_bCreateRequest = FALSE;
    EndDialog(IDOK);
}

void CMonthlyEphemerisDlg::OnCancel()
{
    m_bCreateRequest = FALSE;
    EndDialog(IDCANCEL);
}
