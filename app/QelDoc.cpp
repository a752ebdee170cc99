#include "app/QelDoc.h"

#include <vector>

#include "app/Resource.h"
#include "catalogue/XZCatalogueSize.h"
#include "platform/core/CArchive.h"
#include "platform/core/CException.h"
#include "platform/core/CFile.h"
#include "platform/core/SafeFile.h"
#include "platform/gui/CmdTarget.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/WaitCursor.h"
#include "observations/ReadHealing.h"
#include "observations/RecordLinks.h"
#include "observations/dialogs/EditObservationDlg.h"
#include "observations/dialogs/NewObservationsDlg.h"
#include "observations/dialogs/OccultationTimingDlg.h"
#include "observations/dialogs/ReactionTimeTestDlg.h"
#include "observations/dialogs/ViewObservationsDlg.h"
#include "output/dialogs/ExportDlg.h"
#include "output/dialogs/LimbProfileDataDlg.h"
#include "output/dialogs/LimbProfileOptionsDlg.h"
#include "output/dialogs/MoonViewOptionsDlg.h"
#include "output/dialogs/ReportsDlg.h"
#include "predictions/PredictionRequest.h"
#include "predictions/dialogs/ComputingEphemerisDlg.h"
#include "predictions/dialogs/ComputingPredictionsDlg.h"
#include "predictions/dialogs/MonthlyEphemerisDlg.h"
#include "predictions/dialogs/NewPredictionsDlg.h"
#include "predictions/dialogs/StatusPane.h"
#include "predictions/dialogs/ViewPredictionsDlg.h"
#include "predictions/dialogs/XZCatalogueDlg.h"
#include "registry/CurrentTime.h"
#include "registry/FileSchema.h"
#include "registry/StationEditor.h"
#include "registry/dialogs/settings/ObserverDlg.h"
#include "registry/dialogs/settings/TimingMethodsDlg.h"
#include "registry/dialogs/stations/StationDlg.h"
#include "registry/dialogs/telescopes/TelescopeDlg.h"
#include "registry/Station.h"
#include "shared/SharedConstants.h"

namespace {

// What the document stores of the settings a New Predictions request may
// change besides the set it gives back: the registry (the observer's
// calendar, the station's zone), the maximum period and the observations'
// zone.
std::vector<BYTE> RequestSettingsBytes(CQelDoc& doc)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    doc.m_settings.Serialize(ar);
    doc.m_predictions.m_maximumPeriod.Serialize(ar);
    doc.m_observations.m_timeZone.Serialize(ar);
    ar.Close();
    return file.GetData();
}

}  // namespace

