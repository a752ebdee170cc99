#pragma once

// Loading our own libraries by their Windows names. "Common.dll" is
// libCommon.so in the running program's own folder (from /proc/self/exe),
// opened by absolute path: never through a search path, so nothing else can
// stand in for it. A name with a folder part is refused.

#include <string>

#include "platform/core/Export.h"
#include "platform/core/WinTypes.h"

namespace platform {
struct LibraryHandle;
}  // namespace platform

using HMODULE = platform::LibraryHandle*;
using HINSTANCE = HMODULE;
using FARPROC = void (*)();

// Null when the library cannot be loaded.
PLATFORM_API HMODULE LoadLibraryA(LPCTSTR fileName);
inline HMODULE LoadLibrary(LPCTSTR fileName) { return LoadLibraryA(fileName); }
// Null when the export does not exist.
PLATFORM_API FARPROC GetProcAddress(HMODULE module, LPCTSTR procName);
PLATFORM_API BOOL FreeLibrary(HMODULE module);

namespace platform {

// The folder of the running program, ending in "/".
PLATFORM_API std::string ProgramFolder();
// The absolute path LoadLibraryA opens for a name ("" for a refused name).
PLATFORM_API std::string LibraryPath(const char* fileName);
// Test hook: while set, loading this name (compared without case) fails.
PLATFORM_API void SetLibraryLoadFailure(const char* fileName, bool fail);

}  // namespace platform
