/*
 * Shows how the document's prediction set was specified, and opens the set's sub-dialogs from its
 * buttons. OnInitDialog copies the set's star and planet flags, period, filtering algorithm and
 * setup text into members. DoDataExchange then puts them into the disabled checks, the radios and
 * two text fields. Each button handler builds its sub-dialog on m_pDoc's prediction set, so m_pDoc
 * must be set before DoModal. OK writes nothing back; Time Zone changes the set only on its own
 * OK, and Filtering restores the two switches its dialog may touch.
 */
#include "predictions/dialogs/PredictionSpecificationsDlg.h"

#include "app/QelDoc.h"
#include "predictions/dialogs/BrowsingDialogIds.h"
#include "predictions/dialogs/PlanetsDlg.h"
#include "predictions/dialogs/PredictionFilterDlg.h"
#include "predictions/dialogs/StarsDlg.h"
#include "registry/dialogs/settings/CalendarDlg.h"
#include "registry/dialogs/settings/MaximumPeriodDlg.h"
#include "registry/dialogs/settings/TimeZoneDlg.h"

// Each button's click goes to its handler. The two check boxes and the radios have no handler,
// since nothing here reads them back.
CPredictionSpecificationsDlg::CPredictionSpecificationsDlg(CWnd* pParentWnd)
    : CDialog(IDD_PREDICTION_SPECIFICATIONS, pParentWnd)
{
    MapClicked(IDC_PS_STARS, &CPredictionSpecificationsDlg::OnStars);
    MapClicked(IDC_PS_PLANETS, &CPredictionSpecificationsDlg::OnPlanets);
    MapClicked(IDC_PS_MAX_PERIOD, &CPredictionSpecificationsDlg::OnMaxPeriod);
    MapClicked(IDC_PS_CALENDAR, &CPredictionSpecificationsDlg::OnCalendar);
    MapClicked(IDC_PS_TIME_ZONE, &CPredictionSpecificationsDlg::OnTimeZone);
    MapClicked(IDC_PS_FILTERING, &CPredictionSpecificationsDlg::OnFiltering);
}

void CPredictionSpecificationsDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Prediction Specifications").Size(300, 172);
    t.GroupBox("Occulted Objects", IDC_STATIC, 7, 4, 110, 50);
    // Disabled three-state boxes: they show m_bStars and m_bPlanets, and the user cannot toggle
    // them.
    t.Auto3State("", IDC_PS_STARS_CHECK, 14, 18, 12, 10, WS_DISABLED);
    t.PushButton("&Stars", IDC_PS_STARS, 30, 16, 60, 14);
    t.Auto3State("", IDC_PS_PLANETS_CHECK, 14, 35, 12, 10, WS_DISABLED);
    t.PushButton("&Planets", IDC_PS_PLANETS, 30, 33, 60, 14);
    t.GroupBox("Filtering Algorithm", IDC_STATIC, 124, 4, 100, 64);
    // WS_GROUP on the first radio starts the group and the next group box's WS_GROUP ends it, so
    // DDX_Radio maps m_nAlgorithm 0 to Default up to 3 to No Filtering by their order from
    // IDC_PS_ALGORITHM.
    t.RadioButton("Default", IDC_PS_ALGORITHM, 130, 16, 90, 10, WS_GROUP | WS_TABSTOP);
    t.RadioButton("Custom", IDC_PS_ALGORITHM + 1, 130, 28, 90, 10);
    t.RadioButton("Maximum Aperture", IDC_PS_ALGORITHM + 2, 130, 40, 90, 10);
    t.RadioButton("No Filtering", IDC_PS_ALGORITHM + 3, 130, 52, 90, 10);
    t.GroupBox("Prediction Period", IDC_STATIC, 7, 74, 217, 26, WS_GROUP);
    t.LText("", IDC_PS_PERIOD, 14, 86, 205, 8);
    t.GroupBox("Observer, Telescope and Station", IDC_STATIC, 7, 106, 217, 26);
    t.ReadOnlyField(IDC_PS_SETUP, 14, 116, 205);
    t.DefPushButton("&OK", IDOK, 233, 8, 60, 14, WS_GROUP);
    t.PushButton("&Max. Period", IDC_PS_MAX_PERIOD, 233, 30, 60, 14);
    t.PushButton("Ca&lendar", IDC_PS_CALENDAR, 233, 48, 60, 14);
    t.PushButton("&Time Zone", IDC_PS_TIME_ZONE, 233, 66, 60, 14);
    t.PushButton("&Filtering", IDC_PS_FILTERING, 233, 84, 60, 14);
}

