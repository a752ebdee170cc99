#pragma once

#include "platform/gui/Afx.h"
#include "platform/gui/FieldLeave.h"
#include "platform/gui/ShownFields.h"
#include "registry/Telescope.h"

class CRegistryDocument;

// The Telescope dialog: edits the telescope list (the registry editor's
// working copy, edited in place) and opens the part dialogs of the selected
// telescope. The registry editor commits or discards the list on its result.
class CTelescopeDlg : public CDialog {
public:
    explicit CTelescopeDlg(CWnd* pParent = nullptr);

    // Set by the opener before the dialog runs.
    CObList* m_pTelescopes = nullptr; // the working list, edited in place
    CRegistryDocument* m_pDoc = nullptr;

    CTelescope m_entries; // the edit buffer (observer name, type, sizes, barrel, role, line)
    float m_fMaxEfficiency = 100.0f;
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
    CTelescope* Current() const;
    void ResetEntries();
    void LoadEntries(const CTelescope& telescope);
    void EnableItemButtons(BOOL bEnable);
    void SelectItem(int nIndex);
    void OnSelchangeList();
    void OnKillfocusAperture();
    void OnKillfocusFocalLength();
    void OnKillfocusSecondary();
    void OnSelchangeType();
    void OnAdd();
    void OnUpdate();
    void OnDelete();
    void OnEyepieces();
    void OnFilters();
    void OnAccessories();
    void OnMounting();

    CShownFields m_shown;  // the fields as the dialog last showed a telescope
    CFieldLeave m_leave;  // the aperture, focal length and secondary
};

// The document's Telescope command: the registry's telescope editor running
// this dialog.
void EditTelescopesInDialog(CRegistryDocument& doc, CWnd* pParent = nullptr);
