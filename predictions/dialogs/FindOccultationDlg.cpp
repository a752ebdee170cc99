/*
 * Runs the modeless Find Occultation dialog. Find Next takes the text and list choice, and Search
 * walks the chosen list from the row after the last hit. The first row that contains the text is
 * selected and then handed to the owner's selection handler. A miss that began mid-list offers a
 * restart from the top. The dialog goes away either through OnCancel, which hides the window and
 * posts its own deletion, or through Close, which the owner calls to destroy it at once; both
 * clear m_pOwner.
 */
#include "predictions/dialogs/FindOccultationDlg.h"

#include "platform/gui/PostedCall.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "shared/Messages.h"

CFindOccultationDlg::CFindOccultationDlg(CWnd* pParent)
    : CDialog(IDD_FIND_OCCULTATION, pParent), m_nList(0), m_nStartRow(0), m_nLastFound(0), m_bFound(FALSE),
      m_bFromStart(FALSE), m_pDoc(nullptr), m_pPredictionList(nullptr), m_pObservationList(nullptr),
      m_pSearchedList(nullptr), m_pOwner(nullptr), m_bClosing(FALSE)
{
    MapClicked(IDC_FIND_NEXT, &CFindOccultationDlg::OnFindNext);
    MapClicked(IDC_FIND_PREDICTION, &CFindOccultationDlg::OnListChoice);
    MapClicked(IDC_FIND_OBSERVATION, &CFindOccultationDlg::OnListChoice);
    Create(IDD_FIND_OCCULTATION, pParent);
}

void CFindOccultationDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Find Occultation").Size(230, 70);
    t.LText("Search Text:", IDC_STATIC, 7, 9, 45, 8);
    t.EditText(IDC_FIND_TEXT, 55, 7, 110, 12);
    t.GroupBox("List", IDC_STATIC, 7, 26, 158, 36);
    t.RadioButton("&Prediction", IDC_FIND_PREDICTION, 15, 40, 65, 10, WS_GROUP | WS_TABSTOP);
    t.RadioButton("&Observation", IDC_FIND_OBSERVATION, 85, 40, 70, 10);
    t.DefPushButton("Find Next", IDC_FIND_NEXT, 173, 7, 50, 14, WS_GROUP);
    t.PushButton("Cancel", IDCANCEL, 173, 25, 50, 14);
}

BOOL CFindOccultationDlg::OnInitDialog()
{
    m_nLastFound = 0;
    m_bFound = FALSE;
    // Focus is set explicitly on the search text, so FALSE is returned to keep the default focus
    // from overriding it.
    CDialog::OnInitDialog();
    GotoDlgCtrl(GetDlgItem(static_cast<int>(IDC_FIND_TEXT)));
    return FALSE;
}

void CFindOccultationDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_FIND_TEXT, m_strSearchText);
    // m_nList is 0 for "&Prediction" and 1 for "&Observation"; the group starts at the first
    // radio, which carries WS_GROUP.
    DDX_Radio(pDX, IDC_FIND_PREDICTION, m_nList);
}

int CFindOccultationDlg::Box(LPCTSTR lpszText, UINT nType)
{
    return m_pOwner != nullptr ? m_pOwner->OwnerMessageBox(lpszText, nType) : AfxMessageBox(lpszText, nType);
}

void CFindOccultationDlg::OnListChoice()
{
    m_nLastFound = 0;
    GotoDlgCtrl(GetDlgItem(static_cast<int>(IDC_FIND_TEXT)));
}

BOOL CFindOccultationDlg::Search()
{
    // Example: after a hit at row 4 the next search starts at row 5. After a hit at row 0 it
    // starts at row 1 but still counts as from the start, so a miss then offers no restart.
    if (m_nLastFound != 0) {
        m_nStartRow = m_nLastFound + 1;
        m_bFromStart = FALSE;
    } else {
        // The last hit was row 0 when something was found.
        m_nStartRow = m_bFound ? 1 : 0;
        m_bFromStart = TRUE;
    }
    m_bFound = FALSE;
    if (m_pSearchedList == nullptr || m_pSearchedList->GetSafeHwnd() == nullptr)
        return FALSE;
    const int rows = m_pSearchedList->GetCount();
    for (int row = m_nStartRow; row < rows; ++row) {
        m_pSearchedList->GetText(row, m_strRowText);
        // A plain substring test, case-sensitive: "Moon" does not match "moon".
        if (m_strRowText.Find(m_strSearchText) < 0)
            continue;
        m_bFound = TRUE;
        m_nLastFound = row;
        // The row is selected before the owner is called, because the owner's handler reads the
        // selection from the list.
        m_pSearchedList->SetCurSel(row);
        if (m_pOwner != nullptr) {
            if (m_pSearchedList == m_pPredictionList)
                m_pOwner->OnSelchangePredictionList();
            else
                m_pOwner->OnSelchangeObservationList();
        }
        return TRUE;
    }
    return FALSE;
}

void CFindOccultationDlg::OnFindNext()
{
    if (!UpdateData(TRUE) || m_strSearchText.IsEmpty())
        return;
    // The list is chosen again at each Find Next, so a radio change made since the last search
    // takes effect here.
    m_pSearchedList = m_nList == 0 ? m_pPredictionList : m_pObservationList;
    if (Search())
        return;
    if (m_bFromStart) {
        Box(g_strMsgOccultationNotFound, MB_OK);
    } else if (Box(g_strMsgOccultationNotFoundRestart, MB_YESNO) == IDYES) {
        // The failed search has already cleared m_bFound, so with m_nLastFound at 0 the retry
        // starts at row 0.
        m_nStartRow = 0;
        m_nLastFound = 0;
        Search();
    }
}

void CFindOccultationDlg::OnCancel()
{
    // The guard makes sure the deletion is posted only once, even if OnCancel runs again before
    // the posted call.
    if (m_bClosing)
        return;
    m_bClosing = TRUE;
    if (m_pOwner != nullptr)
        m_pOwner->OnFindDialogClosed();
    m_pOwner = nullptr;
    ShowWindow(SW_HIDE);
    // The deletion is deferred, because this object's own handler is still on the stack.
    platform::gui::PostCall([this]() { delete this; });
}

void CFindOccultationDlg::Close()
{
    // The owner is the one closing the dialog, so it is dropped here and OnFindDialogClosed is
    // never sent back to it.
    m_pOwner = nullptr;
    DestroyWindow();
    delete this;
}
