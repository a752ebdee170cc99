#pragma once

#include "observations/dialogs/EquipmentLists.h"
#include "platform/gui/Afx.h"

class CQelDoc;

// "Setting Details": the equipment of the document's current observation,
// read only: its numbers, its telescope's eyepieces, filters, accessories
// and mountings with the ones used selected, and the magnification.
class CSettingDetailsDlg : public CDialog {
public:
    explicit CSettingDetailsDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CQelDoc* m_pDoc = nullptr;

    CEquipmentTexts m_texts;
    CString m_strMagnification;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;
};
