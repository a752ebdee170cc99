#pragma once

#include "platform/gui/Dialog.h"

// "Printing" (or "Print Preview") while a print's pages are drawn: the page
// in hand among the pages of the run, a progress bar and Cancel (also
// Escape and the close box). A run of unknown length shows the page alone.
//
//     CPrintProgressDlg progress(bPreview, nFirst, nLast);
//     progress.Create();
//     for (page ...) { if (progress.ShowPage(page)) break; ... }
//     progress.DestroyWindow();
class CPrintProgressDlg : public CDialog {
public:
    static constexpr UINT IDD = 30721;
    static constexpr UINT IDC_PAGE = 100;
    static constexpr UINT IDC_BAR = 101;
    // The last page of a run whose length is not known.
    static constexpr UINT nUnknownLast = 0xFFFF;

    CPrintProgressDlg(BOOL bPreview, UINT nFirstPage, UINT nLastPage);

    BOOL Create();
    // Shows the page about to be drawn and lets paints and Cancel through;
    // TRUE once the user cancelled.
    BOOL ShowPage(UINT nPage);
    void OnCancel() override;

    BOOL m_bCancelled = FALSE;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    BOOL m_bPreview;
    UINT m_nFirstPage;
    UINT m_nLastPage;
};
