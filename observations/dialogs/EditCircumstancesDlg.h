#pragma once

#include <optional>

#include "platform/gui/Afx.h"

class CQelDoc;

// "Edit Circumstances": seeing, transparency, remark, temperature and the
// two comments of the document's current observation. It changes nothing in
// the observation: the caller takes the six texts after IDOK.
class CEditCircumstancesDlg : public CDialog {
public:
    explicit CEditCircumstancesDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Asks before it closes when the comment line of an ILOC report file
    // will not hold these comments whole; No returns to the comments.
    void OnOK() override;

    // The temperature text into degrees Celsius: empty gives 1000 (not
    // given); a text that is no plain decimal number from -100 to +100, or
    // the text as it opened (whole degrees of a temperature that may have
    // tenths), leaves it as it was. A zero is given no sign.
    void ApplyTemperature(float& fTemperature) const;

    CQelDoc* m_pDoc = nullptr;

    CString m_strRemarks;
    CString m_strSeeing;
    CString m_strTransparency;
    CString m_strILOCComments;      // multi-line, lines ended by CR LF
    CString m_strPersonalComments;  // multi-line, lines ended by CR LF
    // Whole degrees; empty: not given. OK refuses a typed text that is no
    // number, or one out of -100..+100.
    CString m_strTemperature;

private:
    std::optional<CString> m_openedTemperature;  // the text as the dialog opened

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;
};
