/*
 * The shared list editor behind the eyepiece, filter, accessory and mounting dialogs. Its list box
 * rows match, by index, the parts in the working CObList that Parts() returns, and its buffer
 * m_entries is what the fields exchange with. Add, Update and Delete read the fields, have the
 * derived ComposeLine build and check the line, then change the list box and the CObList together,
 * using the registry's observations for use checks and renames when a document is set. Each shown
 * or stored row makes m_shown take a snapshot of the fields, which MayShowAnotherRow and
 * GoBackToUnstoredChanges use to judge unstored edits.
 */
#include "registry/dialogs/telescopes/PartListDlg.h"

#include "observations/Observations.h"
#include "registry/Accessory.h"
#include "registry/Eyepiece.h"
#include "registry/Filter.h"
#include "registry/Mounting.h"
#include "registry/RegistryDocument.h"
#include "registry/RegistryLists.h"
#include "registry/dialogs/UnstoredChanges.h"
#include "registry/dialogs/telescopes/ListDialogSupport.h"
#include "registry/dialogs/telescopes/TelescopeDialogIds.h"

using namespace telescope_dialogs;

template <class TPart>
CPartListDlg<TPart>::CPartListDlg(UINT nIDTemplate, UINT nListId, UINT nFirstId, CWnd* pParent)
    : CDialog(nIDTemplate, pParent), m_nListId(nListId), m_nFirstId(nFirstId)
{
    // Handlers are mapped by id, so every derived dialog reuses the button ids that
    // AddListAndButtons creates.
    MapNotify(nListId, LBN_SELCHANGE, &CPartListDlg::OnSelchangeList);
    MapClicked(IDC_LIST_ADD, &CPartListDlg::OnAdd);
    MapClicked(IDC_LIST_UPDATE, &CPartListDlg::OnUpdate);
    MapClicked(IDC_LIST_DELETE, &CPartListDlg::OnDelete);
}

template <class TPart>
void CPartListDlg<TPart>::AddTelescopeLine(CDialogTemplate& t)
{
    t.LText("Telescope:", IDC_STATIC, 7, 9, 60, 8);
    t.LText("", IDC_PART_TELESCOPE, 70, 9, 150, 8);
}

template <class TPart>
void CPartListDlg<TPart>::AddListAndButtons(CDialogTemplate& t, const char* pszGroup, int y, int cy,
                                            DWORD groupStyle) const
{
    // Example: Accessories passes y 98 and cy 95, giving a list top of 110 and a list height of
    // 78, with Add, Update and Delete at 110, 128 and 146.
    const int listTop = y + 12;
    t.GroupBox(pszGroup, IDC_STATIC, 7, y, 230, cy, groupStyle);
    // There is no LBS_SORT, so AddString appends, and each row keeps the index of its part in the
    // CObList.
    t.ListBox(m_nListId, 13, listTop, 218, cy - 17, LBS_NOTIFY | LBS_USETABSTOPS | WS_VSCROLL | WS_TABSTOP);
    t.DefPushButton("&OK", IDOK, 243, 7, 50, 14);
    t.PushButton("&Cancel", IDCANCEL, 243, 25, 50, 14);
    t.PushButton("&Add", IDC_LIST_ADD, 243, listTop, 50, 14);
    t.PushButton("&Update", IDC_LIST_UPDATE, 243, listTop + 18, 50, 14);
    t.PushButton("&Delete", IDC_LIST_DELETE, 243, listTop + 36, 50, 14);
}

template <class TPart>
CListBox& CPartListDlg<TPart>::List()
{
    return *static_cast<CListBox*>(GetDlgItem(static_cast<int>(m_nListId)));
}

template <class TPart>
TPart* CPartListDlg<TPart>::Current() const
{
    // m_nIndex is the list row of the shown part; callers treat null as no current part.
    return static_cast<TPart*>(ListElementAt(*Parts(), m_nIndex));
}

template <class TPart>
BOOL CPartListDlg<TPart>::IsPartUsed(const CString& strLine) const
{
    // Without a document every part counts as unused, so Delete stays enabled.
    return m_pDoc != nullptr && IsUsedIn(m_pDoc->RegistryObservations(), strLine);
}

template <class TPart>
void CPartListDlg<TPart>::EnableRowButtons(BOOL bEnable)
{
    Enable(*this, IDC_LIST_UPDATE, bEnable);
    Enable(*this, IDC_LIST_DELETE, bEnable);
    // Cancel follows the row buttons only in dialogs that set m_bLockCancel.
    if (m_bLockCancel) Enable(*this, IDCANCEL, bEnable);
}

template <class TPart>
BOOL CPartListDlg<TPart>::OnInitDialog()
{
    // Rows are added in list order, so row i shows part i.
    if (CObList* parts = Parts(); parts != nullptr) {
        for (POSITION pos = parts->GetHeadPosition(); pos != nullptr;)
            List().AddString(static_cast<TPart*>(parts->GetNext(pos))->m_strLine);
    }
    // Shows the buffer, including the telescope line, before any row is loaded.
    UpdateData(FALSE);
    if (List().GetCount() > 0) {
        SelectItem(0);
        // FALSE, because the focus was set here.
        return FALSE;
    }
    EnableRowButtons(FALSE);
    Focus(*this, m_nFirstId);
    m_shown.Take(*this);
    return FALSE;
}

template <class TPart>
BOOL CPartListDlg<TPart>::BuildLine()
{
    // m_bValid keeps the last outcome for callers such as OfferToAdd that run OnAdd and need its
    // result.
    m_bValid = Checked(*this, ComposeLine());
    return m_bValid;
}

