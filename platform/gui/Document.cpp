/*
 * Document behaviour: title and path, views and the modified flag, New, Open and Save over a CFile
 * and CArchive, the save question, and closing. A load or save goes OnOpenDocument or
 * OnSaveDocument, then SerializeFile, then the subclass's Serialize. A failure is shown with
 * TellFailure. Closing goes SaveModified, then OnCloseDocument, which tears down every MDI child
 * showing the document. An auto-delete document deletes itself when its last view leaves or it is
 * closed. The m_bClosing flag stops OnCloseDocument from running twice while views are being
 * removed.
 */
#include "platform/gui/Document.h"

#include <algorithm>

#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"

#include "platform/gui/DocTemplate.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/MessageBox.h"
#include "platform/gui/UiDriver.h"
#include "platform/gui/View.h"
#include "platform/gui/WinApp.h"

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

namespace {

// The framework's first words, then the file and why, one a line.
void TellFailure(const char* what, const CString& path, const CString& cause)
{
    // A non-empty cause goes on a third line, so a failed save reads "Failed to save document.",
    // then the path, then the cause.
    AfxMessageBox(CString(what) + "\n" + path + (cause.IsEmpty() ? CString() : "\n" + cause), MB_ICONEXCLAMATION);
}

}  // namespace

CDocument::CDocument()
{
    MapCommand(ID_FILE_SAVE, &CDocument::OnFileSave);
    MapCommand(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs);
    MapCommand(ID_FILE_CLOSE, &CDocument::OnFileClose);
}

CDocument::~CDocument()
{
    // Unlists the document from the template that made it, so the template's list keeps no pointer
    // to a freed document.
    if (m_pDocTemplate)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle;
    // Each frame rebuilds its caption from the new title, and only views that already sit in a
    // frame are asked.
    for (CView* v : m_views)
        if (v->GetParentFrame())
            v->GetParentFrame()->OnUpdateFrameTitle();
}

void CDocument::SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU)
{
    m_strPathName = lpszPathName;
    // The title is the file name without its folder.
    CString title = m_strPathName;
    // Only '/' separates folders: "/home/u/a.txt" gives the title "a.txt", and a path with no
    // slash is its own title.
    const int slash = title.ReverseFind('/');
    if (slash >= 0)
        title = title.Mid(slash + 1);
    SetTitle(title);
    if (bAddToMRU && AfxGetApp())
        AfxGetApp()->AddToRecentFileList(lpszPathName);
}

void CDocument::AddView(CView* pView)
{
    m_views.push_back(pView);
    pView->m_pDocument = this;
}

