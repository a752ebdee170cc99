#pragma once

#include "platform/gui/Afx.h"
#include "platform/gui/FieldLeave.h"

class CObsTelSta;
class CPredictions;
class CQelDoc;

// "Prediction Filtering Algorithm": the limits with which a run keeps or
// drops events. In edit mode (after construction) the New Predictions
// dialog hands it the values (HandOver) and takes them back on IDOK
// (TakeBack); opening and every change of the graze unit set the prediction
// set's Dutch-grid choice, and the Default algorithm sets its favour, however
// the dialog ends. In view mode it shows the prediction set's values and
// nothing reaches the set.
//
// Default shows the values a run of a Default set applies; a value the user
// changes from them makes the set Custom: a field left (by Tab, a click
// elsewhere or Enter), a unit, a favour, horizon or source radio, or no limb
// data. Lunar eclipses only and grazes only are switches of the set, shown
// as it has them whatever the algorithm.
class CPredictionFilterDlg : public CDialog {
public:
    explicit CPredictionFilterDlg(CWnd* pParent = nullptr);

    // Edit mode: the set's values. With bDefaults the algorithm is Default,
    // whose values opening gives from the combination.
    void HandOver(const CPredictions& set, CObsTelSta* pCombination, BOOL bDefaults);
    // Edit mode, after IDOK: every value into the set, then the observer's
    // name and the station's name and place.
    void TakeBack(CPredictions& set) const;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    int m_nAge = 30;                  // years
    int m_nExperience = 9;            // 1 novice .. 9 expert
    float m_fAperture = 0.0f;         // cm
    float m_fOpticalEfficiency = 100.0f;  // percent
    int m_nLocalHorizon = 0;          // radios: 0 On, 1 Off
    float m_fSunAltitude = 10.0f;     // degrees
    int m_nLunarEclipsesOnly = 1;     // radios: 0 Yes, 1 No
    int m_nUseLimbData = 0;           // radios: 0 Yes, 1 No
    int m_nLimbDataSource = 0;        // radios: 0 Watts, 1 MoonLimb; 2 none
    double m_dElongation = 10.0;      // degrees
    float m_fDarkLimbLimit = 15.5f;   // magnitudes
    float m_fBrightLimbLimit = 6.0f;
    float m_fDaytimeLimit = 8.0f;
    float m_fFullMoonLimit = 15.5f;   // no control
    int m_nAlgorithm = 0;             // 0 Default, 1 Custom, 2 Maximum Aperture, 3 No Filtering
    int m_nFavor = 0;                 // 0 speed, 1 completeness
    int m_nGrazesOnly = 1;            // radios: 0 Yes, 1 No
    float m_fGrazeDistance = 100.0f;  // in the graze unit
    int m_nGrazeInterval = 1;         // in the graze unit
    int m_nDistanceUnit = 0;          // 0 km, 1 miles, 2 degrees, 3 arc minutes
    int m_nIntervalUnit = 0;          // always the distance unit
    CString m_strDistanceText;        // the distance in the other kind of unit
    CString m_strIntervalText;
    int m_nGrazePointCount = 0;       // set by OK in edit mode

    BOOL m_bViewMode = FALSE;
    CQelDoc* m_pDoc = nullptr;
    CObsTelSta* m_pCombination = nullptr;  // found at opening

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    void OnDefault();
    void OnCustom();
    void OnMaximumAperture();
    void OnNoFiltering();
    void OnSwitchToCustom();
    void OnLeaveField();
    void OnLeaveAperture();
    void OnLeaveDistance();
    void OnLeaveInterval();
    void OnDistanceUnit();
    void OnIntervalUnit();
    void OnLimbYes();
    void OnLimbNo();
    void OnGrazesYes();

    void LoadFromSet(const CPredictions& set);
    // Favour, observer, telescope and station values, limits, graze
    // distance and interval, limb data: of the set or of CPredictions'
    // Default filter.
    template <class FilterValues>
    void LoadFilterValues(const FilterValues& values);
    // The set's Default filter values (CPredictions::DefaultFilter); in
    // edit mode also the set's favour.
    void ApplyDefaults();
    void ApplyFixedAlgorithm(int nAlgorithm);
    // Takes over all fields; a failed check leaves the choices shown as the
    // members hold them.
    BOOL TakeOver();
    // The take-over of a field that lost the focus. Nothing when the focus
    // went to Cancel; when a check fails, the click that took the focus does
    // nothing, so its message shows once.
    BOOL TakeOverOnLeave();
    // Custom when the algorithm was Default.
    void SwitchToCustom();
    // After a take-over: what leaving the field does, by Tab, a click
    // elsewhere or Enter.
    void FollowFieldLeft(UINT nField);
    // Custom, and the magnitude limits of the aperture entered.
    void FollowAperture();
    void EnableEditableFields(BOOL bEnable);
    void SetDefaultMagnitudeLimits();
    // The distance and interval texts in the other kind of unit; in edit
    // mode also the set's Dutch-grid choice.
    void MakeGrazeTexts();
    // Custom, both graze units set to the one given, texts and fields shown.
    void FollowGrazeUnit(int nUnit);
    void ShowChoices();
    // Sources without a usable file cannot be chosen; without any, no
    // limb data are used.
    void ApplyLimbAvailability();
    CPredictions* Predictions() const;

    CFieldLeave m_leave;  // the fields checked as they are left
};
