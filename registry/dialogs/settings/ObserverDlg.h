#pragma once

#include "platform/gui/Afx.h"
#include "platform/gui/ShownFields.h"
#include "registry/Observer.h"

class CObList;
class CRegistryDocument;

// The observer list: Add, Update, Delete on the working list handed over by
// CSettings::EditObservers, and the organisation of each observer.
class CObserverDlg : public CDialog {
public:
    explicit CObserverDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CObList* m_pObservers = nullptr;   // the working list, edited in place
    CRegistryDocument* m_pDoc = nullptr;

    CObserver m_entries;               // the fields (experience below)
    int m_nExperienceIndex = 4;        // experience - 1

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    void OnSelchangeList();
    void OnAdd();
    void OnUpdate();
    void OnDelete();
    void OnOrganisation();
    BOOL AddEntries();
    BOOL CheckEntries();
    void ResetEntries();
    void EnableItemButtons(BOOL bEnable);
    void LoadSelected();
    CObserver* Selected() const;
    void TakeShown();

    CShownFields m_shown;  // the fields as the dialog last showed an entry
    int m_nShownRow = -1;  // and the row they belong to
};

// The document's Observer command: the dialog on a working copy of the
// observer list, committed on OK.
void EditObserversWithDialog(CRegistryDocument& doc);