CQelDoc::CQelDoc() : m_bComputeEphemeris(FALSE), m_sizeDoc(640, 480)
{
    m_predictions.m_pDoc = this;
    m_identifyPredictions.m_pDoc = this;

    MapUpdate(ID_FILE_SAVE, &CQelDoc::OnUpdateFileSave);
    MapUpdate(ID_FILE_EXPORT, &CQelDoc::OnUpdateHasResults);
    MapUpdate(ID_FILE_REPORTS, &CQelDoc::OnUpdateHasResults);
    MapUpdate(ID_FILE_PRINT, &CQelDoc::OnUpdateHasResults);
    MapUpdate(ID_FILE_PRINT_PREVIEW, &CQelDoc::OnUpdateHasResults);
    MapUpdate(ID_SETTINGS_OBSERVER, &CQelDoc::OnUpdateAlways);
    MapUpdate(ID_SETTINGS_TELESCOPE, &CQelDoc::OnUpdateHasObservers);
    MapUpdate(ID_SETTINGS_STATION, &CQelDoc::OnUpdateHasTelescopes);
    MapUpdate(ID_SETTINGS_TIMINGMETHODS, &CQelDoc::OnUpdateHasObservers);
    MapUpdate(ID_PREDICTIONS_NEW, &CQelDoc::OnUpdateHasCombinations);
    MapUpdate(ID_PREDICTIONS_VIEW, &CQelDoc::OnUpdateHasPredictions);
    MapUpdate(ID_PREDICTIONS_STARCATALOGUE, &CQelDoc::OnUpdateAlways);
    MapUpdate(ID_PREDICTIONS_EPHEMERIS, &CQelDoc::OnUpdateAlways);
    MapUpdate(ID_OBSERVATIONS_NEW, &CQelDoc::OnUpdateHasCombinations);
    MapUpdate(ID_OBSERVATIONS_VIEW, &CQelDoc::OnUpdateHasObservations);
    MapUpdate(ID_OBSERVATIONS_TIMING, &CQelDoc::OnUpdateHasCombinations);
    MapUpdate(ID_VIEW_MOON, &CQelDoc::OnUpdateHasPredictions);
    MapUpdate(ID_VIEW_MOON_OPTIONS, &CQelDoc::OnUpdateAlways);
    MapUpdate(ID_VIEW_LIMBPROFILES, &CQelDoc::OnUpdateLimbProfiles);
    MapUpdate(ID_VIEW_LIMBPROFILES_DATA, &CQelDoc::OnUpdateLimbProfiles);
    MapUpdate(ID_VIEW_LIMBPROFILES_OPTIONS, &CQelDoc::OnUpdateLimbProfiles);
    MapUpdate(ID_VIEW_REACTIONTIMETEST, &CQelDoc::OnUpdateHasPredictions);
    MapUpdate(ID_HELP_WIZARD, &CQelDoc::OnUpdateAlways);

    MapCommand(ID_FILE_EXPORT, &CQelDoc::OnExport);
    MapCommand(ID_FILE_REPORTS, &CQelDoc::OnReports);
    MapCommand(ID_SETTINGS_OBSERVER, &CQelDoc::OnObserver);
    MapCommand(ID_SETTINGS_TELESCOPE, &CQelDoc::OnTelescope);
    MapCommand(ID_SETTINGS_STATION, &CQelDoc::OnStation);
    MapCommand(ID_SETTINGS_TIMINGMETHODS, &CQelDoc::OnTimingMethods);
    MapCommand(ID_PREDICTIONS_NEW, &CQelDoc::OnNewPredictions);
    MapCommand(ID_PREDICTIONS_VIEW, &CQelDoc::OnViewPredictions);
    MapCommand(ID_PREDICTIONS_STARCATALOGUE, &CQelDoc::OnStarCatalogue);
    MapCommand(ID_PREDICTIONS_EPHEMERIS, &CQelDoc::OnEphemeris);
    MapCommand(ID_OBSERVATIONS_NEW, &CQelDoc::OnNewObservations);
    MapCommand(ID_OBSERVATIONS_VIEW, &CQelDoc::OnViewObservations);
    MapCommand(ID_OBSERVATIONS_TIMING, &CQelDoc::OnOccultationTiming);
    MapCommand(ID_VIEW_MOON_OPTIONS, &CQelDoc::OnMoonViewOptions);
    MapCommand(ID_VIEW_LIMBPROFILES_DATA, &CQelDoc::OnLimbProfileData);
    MapCommand(ID_VIEW_LIMBPROFILES_OPTIONS, &CQelDoc::OnLimbProfileOptions);
    MapCommand(ID_VIEW_REACTIONTIMETEST, &CQelDoc::OnReactionTimeTest);
    MapCommand(ID_HELP_WIZARD, &CQelDoc::OnWizard);
}

// The registry, both prediction sets and the observation list delete what
// they own with themselves, in reverse order of declaration.
CQelDoc::~CQelDoc() = default;

void CQelDoc::InitDocument() { m_sizeDoc = CSize(640, 480); }

BOOL CQelDoc::OnNewDocument()
{
    if (!CDocument::OnNewDocument())
        return FALSE;
    InitDocument();
    return TRUE;
}

BOOL CQelDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    if (!CDocument::OnOpenDocument(lpszPathName))
        return FALSE;
    InitDocument();
    return TRUE;
}

void CQelDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        const LONG size[2] = {m_sizeDoc.cx, m_sizeDoc.cy};
        ar << size[0] << size[1];
    } else {
        g_nFileSchema = 14;
        LONG size[2] = {0, 0};
        ar >> size[0] >> size[1];
        m_sizeDoc = CSize(size[0], size[1]);
    }
    m_files.Serialize(ar);
    m_settings.Serialize(ar);
    m_predictions.Serialize(ar);
    m_observations.Serialize(ar);
    m_animations.Serialize(ar);
}

