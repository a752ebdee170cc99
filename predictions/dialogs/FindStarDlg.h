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
    // over, the mode set and the fields shown again. False when a field is
    // refused: the mode shown stays.
    bool TakeMode(int nMode);
    // An entry picked in a list chooses its mode; refused, the list shows
    // the entry it showed before.
    void TakePick(UINT nListId, int nMode, CString shownBefore);
    void OnNumberFocus() { TakeMode(0); }
    void OnNameSelect();
    void OnGreekLetterSelect();
    void OnConstellationSelect();
    void OnRightAscensionFocus() { TakeMode(3); }
    // Typing into an editable box sets its mode and leaves the text alone,
    // the entry shown from then on.
    void OnNameTyped();
    void OnGreekLetterTyped();
    void ShowMode(int nMode);
    void RememberShownEntries();
    void OnCatalogueDropDown();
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

    // What the lists showed when the fields were last taken or shown, or
    // since typed; the catalogue as its list opened.
    CString m_strShownCatalogue;
    CString m_strShownName;
    CString m_strShownGreekLetter;
    CString m_strShownConstellation;
};
