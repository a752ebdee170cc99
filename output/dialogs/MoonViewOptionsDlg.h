#pragma once

#include "output/dialogs/OutputDialogIds.h"
#include "platform/gui/Dialog.h"

class CDataExchange;
class CQelDoc;

// The Moon View Options dialog: what the Moon view follows, the earthshine
// on the dark side, the Watts-angle ring and the picture's orientation with
// a small preview. OK stores them into the document's Moon settings; when
// the source changes it first makes the other list's current element the
// partner of the current one, so the Moon view keeps showing the same event.
// Marking the document modified is the caller's.
class CMoonViewOptionsDlg : public CDialog {
public:
    explicit CMoonViewOptionsDlg(CQelDoc* pDoc = nullptr, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    // One of the orientation radios: the compass words and the preview.
    void OnOrientation();

    CQelDoc* m_pDoc;
    int m_nSource;       // 0 predictions, 1 observations
    BOOL m_bDarkSide;
    BOOL m_bWattsAngle;
    int m_nOrientation;  // 0 Normal, 1 Rotated, 2 Mirrored; -1 none chosen

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    void ShowOrientation();
    void RelinkSource();
};
