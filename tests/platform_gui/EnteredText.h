#pragma once

// Text entered into a dialog's field through its Qt widget, in the ways a
// user enters it, and what part of its text a one-line field shows.

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

#include "platform/gui/Dialog.h"
#include "platform/gui/ScriptedUiDriver.h"
#include "platform/gui/detail/WndState.h"

// Each replaces the field's whole text, selected first.
enum class Entry {
    Keys,         // a key press for each character
    InputMethod,  // one commit of an input method, as Japanese is written
    Paste,        // from the clipboard
};

inline const char* EntryName(Entry how)
{
    return how == Entry::Keys ? "keys" : how == Entry::InputMethod ? "input method" : "paste";
}

// The widget that takes the typing of a field: an edit's own, an editable
// combo box's line.
inline QWidget* TypingWidget(platform::gui::DialogDriver& d, UINT id)
{
    QWidget* w = platform::gui::detail::FindChild(d.Dialog().GetState(), id)->peer->Widget();
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return combo->lineEdit();
    return w;
}

// A key press for each character, where the caret is.
inline void TypeKeys(QWidget* field, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &press);
    }
}

inline void EnterText(platform::gui::DialogDriver& d, UINT id, const QString& text, Entry how)
{
    QWidget* field = TypingWidget(d, id);
    field->setFocus();
    auto* line = qobject_cast<QLineEdit*>(field);
    auto* plain = qobject_cast<QPlainTextEdit*>(field);
    if (line)
        line->selectAll();
    else if (plain)
        plain->selectAll();
    switch (how) {
    case Entry::Keys:
        TypeKeys(field, text);
        break;
    case Entry::InputMethod: {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(field, &commit);
        break;
    }
    case Entry::Paste:
        QGuiApplication::clipboard()->setText(text);
        if (line)
            line->paste();
        else if (plain)
            plain->paste();
        break;
    }
}

// What a field shows, letters without a Windows-1252 form too.
inline QString ShownText(platform::gui::DialogDriver& d, UINT id)
{
    QWidget* w = TypingWidget(d, id);
    if (auto* plain = qobject_cast<QPlainTextEdit*>(w))
        return plain->toPlainText();
    return qobject_cast<QLineEdit*>(w)->text();
}

// Whether a one-line field shows the start and the end of its text, as it
// paints them.
struct ShownEnds {
    bool start = false;
    bool end = false;
};

inline ShownEnds ShownPart(QLineEdit* edit)
{
    edit->grab();  // the paint places the text in the field
    const QRect area = edit->contentsRect();
    const int y = area.center().y();
    return {edit->cursorPositionAt(QPoint(area.left() + 1, y)) == 0,
            edit->cursorPositionAt(QPoint(area.right() - 1, y)) == edit->text().size()};
}

inline ShownEnds ShownPart(platform::gui::DialogDriver& d, UINT id)
{
    return ShownPart(qobject_cast<QLineEdit*>(TypingWidget(d, id)));
}
