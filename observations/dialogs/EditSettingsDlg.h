#pragma once

#include <array>
#include <vector>

#include "observations/dialogs/EquipmentLists.h"
#include "platform/gui/Afx.h"

class CObservation;
class CQelDoc;

// "Edit Settings": the observer, recorder and telescope numbers, eyepiece,
// filters, accessories and mounting of the document's current observation,
// chosen from its telescope's lists, and the magnification they give. Its
// OK writes what was changed into the observation itself (a list left as
// it opened, or a number, keeps what the observation holds); the caller
// only shows m_strMagnification. Cancel changes nothing.
class CEditSettingsDlg : public CDialog {
public:
    explicit CEditSettingsDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // The magnification of the chosen eyepiece and Barlow accessories:
    // 10 x Barlow factors x telescope focal length (cm) / eyepiece focal
    // length (mm), truncated; 0 without an eyepiece. Shown "%.0f X". Run
    // when the eyepiece or the accessories change; the dialog opens on the
    // observation's own magnification.
    void UpdateMagnification();

    CQelDoc* m_pDoc = nullptr;

    CEquipmentTexts m_texts;
    CString m_strMagnification;  // the result the caller shows
    int m_nMagnification = 0;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    CObservation* Observation() const;
    void ShowMagnification();
    // The rows chosen in one of the four lists, in list order.
    std::vector<int> ChosenRows(UINT nID) const;

    CEquipmentTexts m_opened;                   // the numbers as opened
    std::array<std::vector<int>, 4> m_openedRows;  // eyepiece, filters, accessories, mounting
};
