#include "app/dialogs/DeltaTimeDlg.h"

#include "app/FilesDirectories.h"
#include "registry/dialogs/UnstoredChanges.h"
#include "shared/Messages.h"

CDeltaTimeDlg::CDeltaTimeDlg(const CDeltaTimes& table) : CDialog(IDD_DELTA_TIME), m_editor(table)
{
    MapNotify(IDC_DT_LIST, LBN_SELCHANGE, &CDeltaTimeDlg::OnSelchangeList);
    MapClicked(IDC_DT_ADD, &CDeltaTimeDlg::OnAdd);
    MapClicked(IDC_DT_UPDATE, &CDeltaTimeDlg::OnUpdate);
}

void CDeltaTimeDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Delta Time (TDT - UT1)").Size(210, 170);
    t.LText("Date:", IDC_STATIC, 7, 9, 45, 8);
    t.LText("", IDC_DT_DATE, 55, 9, 60, 8);
    t.LText("Delta Time:", IDC_STATIC, 7, 27, 45, 8);
    t.EditText(IDC_DT_VALUE, 55, 25, 50, 12);
    t.LText("s", IDC_STATIC, 109, 27, 10, 8);
    t.GroupBox("Delta Time Values", IDC_STATIC, 7, 45, 130, 118);
    t.ListBox(IDC_DT_LIST, 13, 57, 118, 100, LBS_NOTIFY | LBS_USETABSTOPS | WS_VSCROLL | WS_TABSTOP);
    t.DefPushButton("&OK", IDOK, 150, 7, 50, 14);
    t.PushButton("&Cancel", IDCANCEL, 150, 25, 50, 14);
    t.PushButton("&Add", IDC_DT_ADD, 150, 57, 50, 14);
    t.PushButton("&Update", IDC_DT_UPDATE, 150, 75, 50, 14);
}

CListBox& CDeltaTimeDlg::List() { return *static_cast<CListBox*>(GetDlgItem(IDC_DT_LIST)); }

void CDeltaTimeDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_DT_DATE, m_strDate);
    DDX_Text(pDX, IDC_DT_VALUE, m_fDeltaT);
}

BOOL CDeltaTimeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_nOpenMonth > 0)
        m_editor.Open(m_nOpenMonth, m_nOpenYear);
    else
        m_editor.OpenNow();
    CListBox& list = List();
    for (int i = 0; i < m_editor.GetCount(); ++i)
        list.AddString(m_editor.GetEntry(i).m_strLine);
    GetDlgItem(IDC_DT_UPDATE)->EnableWindow(FALSE);
    if (m_editor.m_nSelected >= 0) {
        list.SetCurSel(m_editor.m_nSelected);
        list.SetTopIndex(m_editor.m_nSelected);
    }
    GotoDlgCtrl(&list);
    OnSelchangeList();
    m_shown.Take(*this);
    return FALSE;
}

void CDeltaTimeDlg::ShowSelected()
{
    m_fDeltaT = m_editor.m_fDeltaT;
    m_strDate = m_editor.m_strDate;
    UpdateData(FALSE);
    GetDlgItem(IDC_DT_UPDATE)->EnableWindow(m_editor.IsUpdateEnabled());
    m_shown.Take(*this);
}

void CDeltaTimeDlg::OnSelchangeList()
{
    CListBox& list = List();
    // A refused value stays to be mended, on the row it belongs to.
    if (!MayShowAnotherRow(*this, m_shown)) {
        list.SetCurSel(m_editor.m_nSelected);
        return;
    }
    const int index = list.GetCurSel();
    if (index < 0)
        return;
    m_editor.Select(index);
    ShowSelected();
    list.SetCurSel(index);
    GotoDlgCtrl(&list);
}

void CDeltaTimeDlg::OnAdd()
{
    // An empty table starts from the field, as typed.
    if (m_editor.GetCount() == 0 && !UpdateData(TRUE))
        return;
    m_editor.m_fDeltaT = m_fDeltaT;
    CString message;
    const BOOL updated = m_editor.Add(&message);
    CListBox& list = List();
    const int index = m_editor.GetCount() - 1;
    list.AddString(m_editor.GetEntry(index).m_strLine);
    list.SetCurSel(index);
    ShowSelected();
    if (!updated && !message.IsEmpty())
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    GotoDlgCtrl(GetDlgItem(IDC_DT_VALUE));
}

void CDeltaTimeDlg::OnUpdate()
{
    CListBox& list = List();
    const int index = list.GetCurSel();
    if (index < 0)
        return;
    if (!UpdateData(TRUE))
        return;
    m_editor.Select(index);
    CString message;
    if (!m_editor.Update(m_fDeltaT, &message)) {
        // The entry keeps its value; the field keeps what was typed.
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        GotoDlgCtrl(GetDlgItem(IDC_DT_VALUE));
        return;
    }
    list.DeleteString(static_cast<UINT>(index));
    list.InsertString(index, m_editor.m_strLine);
    list.SetCurSel(index);
    GotoDlgCtrl(&list);
    m_shown.Take(*this);
}

void CDeltaTimeDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_editor.GetCount() > 0 && GoBackToUnstoredChanges(m_shown, *this))
        return;
    EndDialog(IDOK);
}

int RunDeltaTimeCommand(CDirectories& directories, CDeltaTimes& table)
{
    // A table that was not read from its file holds stand-in entries only:
    // the dialog starts empty then, and only what the user enters is saved.
    const BOOL readFromFile = directories.m_bDeltaTimeLoaded;
    const CDeltaTimes none;
    CDeltaTimeDlg dlg(readFromFile ? table : none);
    const int result = dlg.DoModal();
    if (result != IDOK)
        return result;
    if (!readFromFile && dlg.m_editor.GetCount() == 0)
        return result;

    // Never write a table the loader would refuse at the next start.
    CDeltaTimes edited;
    dlg.m_editor.CommitTo(edited);
    if (!edited.IsSound()) {
        AfxMessageBox(CDeltaTimes::NotSavedMessage(directories), MB_OK | MB_ICONEXCLAMATION);
        return result;
    }
    // A file that is there but was refused may still be mended by hand:
    // it is replaced only when the user says so.
    if (!readFromFile && FileIsThere(directories.m_strDeltaTimeFile) &&
        AfxMessageBox(g_strMsgDeltaTimeReplaceDamaged, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return result;

    if (!readFromFile)
        table.RemoveAll();
    dlg.m_editor.CommitTo(table);
    const CString message = table.Save(directories);
    if (!message.IsEmpty()) {
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        return result;
    }
    // The file now holds the table in memory.
    directories.m_bDeltaTimeLoaded = TRUE;
    return result;
}
