#pragma once

#include "platform/core/CObList.h"
#include "platform/gui/Afx.h"
#include "platform/gui/ShownFields.h"
#include "registry/EntryCheck.h"

class CObservations;
class CRegistryDocument;
class CTelescope;

// What the dialogs of a telescope's eyepieces, filters, accessories and
// mountings share: a list box over the working list (a copy the opener hands
// over and takes back on OK), an edit buffer of one part, and Add, Update and
// Delete. TPart is the part class; its m_strLine is the list line.
template <class TPart>
class CPartListDlg : public CDialog {
public:
    // Set by the opener before the dialog runs.
    CRegistryDocument* m_pDoc = nullptr;
    const CTelescope* m_pTelescope = nullptr; // whose observations follow a rename
    CString m_strTelescope;                   // the telescope's description
    TPart m_entries;        // the edit buffer

    int m_nIndex = -1;
    BOOL m_bValid = FALSE;

    BOOL OnInitDialog() override;
    BOOL BuildLine();

protected:
    // nListId is the list box; nFirstId the field that takes the focus while
    // the list is empty.
    CPartListDlg(UINT nIDTemplate, UINT nListId, UINT nFirstId, CWnd* pParent);

    // The working list the dialog edits.
    virtual CObList* Parts() const = 0;
    // Composes m_entries.m_strLine from the buffer.
    virtual CEntryCheck ComposeLine() = 0;
    // Whether an observation names the line, and renaming it in the
    // observations made with m_pTelescope.
    virtual BOOL IsUsedIn(const CObservations& observations, const CString& strLine) const = 0;
    virtual void RenameIn(CObservations& observations, const CString& strOld, const CString& strNew) = 0;

    // Makes the part at the index the current one and shows it.
    virtual void LoadPart(int nIndex, const TPart& part);
    // The buffer after a delete.
    virtual void ClearEntries() { m_entries = TPart(); }
    // The row just added or updated: selected, with the focus on the list.
    virtual void ShowStoredRow(int nIndex, BOOL bAdded);

    CListBox& List();
    BOOL IsPartUsed(const CString& strLine) const;
    void SelectItem(int nIndex);
    // Another row chosen: the fields stay while one is refused or the user
    // goes back to changes not stored.
    void OnSelchangeList();
    void EnableRowButtons(BOOL bEnable);
    void OnAdd();
    void OnUpdate();
    void OnDelete();
    // The unsaved-entries question of OK: FALSE when Yes added nothing.
    BOOL OfferToAdd(const char* pszQuestion);
    // OK on a list with rows: TRUE when fields changed and not added or
    // updated send the user back to them.
    BOOL KeepUnstoredChanges();

    // The "Telescope:" line at the top, and the list with the buttons at the
    // bottom; each dialog's own fields go between.
    static void AddTelescopeLine(CDialogTemplate& t);
    void AddListAndButtons(CDialogTemplate& t, const char* pszGroup, int y, int cy, DWORD groupStyle = 0) const;

    const UINT m_nListId;
    const UINT m_nFirstId;
    BOOL m_bLockCancel = FALSE;          // an empty list cannot be cancelled
    BOOL m_bKeepEntriesOnDelete = FALSE; // a delete leaves the fields as they are
    CShownFields m_shown;                // the fields as the dialog last showed an entry

private:
    TPart* Current() const;
};
