/*
 * Posts callables to the Qt application object as queued calls, and lets tests run the calls
 * queued so far at once.
 */
#include "platform/gui/PostedCall.h"

#include <QCoreApplication>
#include <QEvent>

namespace platform::gui {

void PostCall(std::function<void()> fn)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}

void RunPostedCalls()
{
    if (QCoreApplication::instance())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

}  // namespace platform::gui
