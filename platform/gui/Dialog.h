#pragma once

#include "platform/gui/DialogTemplate.h"
#include "platform/gui/Wnd.h"

class CDataExchange;

// A dialog: modal (DoModal) or modeless (Create). Its controls come from the
// control table that OnBuildTemplate fills (or one registered for its id).
// Enter runs the default button; Escape and the close box run IDCANCEL and do
// nothing while an IDCANCEL button is disabled; a button that carries IDOK or
// IDCANCEL with a handler of its own runs that handler instead.
class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    explicit CDialog(UINT nIDTemplate = 0, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    virtual int DoModal();
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    // The left button pressed on the dialog's own area, not on a control
    // (client pixels).
    virtual void OnLButtonDown(UINT nFlags, CPoint point) {}

    // Exchanges data between the members and the controls; saving validates and
    // stops at the first failing field, which gets the focus (and its text
    // selected) after the message. Notifications are ignored meanwhile.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX);

    void GotoDlgCtrl(CWnd* pWndCtrl);  // by code: no kill-focus notification
    CWnd* GetFocusCtrl() const;        // the control with the focus
    void SetDefID(UINT nID);
    UINT GetDefID() const;
    UINT GetTemplateID() const { return m_nIDTemplate; }
    BOOL IsModal() const { return m_bModal; }
    int GetResult() const { return m_nResult; }
    BOOL IsEnded() const { return m_bEnded; }

    BOOL OnCommand(UINT nID, UINT nCode) override;
    BOOL DestroyWindow() override;

    // For the UI drivers: create the window and run OnInitDialog; after the
    // modal loop, destroy it.
    void BeginModal();
    void FinishModal();

protected:
    // Fills the control table; the default takes the template registered for
    // the dialog's id.
    virtual void OnBuildTemplate(CDialogTemplate& t);

private:
    void CreateFromTemplate();
    void InitFocus();

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    UINT m_nDefID = 0;
    int m_nResult = IDCANCEL;
    bool m_bEnded = false;
    bool m_bModal = false;
};
