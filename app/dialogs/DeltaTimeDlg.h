#pragma once

// The Delta Time dialog: the table's entries in a list, the selected entry's
// date and Delta T, Add (three months after the last entry) and Update
// (entries after 1996 only). It works on a copy of the table; the command
// copies it back and saves it after OK.

#include "app/DeltaTimeEditor.h"
#include "platform/gui/Afx.h"
#include "platform/gui/ShownFields.h"

class CDirectories;

constexpr UINT IDD_DELTA_TIME = 281;

class CDeltaTimeDlg : public CDialog {
public:
    explicit CDeltaTimeDlg(const CDeltaTimes& table);

    CDeltaTimeEditor m_editor;  // the copy of the entries and the selection
    float m_fDeltaT = 0.0f;     // field 141
    CString m_strDate;          // static 137

    // The month of opening; 0 takes the computer clock's.
    int m_nOpenMonth = 0;
    int m_nOpenYear = 0;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // A value typed and neither added nor updated is asked about.
    void OnOK() override;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    void OnSelchangeList();
    void OnAdd();
    void OnUpdate();
    // Shows the editor's selected entry in the controls.
    void ShowSelected();
    CListBox& List();

    CShownFields m_shown;  // the fields as the dialog last showed an entry
};

// The Delta Time command: runs the dialog on a copy of the table; after OK
// the table takes the copy and is saved at once (a failed save shows its
// message and keeps the old file). Cancel leaves table and file alone.
// A table not read from its file (the loaded flag clear) is not shown: the
// dialog starts empty, nothing is saved unless entries were added, and a
// file that is there but was refused is replaced only after the user agrees.
// A table the loader would refuse is never saved.
int RunDeltaTimeCommand(CDirectories& directories, CDeltaTimes& table);
