// CFile over POSIX descriptors, CMemFile over a byte vector, folder creation.

#include "platform/core/CFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CFile, CObject)
IMPLEMENT_DYNAMIC(CMemFile, CFile)

namespace {

// errno is read once into a local, so the mapped cause and the stored system code come from the
// same value.
[[noreturn]] void ThrowErrno(const CString& path)
{
    const int error = errno;
    throw CFileException(CFileException::OsErrorToException(error), error, path);
}

}  // namespace

// Open's FALSE becomes a thrown exception carrying the cause that Open filled in.
CFile::CFile(LPCTSTR fileName, UINT openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        throw error;
}

CFile::~CFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    // Any descriptor still held is dropped first, so reopening the same object leaks nothing. The
    // path is recorded even when the open then fails, so the error can name it.
    Abort();
    m_strFilePath = fileName ? fileName : "";
    int flags = O_CLOEXEC;
    // The low two bits choose the access. The value 3 is no defined mode and is opened read-write,
    // like modeReadWrite.
    switch (openFlags & 0x3) {
    case modeRead: flags |= O_RDONLY; break;
    case modeWrite: flags |= O_WRONLY; break;
    default: flags |= O_RDWR; break;
    }
    // modeCreate alone empties an existing file. modeCreate with modeNoTruncate keeps its
    // contents. modeNoTruncate without modeCreate changes nothing.
    if (openFlags & modeCreate) {
        flags |= O_CREAT;
        if (!(openFlags & modeNoTruncate))
            flags |= O_TRUNC;
    }
    // A null or empty name fails as badPath with ENOENT, before any system call.
    if (!fileName || !*fileName) {
        if (error)
            *error = CFileException(CFileException::badPath, ENOENT, m_strFilePath);
        return FALSE;
    }
    // Without O_NONBLOCK, opening a named pipe waits for its other end for
    // ever; with it, the open returns at once and the check below refuses it.
    do {
        m_fd = ::open(fileName, flags | O_NONBLOCK, 0666);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0) {
        if (error)
            *error = CFileException(CFileException::OsErrorToException(errno), errno, m_strFilePath);
        return FALSE;
    }
    // Regular files only: a folder, a pipe, a socket or a device is no file
    // the program reads or writes.
    struct stat info {};
    if (::fstat(m_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // If fstat itself fails, info stays zeroed, so the cause is EACCES. Both folders (EISDIR)
        // and other non-regular files are reported as accessDenied.
        const int cause = S_ISDIR(info.st_mode) ? EISDIR : EACCES;
        ::close(m_fd);
        m_fd = -1;
        if (error)
            *error = CFileException(CFileException::accessDenied, cause, m_strFilePath);
        return FALSE;
    }
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
    return TRUE;
}

// The loop keeps reading until count bytes arrive or read returns 0, so a short result always
// means end of file. EINTR is retried and any other error throws.
UINT CFile::Read(void* buffer, UINT count)
{
    if (m_fd < 0)
        throw CFileException(CFileException::invalidFile, EBADF, m_strFilePath);
    UINT done = 0;
    while (done < count) {
        const ssize_t n = ::read(m_fd, static_cast<char*>(buffer) + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(m_strFilePath);
        }
        if (n == 0)
            break;
        done += static_cast<UINT>(n);
    }
    return done;
}

void CFile::Write(const void* buffer, UINT count)
{
    if (m_fd < 0)
        throw CFileException(CFileException::invalidFile, EBADF, m_strFilePath);
    UINT done = 0;
    while (done < count) {
        const ssize_t n = ::write(m_fd, static_cast<const char*>(buffer) + done, count - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowErrno(m_strFilePath);
        }
        done += static_cast<UINT>(n);
    }
}

