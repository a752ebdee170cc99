#pragma once

#include <QString>
#include <QStringList>

#include "platform/core/CString.h"

// The one place where texts and file names cross between our bytes and Qt.
//
// A text is Windows-1252; a path is the file system's own bytes, whatever its
// script, and is never converted on its way from a file dialog to open() and
// back. Only what is shown is converted for display.
namespace platform::gui {

// Windows-1252 bytes to Unicode. The five bytes the code page leaves unassigned
// map to the C1 control of the same value, so every byte survives a round trip.
QString ToQString(const CString& text);
QString ToQString(const char* text);

// Unicode to Windows-1252 bytes; a character outside the code page becomes '?',
// and so does a NUL, which would cut the text short.
CString FromQString(const QString& text);

// The characters of a text that have no Windows-1252 form, each once, in the
// order they first come: the ones FromQString turns into '?'.
QStringList WithoutForm(const QString& text);

// A path handed to Qt as a file name, and one taken back from a file dialog
// or an edit control of file names: Qt's file-name encoding, UTF-8 on Linux.
QString PathToQString(const CString& path);
CString PathFromQString(const QString& path);

// A path a file dialog gives back after it proposed `proposed`. A name Qt
// cannot show (not UTF-8) is shown with a replacement mark, so converting it
// back would name another file: the folder and the file name the user left
// as they were come back as their own bytes; only what was changed is
// converted.
CString PathFromDialog(const QString& chosen, const CString& proposed);

// A text shown in a window title, a menu or a message box, which may hold
// file names among its Windows-1252: a well-formed UTF-8 sequence above ASCII
// is a file name's character and shown as such (Łódź, 日本); every other byte
// is Windows-1252, which also keeps a file name in a one-byte encoding
// readable.
QString ShownToQString(const CString& text);

// The same on one line, for a menu entry: a tab or a line end in a file name
// would break the entry, so a control character is shown as a mark: U+2192
// for a tab, U+21B5 for a line end, U+FFFD for any other.
QString ShownOnOneLine(const CString& text);

}  // namespace platform::gui
