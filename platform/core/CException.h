#pragma once

// The class library's exceptions, thrown by value and caught by reference:
//   try { ... } catch (const CArchiveException& e) { ... e.m_cause ... }
// Only the file and archive layers throw them.

#include <exception>

#include "platform/core/CString.h"
#include "platform/core/Export.h"
#include "platform/core/WinTypes.h"

class PLATFORM_API CException : public std::exception {
public:
    const char* what() const noexcept override;
};

class PLATFORM_API CArchiveException : public CException {
public:
    enum {
        none,
        generic,      // e.g. an object claimed by two owners, or a count beyond the archive's range
        readOnly,     // storing into a loading archive
        endOfFile,    // the data end inside a value
        writeOnly,    // loading from a storing archive
        badIndex,     // a reference to an index not yet read, or of the wrong kind
        badClass,     // unknown class, a class that cannot be created, or not the expected class
        badSchema,    // stored schema differs and the class is not versionable
    };

    explicit CArchiveException(int cause = none, const CString& fileName = CString()) : m_cause(cause), m_strFileName(fileName) {}
    const char* what() const noexcept override;

    int m_cause;
    CString m_strFileName;
};

class PLATFORM_API CFileException : public CException {
public:
    enum {
        none,
        generic,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };

    explicit CFileException(int cause = none, LONG osError = -1, const CString& fileName = CString())
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}
    const char* what() const noexcept override;

    // The cause for an errno value.
    static int OsErrorToException(LONG osError);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};
