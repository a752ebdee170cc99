// CSafeFile: a temporary file beside the target, renamed over it when whole.

#include "platform/core/SafeFile.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CSafeFile, CFile)

namespace {

constexpr std::size_t s_nNoFault = static_cast<std::size_t>(-1);
std::atomic<std::size_t> s_nFaultAfter{s_nNoFault};

// Links nest at most this deep, as the kernel allows.
constexpr int s_nMaxLinks = 40;

CFileException ErrnoException(int error, const CString& path)
{
    return CFileException(CFileException::OsErrorToException(error), error, path);
}

// The folder part of a path with its slash ("" for a bare name).
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file the path names once every symbolic link is followed; it need
// not exist. 0, or the errno of the failure.
int FollowLinks(std::string& path)
{
    for (int hops = 0; hops < s_nMaxLinks; ++hops) {
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0)
            return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(info.st_mode))
            return 0;
        std::string link(PATH_MAX, '\0');
        const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
        if (length < 0)
            return errno;
        link.resize(static_cast<std::size_t>(length));
        path = link.front() == '/' ? link : FolderOf(path) + link;
    }
    return ELOOP;
}

// Makes the rename durable; a folder that cannot be synced costs nothing
// but durability.
void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// ".name.XXXXXX" beside the target, its name part cut so that the name
// stays within the folder's name limit and the path within the system's
// (PATH_MAX counts the closing NUL), even for a target at either limit.
// Where the path limit leaves less room than that, as much of ".XXXXXX" as
// fits: the six letters mkostemp needs fit wherever the target's name has
// six bytes. A folder that leaves less room gives a pattern that is refused
// as too long before anything is written.
std::string TemporaryPattern(const std::string& target)
{
    const std::string folder = FolderOf(target);
    std::string name = target.substr(folder.size());
    long limit = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    if (limit <= 0)
        limit = NAME_MAX;
    const std::string suffix = ".XXXXXX";
    constexpr std::size_t longestPath = PATH_MAX - 1;
    const std::size_t pathRoom = longestPath > folder.size() ? longestPath - folder.size() : 0;
    if (pathRoom < suffix.size() + 1)
        return folder + suffix.substr(suffix.size() - std::max<std::size_t>(pathRoom, 6));
    const std::size_t added = suffix.size() + 1;  // "." and ".XXXXXX"
    std::size_t room = static_cast<std::size_t>(std::max(limit - static_cast<long>(added), 1L));
    room = std::min(room, pathRoom - added);
    if (name.size() > room) {
        std::size_t cut = room;
        // Not inside a UTF-8 sequence: back up over its continuation bytes.
        for (int back = 0; back < 3 && cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80; ++back)
            --cut;
        name.resize(cut);
    }
    return folder + "." + name + suffix;
}

// The mode a new file gets, as open() would give it: 0666 less the umask.
// umask() only reads it by setting it: it is set back at once, and a file
// made meanwhile gets a stricter mode, never a looser one.
unsigned NewFileMode()
{
    const mode_t mask = ::umask(077);
    ::umask(mask);
    return 0666 & ~static_cast<unsigned>(mask);
}

// The old file's owner and group for the new one, as far as the process may
// give them: another user's document saved by root stays its owner's; a
// user may keep a group of theirs but not another user's ownership. What
// cannot be given leaves the new file the process's, and the save goes on.
void KeepOwner(int fd, uid_t owner, gid_t group)
{
    struct stat info;
    if (::fstat(fd, &info) != 0 || (info.st_uid == owner && info.st_gid == group))
        return;
    if (::fchown(fd, owner, group) == 0 || info.st_gid == group)
        return;
    // Another user's file: the group may still be one of the user's.
    if (::fchown(fd, static_cast<uid_t>(-1), group) != 0)
        return;  // the process's group it is
}

}  // namespace

CSafeFile::~CSafeFile() { Discard(); }

