/*
 * Loads and frees the three libraries by file name through one shared pair of helpers, each
 * library with its own handle and loaded flag. Load only sets the handle, and the caller stores
 * its result in the flag, which Free then requires before it releases anything.
 */
#include "app/LibraryLoaders.h"

#include "platform/gui/MessageBox.h"
#include "shared/SharedConstants.h"

HMODULE g_hCommonLibrary = nullptr;
HMODULE g_hEphemerisLibrary = nullptr;
HMODULE g_hAstrolexLibrary = nullptr;
BOOL g_bCommonLoaded = FALSE;
BOOL g_bEphemerisLoaded = FALSE;
BOOL g_bAstrolexLoaded = FALSE;

namespace {

BOOL Load(HMODULE& handle, const char* fileName, const char* message)
{
    // A handle that is already held is kept, so a repeated load opens nothing more.
    if (handle == nullptr)
        handle = LoadLibraryA(fileName);
    if (handle != nullptr)
        return TRUE;
    AfxMessageBox(message, MB_OK);
    return FALSE;
}

void Free(HMODULE& handle, BOOL& loaded)
{
    if (!loaded)
        return;
    if (handle != nullptr)
        FreeLibrary(handle);
    handle = nullptr;
    loaded = FALSE;
}

}  // namespace

BOOL LoadCommonLibrary() { return Load(g_hCommonLibrary, "Common.dll", g_strMsgCommonNotFound); }
BOOL LoadEphemerisLibrary() { return Load(g_hEphemerisLibrary, "Ephemeris.dll", g_strMsgEphemerisNotFound); }
BOOL LoadAstrolexLibrary() { return Load(g_hAstrolexLibrary, "Astrolex.dll", g_strMsgAstrolexNotFound); }

void FreeCommonLibrary() { Free(g_hCommonLibrary, g_bCommonLoaded); }
void FreeEphemerisLibrary() { Free(g_hEphemerisLibrary, g_bEphemerisLoaded); }
void FreeAstrolexLibrary() { Free(g_hAstrolexLibrary, g_bAstrolexLoaded); }
