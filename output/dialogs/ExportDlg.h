#pragma once

#include "platform/gui/Afx.h"

class CQelDoc;

// "Export": writes the predictions table file and the ILOC report files into
// the export folder. A kind the document has nothing for is disabled and
// written by no run, but keeps its choice. A predictions table named as one
// of the ILOC files of the run, also in other letter case, is refused before
// anything is written. Every file is written whole or not at all; the run
// ends with a box naming the files not written and why, or with the success
// message, followed by the header lines and the events whose numbers or
// comment line the ILOC lines could not hold whole. No ILOC file is written while an observer reports
// through an organisation that the Organisation dialog would refuse: the
// box then begins with what to fill in.
class CExportDlg : public CDialog {
public:
    explicit CExportDlg(CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // A file name the export accepts: not empty, no tab, line break or
    // other control character (HoldsControlCharacter), at most 200 bytes, no
    // folder separators, no "..", not ".". The message to show otherwise, or null.
    static const char* CheckFileName(const CString& name);

    CQelDoc* m_pDoc = nullptr;
    BOOL m_bPredictions = TRUE;
    BOOL m_bIloc = TRUE;
    CString m_strPredictionsName;
    CString m_strIlocName;

protected:
    void OnBuildTemplate(CDialogTemplate& t) override;

private:
    BOOL HasPredictions() const;
    BOOL HasObservations() const;
    BOOL Exchange(BOOL bSaveAndValidate);
    void ApplyAvailability();
    void OnFields();
};
