#include "output/dialogs/ExportDlg.h"

#include <algorithm>
#include <vector>

#include "app/FilesDirectories.h"
#include "app/QelDoc.h"
#include "app/QelFiles.h"
#include "output/Forms.h"
#include "output/ReportFiles.h"
#include "output/Reports.h"
#include "output/dialogs/OutputDialogIds.h"
#include "output/dialogs/PredictionFieldsDlg.h"
#include "platform/core/SafeFile.h"
#include "platform/gui/FileNames.h"
#include "shared/Messages.h"

namespace {

// Well within the 255 bytes of a file name, also with the number and ".txt"
// each ILOC file adds.
constexpr int s_nMaxExportNameBytes = 200;

// A part of the closing message: its heading, then the items, a limited
// number of them and the count of the others.
void AppendLosses(CString& text, const char* heading, const std::vector<CString>& items, const char* more)
{
    if (items.empty())
        return;
    text += CString("\n\n") + heading;
    const int shown = std::min(static_cast<int>(items.size()), g_nMsgExportLossesShown);
    for (int i = 0; i < shown; ++i)
        text += "\n" + items[static_cast<std::size_t>(i)];
    if (static_cast<int>(items.size()) > shown) {
        CString others;
        others.Format(more, static_cast<int>(items.size()) - shown);
        text += "\n" + others;
    }
}

} // namespace

CExportDlg::CExportDlg(CWnd* pParentWnd) : CDialog(IDD_EXPORT, pParentWnd)
{
    MapClicked(IDC_EXPORT_FIELDS, &CExportDlg::OnFields);
}

void CExportDlg::OnBuildTemplate(CDialogTemplate& t)
{
    t.Caption("Export").Size(250, 78);
    t.CheckBox("&Predictions", IDC_EXPORT_PREDICTIONS, 10, 10, 75, 10);
    t.LText("File:", IDC_STATIC, 20, 26, 20, 8);
    t.EditText(IDC_EXPORT_PREDICTIONS_FILE, 42, 24, 80, 12, ES_AUTOHSCROLL | ES_OEMCONVERT);
    t.PushButton("&Fields", IDC_EXPORT_FIELDS, 130, 23, 45, 14);
    t.CheckBox("&ILOC Observations", IDC_EXPORT_ILOC, 10, 44, 90, 10);
    t.LText("File:", IDC_STATIC, 20, 60, 20, 8);
    t.EditText(IDC_EXPORT_ILOC_FILE, 42, 58, 80, 12, ES_AUTOHSCROLL | ES_OEMCONVERT);
    t.DefPushButton("&OK", IDOK, 193, 8, 50, 14);
    t.PushButton("&Cancel", IDCANCEL, 193, 26, 50, 14);
}

BOOL CExportDlg::HasPredictions() const { return m_pDoc != nullptr && m_pDoc->m_predictions.m_nCount > 0; }
BOOL CExportDlg::HasObservations() const { return m_pDoc != nullptr && m_pDoc->m_observations.m_nNumbered > 0; }

BOOL CExportDlg::OnInitDialog()
{
    if (m_pDoc != nullptr) {
        m_bPredictions = m_pDoc->m_files.m_exportOptions.m_bPredictions;
        m_bIloc = m_pDoc->m_files.m_exportOptions.m_bIloc;
        m_strPredictionsName = m_pDoc->m_files.m_directories.m_strPredictionsName;
        m_strIlocName = m_pDoc->m_files.m_directories.m_strIlocName;
    }
    const BOOL result = CDialog::OnInitDialog();
    ApplyAvailability();
    return result;
}

void CExportDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_EXPORT_PREDICTIONS, m_bPredictions);
    DDX_Text(pDX, IDC_EXPORT_PREDICTIONS_FILE, m_strPredictionsName);
    DDX_Check(pDX, IDC_EXPORT_ILOC, m_bIloc);
    DDX_Text(pDX, IDC_EXPORT_ILOC_FILE, m_strIlocName);
}

void CExportDlg::ApplyAvailability()
{
    for (UINT id : {IDC_EXPORT_PREDICTIONS, IDC_EXPORT_PREDICTIONS_FILE})
        GetDlgItem(static_cast<int>(id))->EnableWindow(HasPredictions());
    for (UINT id : {IDC_EXPORT_ILOC, IDC_EXPORT_ILOC_FILE})
        GetDlgItem(static_cast<int>(id))->EnableWindow(HasObservations());
}

BOOL CExportDlg::Exchange(BOOL bSaveAndValidate)
{
    for (UINT id : {IDC_EXPORT_PREDICTIONS, IDC_EXPORT_PREDICTIONS_FILE, IDC_EXPORT_ILOC, IDC_EXPORT_ILOC_FILE})
        GetDlgItem(static_cast<int>(id))->EnableWindow(TRUE);
    const BOOL ok = UpdateData(bSaveAndValidate);
    ApplyAvailability();
    return ok;
}

// Changes to the columns stay in the document whatever this dialog ends with.
void CExportDlg::OnFields()
{
    CPredictionFieldsDlg dlg(this);
    dlg.m_pDoc = m_pDoc;
    dlg.DoModal();
}

