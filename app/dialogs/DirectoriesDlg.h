#pragma once

// The Directories dialog: the five folders of the folder settings. OK
// refuses a folder longer than 99 characters and gives every folder its
// final "/"; the letter case stays as typed.

#include "app/FilesDirectories.h"
#include "platform/gui/Afx.h"

class CDeltaTimes;

constexpr UINT IDD_DIRECTORIES = 219;

class CDirectoriesDlg : public CDialog {
public:
    CDirectoriesDlg();

    // Empty at construction; the command fills them before the dialog runs.
    CDirectoriesFields m_fields;

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;
};

// The Directories command: runs the dialog on the folders; after OK takes the
// new folders over, reloads the Delta T table when its folder changed (and
// shows the load's message, if any) and rewrites the settings file. Returns
// the dialog's result.
int RunDirectoriesCommand(CDirectories& directories, CDeltaTimes& table);
