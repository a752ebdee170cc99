#pragma once

#include "registry/Accessory.h"
#include "registry/dialogs/telescopes/PartListDlg.h"

// The Accessories dialog: edits one telescope's accessory list.
class CAccessoriesDlg : public CPartListDlg<CAccessory> {
public:
    explicit CAccessoriesDlg(CWnd* pParent = nullptr);

    // Set by the opener before the dialog runs; the opener also sets the
    // buffer's barrel.
    CObList* m_pAccessories = nullptr; // the working list, edited in place

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;
    CObList* Parts() const override { return m_pAccessories; }
    CEntryCheck ComposeLine() override;
    BOOL IsUsedIn(const CObservations& observations, const CString& strLine) const override;
    void RenameIn(CObservations& observations, const CString& strOld, const CString& strNew) override;
    void LoadPart(int nIndex, const CAccessory& part) override;
    void ClearEntries() override;

private:
    void EnableMeasures(BOOL bEnable);
    void OnDropdownType();
    void OnCloseupType();

    int m_nTypeShown = -1;  // the type list's entry and text as it opened
    CString m_strTypeShown;
};
