#pragma once

#include "registry/Filter.h"
#include "registry/dialogs/telescopes/PartListDlg.h"

// The Filters dialog: edits one telescope's filter list.
class CFiltersDlg : public CPartListDlg<CFilter> {
public:
    explicit CFiltersDlg(CWnd* pParent = nullptr);

    // Set by the opener before the dialog runs; the opener also sets the
    // buffer's barrel.
    CObList* m_pFilters = nullptr; // the working list, edited in place

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;
    CObList* Parts() const override { return m_pFilters; }
    CEntryCheck ComposeLine() override;
    BOOL IsUsedIn(const CObservations& observations, const CString& strLine) const override;
    void RenameIn(CObservations& observations, const CString& strOld, const CString& strNew) override;
    void LoadPart(int nIndex, const CFilter& part) override;
};
