#include "app/FilesDirectories.h"

#include <algorithm>
#include <cerrno>
#include <string>

#include <sys/stat.h>

#include "common/Common.h"
#include "platform/core/SafeFile.h"
#include "shared/SharedConstants.h"


namespace {

constexpr int s_nSectionLength = 13; // "[Directories]"

// One folder level; an existing folder, a missing parent or a bad name is
// ignored.
void CreateFolder(const CString& folder)
{
    if (!folder.IsEmpty())
        platform::MakeFolder(folder.c_str());
}

// A folder line as a text: a NUL byte, which no path holds, ends it.
CString FolderText(const std::string& bytes, size_t first, size_t last)
{
    std::string line = bytes.substr(first, last - first);
    const size_t nul = line.find('\0');
    if (nul != std::string::npos)
        line.resize(nul);
    // No one means a folder whose name ends in white space: a hand edit or
    // a Windows line end left it, in any order.
    const size_t end = line.find_last_not_of(" \t\r\n\v\f");
    line.resize(end == std::string::npos ? 0 : end + 1);
    return CString(line);
}

// A line written for Windows ("C:\Qel\Data\"): Linux would take it as one
// odd name in the current folder.
BOOL IsWindowsFolder(const CString& folder)
{
    const int length = folder.GetLength();
    if (length >= 2 && folder[1] == ':' && ((folder[0] >= 'A' && folder[0] <= 'Z') || (folder[0] >= 'a' && folder[0] <= 'z')))
        return TRUE;
    return folder.Find('\\') >= 0;
}

} // namespace

BOOL HoldsControlCharacter(const CString& name)
{
    const std::string& bytes = name.Bytes();
    const auto at = [&bytes](std::size_t i) { return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u; };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned int c = at(i);
        if (c < 0x20 || c == 0x7F)
            return TRUE;
        // C2 80..C2 9F: U+0080..U+009F; E2 80 A8 and E2 80 A9: U+2028, U+2029.
        if (c == 0xC2 && at(i + 1) >= 0x80 && at(i + 1) <= 0x9F)
            return TRUE;
        if (c == 0xE2 && at(i + 1) == 0x80 && (at(i + 2) == 0xA8 || at(i + 2) == 0xA9))
            return TRUE;
    }
    return FALSE;
}

CString GetDefaultQelRoot()
{
    CString home = platform::HomeFolder();
    if (home.IsEmpty() || home.Right(1) != "/")
        home += "/";
    return home + g_strDefaultRootFolder;
}

BOOL FileIsThere(const CString& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        return FALSE;
    // A loop of links leads to no file at all.
    return ::stat(path.c_str(), &info) == 0 || errno != ELOOP;
}

CDirectories::CDirectories() : m_bDeltaTimeLoaded(FALSE), m_strSettingsFile(g_strSettingsFile)
{
    const CString root = GetDefaultQelRoot();
    m_strDataDir = root + g_strDefaultDataFolder;
    m_strExportDir = root + g_strDefaultExportFolder;
    m_strPredictionsName = g_strDefaultPredictionsFile;
    m_strIlocName = g_strDefaultILOCFile;
    m_strEphemerisDir = root + g_strDefaultEphemerisFolder;
    m_strDeltaTimeDir = root;
    m_strDeltaTimeFile = root + g_strDeltaTimeFile;
    m_strLimbProfilesDir = root;
}

void CDirectories::TrimLineEnd(CString& text)
{
    int length = text.GetLength();
    while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n'))
        --length;
    if (length < text.GetLength())
        text = text.Left(length);
}

void CDirectories::SetDeltaTimeFolder(const CString& strFolder)
{
    m_strDeltaTimeDir = strFolder;
    m_strDeltaTimeFile = strFolder + g_strDeltaTimeFile;
}