void CDocument::RemoveView(CView* pView)
{
    // Every copy of the view is removed and its back pointer cleared. The last view leaving closes
    // an auto-delete document, but not while OnCloseDocument is itself removing the views.
    m_views.erase(std::remove(m_views.begin(), m_views.end(), pView), m_views.end());
    pView->m_pDocument = nullptr;
    if (m_views.empty() && m_bAutoDelete && !m_bClosing)
        OnCloseDocument();
}

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, void* pHint)
{
    // Iterates a copy, so views that are added or removed during OnUpdate do not disturb the loop.
    const std::vector<CView*> views = m_views;
    for (CView* v : views)
        if (v != pSender)
            v->OnUpdate(pSender, lHint, pHint);
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR lpszPathName)
{
    DeleteContents();
    SetModifiedFlag(TRUE);  // dirty while loading
    CString cause;
    // On failure the contents are cleared again and the modified flag stays set.
    if (!SerializeFile(CString(lpszPathName), FALSE, &cause)) {
        DeleteContents();
        TellFailure("Failed to open document.", lpszPathName, cause);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR lpszPathName)
{
    CString cause;
    if (!SerializeFile(CString(lpszPathName), TRUE, &cause)) {
        TellFailure("Failed to save document.", lpszPathName, cause);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::SerializeFile(const CString& path, BOOL bStoring, CString* pCause)
{
    CFile file;
    // Writing creates or truncates the file and locks out everyone else. Reading lets others read
    // the file but not write it.
    const UINT mode = bStoring ? (CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive)
                               : (CFile::modeRead | CFile::shareDenyWrite);
    CFileException failure;
    if (!file.Open(path, mode, &failure)) {
        if (pCause)
            *pCause = platform::FileFailureCause(failure);
        return FALSE;
    }
    try {
        CArchive ar(&file, bStoring ? CArchive::store : CArchive::load);
        ar.m_pDocument = this;
        Serialize(ar);
        // The archive is closed before the file, so its buffered data reaches the file. Any
        // exception skips both closes and aborts the file instead.
        ar.Close();
        file.Close();
    } catch (const CFileException& e) {
        file.Abort();
        if (pCause)
            *pCause = platform::FileFailureCause(e);
        return FALSE;
    } catch (const CException&) {
        file.Abort();
        // Any other exception while saving leaves the cause empty. While loading, it means the
        // file holds no readable document.
        if (pCause && !bStoring)
            *pCause = platform::gui::kNoDocumentCause;
        return FALSE;
    }
    return TRUE;
}

void CDocument::OnCloseDocument()
{
    if (m_bClosing)
        return;
    // Set before any view is removed, so RemoveView and re-entrant calls do not start a second
    // close.
    m_bClosing = true;
    // Close every frame that shows this document; the frames delete the views.
    while (!m_views.empty()) {
        CView* v = m_views.front();
        CFrameWnd* frame = v->GetParentFrame();
        // The loop ends only because each pass takes the front view out of m_views. A view that is
        // not in an MDI child is unhooked directly with RemoveView.
        if (auto* child = dynamic_cast<CMDIChildWnd*>(frame))
            child->MDIDestroy();
        else
            RemoveView(v);
    }
    DeleteContents();
    // Nothing may touch a member after this.
    if (m_bAutoDelete)
        delete this;
}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    // The question names the path, or the title for a document that was never saved.
    CString name = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
    const int answer = AfxMessageBox(CString("Save changes to ") + name + "?", MB_YESNOCANCEL | MB_ICONEXCLAMATION);
    if (answer == IDCANCEL)
        return FALSE;
    if (answer == IDYES)
        return DoFileSave();
    // No: the document closes without saving.
    return TRUE;
}

BOOL CDocument::CanCloseFrame(CFrameWnd* pFrame)
{
    // Only the last window of a document asks.
    for (CView* v : m_views)
        if (v->GetParentFrame() != pFrame)
            return TRUE;
    // Reached only when every view is in pFrame, or when there are no views at all.
    return SaveModified();
}

BOOL CDocument::DoSave(LPCTSTR lpszPathName, BOOL bReplace)
{
    CString path = lpszPathName ? lpszPathName : "";
    if (path.IsEmpty()) {
        // With no path given, the dialog starts from the current path or title and writes its
        // choice into path. Cancelling the dialog saves nothing.
        path = m_strPathName.IsEmpty() ? m_strTitle : m_strPathName;
        if (!platform::gui::GetUiDriver().FileDialog(FALSE, path, "Save As"))
            return FALSE;
    }
    if (!OnSaveDocument(path))
        return FALSE;
    // With bReplace FALSE a copy is written, and the document keeps its path and title.
    if (bReplace)
        SetPathName(path);
    return TRUE;
}

// A document without a path goes through Save As.
BOOL CDocument::DoFileSave() { return DoSave(m_strPathName.IsEmpty() ? nullptr : m_strPathName.c_str()); }

void CDocument::OnFileSave() { DoFileSave(); }
void CDocument::OnFileSaveAs() { DoSave(nullptr); }

void CDocument::OnFileClose()
{
    if (SaveModified())
        OnCloseDocument();
}

BOOL CDocument::OnCmdMsg(UINT nID, UINT nCode, CCmdUI* pCmdUI)
{
    if (CCmdTarget::OnCmdMsg(nID, nCode, pCmdUI))
        return TRUE;
    // Commands the document does not handle go on to its template, if it has one.
    return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pCmdUI);
}