BOOL CQelDoc::SerializeFile(const CString& path, BOOL bStoring, CString* pCause)
{
    // A big document takes seconds; the failure is told after the cursor
    // is back.
    CWaitCursor wait;
    // A save is whole or not at all: the old file stays until the new one
    // is on disk; its mode and links are kept.
    CSafeFile saved;
    CFile read;
    CFile& file = bStoring ? saved : read;
    const UINT mode = bStoring ? CFile::modeCreate | CFile::modeWrite : CFile::modeRead | CFile::shareDenyWrite;
    CString cause;
    CFileException failure;
    BOOL done = file.Open(path, mode, &failure);
    if (!done) {
        cause = platform::FileFailureCause(failure);
    } else if (!bStoring) {
        done = LoadFrom(file);
        if (!done)
            cause = platform::gui::kNoDocumentCause;
    } else {
        try {
            CArchive ar(&file, CArchive::store);
            Serialize(ar);
            ar.Close();
            file.Close();
        } catch (const CFileException& e) {
            done = FALSE;
            cause = platform::FileFailureCause(e);
        } catch (const CException&) {
            done = FALSE;
        }
    }
    if (pCause)
        *pCause = cause;
    return done;
}

BOOL CQelDoc::LoadFrom(CFile& file)
{
    CArchive ar(&file, CArchive::load);
    ar.m_pDocument = nullptr;
    try {
        Serialize(ar);
        // A document file ends where its data ends: bytes after it mean the
        // file is not (or not only) a document.
        BYTE extra = 0;
        if (ar.Read(&extra, 1) != 0)
            throw CArchiveException(CArchiveException::generic, file.GetFilePath());
        ar.Close();
        if (!HasSoundIndexes() || FindRecordLinkFault(m_predictions, m_observations) != nullptr)
            return FALSE;
        // Every value was checked as it was read: only now does anything
        // compute with them.
        HealReadRecords(m_predictions, m_observations);
        return TRUE;
    } catch (const CException&) {
        ar.Abort();
        return FALSE;
    }
}

BOOL CQelDoc::HasSoundIndexes() const
{
    // The user's star list holds catalogue slots, which the search reads
    // the catalogue's tables by; the current combination is 0 or an entry
    // of the combination list. (Each record's own values are checked as it
    // is read.)
    const CObList& stars = m_predictions.m_stars.m_list;
    for (POSITION pos = stars.GetHeadPosition(); pos != nullptr;) {
        const int slot = static_cast<const CStarList*>(stars.GetNext(pos))->m_nIndex;
        if (slot < 1 || slot > g_nXZStarCount)
            return FALSE;
    }
    const int combination = m_settings.m_nCurrentCombination;
    return combination == 0 || (combination > 0 && combination < m_settings.m_combinations.GetCount());
}

BOOL CQelDoc::HasLimbData() { return !theFiles.m_limbProfileFiles.m_bNoData; }

void CQelDoc::OnUpdateFileSave(CCmdUI* pCmdUI) { pCmdUI->Enable(IsModified()); }
void CQelDoc::OnUpdateHasResults(CCmdUI* pCmdUI) { pCmdUI->Enable(HasResults()); }
void CQelDoc::OnUpdateHasObservers(CCmdUI* pCmdUI) { pCmdUI->Enable(HasObservers()); }
void CQelDoc::OnUpdateHasTelescopes(CCmdUI* pCmdUI) { pCmdUI->Enable(HasTelescopes()); }
void CQelDoc::OnUpdateHasCombinations(CCmdUI* pCmdUI) { pCmdUI->Enable(HasCombinations()); }
void CQelDoc::OnUpdateHasPredictions(CCmdUI* pCmdUI) { pCmdUI->Enable(HasPredictions()); }
void CQelDoc::OnUpdateHasObservations(CCmdUI* pCmdUI) { pCmdUI->Enable(HasObservations()); }
void CQelDoc::OnUpdateLimbProfiles(CCmdUI* pCmdUI) { pCmdUI->Enable(HasPredictions() && HasLimbData()); }
void CQelDoc::OnUpdateAlways(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }

// The registry editors mark the document modified themselves when their
// dialog ends with OK; the views are redrawn whatever the result.
void CQelDoc::OnObserver()
{
    EditObserversWithDialog(*this);
    UpdateAllViews(nullptr);
}