BOOL CPredictionSpecificationsDlg::OnInitDialog()
{
    // Without a document there is nothing to show, so the base initialisation runs and the dialog
    // ends as cancelled.
    if (m_pDoc == nullptr) {
        CDialog::OnInitDialog();
        EndDialog(IDCANCEL);
        return FALSE;
    }
    const CPredictions& set = m_pDoc->m_predictions;
    m_bStars = set.m_stars.m_bPredictStars;
    m_bPlanets = set.m_planets.m_bAnySelected;
    m_bSatellites = set.m_satellites.m_bAnySelected;
    // A from date D1 and time T1 with a to date D2 and time T2 become "D1  T1  -  D2  T2", with
    // two spaces around each part.
    m_strPeriod = set.m_strFromDate + "  " + set.m_strFromTime + "  -  " + set.m_strToDate + "  " + set.m_strToTime;
    m_nAlgorithm = set.m_nFilterAlgorithm;
    m_strSetup = set.m_strSetup;
    // The base OnInitDialog runs the data exchange that puts these members into the controls, so
    // they must be set first.
    return CDialog::OnInitDialog();
}

void CPredictionSpecificationsDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_PS_STARS_CHECK, m_bStars);
    DDX_Check(pDX, IDC_PS_PLANETS_CHECK, m_bPlanets);
    DDX_Radio(pDX, IDC_PS_ALGORITHM, m_nAlgorithm);
    // The period and setup texts are only ever written to the controls. On a save pass the check
    // and radio states would be read into members, but OnOK never asks for one.
    if (!pDX->m_bSaveAndValidate) {
        SetDlgItemText(IDC_PS_PERIOD, m_strPeriod);
        SetDlgItemText(IDC_PS_SETUP, m_strSetup);
    }
}

// The radios show; nothing goes back.
void CPredictionSpecificationsDlg::OnOK() { EndDialog(IDOK); }

void CPredictionSpecificationsDlg::OnStars()
{
    // The stars dialog gets the document's set itself, not a copy.
    CStarsDlg dlg(&m_pDoc->m_predictions, this);
    dlg.DoModal();
}

void CPredictionSpecificationsDlg::OnPlanets()
{
    CPlanetsDlg dlg(&m_pDoc->m_predictions, TRUE, this);
    dlg.DoModal();
}

void CPredictionSpecificationsDlg::OnMaxPeriod()
{
    CMaximumPeriodDlg dlg(this);
    dlg.m_pPeriod = &m_pDoc->m_predictions.m_maximumPeriod;
    dlg.m_bViewOnly = TRUE;
    dlg.DoModal();
}

void CPredictionSpecificationsDlg::OnCalendar()
{
    const CPredictions& set = m_pDoc->m_predictions;
    CCalendarDlg dlg(this);
    // Mode 1 with the set's calendar and observer; the pointer comes from a const reference, so
    // the dialog receives it as a pointer to const.
    dlg.m_nMode = 1;
    dlg.m_pDoc = m_pDoc;
    dlg.m_pPredictionCalendar = &set.m_calendar;
    dlg.m_strPredictionObserver = set.m_strObserver;
    dlg.DoModal();
}

// The set's predictions follow a new zone, so the dialog edits a copy.
void CPredictionSpecificationsDlg::OnTimeZone()
{
    CPredictions& set = m_pDoc->m_predictions;
    CTimeZone zone = set.m_timeZone;
    CTimeZoneDlg dlg(this);
    dlg.m_nMode = 1;
    // The set's first year, as New Predictions passes it: a year shown only.
    if (set.m_nFromEra == 0 && set.m_nFromYear > 0)
        dlg.m_nYear = set.m_nFromYear;
    dlg.m_pDoc = m_pDoc;
    dlg.m_pPredictionZone = &zone;
    dlg.m_strPredictionStation = set.m_strStation;
    dlg.m_pObservationsZone = &m_pDoc->m_observations.m_timeZone;
    // Only OK replaces the set's zone, through ChangeTimeZone, so the set's predictions follow it.
    // On Cancel the edited copy is dropped and the set is untouched.
    if (dlg.DoModal() == IDOK)
        set.ChangeTimeZone(zone);
}

// The filtering dialog only shows the set's limits here. Its graze texts
// and its Default button write two of the set's switches; those belong to
// the run the set holds, so they are given back whatever the dialog did.
void CPredictionSpecificationsDlg::OnFiltering()
{
    CPredictions& set = m_pDoc->m_predictions;
    // Both switches are saved as ints before the dialog opens and written back after it, whichever
    // way it closes.
    const int dutchGrid = set.m_bDutchGrid;
    const int favorCompleteness = set.m_bFavorCompleteness;
    CPredictionFilterDlg dlg(this);
    dlg.m_pDoc = m_pDoc;
    // View mode: the filtering dialog reads its values from m_pDoc's prediction set.
    dlg.m_bViewMode = TRUE;
    dlg.DoModal();
    set.m_bDutchGrid = dutchGrid;
    set.m_bFavorCompleteness = favorCompleteness;
}
