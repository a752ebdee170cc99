#include "platform/gui/FileNames.h"

#include <sys/stat.h>

#include <optional>
#include <string>

#include "platform/core/SafeFile.h"
#include "platform/gui/QtText.h"

namespace platform::gui {

namespace {

// Where a write under the path lands: the file it leads to when that
// exists, else the folder it leads into and the name there.
struct Landing {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    CString name;  // when it does not exist yet
};

std::optional<Landing> LandingOf(const CString& path)
{
    const CString target = SafeFileTarget(path);
    if (target.IsEmpty())
        return std::nullopt;
    struct stat info;
    if (::stat(target.c_str(), &info) == 0)
        return Landing{true, info.st_dev, info.st_ino, CString()};
    const std::string& bytes = target.Bytes();
    const std::size_t slash = bytes.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : bytes.substr(0, slash + 1);
    if (::stat(folder.c_str(), &info) != 0)
        return std::nullopt;
    return Landing{false, info.st_dev, info.st_ino,
                   CString(slash == std::string::npos ? bytes : bytes.substr(slash + 1))};
}

}  // namespace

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

bool FilesMeet(const CString& folder, const CString& a, const CString& b)
{
    if (FileNamesMeet(a, b))
        return true;
    const std::optional<Landing> landingA = LandingOf(folder + a);
    const std::optional<Landing> landingB = LandingOf(folder + b);
    if (!landingA || !landingB || landingA->exists != landingB->exists)
        return false;
    if (landingA->device != landingB->device || landingA->inode != landingB->inode)
        return false;
    return landingA->exists || FileNamesMeet(landingA->name, landingB->name);
}

}  // namespace platform::gui
