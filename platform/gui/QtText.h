#pragma once

#include <QString>

#include "platform/core/CString.h"

// The one place where texts cross between our Windows-1252 bytes and Qt.
namespace platform::gui {

// Windows-1252 bytes to Unicode. The five bytes the code page leaves unassigned
// map to the C1 control of the same value, so every byte survives a round trip.
QString ToQString(const CString& text);
QString ToQString(const char* text);

// Unicode to Windows-1252 bytes; a character outside the code page becomes '?'.
CString FromQString(const QString& text);

}  // namespace platform::gui
