#pragma once

#include <functional>
#include <vector>

#include "platform/core/CString.h"
#include "platform/gui/CmdTarget.h"

class CDocument;
class CFrameWnd;
class CMDIChildWnd;
class CView;

// Makes documents with their child frames and views. The resource id names
// the menu shown while such a window is active and the document string
// ("\nQel\nQel Document\n..."): window title, document name, new-file name,
// filter name, filter extension, file type id, file type name.
class CDocTemplate : public CCmdTarget {
    DECLARE_DYNAMIC(CDocTemplate)
public:
    enum DocStringIndex { windowTitle, docName, fileNewName, filterName, filterExt, regFileTypeId, regFileTypeName };
    using DocFactory = std::function<CDocument*()>;
    using FrameFactory = std::function<CFrameWnd*()>;
    using ViewFactory = std::function<CView*()>;

    CDocTemplate(UINT nIDResource, DocFactory doc, FrameFactory frame, ViewFactory view);
    // Classes created by name (DECLARE_DYNCREATE), as RUNTIME_CLASS gives them.
    CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                 const CRuntimeClass* pViewClass);
    ~CDocTemplate() override;

    UINT GetResourceID() const { return m_nIDResource; }
    BOOL GetDocString(CString& rString, DocStringIndex index) const;

    // A new document (null path) or the file; shows its first window.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible = TRUE);
    CDocument* CreateNewDocument();
    // A further child frame with a view on pDoc.
    CFrameWnd* CreateNewFrame(CDocument* pDoc, CFrameWnd* pOther);
    void InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible = TRUE);
    void RemoveDocument(CDocument* pDoc);
    int GetDocumentCount() const { return static_cast<int>(m_docs.size()); }
    CDocument* GetDocument(int nIndex) const { return m_docs[static_cast<std::size_t>(nIndex)]; }

private:
    void SetDefaultTitle(CDocument* pDoc);
    UINT m_nIDResource;
    DocFactory m_doc;
    FrameFactory m_frame;
    ViewFactory m_view;
    std::vector<CDocument*> m_docs;
    UINT m_nUntitledCount = 0;
};

// The multiple-document template (one document, many windows).
class CMultiDocTemplate : public CDocTemplate {
    DECLARE_DYNAMIC(CMultiDocTemplate)
public:
    using CDocTemplate::CDocTemplate;
};

namespace platform::gui {
// Factory of a class with a default constructor, in place of RUNTIME_CLASS.
template <class T, class Base>
std::function<Base*()> Factory()
{
    return []() -> Base* { return new T; };
}
}  // namespace platform::gui
