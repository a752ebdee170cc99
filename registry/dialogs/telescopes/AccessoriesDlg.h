#pragma once

#include "platform/core/CObList.h"
#include "platform/gui/Afx.h"
#include "registry/Accessory.h"

class CRegistryDocument;

// The Accessories dialog: edits one telescope's accessory list (a copy its opener
// hands over and takes back on OK).
class CAccessoriesDlg : public CDialog {
public:
    explicit CAccessoriesDlg(CWnd* pParent = nullptr);

    // Set by the opener before the dialog runs.
    CObList* m_pAccessories = nullptr; // the working list, edited in place
    CRegistryDocument* m_pDoc = nullptr;
    CString m_strTelescope; // the telescope's description
    CAccessory m_entries;   // the edit buffer; the opener sets its barrel

    int m_nIndex = -1;
    BOOL m_bValid = FALSE;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    BOOL BuildLine();

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    CListBox& List();
    void SelectItem(int nIndex);
    void EnableMeasures(BOOL bEnable);
    void OnSelchangeList();
    void OnCloseupType();
    void OnAdd();
    void OnUpdate();
    void OnDelete();
};
