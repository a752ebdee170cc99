#pragma once

#include "output/dialogs/OutputDialogIds.h"
#include "platform/gui/Afx.h"

class CLunarLimbProfiles;
class CQelDoc;

// The Lunar Limb Profile Options dialog: edits the document's limb-profile
// options record. The source boxes follow the limb files found; OK needs at
// least one source, stores every option (scales included, never the stored
// factors) and marks the document modified. Cancel changes nothing.
class CLimbProfileOptionsDlg : public CDialog {
public:
    explicit CLimbProfileOptionsDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CQelDoc* m_pDoc = nullptr;

    BOOL m_bWattsData;
    BOOL m_bMoonLimbData;
    int m_nDataType;  // 0 raw data, 1 prediction data
    int m_nLimbShape;  // 0 straight, 1 graze curve
    BOOL m_bXAxis;
    BOOL m_bYAxis;
    BOOL m_bLandscape;
    BOOL m_bObjectTrail;
    BOOL m_bWattsValues, m_bWattsTicks, m_bWattsGrid;
    double m_dWattsScale;  // degrees; its whole part 6 .. 360
    BOOL m_bLimbValues, m_bLimbTicks, m_bLimbGrid;
    double m_dLimbScale;  // arc seconds, 1 .. 500
    BOOL m_bMinuteValues, m_bMinuteTicks, m_bMinuteGrid;
    BOOL m_bDistanceValues, m_bDistanceTicks, m_bDistanceGrid;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    void LoadFrom(const CLunarLimbProfiles& options);
    void StoreTo(CLunarLimbProfiles& options) const;
    // A source box is usable only when its file was found; with one file
    // only, that file is chosen.
    void EnableSources();
    void OnLimbShape();
    void OnDefault();
};
