#pragma once

#include "platform/gui/Afx.h"

class CQelDoc;

// What the Find Occultation dialog asks of the console that opened it.
class CFindOccultationOwner {
public:
    virtual ~CFindOccultationOwner() = default;
    // The console's own handlers, run after the dialog selected a row; they
    // read the row from the list.
    virtual void OnSelchangePredictionList() = 0;
    virtual void OnSelchangeObservationList() = 0;
    // The dialog's message boxes count as the console's own boxes.
    virtual int OwnerMessageBox(LPCTSTR lpszText, UINT nType) = 0;
    // The dialog is closing: the owner forgets it.
    virtual void OnFindDialogClosed() = 0;
};

// "Find Occultation": steps with "Find Next" through the rows of one of the
// console's two lists that contain the search text (case-sensitive) and
// hands each hit to the console as if the user had clicked it. Modeless: it
// lives beside the console until "Cancel" or until the console closes it.
class CFindOccultationDlg : public CDialog {
public:
    // Creates the modeless window at once, in front of the parent (the
    // console), which must stay usable while the console runs modally.
    explicit CFindOccultationDlg(CWnd* pParent);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // "Cancel", Escape and the close box: the owner forgets the dialog, the
    // window is hidden and the dialog deletes itself once control is back
    // in the message loop (its own button is still being handled now).
    void OnCancel() override;
    // The owner closes the dialog: the window and the object go at once.
    void Close();

    void OnFindNext();
    // "&Prediction" or "&Observation" clicked: the next search starts at the
    // top again; the choice is taken at "Find Next".
    void OnListChoice();

    int m_nList;            // 0 the prediction list, 1 the observation list
    CString m_strSearchText;
    int m_nStartRow;
    int m_nLastFound;       // row of the last hit, 0 after opening and a list click
    BOOL m_bFound;          // the last search found a row
    BOOL m_bFromStart;      // the last search began at the first row
    CString m_strRowText;
    CQelDoc* m_pDoc;
    CListBox* m_pPredictionList;
    CListBox* m_pObservationList;
    CListBox* m_pSearchedList;
    CFindOccultationOwner* m_pOwner;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    // Tests the rows from the start row on; a hit is selected and handed to
    // the owner. FALSE when nothing was found.
    BOOL Search();
    int Box(LPCTSTR lpszText, UINT nType);

    BOOL m_bClosing;  // deletion is posted
};