void CQelDoc::OnTelescope()
{
    EditTelescopesInDialog(*this);
    UpdateAllViews(nullptr);
}

// Storing a station sets the prediction set's Dutch-grid choice and graze
// unit when the dialog ends with OK; a new unit takes the graze distance and
// interval with it, so that a run searches the same band.
void CQelDoc::OnStation()
{
    CPredictionGridChoice grid{m_predictions.m_bDutchGrid, m_predictions.m_nGrazeIntervalUnit};
    EditStationsWithDialog(*this, &grid);
    m_predictions.ChangeGrazeUnit(grid.m_nGrazeIntervalUnit);
    m_predictions.m_bDutchGrid = grid.m_bDutchGrid;
    UpdateAllViews(nullptr);
}

void CQelDoc::OnTimingMethods()
{
    EditTimingMethodsWithDialog(*this);
    UpdateAllViews(nullptr);
}

// Export never marks the document modified.
void CQelDoc::OnExport()
{
    CExportDlg dlg;
    dlg.m_pDoc = this;
    dlg.DoModal();
}

void CQelDoc::OnReports()
{
    CReportsDlg dlg;
    dlg.m_pDoc = this;
    if (dlg.DoModal() == IDOK)
        SetModifiedFlag();
    UpdateAllViews(nullptr);
}

// A request that computes no list (the dialog cancelled, the missing month
// files declined or not completed, the run cancelled or failed) gives the
// prediction set back its description of the list it still holds, and the
// combination it was made for. What the request's dialogs stored as
// settings stays (the observer's calendar, the station's zone, the maximum
// period). The document is marked modified on every end but the month
// files not made, which mark it only when such a setting changed. The
// status pane's "Computing predictions ..." goes on every end.
void CQelDoc::OnNewPredictions()
{
    struct ClearStatusPane {
        ~ClearStatusPane() { SetMainStatusText(""); }
    } clearStatusPane;
    const CPredictionRequest kept(m_predictions, m_settings);
    const std::vector<BYTE> settings = RequestSettingsBytes(*this);
    BOOL monthsNotMade = FALSE;
    if (!RunPredictionRequest(monthsNotMade))
        kept.GiveBack(m_predictions, m_settings);
    if (!monthsNotMade || RequestSettingsBytes(*this) != settings)
        SetModifiedFlag();
}

BOOL CQelDoc::RunPredictionRequest(BOOL& bMonthsNotMade)
{
    bMonthsNotMade = FALSE;
    CNewPredictionsDlg request;
    request.m_pDoc = this;
    if (request.DoModal() != IDOK)
        return FALSE;
    if (request.m_bMonthsMissing) {
        bMonthsNotMade = TRUE;
        if (AfxMessageBox(g_strMsgEphemerisFilesMissing, MB_YESNO) != IDYES)
            return FALSE;
        CComputingEphemerisDlg ephemeris;
        ephemeris.m_pMonths = &theFiles.m_monthlyEphemeris;
        if (ephemeris.DoModal() != IDOK)
            return FALSE;
        bMonthsNotMade = FALSE;
        AfxMessageBox(g_strMsgEphemerisFilesReady, MB_OK);
    }
    CComputingPredictionsDlg computing;
    computing.m_pDoc = this;
    if (computing.DoModal() != IDOK)
        return FALSE;
    UpdateAllViews(nullptr);
    if (m_predictions.m_list.IsEmpty()) {
        AfxMessageBox(g_strMsgNoPredictionsFound, MB_OK);
    } else {
        m_predictions.m_nCurrent = 0;
        OnViewPredictions();
    }
    return TRUE;
}

void CQelDoc::OnViewPredictions()
{
    CViewPredictionsDlg dlg;
    dlg.m_pDoc = this;
    dlg.DoModal();
    SetModifiedFlag();
    UpdateAllViews(nullptr);
}

void CQelDoc::OnStarCatalogue()
{
    BeginWaitCursor();
    UpdateAllViews(nullptr);
    EndWaitCursor();
    CXZCatalogueDlg dlg;
    dlg.DoModal();
}