const char* CExportDlg::CheckFileName(const CString& name)
{
    if (name.IsEmpty())
        return g_strMsgFileNameEmpty;
    if (HoldsControlCharacter(name))
        return g_strMsgFileNameControlCharacter;
    if (name.GetLength() > s_nMaxExportNameBytes)
        return g_strMsgFileNameTooLong;
    // "." names the export folder itself.
    if (name == "." || name.Find('/') >= 0 || name.Find('\\') >= 0 || name.Find("..") >= 0)
        return g_strMsgFileNameNotPlain;
    return nullptr;
}

void CExportDlg::OnOK()
{
    if (!Exchange(TRUE))
        return;
    // A kind shown greyed keeps its tick but is not written: a table of title
    // lines alone would replace an earlier full one.
    const bool writePredictions = m_bPredictions && HasPredictions();
    const bool writeIloc = m_bIloc && HasObservations();
    const std::pair<bool, std::pair<const CString*, UINT>> names[] = {
        {writePredictions, {&m_strPredictionsName, IDC_EXPORT_PREDICTIONS_FILE}},
        {writeIloc, {&m_strIlocName, IDC_EXPORT_ILOC_FILE}}};
    for (const auto& [used, field] : names) {
        const char* problem = used ? CheckFileName(*field.first) : nullptr;
        if (problem != nullptr) {
            AfxMessageBox(problem, MB_OK | MB_ICONINFORMATION);
            GotoDlgCtrl(GetDlgItem(static_cast<int>(field.second)));
            return;
        }
    }
    if (m_pDoc == nullptr) {
        EndDialog(IDOK);
        return;
    }

    // Every file is made before anything is written, so that names that
    // would meet are refused while nothing is changed.
    std::vector<CReportFile> files;
    // ILOC files through an organisation the Organisation dialog would not
    // take are not written at all; the predictions table needs none.
    CString refusal;
    {
        CWaitCursor wait;
        if (writePredictions)
            files.push_back({m_strPredictionsName, PredictionsTableBytes(*m_pDoc), {}, {}});
        if (writeIloc) {
            CForms& groups = m_pDoc->ReportSettings().m_forms;
            groups.BuildExportGroups(m_pDoc);
            refusal = groups.CheckOrganisations();
            if (refusal.IsEmpty())
                for (CReportFile& file : ILOCReportFiles(*m_pDoc, m_strIlocName))
                    files.push_back(std::move(file));
        }
    }
    // Names meet also through a link in the folder: the later file would
    // replace the earlier one.
    const CString folder = theFiles.m_directories.m_strExportDir;
    for (std::size_t i = 0; i < files.size(); ++i) {
        for (std::size_t j = i + 1; j < files.size(); ++j) {
            if (!platform::gui::FilesMeet(folder, files[i].name, files[j].name))
                continue;
            const bool table = writePredictions && i == 0;
            CString text;
            text.Format(table ? g_strMsgExportNamesMeet : g_strMsgExportIlocNamesMeet, files[i].name.c_str(),
                        files[j].name.c_str());
            AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
            GotoDlgCtrl(GetDlgItem(table ? IDC_EXPORT_PREDICTIONS_FILE : IDC_EXPORT_ILOC_FILE));
            return;
        }
    }

    std::vector<CString> failed;
    std::vector<CString> losses;
    std::vector<CString> headerCuts;
    {
        CWaitCursor wait;
        m_pDoc->m_files.m_exportOptions.m_bPredictions = m_bPredictions;
        m_pDoc->m_files.m_exportOptions.m_bIloc = m_bIloc;
        m_pDoc->m_files.m_directories.m_strPredictionsName = m_strPredictionsName;
        m_pDoc->m_files.m_directories.m_strIlocName = m_strIlocName;
        for (const CReportFile& file : files) {
            const CString path = folder + file.name;
            CFileException error;
            if (!platform::WriteWholeFile(path, file.bytes.data(), file.bytes.size(), &error)) {
                const CString cause = platform::FileFailureCause(error);
                failed.push_back(cause.IsEmpty() ? path : path + ": " + cause);
                continue;
            }
            headerCuts.insert(headerCuts.end(), file.headerCuts.begin(), file.headerCuts.end());
            losses.insert(losses.end(), file.losses.begin(), file.losses.end());
        }
    }
    // What to fill in for a refused report comes first, then what was written.
    CString text = refusal.IsEmpty() ? CString() : refusal + "\n\n";
    if (!failed.empty()) {
        text += g_strMsgExportFailed;
        for (const CString& path : failed)
            text += "\n" + path;
    } else if (refusal.IsEmpty()) {
        text += g_strMsgExported;
    } else if (writePredictions) {
        text += g_strMsgExportedPredictionsTable;
    } else {
        text = refusal;
    }
    // Lines written only in part: the cut is the format's, the user hears of it.
    AppendLosses(text, g_strMsgExportHeaderCuts, headerCuts, g_strMsgExportMoreHeaderCuts);
    AppendLosses(text, g_strMsgExportLosses, losses, g_strMsgExportMoreLosses);
    const bool partly = !refusal.IsEmpty() || !losses.empty() || !headerCuts.empty();
    const UINT icon = !failed.empty() ? MB_ICONSTOP : partly ? MB_ICONEXCLAMATION : MB_ICONINFORMATION;
    AfxMessageBox(text, MB_OK | icon);
    EndDialog(IDOK);
}
