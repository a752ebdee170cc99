#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <csignal>

#include "app/QelApp.h"
#include "platform/gui/Afx.h"
#include "platform/gui/QtText.h"

CQelApp theApp;

namespace {

// --screenshot FILE: start as usual, answer the boxes shown on the way with
// their default, grab the screen into FILE while the About box is up, then
// close everything and end.
int RunForScreenshot(int argc, char** argv, const CString& path)
{
    QApplication qt(argc, argv);
    platform::gui::EnsureApplication();
    bool saved = false;
    int ticks = 0;
    QWidget* aboutSeen = nullptr;
    QTimer watcher;
    watcher.setInterval(700);
    QObject::connect(&watcher, &QTimer::timeout, [&]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (++ticks > 40) {  // nothing came: give up
            if (modal)
                modal->close();
            return;
        }
        if (!modal)
            return;
        if (modal->windowTitle() != QStringLiteral("About Selvarin")) {
            modal->close();
            return;
        }
        // The screen holds the box only once the X server has shown and
        // painted it: grab on the tick after it first came up.
        if (modal != aboutSeen) {
            aboutSeen = modal;
            return;
        }
        QScreen* screen = QGuiApplication::primaryScreen();
        QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
        saved = !shot.isNull() && shot.save(platform::gui::PathToQString(path), "PNG");
        watcher.stop();
        modal->close();
    });
    watcher.start();
    if (!theApp.InitInstance()) {
        theApp.ExitInstance();
        return 1;
    }
    theApp.CloseAllDocuments(TRUE);
    const int code = theApp.ExitInstance();
    delete theApp.m_pMainWnd;
    theApp.m_pMainWnd = nullptr;
    return saved ? code : 2;
}

}  // namespace

// The program takes no arguments; --screenshot FILE is for the start-up test.
int main(int argc, char** argv)
{
    // Before anything is written, Qt's first warnings on stderr included: a
    // write past the file-size limit then fails instead of ending Qel.
    std::signal(SIGXFSZ, SIG_IGN);
    for (int i = 1; i + 1 < argc; ++i)
        if (CString(argv[i]) == "--screenshot")
            return RunForScreenshot(argc, argv, CString(argv[i + 1]));
    return AfxWinMain(argc, argv);
}
