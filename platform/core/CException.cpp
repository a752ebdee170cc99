// Exception texts and errno mapping.

#include "platform/core/CException.h"

#include <cerrno>

const char* CException::what() const noexcept { return "class library exception"; }

// Each cause has its own fixed text; any cause without a case, including none, falls to the
// default "archive: error".
const char* CArchiveException::what() const noexcept
{
    switch (m_cause) {
    case generic: return "archive: inconsistent data";
    case readOnly: return "archive: storing into a loading archive";
    case endOfFile: return "archive: unexpected end of data";
    case writeOnly: return "archive: loading from a storing archive";
    case badIndex: return "archive: bad object or class index";
    case badClass: return "archive: unknown or unexpected class";
    case badSchema: return "archive: unsupported schema";
    default: return "archive: error";
    }
}

// Causes without a case of their own (none, generic, invalidFile, removeCurrentDir, directoryFull,
// sharingViolation, lockViolation) all give "file: error".
const char* CFileException::what() const noexcept
{
    switch (m_cause) {
    case fileNotFound: return "file: not found";
    case badPath: return "file: bad path";
    case tooManyOpenFiles: return "file: too many open files";
    case accessDenied: return "file: access denied";
    case badSeek: return "file: bad seek";
    case hardIO: return "file: input/output error";
    case diskFull: return "file: disk full";
    case endOfFile: return "file: end of file";
    default: return "file: error";
    }
}

// Several errno values share one cause: ENAMETOOLONG gives badPath, EDQUOT gives diskFull. A
// folder (EISDIR) counts as access denied, as CFile::Open reports it. Zero gives none, and any
// value not listed gives generic.
int CFileException::OsErrorToException(LONG osError)
{
    switch (osError) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return accessDenied;
    case EBADF: return invalidFile;
    case ESPIPE:
    case EINVAL: return badSeek;
    case EIO: return hardIO;
    case ENOSPC:
    case EDQUOT: return diskFull;
    default: return generic;
    }
}
