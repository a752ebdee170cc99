#include "platform/gui/FileNames.h"

#include "platform/gui/QtText.h"

namespace platform::gui {

bool FileNamesMeet(const CString& a, const CString& b)
{
    if (a.CompareNoCase(b) == 0)
        return true;
    // A name that is not UTF-8 would be read with replacement marks, and two
    // such names could seem to meet.
    const QString readA = PathToQString(a);
    const QString readB = PathToQString(b);
    return PathFromQString(readA) == a && PathFromQString(readB) == b &&
           readA.toCaseFolded() == readB.toCaseFolded();
}

}  // namespace platform::gui
