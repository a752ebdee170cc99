/*
 * Builds the main multiple-document frame. The constructor routes view and help commands to
 * handlers, OnCreate adds the toolbar and status bar, and the view and help handlers look up the
 * application object and pass the work to it. Further views are opened on the document of the
 * active child window, through a template the application keeps.
 */
#include "app/MainFrm.h"

#include "app/QelApp.h"
#include "app/Resource.h"
#include "platform/gui/DocTemplate.h"
#include "platform/gui/Document.h"
#include "platform/gui/WinApp.h"

CMainFrame::CMainFrame()
{
    MapCommand(ID_VIEW_MOON, &CMainFrame::OnMoonView);
    MapCommand(ID_VIEW_LIMBPROFILES, &CMainFrame::OnLimbProfilesView);
    MapCommand(ID_HELP_INDEX, &CMainFrame::OnHelpIndex);
    // Index, Finder and the default help all open the index topic.
    MapCommand(ID_HELP_FINDER, &CMainFrame::OnHelpIndex);
    MapCommand(ID_DEFAULT_HELP, &CMainFrame::OnHelpIndex);
    MapCommand(ID_HELP_USING, &CMainFrame::OnHelpUsing);
    MapCommand(ID_HELP, &CMainFrame::OnHelp);
    MapCommand(ID_CONTEXT_HELP, &CMainFrame::OnHelp);
}

int CMainFrame::OnCreate()
{
    if (CMDIFrameWnd::OnCreate() == -1)
        return -1;
    if (!m_wndToolBar.Create(this) || !m_wndToolBar.LoadBitmap(IDR_MAINFRAME))
        return -1;
    static const UINT buttons[] = {ID_FILE_NEW,   ID_FILE_OPEN,          ID_FILE_SAVE, ID_SEPARATOR,   ID_FILE_PRINT,
                                   ID_FILE_PRINT_PREVIEW, ID_SEPARATOR, ID_APP_ABOUT, ID_CONTEXT_HELP};
    // The count 9 must match the entries of buttons, separators included.
    if (!m_wndToolBar.SetButtons(buttons, 9))
        return -1;
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(indicators, 4))
        return -1;
    return 0;
}

void CMainFrame::OpenFurtherWindow(CDocTemplate* pTemplate)
{
    CMDIChildWnd* active = MDIGetActive();
    if (!active || !pTemplate)
        return;
    CDocument* doc = active->GetActiveDocument();
    if (!doc)
        return;
    // The new frame is made for the same document, with the active child window passed in, so both
    // windows show the one document's data.
    CFrameWnd* frame = pTemplate->CreateNewFrame(doc, active);
    if (!frame)
        return;
    pTemplate->InitialUpdateFrame(frame, doc);
}

void CMainFrame::OnMoonView()
{
    // When the application object is not a CQelApp, the template is null and OpenFurtherWindow
    // returns without opening anything.
    auto* app = dynamic_cast<CQelApp*>(AfxGetApp());
    OpenFurtherWindow(app ? app->m_pMoonViewTemplate : nullptr);
}

void CMainFrame::OnLimbProfilesView()
{
    auto* app = dynamic_cast<CQelApp*>(AfxGetApp());
    OpenFurtherWindow(app ? app->m_pLimbProfilesTemplate : nullptr);
}

void CMainFrame::OnHelpIndex()
{
    if (auto* app = dynamic_cast<CQelApp*>(AfxGetApp()))
        app->OnHelpIndex();
}

void CMainFrame::OnHelpUsing()
{
    if (auto* app = dynamic_cast<CQelApp*>(AfxGetApp()))
        app->OnHelpUsing();
}

void CMainFrame::OnHelp()
{
    if (auto* app = dynamic_cast<CQelApp*>(AfxGetApp()))
        app->OnHelp();
}
