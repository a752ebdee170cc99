#pragma once

// CSafeFile: writes a file whole or not at all. Every file the program
// writes goes through it, so that a full disk, a crash or a failed write
// never leaves a cut file behind and never loses the old one.
//
// Open creates a new private temporary file in the folder of the target;
// Write fills it; Close flushes it to disk, gives it the target's mode and
// renames it over the target. A symbolic link is followed: the file it names
// is replaced and the link stays. Abort, a failed Close and destruction
// without Close remove the temporary file and leave the target untouched.
//
// New files get the mode any new file gets, 0666 less the umask; the
// temporary file is private (0600) until it is whole. A file that exists
// keeps its mode, less the set-user and set-group ID bits, and its owner
// and group as far as the process may set them (root always, a user the
// groups they belong to). The old file is not written into: another hard
// link to it keeps the old bytes. A target that exists and cannot be
// written to (no write permission, a folder, a device) is refused, as
// opening it would be.
//
//   CSafeFile file;
//   if (!file.Open(path, CFile::modeCreate | CFile::modeWrite))
//       return FALSE;
//   try {
//       CArchive ar(&file, CArchive::store);
//       table.Serialize(ar);
//       ar.Close();
//       file.Close();          // the target is replaced only here
//   } catch (const CException&) {
//       return FALSE;          // the destructor drops the temporary file
//   }

#include <cstddef>

#include "platform/core/CFile.h"
#include "platform/core/Export.h"

class PLATFORM_API CSafeFile : public CFile {
    DECLARE_DYNAMIC(CSafeFile)
public:
    CSafeFile() = default;
    ~CSafeFile() override;

    // Starts replacing fileName; the open flags are not used (the file is
    // always written new). FALSE when the target cannot be replaced or no
    // file can be made beside it; the cause goes to *error if given.
    BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
    void Write(const void* buffer, UINT count) override;
    // Flush, mode, rename: throws CFileException on failure, after which the
    // temporary file is gone and the target is as it was.
    void Close() override;
    // Drops the temporary file; the target stays as it was.
    void Abort() override;

    // The file that is replaced: the requested path with its links followed.
    const CString& GetTargetPath() const { return m_strTarget; }
    // The temporary file while open, for a writer that can only be given a
    // path (Qt's PDF printer); Close then makes its bytes durable and renames
    // it as if they had come through Write.
    const CString& GetTemporaryPath() const { return m_strTemporary; }

private:
    void Discard();

    CString m_strTarget;
    CString m_strTemporary;
    unsigned m_nMode = 0600;
    // The replaced file's owner and group, given to the new file.
    bool m_bKeepOwner = false;
    unsigned m_nOwner = 0;
    unsigned m_nGroup = 0;
    std::size_t m_nWritten = 0;
};

namespace platform {

// Replaces the file at path by these bytes through a CSafeFile. FALSE (the
// old file kept) on failure; the cause goes to *error if given.
PLATFORM_API BOOL WriteWholeFile(const CString& path, const void* data, std::size_t size,
                                 CFileException* error = nullptr);

// The file a safe file opened on path replaces: every symbolic link on the
// way followed (the last one need not lead to a file that exists). Empty
// when a link cannot be read or links loop.
PLATFORM_API CString SafeFileTarget(const CString& path);

// Test seam: from now on every safe file fails as on a full disk (ENOSPC)
// once nBytes of its data have been written (those bytes do reach the
// temporary file). ClearSafeFileFault ends it.
PLATFORM_API void SetSafeFileFault(std::size_t nBytes);
PLATFORM_API void ClearSafeFileFault();

// The same seam for one scope.
class ScopedSafeFileFault {
public:
    explicit ScopedSafeFileFault(std::size_t nBytes) { SetSafeFileFault(nBytes); }
    ~ScopedSafeFileFault() { ClearSafeFileFault(); }
    ScopedSafeFileFault(const ScopedSafeFileFault&) = delete;
    ScopedSafeFileFault& operator=(const ScopedSafeFileFault&) = delete;
};

}  // namespace platform
