#pragma once

#include "platform/gui/Afx.h"

// "Find Star": finds a catalogue star by its number in one of 20 catalogues,
// by its proper name, by its Bayer designation or by right ascension. On
// IDOK m_nXZIndex holds the star's XZ index (1..g_nXZStarCount).
class CFindStarDlg : public CDialog {
public:
    explicit CFindStarDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    int m_nMode = 0;        // 0 star number, 1 star name, 2 star identifier, 3 right ascension
    int m_nCatalogue = 18;  // index into the catalogue list: XZ
    CString m_strNumber = "1";
    CString m_strName;
    CString m_strGreekLetter;
    CString m_strConstellation;
    int m_nHour = 0;
    int m_nMinute = 0;
    int m_nXZIndex = 0;
    CString m_strMessage;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    // The field the user works in decides the mode: all fields are taken
    // over, the mode set and the fields shown again.
    void TakeMode(int nMode);
    void OnNumberFocus() { TakeMode(0); }
    void OnNameSelect() { TakeMode(1); }
    void OnIdentifierSelect() { TakeMode(2); }
    void OnRightAscensionFocus() { TakeMode(3); }
    // Typing into an editable box sets its mode and leaves the text alone.
    void OnNameTyped() { ShowMode(1); }
    void OnGreekLetterTyped() { ShowMode(2); }
    void ShowMode(int nMode);
    void OnCatalogueClosed();
    void OnNumberRadio();
    void OnNameRadio();
    void OnIdentifierRadio();
    void OnRightAscensionRadio();

    int FindByNumber();
    int FindByName();
    int FindByIdentifier();
    int FindByRightAscension() const;
    void Refuse(const CString& message, UINT nFocusId);
};
