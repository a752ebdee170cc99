// dlopen by absolute path from the program's folder.

#include "platform/core/Library.h"

#include <dlfcn.h>
#include <set>
#include <unistd.h>

namespace platform {
namespace {

std::string Lower(std::string text)
{
    // Folds only ASCII A to Z, so names compare without case in the C locale and other bytes are
    // left as they are.
    for (char& ch : text)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return text;
}

std::set<std::string>& Failures()
{
    // Holds lowercased names as SetLibraryLoadFailure passes them. Function-local so it exists on
    // first use from any caller.
    static std::set<std::string> failures;
    return failures;
}

}  // namespace

std::string ProgramFolder()
{
    std::string path(4096, '\0');
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
        if (n < 0)
            return std::string();
        // readlink neither terminates the text nor signals truncation. A result that fills the
        // buffer may be cut short, so the buffer doubles and the read repeats.
        if (static_cast<std::size_t>(n) < path.size()) {
            path.resize(static_cast<std::size_t>(n));
            break;
        }
        path.resize(path.size() * 2);
    }
    // Keeps the trailing '/'. If no '/' is present, npos + 1 wraps to 0 and the result is empty.
    return path.substr(0, path.rfind('/') + 1);
}

std::string LibraryPath(const char* fileName)
{
    if (!fileName || !*fileName)
        return std::string();
    std::string name(fileName);
    if (name.find_first_of("/\\:") != std::string::npos)
        return std::string();
    // ".dll" is dropped in any case, so "Common.DLL" becomes folder + "libCommon.so"; a name that
    // is only ".dll" keeps it.
    if (name.size() > 4 && Lower(name.substr(name.size() - 4)) == ".dll")
        name.resize(name.size() - 4);
    if (name.empty() || name == "." || name == "..")
        return std::string();
    const std::string folder = ProgramFolder();
    if (folder.empty())
        return std::string();
    return folder + "lib" + name + ".so";
}

void SetLibraryLoadFailure(const char* fileName, bool fail)
{
    if (!fileName)
        return;
    if (fail)
        Failures().insert(Lower(fileName));
    else
        Failures().erase(Lower(fileName));
}

}  // namespace platform

HMODULE LoadLibraryA(LPCTSTR fileName)
{
    // The failure set is checked against the name as given, so "Common" and "Common.dll" are
    // separate entries.
    if (!fileName || platform::Failures().count(platform::Lower(fileName)))
        return nullptr;
    const std::string path = platform::LibraryPath(fileName);
    if (path.empty())
        return nullptr;
    // RTLD_NOW resolves every symbol during loading, so a library with missing symbols fails here
    // instead of at a later call.
    return static_cast<HMODULE>(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
}

FARPROC GetProcAddress(HMODULE module, LPCTSTR procName)
{
    if (!module || !procName)
        return nullptr;
    return reinterpret_cast<FARPROC>(::dlsym(module, procName));
}

BOOL FreeLibrary(HMODULE module)
{
    // dlclose returns 0 on success; a null module gives FALSE without calling it.
    return module && ::dlclose(module) == 0 ? TRUE : FALSE;
}
