#pragma once

// Loading the three libraries by name around the work that needs them, to
// make sure a library is there before that work starts. Calls into the
// libraries always go through the load-time binding; these loads resolve no
// function. A library is opened by its absolute path beside the program.

#include "platform/core/Library.h"
#include "platform/core/WinTypes.h"

// Handles of the by-name loads (null when not held) and the callers' loaded
// flags (set by the caller from the result of the load).
extern HMODULE g_hCommonLibrary;
extern HMODULE g_hEphemerisLibrary;
extern HMODULE g_hAstrolexLibrary;
extern BOOL g_bCommonLoaded;
extern BOOL g_bEphemerisLoaded;
extern BOOL g_bAstrolexLoaded;

// Loads the library unless it is held already; TRUE when it is held
// afterwards, else its message ("Common DLL not found." and the like) and FALSE.
BOOL LoadCommonLibrary();
BOOL LoadEphemerisLibrary();
BOOL LoadAstrolexLibrary();

// When the loaded flag is set: releases the library, clears handle and flag.
void FreeCommonLibrary();
void FreeEphemerisLibrary();
void FreeAstrolexLibrary();
