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
    // given); a text that does not begin with a number, or the text as it
    // opened (whole degrees of a temperature that may have tenths), leaves
    // it as it was.
    void ApplyTemperature(float& fTemperature) const;

    CQelDoc* m_pDoc = nullptr;

    CString m_strRemarks;
    CString m_strSeeing;
    CString m_strTransparency;
    CString m_strILOCComments;      // multi-line, lines ended by CR LF
    CString m_strPersonalComments;  // multi-line, lines ended by CR LF
    CString m_strTemperature;       // whole degrees; empty: not given; OK refuses a typed non-number

private:
    std::optional<CString> m_openedTemperature;  // the text as the dialog opened

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;
};
