#pragma once

#include <vector>

#include "platform/gui/Afx.h"
#include "platform/gui/ShownFields.h"
#include "registry/TimingMethod.h"

class CObList;
class CRegistryDocument;

// The timing methods, observer by observer, on the working list handed over
// by CSettings::EditTimingMethods. The observers are the live ones.
class CTimingMethodsDlg : public CDialog {
public:
    explicit CTimingMethodsDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    CObList* m_pTimingMethods = nullptr;  // the working list, edited in place
    CRegistryDocument* m_pDoc = nullptr;

    CTimingMethod m_entries;  // the fields; m_strObserver is the chosen observer

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    void OnSelchangeObserver();
    void OnSelchangeList();
    void OnCloseupMethod1();
    void OnCloseupMethod2();
    void OnAdd();
    void OnUpdate();
    void OnDelete();
    BOOL AddEntries();
    BOOL CheckEntries(CString& line);
    void MethodListClosed(UINT nID);
    void FillList();
    void LoadSelected();
    void ResetEntries();
    void UpdateButtons();
    std::vector<CTimingMethod*> Shown() const;
    CTimingMethod* Selected() const;
    void TakeShown();
    // OK, or another observer, before the fields go: FALSE when they stay (a
    // refused field, or the user going back to them). Asks as OK asks about
    // entries neither added nor updated.
    BOOL MayDropEntries();

    CShownFields m_shown;  // the fields as the dialog last showed an entry
    int m_nShownRow = -1;  // and the row they belong to
    int m_nShownObserver = -1;  // the observer whose methods the list shows
};

// The document's Timing Methods command.
void EditTimingMethodsWithDialog(CRegistryDocument& doc);
