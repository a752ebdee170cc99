#pragma once

#include "observations/dialogs/EquipmentLists.h"
#include "platform/gui/Afx.h"

class CObservation;
class CQelDoc;

// "Edit Settings": the observer, recorder and telescope numbers, eyepiece,
// filters, accessories and mounting of the document's current observation,
// chosen from its telescope's lists, and the magnification they give. Its
// OK writes them into the observation itself; the caller only shows
// m_strMagnification. Cancel changes nothing.
class CEditSettingsDlg : public CDialog {
public:
    explicit CEditSettingsDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // The magnification of the chosen eyepiece and Barlow accessories:
    // 10 x Barlow factors x telescope focal length (cm) / eyepiece focal
    // length (mm), truncated; 0 without an eyepiece. Shown "%.0f X".
    void UpdateMagnification();

    CQelDoc* m_pDoc = nullptr;

    CEquipmentTexts m_texts;
    CString m_strMagnification;  // the result the caller shows
    int m_nMagnification = 0;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    CObservation* Observation() const;
};
