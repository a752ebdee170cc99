#pragma once

#include "platform/core/CString.h"

namespace platform::gui {

// Whether two file names (the file system's bytes) name one file where
// letter case makes no difference, as on a memory stick or a Windows share:
// equal but for ASCII case always; equal but for the case of other letters
// when both names are UTF-8. Two names Linux keeps apart may meet.
bool FileNamesMeet(const CString& a, const CString& b);

}  // namespace platform::gui
