#pragma once

// Names pasted into a dialog's name field, as a user pastes them: the field
// turns the text into the bytes the program gets.

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QString>

#include "platform/gui/Dialog.h"
#include "platform/gui/ScriptedUiDriver.h"
#include "platform/gui/detail/WndState.h"

// Replaces the field's whole text by the pasted one. Typing cannot give a
// control character: the field takes only printable keys.
inline void PasteInto(platform::gui::DialogDriver& d, UINT id, const QString& text)
{
    auto* field =
        static_cast<QLineEdit*>(platform::gui::detail::FindChild(d.Dialog().GetState(), id)->peer->Widget());
    QGuiApplication::clipboard()->setText(text);
    field->setFocus();
    field->selectAll();
    field->paste();
}

// One character pasted within a name, and whether a name field refuses it:
// a tab, the line breaks and other controls beyond ASCII, and the printable
// characters next to them.
struct PastedCharacter {
    const char* what;
    char16_t character;
    bool refused;
};

inline constexpr PastedCharacter g_aPastedCharacters[] = {
    {"tab", 0x0009, true},
    {"first C1 control", 0x0080, true},
    {"next line (NEL)", 0x0085, true},
    {"last C1 control", 0x009F, true},
    {"line separator", 0x2028, true},
    {"paragraph separator", 0x2029, true},
    {"no-break space, after the C1 controls", 0x00A0, false},
    {"e acute", 0x00E9, false},
    {"euro sign", 0x20AC, false},
    {"ellipsis, 0x85 in Windows-1252", 0x2026, false},
    {"hyphenation point, before the line separator", 0x2027, false},
    {"narrow no-break space, after the paragraph separator", 0x202F, false},
};
