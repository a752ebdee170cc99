#pragma once

#include "platform/gui/FieldLeave.h"
#include "registry/Eyepiece.h"
#include "registry/dialogs/telescopes/PartListDlg.h"

// The Eyepieces dialog: edits one telescope's eyepiece list and shows the
// magnification and true field the eyepiece gives on that telescope.
class CEyepiecesDlg : public CPartListDlg<CEyepiece> {
public:
    explicit CEyepiecesDlg(CWnd* pParent = nullptr);

    // Set by the opener before the dialog runs; the opener also sets the
    // buffer's barrel.
    CObList* m_pEyepieces = nullptr;    // the working list, edited in place
    double m_dTelescopeFocalLength = 0; // cm

    CString m_strMagnification;
    CString m_strTrueField;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;
    CObList* Parts() const override { return m_pEyepieces; }
    CEntryCheck ComposeLine() override;
    BOOL IsUsedIn(const CObservations& observations, const CString& strLine) const override;
    void RenameIn(CObservations& observations, const CString& strOld, const CString& strNew) override;
    void LoadPart(int nIndex, const CEyepiece& part) override;
    void ClearEntries() override;
    void ShowStoredRow(int nIndex, BOOL bAdded) override;

private:
    void OnKillfocusFocalLength();
    void OnKillfocusField();
    void ShowMagnification();
    void ShowTrueField();

    CFieldLeave m_leave;  // the focal length and field of view
};