// Any from other than begin or current is taken as end. A position beyond LONG_MAX throws badSeek
// with EOVERFLOW, so no value is cut down into the LONG result.
LONG CFile::Seek(LONG offset, UINT from)
{
    if (m_fd < 0)
        throw CFileException(CFileException::invalidFile, EBADF, m_strFilePath);
    const int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : SEEK_END;
    const off_t position = ::lseek(m_fd, offset, whence);
    if (position < 0)
        ThrowErrno(m_strFilePath);
    if (position > LONG_MAX)
        throw CFileException(CFileException::badSeek, EOVERFLOW, m_strFilePath);
    return static_cast<LONG>(position);
}

DWORD CFile::GetPosition() const
{
    if (m_fd < 0)
        throw CFileException(CFileException::invalidFile, EBADF, m_strFilePath);
    const off_t position = ::lseek(m_fd, 0, SEEK_CUR);
    if (position < 0)
        ThrowErrno(m_strFilePath);
    return static_cast<DWORD>(position);
}

// An fstat failure is reported as invalidFile with EBADF, whatever the real errno was. A negative
// size reads as 0.
ULONGLONG CFile::GetLength() const
{
    struct stat info;
    if (m_fd < 0 || ::fstat(m_fd, &info) != 0)
        throw CFileException(CFileException::invalidFile, EBADF, m_strFilePath);
    return static_cast<ULONGLONG>(std::max<off_t>(info.st_size, 0));
}

void CFile::SetLength(DWORD newLength)
{
    if (m_fd < 0 || ::ftruncate(m_fd, static_cast<off_t>(newLength)) != 0)
        ThrowErrno(m_strFilePath);
}

// fsync failing with EINVAL or EROFS is ignored, since that file cannot be synced. A closed file
// flushes nothing.
void CFile::Flush()
{
    if (m_fd >= 0 && ::fsync(m_fd) != 0 && errno != EINVAL && errno != EROFS)
        ThrowErrno(m_strFilePath);
}

// m_fd is cleared before close, so even after a throw the object counts as closed and a second
// Close returns at once. EINTR is not reported because Linux frees the descriptor anyway.
void CFile::Close()
{
    if (m_fd < 0)
        return;
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR)
        ThrowErrno(m_strFilePath);
}

void CFile::Abort()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

// Returns the text after the last '/', e.g. "/a/b.txt" gives "b.txt". A path without '/' comes
// back whole; a path ending in '/' gives an empty name.
CString CFile::GetFileName() const
{
    const int slash = m_strFilePath.ReverseFind('/');
    return slash < 0 ? m_strFilePath : m_strFilePath.Mid(slash + 1);
}

CMemFile::CMemFile(const void* data, std::size_t size)
    : m_data(static_cast<const BYTE*>(data), static_cast<const BYTE*>(data) + size)
{
}

// A memory file has no path to open, so this always fails with generic.
BOOL CMemFile::Open(LPCTSTR, UINT, CFileException* error)
{
    if (error)
        *error = CFileException(CFileException::generic);
    return FALSE;
}

// A position past the end, left by Seek, reads 0 bytes rather than failing.
UINT CMemFile::Read(void* buffer, UINT count)
{
    const std::size_t n = m_position < m_data.size() ? std::min<std::size_t>(count, m_data.size() - m_position) : 0;
    if (n)
        std::memcpy(buffer, m_data.data() + m_position, n);
    m_position += n;
    return static_cast<UINT>(n);
}

// Writing past the end grows the vector, and the gap is zero-filled. Example: at position 10 in 4
// bytes, writing 2 bytes makes 12, with bytes 4 to 9 zero.
void CMemFile::Write(const void* buffer, UINT count)
{
    if (m_position + count > m_data.size())
        m_data.resize(m_position + count);
    if (count)
        std::memcpy(m_data.data() + m_position, buffer, count);
    m_position += count;
}

// The position is computed in long long, so base plus offset cannot overflow. Positions past the
// end are allowed, but anything below 0 or above LONG_MAX throws badSeek.
LONG CMemFile::Seek(LONG offset, UINT from)
{
    const long long base = from == begin ? 0 : from == current ? static_cast<long long>(m_position) : static_cast<long long>(m_data.size());
    const long long position = base + offset;
    if (position < 0 || position > LONG_MAX)
        throw CFileException(CFileException::badSeek, EINVAL);
    m_position = static_cast<std::size_t>(position);
    return static_cast<LONG>(position);
}

