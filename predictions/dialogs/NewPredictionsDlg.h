#pragma once

#include <vector>

#include "platform/gui/Afx.h"

class CObsTelSta;
class CPredictions;
class CQelDoc;

// "Definition of  New Predictions": the objects, period and
// observer-telescope-station combination of a run, and the buttons to the
// object, filtering, calendar, time zone, maximum period and month dialogs.
// "C&ontinue" checks the definition, stores it into the document's
// prediction set and records whether month files of the UTC months the run
// searches are missing (the month table then holds the range to compute). Opening, a change of
// combination, "&Filtering", the registry dialogs and the period's Julian
// dates write into the set at once, also when the dialog is cancelled.
class CNewPredictionsDlg : public CDialog {
public:
    explicit CNewPredictionsDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // The set's filter, observer, telescope, station, limits, time zone and
    // calendar as the current combination gives them.
    void ResetFromSetup();
    // Longer than the set's maximum period for the kind of run (grazes only,
    // the whole catalogue, or selected objects).
    BOOL IsPeriodTooLong() const;

    int m_nFromDay = 1, m_nFromMonth = 1, m_nFromYear = 1, m_nFromHour = 0, m_nFromMinute = 0;
    int m_nToDay = 1, m_nToMonth = 1, m_nToYear = 1, m_nToHour = 0, m_nToMinute = 0;
    int m_nFromEra = 0, m_nToEra = 0;  // combo index: 0 "AD", 1 "BC"
    double m_dFromJD = 0.0, m_dToJD = 0.0;  // the set's time scale (UTC or local)
    CString m_strSetup;                     // the selected row of the combinations
    int m_bStars = 0, m_bPlanets = 0, m_bSatellites = 0;

    // Set by "C&ontinue" when a month file of the period is missing.
    BOOL m_bMonthsMissing = FALSE;
    // Another combination was picked; the next "&Filtering" hands out defaults.
    BOOL m_bSetupChanged = FALSE;

    CQelDoc* m_pDoc = nullptr;
    CObsTelSta* m_pCombination = nullptr;  // the current combination

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    void OnCombinationChange();
    void OnStarsSwitch();
    void OnPlanetsSwitch();
    void OnFiltering();
    void OnEphemeris();
    void OnMaxPeriod();
    void OnCalendar();
    void OnTimeZone();
    void OnSelectStars();
    void OnSelectPlanets();

    CPredictions& Predictions() const;
    // The combination's station into the set; with bWhole also its
    // observer and telescope.
    void CopyCombination(BOOL bWhole);
    void StorePeriodDates();
    // After a take-over (failed or not): the object's button follows its
    // switch as the check box shows it.
    void FollowSwitch(UINT nSwitch, UINT nButton, BOOL bFocus);
    void Refuse(const char* message, UINT nFocus);

    // The combinations' columns, fitted to them when the dialog is built.
    std::vector<int> m_anTabStops;
};
