/*
 * Keeps one help browser window for the whole program in file-scope state: the first Show creates
 * it, later calls reuse it and point it at an anchor of the help file, and Close deletes it so
 * that the next Show builds a fresh one.
 */
#include "app/HelpWindow.h"

#include <QTextBrowser>
#include <QUrl>

#include "platform/core/Library.h"
#include "platform/gui/QtText.h"

namespace {

QTextBrowser* g_pBrowser = nullptr;
CString g_strLastTopic;

}  // namespace

CString CHelpWindow::HelpFilePath() { return CString(platform::ProgramFolder().c_str()) + "help/Qel.html"; }

void CHelpWindow::Show(const CString& strTopic)
{
    g_strLastTopic = strTopic;
    if (!g_pBrowser) {
        g_pBrowser = new QTextBrowser;
        // With delete-on-close off, closing the window only hides it, so g_pBrowser stays valid
        // and IsOpen then reports false.
        g_pBrowser->setAttribute(Qt::WA_DeleteOnClose, false);
        g_pBrowser->setWindowTitle(QStringLiteral("Selvarin Help"));
        g_pBrowser->resize(640, 520);
        g_pBrowser->setOpenExternalLinks(false);
    }
    QUrl url = QUrl::fromLocalFile(platform::gui::PathToQString(HelpFilePath()));
    url.setFragment(platform::gui::ToQString(strTopic));
    g_pBrowser->setSource(url);
    g_pBrowser->show();
    g_pBrowser->raise();
    g_pBrowser->activateWindow();
}

void CHelpWindow::Close()
{
    delete g_pBrowser;
    g_pBrowser = nullptr;
}

CString CHelpWindow::LastTopic() { return g_strLastTopic; }

bool CHelpWindow::IsOpen() { return g_pBrowser != nullptr && g_pBrowser->isVisible(); }