BOOL CSafeFile::Open(LPCTSTR fileName, UINT, CFileException* error)
{
    Discard();
    m_strFilePath = fileName ? fileName : "";
    m_strTarget.Empty();
    m_nWritten = 0;
    m_bKeepOwner = false;
    auto fail = [&](int cause, int osError) {
        if (error)
            *error = CFileException(cause, osError, m_strFilePath);
        return FALSE;
    };
    if (m_strFilePath.IsEmpty())
        return fail(CFileException::badPath, ENOENT);

    std::string target = m_strFilePath.Bytes();
    if (const int cause = FollowLinks(target))
        return fail(CFileException::OsErrorToException(cause), cause);

    // An existing target must be a regular file we may write; it lends the
    // new file its mode.
    m_nMode = NewFileMode();
    struct stat info;
    if (::stat(target.c_str(), &info) == 0) {
        if (S_ISDIR(info.st_mode))
            return fail(CFileException::accessDenied, EISDIR);
        if (!S_ISREG(info.st_mode))
            return fail(CFileException::accessDenied, EACCES);
        if (::access(target.c_str(), W_OK) != 0)
            return fail(CFileException::OsErrorToException(errno), errno);
        // Set-user and set-group ID are never handed on: the new file's
        // owner may not be the old one's.
        m_nMode = info.st_mode & 07777 & ~static_cast<unsigned>(S_ISUID | S_ISGID);
        m_bKeepOwner = true;
        m_nOwner = info.st_uid;
        m_nGroup = info.st_gid;
    } else if (errno != ENOENT) {
        return fail(CFileException::OsErrorToException(errno), errno);
    }

    std::string temporary = TemporaryPattern(target);
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);  // mode 0600
    if (fd < 0)
        return fail(CFileException::OsErrorToException(errno), errno);
    m_fd = fd;
    m_strTarget = CString(target);
    m_strTemporary = CString(temporary);
    return TRUE;
}

void CSafeFile::Write(const void* buffer, UINT count)
{
    const std::size_t limit = s_nFaultAfter.load();
    if (limit != s_nNoFault && m_nWritten + count > limit) {
        const UINT allowed = m_nWritten < limit ? static_cast<UINT>(limit - m_nWritten) : 0;
        CFile::Write(buffer, allowed);
        m_nWritten += allowed;
        throw ErrnoException(ENOSPC, m_strFilePath);
    }
    CFile::Write(buffer, count);
    m_nWritten += count;
}

void CSafeFile::Close()
{
    if (m_strTemporary.IsEmpty()) {
        CFile::Close();
        return;
    }
    try {
        Flush();
        if (m_bKeepOwner)
            KeepOwner(m_fd, m_nOwner, m_nGroup);
        if (::fchmod(m_fd, static_cast<mode_t>(m_nMode)) != 0)
            throw ErrnoException(errno, m_strFilePath);
        CFile::Close();
        if (::rename(m_strTemporary.c_str(), m_strTarget.c_str()) != 0)
            throw ErrnoException(errno, m_strFilePath);
    } catch (const CFileException&) {
        Discard();
        throw;
    }
    m_strTemporary.Empty();
    SyncFolder(FolderOf(m_strTarget.Bytes()));
}

void CSafeFile::Abort() { Discard(); }

void CSafeFile::Discard()
{
    CFile::Abort();
    if (!m_strTemporary.IsEmpty()) {
        ::unlink(m_strTemporary.c_str());
        m_strTemporary.Empty();
    }
}

namespace platform {

CString SafeFileTarget(const CString& path)
{
    std::string target = path.Bytes();
    if (target.empty() || FollowLinks(target) != 0)
        return CString();
    return CString(target);
}

BOOL WriteWholeFile(const CString& path, const void* data, std::size_t size, CFileException* error)
{
    CSafeFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite, error))
        return FALSE;
    try {
        const char* bytes = static_cast<const char*>(data);
        for (std::size_t done = 0; done < size;) {
            const UINT part = static_cast<UINT>(std::min<std::size_t>(size - done, 1u << 30));
            file.Write(bytes + done, part);
            done += part;
        }
        file.Close();
    } catch (const CFileException& failure) {
        if (error)
            *error = failure;
        return FALSE;
    }
    return TRUE;
}

void SetSafeFileFault(std::size_t nBytes) { s_nFaultAfter = nBytes; }

void ClearSafeFileFault() { s_nFaultAfter = s_nNoFault; }

}  // namespace platform