// A shrink pulls the position back to the new end.
void CMemFile::SetLength(DWORD newLength)
{
    m_data.resize(newLength);
    m_position = std::min<std::size_t>(m_position, newLength);
}

namespace platform {

namespace {
// A process-wide switch, on unless SetFolderCreation turns it off.
bool s_bFolderCreation = true;
}  // namespace

void SetFolderCreation(bool bOn) { s_bFolderCreation = bOn; }

CString HomeFolder()
{
    CString home;
    const char* env = std::getenv("HOME");
    if (env && *env)
        home = env;
    else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        home = pw->pw_dir;
    // Only trailing slashes are removed and a lone "/" is kept: "/home/u//" becomes "/home/u".
    while (home.GetLength() > 1 && home.Right(1) == "/")
        home = home.Left(home.GetLength() - 1);
    return home;
}

WholeFile ReadWholeFile(CFile& file, std::size_t nMaxBytes, std::string& bytes)
{
    bytes.clear();
    try {
        // The size is checked before any byte is read, so a too-large file costs no reading.
        const ULONGLONG length = file.GetLength();
        if (length > nMaxBytes)
            return WholeFile::tooLarge;
        file.SeekToBegin();
        // One byte more than the length finds the end; a file that grows
        // while it is read is followed up to one byte past the bound.
        bytes.resize(static_cast<std::size_t>(length) + 1);
        std::size_t done = 0;
        for (;;) {
            // When the buffer fills, it grows by doubling, capped at nMaxBytes + 1; filling that
            // last byte proves the bound was passed. Example: nMaxBytes 100 and length 10 give 11
            // bytes; a growing file goes to 22, 44, 88, 101, and 101 full means tooLarge.
            if (done == bytes.size()) {
                if (done > nMaxBytes) {
                    bytes.clear();
                    return WholeFile::tooLarge;
                }
                bytes.resize(std::min(2 * done, nMaxBytes + 1));
            }
            const UINT read = file.Read(&bytes[done], static_cast<UINT>(bytes.size() - done));
            if (read == 0)
                break;
            done += read;
        }
        bytes.resize(done);
        return WholeFile::read;
    } catch (const CFileException&) {
        bytes.clear();
        return WholeFile::failed;
    }
}

CString FileFailureCause(const CFileException& failure)
{
    struct stat info {};
    // An existing path that is neither a regular file nor a folder gets kNotARegularFile. A folder
    // falls through to the system text for its stored code, EISDIR.
    if (!failure.m_strFileName.IsEmpty() && ::stat(failure.m_strFileName.c_str(), &info) == 0 &&
        !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
        return kNotARegularFile;
    // The default code -1, or 0, gives no system text, so the cause is empty.
    if (failure.m_lOsError > 0)
        return std::strerror(static_cast<int>(failure.m_lOsError));
    return CString();
}

int MakeFolder(const char* path)
{
    // A null or empty path, or switched-off creation, fails without a system call.
    if (!path || !*path || !s_bFolderCreation)
        return -1;
    return ::mkdir(path, 0777) == 0 ? 0 : -1;
}

void MakeFolders(const char* path)
{
    if (!path)
        return;
    const std::string full(path);
    // The search starts at index 1 so a leading '/' is not a level of its own: "/a/b/c" tries
    // "/a", "/a/b", "/a/b/c". A trailing '/' retries the full path, which then simply fails as
    // existing.
    for (std::size_t slash = full.find('/', 1); ; slash = full.find('/', slash + 1)) {
        const std::string level = full.substr(0, slash);
        if (!level.empty())
            MakeFolder(level.c_str());
        if (slash == std::string::npos)
            break;
    }
}

}  // namespace platform