template <class TPart>
void CPartListDlg<TPart>::LoadPart(int nIndex, const TPart& part)
{
    m_nIndex = nIndex;
    m_entries = part;
    // A part that observations use has its Delete button turned off.
    Enable(*this, IDC_LIST_DELETE, !IsPartUsed(part.m_strLine));
    UpdateData(FALSE);
}

template <class TPart>
void CPartListDlg<TPart>::SelectItem(int nIndex)
{
    const TPart* part = static_cast<const TPart*>(ListElementAt(*Parts(), nIndex));
    // An index with no part leaves the dialog as it is.
    if (part == nullptr) return;
    LoadPart(nIndex, *part);
    List().SetCurSel(nIndex);
    Focus(*this, m_nListId);
    // The snapshot counts the loaded values as stored.
    m_shown.Take(*this);
}

template <class TPart>
void CPartListDlg<TPart>::ShowStoredRow(int nIndex, BOOL bAdded)
{
    m_nIndex = nIndex;
    List().SetCurSel(m_nIndex);
    // A part just added is unused, so Delete is enabled without asking the observations; an update
    // leaves the button as loading set it.
    if (bAdded) Enable(*this, IDC_LIST_DELETE, TRUE);
    Focus(*this, m_nListId);
    m_shown.Take(*this);
}

// The fields are read before the selection replaces them.
template <class TPart>
void CPartListDlg<TPart>::OnSelchangeList()
{
    const int index = List().GetCurSel();
    // When MayShowAnotherRow refuses, the list selection goes back to the row being edited.
    if (!MayShowAnotherRow(*this, m_shown)) {
        List().SetCurSel(m_nIndex);
        return;
    }
    if (index >= 0) SelectItem(index);
}

template <class TPart>
void CPartListDlg<TPart>::OnAdd()
{
    if (!UpdateData(TRUE)) return;
    if (!BuildLine()) return;
    // A line already listed adds nothing, and the snapshot still counts the fields as stored.
    if (FindLine(List(), m_entries.m_strLine) >= 0) {
        m_shown.Take(*this);  // the list shows it already
        return;
    }
    List().AddString(m_entries.m_strLine);
    // The first row turns Update, Delete and a locked Cancel back on.
    if (List().GetCount() == 1) EnableRowButtons(TRUE);
    // The CObList holds the new part from here on; OnDelete is what deletes it.
    TPart* part = new TPart;
    Parts()->AddTail(part);
    *part = m_entries;
    // The row just appended is the last one, and FindLine gives its index.
    ShowStoredRow(FindLine(List(), part->m_strLine), TRUE);
}

template <class TPart>
void CPartListDlg<TPart>::OnUpdate()
{
    TPart* part = Current();
    if (part == nullptr || List().GetCurSel() < 0) return;
    if (!UpdateData(TRUE)) return;
    if (!BuildLine()) return;
    // The old line is kept so that observations naming it can be renamed once the list has
    // changed.
    const CString oldLine = part->m_strLine;
    // Deleting and then inserting at the same index keeps the rows aligned with the CObList.
    List().DeleteString(static_cast<UINT>(m_nIndex));
    List().InsertString(m_nIndex, m_entries.m_strLine);
    *part = m_entries;
    ShowStoredRow(m_nIndex, FALSE);
    if (m_pDoc != nullptr) RenameIn(m_pDoc->RegistryObservations(), oldLine, part->m_strLine);
}

template <class TPart>
void CPartListDlg<TPart>::OnDelete()
{
    TPart* part = Current();
    if (part == nullptr || List().GetCurSel() < 0) return;
    // A refused field stops the delete before anything changes.
    if (!UpdateData(TRUE)) return;
    if (m_bKeepEntriesOnDelete) UpdateData(FALSE);
    // A used part stays in place; loading it already turned Delete off.
    if (IsPartUsed(part->m_strLine)) return;
    if (!m_bKeepEntriesOnDelete) {
        ClearEntries();
        UpdateData(FALSE);
    }
    // The part is removed from the CObList and freed, and its list box row at m_nIndex goes with
    // it.
    Parts()->RemoveAt(Parts()->Find(part));
    delete part;
    const int left = List().DeleteString(static_cast<UINT>(m_nIndex));
    if (left > 0) {
        // The row that moves up, or else the new last row, is shown. With three rows, deleting row
        // 2 leaves two and selects row 1; deleting row 0 selects the new row 0.
        SelectItem(m_nIndex < left ? m_nIndex : left - 1);
        return;
    }
    // No row is current any more.
    m_nIndex = -1;
    EnableRowButtons(FALSE);
    // The kept fields are ready to be added again.
    if (m_bKeepEntriesOnDelete) Focus(*this, m_nFirstId);
    m_shown.Take(*this);
}

template <class TPart>
BOOL CPartListDlg<TPart>::OfferToAdd(const char* pszQuestion)
{
    // Any answer but Yes returns TRUE, so the caller goes on closing; after Yes the result is
    // m_bValid as OnAdd left it.
    if (AfxMessageBox(pszQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES) return TRUE;
    OnAdd();
    return m_bValid;
}

template <class TPart>
BOOL CPartListDlg<TPart>::KeepUnstoredChanges()
{
    // An empty list never holds the dialog; otherwise GoBackToUnstoredChanges decides against
    // m_shown.
    return List().GetCount() > 0 && GoBackToUnstoredChanges(m_shown, *this);
}

// The member definitions live in this file, so each part type the dialogs use is instantiated
// here.
template class CPartListDlg<CEyepiece>;
template class CPartListDlg<CFilter>;
template class CPartListDlg<CAccessory>;
template class CPartListDlg<CMounting>;
