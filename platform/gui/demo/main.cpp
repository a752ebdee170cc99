/*
 * Program entry point. It either runs the normal application loop or, with a screenshot file
 * given, shows the frame and the demo dialog, saves a PNG of the screen and exits.
 */
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "platform/gui/QtText.h"
#include "platform/gui/demo/DemoApp.h"
#include "platform/gui/demo/DemoDlg.h"

CDemoApp theApp;

// With --screenshot FILE the demo opens its dialog beside the frame, grabs
// the screen into FILE and ends.
int main(int argc, char** argv)
{
    // The i + 1 < argc test ignores a trailing flag that has no file after it; if the flag appears
    // twice, the last file wins.
    for (int i = 1; i + 1 < argc; ++i)
        if (CString(argv[i]) == "--screenshot")
            theApp.m_strScreenshot = argv[i + 1];
    if (theApp.m_strScreenshot.IsEmpty())
        return AfxWinMain(argc, argv);

    QApplication qt(argc, argv);
    platform::gui::EnsureApplication();
    // Exit code 1 when the frame cannot be made.
    if (!theApp.InitInstance())
        return 1;
    auto* dlg = new CDemoDlg;
    dlg->Create(900);
    // Waits 1.5 s so the windows can paint. Exit code 0 means the PNG was saved; 2 means there was
    // no screen or the save failed.
    QTimer::singleShot(1500, [dlg]() {
        QScreen* screen = QGuiApplication::primaryScreen();
        QPixmap shot = screen ? screen->grabWindow(0) : QPixmap();
        bool ok = !shot.isNull() && shot.save(platform::gui::PathToQString(theApp.m_strScreenshot), "PNG");
        dlg->DestroyWindow();
        delete dlg;
        theApp.CloseAllDocuments(TRUE);
        QCoreApplication::exit(ok ? 0 : 2);
    });
    const int code = QCoreApplication::exec();
    // The main frame is deleted by hand here, once the loop has ended.
    theApp.ExitInstance();
    delete theApp.m_pMainWnd;
    theApp.m_pMainWnd = nullptr;
    return code;
}
