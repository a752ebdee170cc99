/*
 * Edits one telescope's mounting list on the shared part-list dialog, with a type, a guiding and a
 * permanent-or-portable choice. ComposeMountingLine also gets the telescope line's text, and both
 * the use check and the rename are asked per telescope. Cancel is off while the list is empty. On
 * an empty list, OK always attempts an add and closes only when a row was stored.
 */
#include "registry/dialogs/telescopes/MountingDlg.h"

#include "observations/Observations.h"
#include "registry/PartEntry.h"
#include "registry/dialogs/telescopes/ListDialogSupport.h"
#include "registry/dialogs/telescopes/TelescopeDialogIds.h"
#include "shared/SharedConstants.h"

using namespace telescope_dialogs;

CMountingDlg::CMountingDlg(CWnd* pParent) : CPartListDlg(IDD_MOUNTING, IDC_MNT_LIST, IDC_MNT_TYPE, pParent)
{
    // Cancel follows the row buttons, so it is off while there is no mounting.
    m_bLockCancel = TRUE;
    // The fields keep what they show, also when the last mounting goes.
    m_bKeepEntriesOnDelete = TRUE;
    // Index 0 of the radio group, the Permanent button, is the default.
    m_entries.m_nPortable = 0;
}

void CMountingDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Mounting").Size(300, 180);
    AddTelescopeLine(t);
    t.LText("Mounting Type:", IDC_STATIC, 7, 27, 60, 8);
    t.ComboBox(IDC_MNT_TYPE, 70, 25, 100, 90, CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP);
    t.LText("Guiding:", IDC_STATIC, 7, 45, 60, 8);
    t.ComboBox(IDC_MNT_GUIDING, 70, 43, 60, 50);
    // WS_GROUP on the first radio button starts the group, and the WS_GROUP passed for the list's
    // group box ends it, so DDX_Radio counts only these two buttons.
    t.RadioButton("&Permanent", IDC_MNT_PERMANENT, 70, 61, 55, 10, WS_GROUP | WS_TABSTOP);
    t.RadioButton("Po&rtable", IDC_MNT_PORTABLE, 130, 61, 55, 10);
    AddListAndButtons(t, "Mountings", 78, 95, WS_GROUP);
}

void CMountingDlg::DoDataExchange(CDataExchange* pDX)
{
    ShowStatic(pDX, IDC_PART_TELESCOPE, m_strTelescope, "");
    DDX_CBStringExact(pDX, IDC_MNT_TYPE, m_entries.m_strType);
    DDX_CBStringExact(pDX, IDC_MNT_GUIDING, m_entries.m_strGuiding);
    // 0 for Permanent and 1 for Portable, by their order in the group.
    DDX_Radio(pDX, IDC_MNT_PERMANENT, m_entries.m_nPortable);
}

BOOL CMountingDlg::OnInitDialog()
{
    FillCombo(*this, IDC_MNT_TYPE,
              {g_strAltAzimuth, g_strDobsonian, g_strEquatorialFork, g_strGermanEquatorial, g_strSpringfield, "Other"});
    FillCombo(*this, IDC_MNT_GUIDING, {"Drive", "Manual"});
    return CPartListDlg::OnInitDialog();
}

CEntryCheck CMountingDlg::ComposeLine()
{
    return ComposeMountingLine(m_entries, m_strTelescope, m_entries.m_strLine);
}

BOOL CMountingDlg::IsUsedIn(const CObservations& observations, const CString& strLine) const
{
    return observations.IsMountingUsed(m_pTelescope, strLine);
}

void CMountingDlg::RenameIn(CObservations& observations, const CString& strOld, const CString& strNew)
{
    observations.RenameMounting(m_pTelescope, strOld, strNew);
}

void CMountingDlg::LoadPart(int nIndex, const CMounting& part)
{
    // The same steps as the base class, except that the fields are shown before Delete is
    // switched.
    m_nIndex = nIndex;
    m_entries = part;
    UpdateData(FALSE);
    Enable(*this, IDC_LIST_DELETE, !IsPartUsed(part.m_strLine));
}

// The answer to the unsaved question does not matter: OK always tries to add.
void CMountingDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    if (List().GetCount() > 0) {
        if (KeepUnstoredChanges()) return;
        EndDialog(IDOK);
        return;
    }
    // Both type and guiding are entered: the add runs, and the dialog closes only if its check
    // passed and a row now exists.
    if (!m_entries.m_strType.IsEmpty() && !m_entries.m_strGuiding.IsEmpty()) {
        AfxMessageBox(g_strMsgMountingUnsaved, MB_YESNO | MB_ICONQUESTION);
        OnAdd();
        if (m_bValid && List().GetCount() > 0) EndDialog(IDOK);
        return;
    }
    // Otherwise OnAdd runs the line check on the partial fields, and the dialog stays open.
    AfxMessageBox(g_strMsgMountingNone, MB_OK);
    OnAdd();
}
