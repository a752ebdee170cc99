/*
 * Runs the search of the document's prediction set from a modal dialog, which serves as the
 * search's progress sink through ShowPercent, ShowTimes, ShowLine and IsCancelled. OnOK loads the
 * library, saves each observation's prediction link, and calls m_search with a host built on the
 * document and this dialog. m_search defaults to RunSearch but can be replaced. RunSearch lends
 * that host to the set only for the call and restores the set's limb choice unless the run ended.
 * Afterwards, a failure or cancel restores the saved links and ends with IDCANCEL; otherwise,
 * missing months and absent limb data are reported before IDOK.
 */
#include "predictions/dialogs/ComputingPredictionsDlg.h"

#include "app/LibraryLoaders.h"
#include "app/QelDoc.h"
#include "app/QelFiles.h"
#include "app/QelPredictionHost.h"
#include "common/Common.h"
#include "observations/Observation.h"
#include "platform/gui/UiDriver.h"
#include "predictions/LimbProfileFiles.h"
#include "predictions/Predictions.h"
#include "predictions/dialogs/NewPredictionsDialogIds.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "predictions/dialogs/PredictionListRows.h"
#include "predictions/dialogs/StatusPane.h"
#include "shared/Messages.h"

CComputingPredictionsDlg::CRunOutcome CComputingPredictionsDlg::RunSearch(CPredictions& set, CPredictionHost& host)
{
    // The set never keeps a host that lives only for this run, nor the limb
    // choice of a run that did not end.
    struct RunOfSet {
        // Members are initialised in declaration order, so set is bound before the two limb
        // settings are read from it.
        CPredictions& set;
        const int useLimbData = set.m_nUseLimbData;
        const int limbDataSource = set.m_nLimbDataSource;
        BOOL ended = FALSE;
        // The destructor runs both on normal return and when ComputePredictions throws, so an
        // exception also clears the host and puts the limb choice back.
        ~RunOfSet()
        {
            set.SetHost(nullptr);
            if (ended)
                return;
            set.m_nUseLimbData = useLimbData;
            set.m_nLimbDataSource = limbDataSource;
        }
    } run{set};
    set.SetHost(&host);
    // Only limb data that the last probe found usable, as Prediction
    // Filtering shows the choice.
    host.LimbFiles().FollowAvailability(&set.m_nUseLimbData, &set.m_nLimbDataSource);
    set.InitComputation();
    CRunOutcome outcome;
    // The run opened the set's limb data source, if it could.
    outcome.m_bNoLimbData = set.m_nUseLimbData == 0 && !host.LimbFiles().m_bOpen;
    set.ComputePredictions();
    outcome.m_bCancelled = set.m_bCancelled;
    // Only a run that was not cancelled keeps the limb choice that FollowAvailability made.
    run.ended = !set.m_bCancelled;
    outcome.m_missingMonths = set.m_missingMonths;
    return outcome;
}

CComputingPredictionsDlg::CComputingPredictionsDlg(CWnd* pParentWnd) : CDialog(IDD_COMPUTING_PREDICTIONS, pParentWnd)
{
}

void CComputingPredictionsDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Computing Predictions").Size(420, 150);
    t.LText("Prediction Period:", IDC_STATIC, 10, 10, 66, 8);
    t.LText("", IDC_CP_PERIOD, 78, 10, 250, 8);
    t.GroupBox("Last Prediction", IDC_STATIC, 7, 24, 406, 42);
    t.LText(g_strPredictionListHeading, IDC_STATIC, 13 + platform::gui::kListTextInset, 35, 394, 8);
    t.ListBox(IDC_CP_LIST, 13, 46, 394, 14, LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT);
    t.Progress(IDC_CP_PROGRESS, 10, 72, 400, 10);
    t.LText("Time elapsed:", IDC_STATIC, 10, 90, 80, 8);
    t.LText("", IDC_CP_ELAPSED, 95, 90, 80, 8);
    t.LText("Time to completion:", IDC_STATIC, 10, 102, 80, 8);
    t.LText("", IDC_CP_REMAINING, 95, 102, 80, 8);
    t.LText("Percentage complete:", IDC_STATIC, 10, 114, 80, 8);
    t.LText("", IDC_CP_PERCENTAGE, 95, 114, 80, 8);
    t.DefPushButton("&Start", IDOK, 145, 130, 55, 14);
    t.PushButton("&Cancel", IDCANCEL, 220, 130, 55, 14);
}

BOOL CComputingPredictionsDlg::OnInitDialog()
{
    // The period text is set before the base OnInitDialog, which exchanges the members into the
    // controls.
    const CPredictions& set = m_pDoc->m_predictions;
    m_strPeriod = set.m_strFromDate + "  " + set.m_strFromTime + "  -  " + set.m_strToDate + "  " + set.m_strToTime;
    CDialog::OnInitDialog();
    m_progress.SetRange(0, 100);
    SetPredictionListTabStops(*static_cast<CListBox*>(GetDlgItem(IDC_CP_LIST)));
    return TRUE;
}

void CComputingPredictionsDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_CP_PROGRESS, m_progress);
    DDX_Text(pDX, IDC_CP_PERIOD, m_strPeriod);
    DDX_Text(pDX, IDC_CP_ELAPSED, m_strElapsed);
    DDX_Text(pDX, IDC_CP_REMAINING, m_strRemaining);
    DDX_Text(pDX, IDC_CP_PERCENTAGE, m_strPercent);
}

void CComputingPredictionsDlg::OnOK()
{
    if (m_bRunning)
        return;
    g_bAstrolexLoaded = LoadAstrolexLibrary();
    if (!g_bAstrolexLoaded) {
        EndDialog(IDCANCEL);
        return;
    }
    CPredictions& set = m_pDoc->m_predictions;
    CObList& observations = m_pDoc->m_observations.m_list;
    std::vector<CPrediction*> links;
    // One slot per observation in list order, null for a null entry, so RestoreLinks can pair
    // slots with observations by position.
    for (POSITION pos = observations.GetHeadPosition(); pos != nullptr;) {
        const auto* observation = static_cast<const CObservation*>(observations.GetNext(pos));
        links.push_back(observation ? observation->m_pPrediction : nullptr);
    }

    CRunOutcome outcome;
    BOOL failed = FALSE;
    {
        // The wait cursor lasts only for the run; the messages below appear with the normal
        // cursor.
        CWaitCursor wait;
        GetDlgItem(IDOK)->EnableWindow(FALSE);
        GetFormatedTime(&m_strElapsed, 0);
        m_strRemaining = m_strElapsed;
        SetDlgItemText(IDC_CP_ELAPSED, m_strElapsed);
        SetDlgItemText(IDC_CP_REMAINING, m_strRemaining);
        CQelPredictionHost host(*m_pDoc, this);
        m_bRunning = TRUE;
        // Any exception from the search is caught, so the running flag, the library and the status
        // text are still reset.
        try {
            outcome = m_search(set, host);
        } catch (...) {
            failed = TRUE;
        }
        m_bRunning = FALSE;
        FreeAstrolexLibrary();
        SetMainStatusText("");
    }
    // m_bCancelRequested is checked as well, so a Cancel made after the search last asked still
    // ends the run as cancelled.
    if (failed || outcome.m_bCancelled || m_bCancelRequested) {
        RestoreLinks(links);
        if (failed)
            AfxMessageBox(g_strMsgPredictionsFailed, MB_ICONEXCLAMATION);
        EndDialog(IDCANCEL);
        return;
    }
    if (!outcome.m_missingMonths.empty()) {
        CString text = g_strMsgMonthsNotSearched;
        for (const CString& name : outcome.m_missingMonths)
            text += "\n" + name;
        AfxMessageBox(text, MB_ICONEXCLAMATION);
    }
    // The limb note is shown only when the run left predictions in the set.
    if (outcome.m_bNoLimbData && !set.m_list.IsEmpty()) {
        CString text;
        text.Format(g_strMsgNoLimbDataApplied, theFiles.m_directories.m_strLimbProfilesDir.c_str());
        AfxMessageBox(text, MB_ICONINFORMATION);
    }
    // -1 cast to UINT asks for the plain system beep.
    MessageBeep(static_cast<UINT>(-1));
    EndDialog(IDOK);
}

void CComputingPredictionsDlg::RestoreLinks(const std::vector<CPrediction*>& links) const
{
    const CPredictions& set = m_pDoc->m_predictions;
    CObList& observations = m_pDoc->m_observations.m_list;
    auto link = links.begin();
    // Walks observations and saved links together and stops at the shorter of the two.
    for (POSITION pos = observations.GetHeadPosition(); pos != nullptr && link != links.end(); ++link) {
        auto* observation = static_cast<CObservation*>(observations.GetNext(pos));
        if (observation != nullptr)
            observation->m_pPrediction = *link != nullptr && set.m_list.Find(*link) ? *link : nullptr;
    }
}

void CComputingPredictionsDlg::OnCancel()
{
    // During the run Cancel only asks it to stop; the run ends the dialog.
    if (m_bRunning)
        m_bCancelRequested = TRUE;
    else
        CDialog::OnCancel();
}

void CComputingPredictionsDlg::ShowPercent(int nPercent)
{
    m_progress.SetPos(nPercent);
    m_strPercent.Format("%d %%", nPercent);
    SetDlgItemText(IDC_CP_PERCENTAGE, m_strPercent);
}

void CComputingPredictionsDlg::ShowTimes(const CString& strElapsed, const CString& strRemaining)
{
    m_strElapsed = strElapsed;
    m_strRemaining = strRemaining;
    SetDlgItemText(IDC_CP_ELAPSED, m_strElapsed);
    SetDlgItemText(IDC_CP_REMAINING, m_strRemaining);
}

void CComputingPredictionsDlg::ShowLine(const CString& strLine)
{
    auto* list = static_cast<CListBox*>(GetDlgItem(IDC_CP_LIST));
    // Only the newest line is shown; the previous one is cleared first.
    list->ResetContent();
    list->AddString(strLine);
}

BOOL CComputingPredictionsDlg::IsCancelled()
{
    platform::gui::KeepResponsive(*this);
    return m_bCancelRequested;
}
