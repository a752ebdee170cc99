#pragma once

#include <QDropEvent>
#include <QGuiApplication>
#include <QWidget>

#include "platform/gui/detail/WndState.h"

namespace platform::gui::detail {

// A field of a dialog (a line edit, a combo box's line edit, a multi-line
// edit) that takes text dropped on it as typed keys: after a click has put
// the focus there. The field left checks and redraws before the text goes
// in, and a refusal drops nothing.
//
// A Qt program dragged from takes the answer to the drag for the outcome,
// before the drop. So while a refusal stands the drag is refused, and
// otherwise the drop onto a field without the focus may only copy, so that
// a refusal at the drop costs that program nothing. A drop onto the field
// with the focus is Qt's own, a move included.
//
// The field's own handlers decide, once Qt has dispatched the drag to it:
// Qt's bookkeeping of the widget a drag goes to sees each event once.
template <class Edit>
class DropField : public Edit {
public:
    DropField(WndState* s, QWidget* parent) : Edit(parent), m_s(s) {}

protected:
    void dragEnterEvent(QDragEnterEvent* e) override
    {
        Answer(e, ButtonHeld(e), [&] { Edit::dragEnterEvent(e); });
    }
    void dragMoveEvent(QDragMoveEvent* e) override
    {
        // The buttons counted as the drag entered.
        Answer(e, true, [&] { Edit::dragMoveEvent(e); });
    }
    void dropEvent(QDropEvent* e) override
    {
        if (HasFocus()) {
            Edit::dropEvent(e);
            return;
        }
        // Only the field that takes the keys shows a caret: the drop caret
        // goes before the field left is checked, and its refusal said.
        QDragLeaveEvent leave;
        Edit::dragLeaveEvent(&leave);
        if (!MayDrop(e) || !TakeFocusForDrop()) {
            e->ignore();
            return;
        }
        Edit::dropEvent(e);
        AsCopy(e);
    }

private:
    // The widget's own answer, where the user's drag may go on.
    template <class Handler>
    void Answer(QDropEvent* e, bool byUser, Handler widgetsOwn)
    {
        if (!byUser || !MayDrop(e)) {
            e->ignore();
            return;
        }
        widgetsOwn();
        if (!HasFocus())
            AsCopy(e);
    }
    bool HasFocus() const { return !m_s->parent || m_s->parent->focus == m_s; }
    bool MayDrop(const QDropEvent* e) const
    {
        return HasFocus() || (!RefusedAgain(m_s) && (e->possibleActions() & Qt::CopyAction));
    }
    // Under X a drag from another program comes with the buttons as the
    // pointer holds them. The user drags with a button held; a drag that
    // enters with none is a program's own doing (a Qt text editor starts
    // one anew after a drop it was told was a copy) and takes no field.
    static bool ButtonHeld(const QDropEvent* e)
    {
        return e->buttons() != Qt::NoButton || QGuiApplication::platformName() != QLatin1String("xcb");
    }
    bool TakeFocusForDrop()
    {
        UserFocus(m_s);
        return HasFocus();
    }
    static void AsCopy(QDropEvent* e)
    {
        if (e->isAccepted() && e->dropAction() == Qt::MoveAction)
            e->setDropAction(Qt::CopyAction);
    }

    WndState* m_s;
};

}  // namespace platform::gui::detail
