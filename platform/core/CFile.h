#pragma once

// CFile: a binary file over a POSIX descriptor with the class library's open
// modes, and CMemFile: the same interface over bytes in memory (for archives
// built or checked in memory). Open reports failure by its return value;
// it opens regular files only and never waits (a folder, a named pipe or a
// device is refused at once, as access denied);
// Read, Write and Seek on an open file throw CFileException on I/O errors.
// The share flags are accepted and ignored: Linux has no mandatory sharing.

#include <string>
#include <vector>

#include "platform/core/CException.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/Export.h"
#include "platform/core/WinTypes.h"

class PLATFORM_API CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,       // create, or empty an existing file ...
        modeNoTruncate = 0x2000,   // ... unless this is given too
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

    CFile() = default;
    // Opens or throws CFileException.
    CFile(LPCTSTR fileName, UINT openFlags);
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // FALSE when the file cannot be opened; the cause goes to *error if given.
    virtual BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);
    BOOL IsOpen() const { return m_fd >= 0; }

    // Reads up to count bytes; fewer only at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    // New position from the start of the file.
    virtual LONG Seek(LONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    DWORD SeekToEnd() { return static_cast<DWORD>(Seek(0, end)); }
    virtual DWORD GetPosition() const;
    // The size the file has now, also above 4 GB.
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(DWORD newLength);
    virtual void Flush();
    // Closes; a second Close does nothing.
    virtual void Close();
    // Closes and ignores every error.
    virtual void Abort();

    const CString& GetFilePath() const { return m_strFilePath; }
    CString GetFileName() const;

protected:
    int m_fd = -1;
    CString m_strFilePath;
};

class PLATFORM_API CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)
public:
    CMemFile() = default;
    // A file holding a copy of these bytes, positioned at the start.
    CMemFile(const void* data, std::size_t size);
    explicit CMemFile(std::vector<BYTE> bytes) : m_data(std::move(bytes)) {}

    BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    LONG Seek(LONG offset, UINT from) override;
    DWORD GetPosition() const override { return static_cast<DWORD>(m_position); }
    ULONGLONG GetLength() const override { return m_data.size(); }
    void SetLength(DWORD newLength) override;
    void Flush() override {}
    void Close() override {}
    void Abort() override {}

    const std::vector<BYTE>& GetData() const { return m_data; }

private:
    std::vector<BYTE> m_data;
    std::size_t m_position = 0;
};

namespace platform {

// What ReadWholeFile found.
enum class WholeFile {
    read,      // the bytes are the whole file
    tooLarge,  // above the bound: nothing kept
    failed,    // a read failed: nothing kept
};

// Reads an open file whole, from its start, when it holds at most nMaxBytes.
// The bound is checked before anything is read, and again while reading, so
// a huge (or sparse, or growing) file costs neither time nor memory.
PLATFORM_API WholeFile ReadWholeFile(CFile& file, std::size_t nMaxBytes, std::string& bytes);

// Why a file could not be opened, read or written, in the system's words
// ("No space left on device"), for a message after the file's name. A
// device, a pipe or a socket where a file was wanted is refused as access
// denied; its cause is kNotARegularFile. Empty when no cause is known.
inline constexpr const char* kNotARegularFile = "Not a regular file";
PLATFORM_API CString FileFailureCause(const CFileException& failure);

// Creates one folder (the parent must exist), like the run-time's _mkdir:
// 0 on success, -1 on failure (also when it exists already).
PLATFORM_API int MakeFolder(const char* path);

// Creates every level of path from the top down, one level at a time,
// ignoring failures (levels that exist, or cannot be made).
PLATFORM_API void MakeFolders(const char* path);

// The user's home folder without a final "/": $HOME, else the one the
// password database gives; empty when neither does.
PLATFORM_API CString HomeFolder();

// Seam for tools that feed the program arbitrary paths (the fuzzer): while
// switched off, MakeFolder and MakeFolders make nothing and MakeFolder fails.
PLATFORM_API void SetFolderCreation(bool bOn);

}  // namespace platform
