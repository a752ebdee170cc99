#include "platform/gui/detail/DropTargetGuard.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QPointer>
#include <QWidget>

namespace platform::gui::detail {

namespace {

class DropTargetGuard : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        // Qt gives a drag move to the widget it holds, and no other.
        case QEvent::DragMove:
            if (o->isWidgetType())
                m_target = static_cast<QWidget*>(o);
            break;
        // Qt forgets the widget once it has handled these.
        case QEvent::DragLeave:
        case QEvent::Drop:
            if (o->isWidgetType())
                m_target = nullptr;
            break;
        case QEvent::Hide:
            if (m_target && o->isWidgetType()) {
                auto* hidden = static_cast<QWidget*>(o);
                if (hidden == m_target || hidden->isAncestorOf(m_target))
                    Forget();
            }
            break;
        // A drag entering a window is a new one for it: a widget Qt still
        // holds is what an earlier drag left.
        case QEvent::DragEnter:
            if (!o->isWidgetType())
                Forget();
            break;
        default: break;
        }
        return false;
    }

private:
    // Qt gives the drag leave to the widget it holds, and forgets it.
    void Forget()
    {
        QPointer<QWidget> target = m_target;
        m_target = nullptr;
        if (target) {
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(target, &leave);
        }
    }

    QPointer<QWidget> m_target;
};

}  // namespace

void WatchDropTargets()
{
    static QPointer<DropTargetGuard> guard;
    QCoreApplication* app = QCoreApplication::instance();
    if (guard || !app)
        return;
    guard = new DropTargetGuard(app);
    app->installEventFilter(guard);
}

}  // namespace platform::gui::detail