CString CDirectories::ReadSettings()
{
    m_strRefusedLines.Empty();
    // Reading needs no write access: a read-only settings file still gives
    // its folders.
    if (!m_fileSettings.Open(m_strSettingsFile, CFile::modeRead))
        return WriteSettings();
    std::string bytes;
    const platform::WholeFile read = platform::ReadWholeFile(m_fileSettings, g_nMaxSettingsFileBytes, bytes);
    m_fileSettings.Abort();
    if (read == platform::WholeFile::tooLarge) {
        // No settings file grows this large: it is damaged, and rewriting
        // it would lose what it holds.
        UseDefaultFolders();
        return g_strMsgSettingsDamaged;
    }
    if (read != platform::WholeFile::read)
        return WriteSettings();

    // Every byte counts, also after a NUL.
    const size_t section = bytes.find(g_strDirectoriesSection);
    if (section == std::string::npos)
        return WriteSettings();
    // One line-end byte after the name; a second only for CR LF.
    size_t position = section + s_nSectionLength + 1;
    if (position < bytes.size() && bytes[position - 1] == '\r' && bytes[position] == '\n')
        ++position;
    position = std::min(position, bytes.size());

    // Data, export, ephemeris and Delta T: up to the next LF; a missing line
    // leaves its folder empty.
    CString* const folders[] = {&m_strDataDir, &m_strExportDir, &m_strEphemerisDir, &m_strDeltaTimeDir};
    for (CString* folder : folders) {
        const size_t lf = bytes.find('\n', position);
        if (lf == std::string::npos) {
            folder->Empty();
            continue;
        }
        *folder = FolderText(bytes, position, lf);
        position = lf + 1;
    }

    // The limb folder is the fifth line; whatever a hand edit put after it
    // is not part of the folder.
    size_t end = bytes.find('\n', position);
    if (end == std::string::npos)
        end = bytes.size();
    m_strLimbProfilesDir = FolderText(bytes, position, end);
    TakeFolderLines();
    return CString();
}

void CDirectories::UseDefaultFolders()
{
    const CDirectories defaults;
    m_strDataDir = defaults.m_strDataDir;
    m_strExportDir = defaults.m_strExportDir;
    m_strEphemerisDir = defaults.m_strEphemerisDir;
    m_strLimbProfilesDir = defaults.m_strLimbProfilesDir;
    SetDeltaTimeFolder(defaults.m_strDeltaTimeDir);
}

void CDirectories::TakeFolderLines()
{
    // File names are appended to the folders directly, so each must end in
    // "/"; a hand edit may have left it out.
    const CDirectories defaults;
    struct Line {
        CString* folder;
        const CString* fallback;
    };
    const Line lines[] = {
        {&m_strDataDir, &defaults.m_strDataDir},
        {&m_strExportDir, &defaults.m_strExportDir},
        {&m_strEphemerisDir, &defaults.m_strEphemerisDir},
        {&m_strDeltaTimeDir, &defaults.m_strDeltaTimeDir},
        {&m_strLimbProfilesDir, &defaults.m_strLimbProfilesDir},
    };
    for (const Line& line : lines) {
        if (IsWindowsFolder(*line.folder)) {
            if (m_strRefusedLines.IsEmpty())
                m_strRefusedLines = g_strMsgSettingsFoldersRefused;
            m_strRefusedLines += "\n" + *line.folder;
            *line.folder = *line.fallback;
        }
        AddBackslash(line.folder);
    }
    SetDeltaTimeFolder(m_strDeltaTimeDir);
}

