#pragma once

#include "registry/Mounting.h"
#include "registry/dialogs/telescopes/PartListDlg.h"

// The Mounting dialog: edits one telescope's mounting list. It is left with
// at least one mounting; the telescope's description is part of each line.
class CMountingDlg : public CPartListDlg<CMounting> {
public:
    explicit CMountingDlg(CWnd* pParent = nullptr);

    // Set by the opener before the dialog runs.
    CObList* m_pMountings = nullptr; // the working list, edited in place

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;
    CObList* Parts() const override { return m_pMountings; }
    CEntryCheck ComposeLine() override;
    BOOL IsUsedIn(const CObservations& observations, const CString& strLine) const override;
    void RenameIn(CObservations& observations, const CString& strOld, const CString& strNew) override;
    void LoadPart(int nIndex, const CMounting& part) override;
};
