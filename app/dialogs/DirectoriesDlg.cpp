/*
 * Edits the five folder settings in a modal dialog. RunDirectoriesCommand fills m_fields from the
 * directories, runs the dialog, and after OK passes the fields to ApplyDirectoriesFields, then
 * rewrites the settings. OnOK reads the controls, checks a copy with Accept, and keeps the copy
 * only if Accept agrees.
 */
#include "app/dialogs/DirectoriesDlg.h"

#include "app/DeltaTime.h"

CDirectoriesDlg::CDirectoriesDlg() : CDialog(IDD_DIRECTORIES) {}

void CDirectoriesDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Directories").Size(260, 140);
    struct Row {
        const char* label;
        UINT id;
    };
    const Row rows[] = {
        {"Qel Files:", IDC_DIR_DATA},
        {"Export Files:", IDC_DIR_EXPORT},
        {"Ephemeris Files:", IDC_DIR_EPHEMERIS},
        {"Delta Time File:", IDC_DIR_DELTA_TIME},
        {"Lunar Limb Profiles File:", IDC_DIR_LIMB_PROFILES},
    };
    // Each row sits 20 units below the last, so the five edits start at 9, 29, 49, 69 and 89, and
    // the buttons at 119 fall below them. Labels sit 2 units lower to line up with the edit text.
    int y = 9;
    for (const Row& row : rows) {
        t.LText(row.label, IDC_STATIC, 7, y + 2, 90, 8);
        t.EditText(row.id, 100, y, 153, 12, ES_AUTOHSCROLL | ES_OEMCONVERT);
        y += 20;
    }
    t.DefPushButton("&OK", IDOK, 146, 119, 50, 14);
    t.PushButton("&Cancel", IDCANCEL, 203, 119, 50, 14);
}

void CDirectoriesDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_DIR_DATA, m_fields.m_strData);
    DDX_Text(pDX, IDC_DIR_EXPORT, m_fields.m_strExport);
    DDX_Text(pDX, IDC_DIR_EPHEMERIS, m_fields.m_strEphemeris);
    DDX_Text(pDX, IDC_DIR_DELTA_TIME, m_fields.m_strDeltaTime);
    DDX_Text(pDX, IDC_DIR_LIMB_PROFILES, m_fields.m_strLimbProfiles);
}

void CDirectoriesDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // Work on a copy: a refused text leaves the fields as typed.
    CDirectoriesFields accepted = m_fields;
    CString message;
    int focus = 0;
    // Accept returns a message and the id of a control to focus. The null check covers an id that
    // names no control.
    if (!accepted.Accept(&message, &focus)) {
        AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        if (CWnd* pWnd = GetDlgItem(focus))
            GotoDlgCtrl(pWnd);
        return;
    }
    m_fields = accepted;
    EndDialog(IDOK);
}

int RunDirectoriesCommand(CDirectories& directories, CDeltaTimes& table)
{
    CDirectoriesDlg dlg;
    dlg.m_fields.LoadFrom(directories);
    const int result = dlg.DoModal();
    if (result != IDOK)
        return result;
    // The table is reloaded only when ApplyDirectoriesFields returns true. A load message is
    // shown, but the settings are still written.
    if (ApplyDirectoriesFields(dlg.m_fields, directories)) {
        const CString message = table.Load(directories);
        if (!message.IsEmpty())
            AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    }
    // The settings file is rewritten after every OK, even when no folder changed.
    const CString written = directories.WriteSettings();
    if (!written.IsEmpty())
        AfxMessageBox(written, MB_OK | MB_ICONEXCLAMATION);
    return result;
}
