/*
 * Ties a string resource id to factories for a document, its MDI child frame and its view; runtime
 * classes are wrapped into such factories. The template keeps the documents it created and clears
 * their back-pointers when it is destroyed. OpenDocumentFile creates the document, then the frame
 * and view under the main MDI frame, then runs the new or open step and the frame's initial
 * update.
 */
#include "platform/gui/DocTemplate.h"

#include <algorithm>

#include "platform/gui/Document.h"
#include "platform/gui/FrameWnd.h"
#include "platform/gui/Resources.h"
#include "platform/gui/View.h"
#include "platform/gui/WinApp.h"

IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)
IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

namespace {
template <class T>
std::function<T*()> FromClass(const CRuntimeClass* pClass)
{
    // A null class gives an empty factory, which the Create functions treat as unable to build.
    if (!pClass)
        return {};
    return [pClass]() -> T* {
        CObject* ob = pClass->CreateObject();
        T* typed = dynamic_cast<T*>(ob);
        // An object of the wrong type is deleted, and the factory returns null.
        if (!typed)
            delete ob;
        return typed;
    };
}
}  // namespace

CDocTemplate::CDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass, const CRuntimeClass* pFrameClass,
                           const CRuntimeClass* pViewClass)
    : CDocTemplate(nIDResource, FromClass<CDocument>(pDocClass), FromClass<CFrameWnd>(pFrameClass),
                   FromClass<CView>(pViewClass))
{
}

CDocTemplate::CDocTemplate(UINT nIDResource, DocFactory doc, FrameFactory frame, ViewFactory view)
    : m_nIDResource(nIDResource), m_doc(std::move(doc)), m_frame(std::move(frame)), m_view(std::move(view))
{
}

CDocTemplate::~CDocTemplate()
{
    // Documents may outlive the template, so their pointers to it are cleared.
    for (CDocument* d : m_docs)
        d->m_pDocTemplate = nullptr;
}

BOOL CDocTemplate::GetDocString(CString& rString, DocStringIndex index) const
{
    CString all;
    rString.Empty();
    if (!AfxLoadString(m_nIDResource, all))
        return FALSE;
    int part = 0, start = 0;
    // Parts are split at '\n' with i == length closing the last part: in "A\nB\n" index 1 gives
    // "B", index 2 gives "" with TRUE, and index 3 gives FALSE.
    for (int i = 0; i <= all.GetLength(); ++i) {
        if (i == all.GetLength() || all[i] == '\n') {
            if (part == static_cast<int>(index)) {
                rString = all.Mid(start, i - start);
                return TRUE;
            }
            ++part;
            start = i + 1;
        }
    }
    return FALSE;
}

CDocument* CDocTemplate::CreateNewDocument()
{
    if (!m_doc)
        return nullptr;
    CDocument* d = m_doc();
    if (!d)
        return nullptr;
    // Only a document the factory actually produced is linked and tracked.
    d->m_pDocTemplate = this;
    m_docs.push_back(d);
    return d;
}

void CDocTemplate::RemoveDocument(CDocument* pDoc)
{
    // Every entry for pDoc is removed; a document not tracked leaves the list unchanged.
    m_docs.erase(std::remove(m_docs.begin(), m_docs.end(), pDoc), m_docs.end());
}

void CDocTemplate::SetDefaultTitle(CDocument* pDoc)
{
    CString name;
    if (!GetDocString(name, docName) || name.IsEmpty())
        name = "Untitled";
    CString title;
    // The counter is shared by all this template's documents and never goes back, so a docName of
    // "Sheet" gives "Sheet1", then "Sheet2".
    title.Format("%s%u", name.c_str(), ++m_nUntitledCount);
    pDoc->SetTitle(title);
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* pDoc, CFrameWnd*)
{
    auto* main = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    // The main window must be an MDI frame; the second parameter is ignored.
    if (!main || !m_frame || !m_view)
        return nullptr;
    CFrameWnd* f = m_frame();
    auto* child = dynamic_cast<CMDIChildWnd*>(f);
    // The view is built only once the frame proves to be an MDI child; otherwise the frame is
    // deleted.
    CView* view = child ? m_view() : nullptr;
    if (!view) {
        delete f;
        return nullptr;
    }
    if (!child->CreateChild(main, m_nIDResource, view, pDoc)) {
        delete child;
        return nullptr;
    }
    return child;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* pFrame, CDocument* pDoc, BOOL bMakeVisible)
{
    pFrame->InitialUpdateFrame(pDoc, bMakeVisible);
}

CDocument* CDocTemplate::OpenDocumentFile(LPCTSTR lpszPathName, BOOL bMakeVisible)
{
    CDocument* doc = CreateNewDocument();
    if (!doc)
        return nullptr;
    const BOOL autoDelete = doc->m_bAutoDelete;
    doc->m_bAutoDelete = FALSE;  // a failed frame must not delete it under us
    CFrameWnd* frame = CreateNewFrame(doc, nullptr);
    doc->m_bAutoDelete = autoDelete;
    if (!frame) {
        delete doc;
        return nullptr;
    }
    if (!lpszPathName) {
        SetDefaultTitle(doc);
        if (!doc->OnNewDocument()) {
            // On failure the child frame is destroyed and null returned.
            static_cast<CMDIChildWnd*>(frame)->MDIDestroy();
            return nullptr;
        }
    } else {
        if (!doc->OnOpenDocument(lpszPathName)) {
            static_cast<CMDIChildWnd*>(frame)->MDIDestroy();
            return nullptr;
        }
        // The path is recorded only after a successful open.
        doc->SetPathName(lpszPathName);
    }
    InitialUpdateFrame(frame, doc, bMakeVisible);
    return doc;
}
