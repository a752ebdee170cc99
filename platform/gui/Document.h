#pragma once

#include <vector>

#include "platform/core/CString.h"
#include "platform/gui/CmdTarget.h"

class CDocTemplate;
class CFrameWnd;
class CView;

namespace platform::gui {
// The cause told for a file that opens but holds no document.
inline constexpr const char* kNoDocumentCause = "Not a Qel document, or a damaged one";
}  // namespace platform::gui

// A document: its file name and title, the modified flag, its views (it is
// freed with its last view), New/Open/Save/Save As and the save question.
class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(LPCTSTR lpszTitle);
    const CString& GetPathName() const { return m_strPathName; }
    virtual void SetPathName(LPCTSTR lpszPathName, BOOL bAddToMRU = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    int GetViewCount() const { return static_cast<int>(m_views.size()); }
    CView* GetView(int nIndex) const { return m_views[static_cast<std::size_t>(nIndex)]; }
    // Every view but pSender gets OnUpdate (no hint: redraw).
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, void* pHint = nullptr);

    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCTSTR lpszPathName);
    virtual BOOL OnSaveDocument(LPCTSTR lpszPathName);
    virtual void OnCloseDocument();
    virtual void DeleteContents() {}
    // Asks "Save changes to %1?" when modified; FALSE when the user cancels.
    virtual BOOL SaveModified();
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    virtual BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE);
    virtual BOOL DoFileSave();

    // Reads or writes the document file: the default opens it as an archive
    // and runs Serialize; FALSE on any file or archive error, its cause in
    // *pCause when given (platform::FileFailureCause, or kNoDocumentCause
    // for a file that holds no document).
    virtual BOOL SerializeFile(const CString& path, BOOL bStoring, CString* pCause = nullptr);

    void OnFileSave();
    void OnFileSaveAs();
    void OnFileClose();

    BOOL OnCmdMsg(UINT nID, UINT nCode, CCmdUI* pCmdUI) override;

    BOOL m_bAutoDelete = TRUE;

private:
    friend class CDocTemplate;
    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    BOOL m_bModified = FALSE;
    std::vector<CView*> m_views;
    bool m_bClosing = false;
};
