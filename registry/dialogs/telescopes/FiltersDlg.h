#pragma once

#include "platform/core/CObList.h"
#include "platform/gui/Afx.h"
#include "registry/Filter.h"

class CRegistryDocument;

// The Filters dialog: edits one telescope's filter list (a copy its opener
// hands over and takes back on OK).
class CFiltersDlg : public CDialog {
public:
    explicit CFiltersDlg(CWnd* pParent = nullptr);

    // Set by the opener before the dialog runs.
    CObList* m_pFilters = nullptr; // the working list, edited in place
    CRegistryDocument* m_pDoc = nullptr;
    CString m_strTelescope; // the telescope's description
    CFilter m_entries;      // the edit buffer; the opener sets its barrel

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
    void OnSelchangeList();
    void OnAdd();
    void OnUpdate();
    void OnDelete();
};
