#pragma once

#include "platform/core/CString.h"

namespace platform::gui {

// Whether two file names (the file system's bytes) name one file where
// letter case makes no difference, as on a memory stick or a Windows share:
// equal but for ASCII case always; equal but for the case of other letters
// when both names are UTF-8. Two names Linux keeps apart may meet.
bool FileNamesMeet(const CString& a, const CString& b);

// Whether files written under the two names in the folder (its path ends in
// "/") would be one file: the names meet as above, or they lead through
// symbolic or hard links to one file (one device and inode), or to one name
// not there yet in one folder.
bool FilesMeet(const CString& folder, const CString& a, const CString& b);

}  // namespace platform::gui