CString CDirectories::WriteSettings()
{
    // The folders in use exist also when the file cannot be written.
    CreateFolder(m_strDeltaTimeDir);
    CreateFolder(m_strDataDir);
    CreateFolder(m_strExportDir);
    CreateFolder(m_strEphemerisDir);
    CreateFolder(m_strLimbProfilesDir);

    // The old text is read first: what lies before the section is kept. A
    // file too large to read is left as it is.
    std::string bytes;
    if (m_fileSettings.Open(m_strSettingsFile, CFile::modeRead)) {
        const platform::WholeFile read = platform::ReadWholeFile(m_fileSettings, g_nMaxSettingsFileBytes, bytes);
        m_fileSettings.Abort();
        if (read != platform::WholeFile::read)
            return g_strMsgSettingsNotSaved;
    }

    // Everything up to and with the section line end is kept; the section is
    // appended after two empty lines when there is none.
    std::string text;
    const size_t section = bytes.find(g_strDirectoriesSection);
    if (section == std::string::npos) {
        text = bytes + "\n\n" + g_strDirectoriesSection + "\n";
    } else if (section + s_nSectionLength < bytes.size()) {
        text = bytes.substr(0, section + s_nSectionLength + 1);
    } else {
        // The name ends the file: give it its line end.
        text = bytes + "\n";
    }

    // A lone CR kept after the name and an empty data line would read back
    // as one CR LF line end, and every folder would move up a line.
    if (text.back() == '\r' && m_strDataDir.IsEmpty())
        text += '\n';

    text += m_strDataDir.Bytes() + "\n";
    text += m_strExportDir.Bytes() + "\n";
    text += m_strEphemerisDir.Bytes() + "\n";
    text += m_strDeltaTimeDir.Bytes() + "\n";
    text += m_strLimbProfilesDir.Bytes() + "\n";

    // The whole new file replaces the old one, or the old one stays.
    if (!platform::WriteWholeFile(m_strSettingsFile, text.data(), text.size()))
        return FileIsThere(m_strSettingsFile) ? g_strMsgSettingsNotSaved : g_strMsgSettingsNotCreated;
    return CString();
}

// ---- Rules of the Directories dialog ------------------------------------------

void CDirectoriesFields::LoadFrom(const CDirectories& directories)
{
    m_strData = directories.m_strDataDir;
    m_strExport = directories.m_strExportDir;
    m_strEphemeris = directories.m_strEphemerisDir;
    m_strDeltaTime = directories.m_strDeltaTimeDir;
    m_strLimbProfiles = directories.m_strLimbProfilesDir;
}

BOOL CDirectoriesFields::Accept(CString* pMessage, int* pFocusControl)
{
    struct Field {
        CString* text;
        int control;
    };
    const Field fields[] = {
        {&m_strData, IDC_DIR_DATA},
        {&m_strExport, IDC_DIR_EXPORT},
        {&m_strEphemeris, IDC_DIR_EPHEMERIS},
        {&m_strDeltaTime, IDC_DIR_DELTA_TIME},
        {&m_strLimbProfiles, IDC_DIR_LIMB_PROFILES},
    };
    for (const Field& field : fields) {
        const char* refused = nullptr;
        if (field.text->GetLength() > g_nMaxFolderLength)
            refused = g_strMsgFolderTooLong;
        else if (HoldsControlCharacter(*field.text))
            refused = g_strMsgFolderControlCharacter;
        else if (IsWindowsFolder(*field.text))
            refused = g_strMsgFolderNotLinux; // the next start would refuse it
        if (refused) {
            if (pMessage)
                *pMessage = refused;
            if (pFocusControl)
                *pFocusControl = field.control;
            return FALSE;
        }
    }
    for (const Field& field : fields)
        AddBackslash(field.text);
    return TRUE;
}

BOOL ApplyDirectoriesFields(const CDirectoriesFields& fields, CDirectories& directories)
{
    directories.m_strDataDir = fields.m_strData;
    directories.m_strExportDir = fields.m_strExport;
    directories.m_strEphemerisDir = fields.m_strEphemeris;
    BOOL deltaTimeChanged = FALSE;
    if (fields.m_strDeltaTime != directories.m_strDeltaTimeDir) {
        directories.SetDeltaTimeFolder(fields.m_strDeltaTime);
        deltaTimeChanged = TRUE;
    }
    directories.m_strLimbProfilesDir = fields.m_strLimbProfiles;
    return deltaTimeChanged;
}
