#pragma once

#include "platform/core/CObList.h"
#include "platform/gui/Afx.h"
#include "registry/Eyepiece.h"

class CRegistryDocument;

// The Eyepieces dialog: edits one telescope's eyepiece list (a copy its
// opener hands over and takes back on OK) and shows the magnification and
// true field the eyepiece gives on that telescope.
class CEyepiecesDlg : public CDialog {
public:
    explicit CEyepiecesDlg(CWnd* pParent = nullptr);

    // Set by the opener before the dialog runs.
    CObList* m_pEyepieces = nullptr; // the working list, edited in place
    CRegistryDocument* m_pDoc = nullptr;
    CString m_strTelescope;              // the telescope's description
    double m_dTelescopeFocalLength = 0;  // cm
    CEyepiece m_entries;                 // the edit buffer; the opener sets its barrel

    CString m_strMagnification;
    CString m_strTrueField;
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
    void ShowMagnification();
    void ShowTrueField();
    void OnSelchangeList();
    void OnAdd();
    void OnUpdate();
    void OnDelete();
};
