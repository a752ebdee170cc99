#pragma once

#include "platform/core/CObList.h"
#include "platform/gui/Afx.h"
#include "registry/Mounting.h"

class CRegistryDocument;

// The Mounting dialog: edits one telescope's mounting list (a copy its
// opener hands over and takes back on OK). It is left with at least one
// mounting.
class CMountingDlg : public CDialog {
public:
    explicit CMountingDlg(CWnd* pParent = nullptr);

    // Set by the opener before the dialog runs.
    CObList* m_pMountings = nullptr; // the working list, edited in place
    CRegistryDocument* m_pDoc = nullptr;
    CString m_strTelescope; // the telescope's description, also part of each line
    CMounting m_entries;    // the edit buffer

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
