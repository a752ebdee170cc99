#pragma once

// CProfileFile: the framework's profile, above all the recent-file list, in
// "<config>/<registry key>/<application>.ini" (<config> is $XDG_CONFIG_HOME,
// else ~/.config), in the layout Qt's settings write and read:
//
//   [Recent%20File%20List]
//   File1=/home/ann/Qel/evening.qel
//
// A section name keeps letters, digits, "_", "-" and "." and writes every
// other character as %XX; a value is UTF-8 with backslash escapes for
// control characters, '"' and '\', and is quoted when it holds ";", "," or
// "=" or begins or ends in a blank. Lines this class does not change are
// written back byte for byte.
//
// A text value is Windows-1252 inside; a path value is the file system's own
// bytes, written as they are, so that a name in any script (UTF-8, as Qt's
// settings write it) or in no valid UTF-8 at all comes back unchanged.
//
// The file is read, and replaced whole through a safe file, only while it is
// a regular file of at most nMaxBytes, or written anew where there is none:
// a named pipe, a device, a folder or a larger file is neither waited on nor
// read, and is left as it is.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/CString.h"

class QString;

class CProfileFile {
public:
    // Ten recent files of a full path each (4096 bytes, up to three times
    // that escaped) fit with room to spare.
    static constexpr std::size_t nMaxBytes = 256 * 1024;

    explicit CProfileFile(const CString& path) : m_strPath(path) {}

    // The profile of an application under its registry key.
    static CString PathFor(const CString& registryKey, const CString& appName);

    // Reads the file; a missing one reads as empty. FALSE when it is there
    // but refused (not a regular file, above nMaxBytes, unreadable): it then
    // holds no values and Write leaves it alone.
    BOOL Read();

    // The value of an entry; FALSE when the section holds none.
    BOOL GetValue(const CString& section, const CString& entry, CString& value) const;
    BOOL GetPath(const CString& section, const CString& entry, CString& path) const;
    // Sets an entry, adding it (and its section, at the end) when missing.
    void SetValue(const CString& section, const CString& entry, const CString& value);
    void SetPath(const CString& section, const CString& entry, const CString& path);
    void RemoveValue(const CString& section, const CString& entry);
    void RemoveSection(const CString& section);

    // Replaces the file by the lines as they now stand, making its folder
    // when missing; an unchanged file is not written. FALSE when Read
    // refused the file or it could not be written (the old one stays).
    BOOL Write() const;

private:
    // The first line of a section and the end of its lines (the next
    // section's line, or the end); first is npos when there is none.
    struct Range {
        std::size_t first;
        std::size_t end;
    };
    Range FindSection(const QString& section) const;
    // The line of an entry inside a section, or npos.
    std::size_t FindEntry(const Range& range, const QString& entry) const;
    // An entry's value as bytes: UTF-8 for a text.
    BOOL GetBytes(const CString& section, const CString& entry, std::string& bytes) const;
    void SetBytes(const CString& section, const CString& entry, const std::string& bytes);

    CString m_strPath;
    std::vector<std::string> m_lines;  // without their LF
    std::vector<std::string> m_readLines;  // the lines as read
    BOOL m_bUsable = FALSE;
};
