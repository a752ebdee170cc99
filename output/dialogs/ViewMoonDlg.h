#pragma once

#include "output/dialogs/OutputDialogIds.h"
#include "platform/gui/Dialog.h"

class CQelDoc;

// The "View Moon & Star/Planet" dialog: the Moon picture of the document's
// current prediction, whatever the Moon settings follow. "&View" carries the
// dialog's cancel command, so Escape and the close box redraw instead of
// closing; only "&OK" closes. Every drawing also updates all the document's
// views, so open Moon views follow changed settings.
//
//     CViewMoonDlg dlg(pDoc);
//     dlg.DoModal();
class CViewMoonDlg : public CDialog {
public:
    explicit CViewMoonDlg(CQelDoc* pDoc = nullptr, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void OnCancel() override;
    // Draws the picture anew and updates all views.
    void OnView();
    // Runs the Moon View Options dialog; after its OK, draws anew.
    void OnOptions();
    // Fills the drawing state from the document's current prediction.
    void LoadMoonViewGlobals();

    CQelDoc* m_pDoc;
    int m_nStarX = 0;  // the star's picture position of the last drawing
    int m_nStarY = 0;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;
};