// Starts at the computer's current month and alternates the Monthly
// Ephemeris and Computing Ephemeris dialogs while the user asks for files.
void CQelDoc::OnEphemeris()
{
    RefreshCurrentTime();
    CMonthlyEphemeris& months = theFiles.m_monthlyEphemeris;
    months.m_nMonth = theCurrentTime.GetMonth();
    months.m_nYear = theCurrentTime.GetYear();
    months.m_nEra = 0;
    months.MakeFileName();
    ShowMonthlyEphemeris();
    while (m_bComputeEphemeris) {
        ComputeEphemeris();
        ShowMonthlyEphemeris();
    }
}

void CQelDoc::ShowMonthlyEphemeris()
{
    CMonthlyEphemerisDlg dlg;
    dlg.m_pMonths = &theFiles.m_monthlyEphemeris;
    dlg.DoModal();
    m_bComputeEphemeris = dlg.m_bCreateRequest;
}

void CQelDoc::ComputeEphemeris()
{
    CComputingEphemerisDlg dlg;
    dlg.m_pMonths = &theFiles.m_monthlyEphemeris;
    dlg.DoModal();
}

// Marked modified also when the console was closed by its close box after
// it had changed something.
void CQelDoc::OnNewObservations()
{
    CNewObservationsDlg dlg;
    dlg.m_pDoc = this;
    if (dlg.DoModal() == IDOK || dlg.m_bChanged) {
        SetModifiedFlag();
        UpdateAllViews(nullptr);
    }
}

// Counts every observation, graze events included.
void CQelDoc::OnViewObservations()
{
    CViewObservationsDlg dlg;
    dlg.m_pDoc = this;
    dlg.DoModal();
    SetModifiedFlag();
    UpdateAllViews(nullptr);
}

// The timing dialog ends with OK once it has made the timed event the
// current observation; that observation is then edited.
void CQelDoc::OnOccultationTiming()
{
    COccultationTimingDlg timing;
    timing.m_pDoc = this;
    if (timing.DoModal() != IDOK)
        return;
    CEditObservationDlg edit;
    edit.m_pDoc = this;
    if (edit.DoModal() != IDOK)
        return;
    // Previous and Next may have led the edit to other observations too.
    m_observations.BuildAllListLines();
    SetModifiedFlag();
    UpdateAllViews(nullptr);
}

void CQelDoc::OnMoonViewOptions()
{
    CMoonViewOptionsDlg dlg;
    dlg.m_pDoc = this;
    if (dlg.DoModal() == IDOK) {
        SetModifiedFlag();
        UpdateAllViews(nullptr);
    }
}

// The limb-profile dialogs mark the document modified themselves on OK.
void CQelDoc::OnLimbProfileData()
{
    CLimbProfileDataDlg dlg;
    dlg.m_pDoc = this;
    dlg.DoModal();
    UpdateAllViews(nullptr);
}

void CQelDoc::OnLimbProfileOptions()
{
    CLimbProfileOptionsDlg dlg;
    dlg.m_pDoc = this;
    dlg.DoModal();
    UpdateAllViews(nullptr);
}

void CQelDoc::OnReactionTimeTest()
{
    CReactionTimeTestDlg dlg;
    dlg.m_pDoc = this;
    dlg.DoModal();
}

// The first-use tour. Any answer but the one that goes on ends it; the
// commands run whether or not their menu entries are enabled.
void CQelDoc::OnWizard()
{
    if (AfxMessageBox(g_strWizard1, MB_YESNO) != IDYES)
        return;
    if (AfxMessageBox(g_strWizard2, MB_OKCANCEL) != IDOK)
        return;
    if (AfxMessageBox(g_strWizard3, MB_OKCANCEL) != IDOK)
        return;
    OnObserver();
    if (AfxMessageBox(g_strWizard4, MB_OKCANCEL) != IDOK)
        return;
    OnTelescope();
    if (AfxMessageBox(g_strWizard5, MB_OKCANCEL) != IDOK)
        return;
    OnStation();
    if (AfxMessageBox(g_strWizard6, MB_OKCANCEL) != IDOK)
        return;
    OnTimingMethods();
    if (AfxMessageBox(g_strWizard7, MB_OKCANCEL) != IDOK)
        return;
    OnNewPredictions();
    if (AfxMessageBox(g_strWizard8, MB_OKCANCEL) != IDOK)
        return;
    OnNewObservations();
    AfxMessageBox(g_strWizard9, MB_OKCANCEL);
}
