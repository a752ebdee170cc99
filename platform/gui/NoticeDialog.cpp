/*
 * Builds the notice dialog from the caption and text given at construction: a 240 by 86 box with
 * the text above OK and Cancel.
 */
#include "platform/gui/NoticeDialog.h"

#include "platform/gui/DialogTemplate.h"

CNoticeDialog::CNoticeDialog(UINT nIDTemplate, LPCTSTR lpszCaption, LPCTSTR lpszText, CWnd* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd), m_strCaption(lpszCaption), m_strText(lpszText)
{
}

void CNoticeDialog::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption(m_strCaption).Size(240, 86);
    t.LText(m_strText, IDC_STATIC, 10, 10, 220, 40);
    t.DefPushButton("OK", IDOK, 66, 62, 50, 14);
    t.PushButton("Cancel", IDCANCEL, 124, 62, 50, 14);
}
