#pragma once

// The five folders of the folder settings with their defaults, the settings
// file "Qel.INI" that keeps them, and the rules of the Directories dialog.
//
// Settings file, bytes: any text before the section is kept; the section
// name "[Directories]"; one line-end byte (a CR may be followed by an LF);
// five folder lines, each ended by an LF (a CR before it is ignored when
// reading): data, export, ephemeris, Delta T, limb profiles. The program
// writes LF only and nothing after the fifth line, and never cuts the file
// in place: a full disk must not leave half a section behind.

#include <cstddef>

#include "platform/core/CFile.h"
#include "platform/core/CObject.h"
#include "platform/core/CString.h"


// Folder texts are refused above this length by the Directories dialog.
constexpr int g_nMaxFolderLength = 99;

// A settings file holds five folder lines and perhaps a few lines of a hand
// edit before them; one above this size is damaged, and is neither read nor
// written over.
constexpr std::size_t g_nMaxSettingsFileBytes = 64 * 1024;

// The default root "$HOME/Qel/" ("/" ends every folder).
CString GetDefaultQelRoot();

// Anything at the path, also what no file can be read from (a folder, a
// pipe, a link to nothing): after a failed write it is what was kept. A loop
// of links is no file.
BOOL FileIsThere(const CString& path);

class CDirectories : public CObject {
public:
    CDirectories();

    // Reads the section into the five folders and derives the Delta T file
    // path; a missing file or section writes the current values instead.
    // Returns the message of that write, empty when none failed.
    // A folder line loses its trailing white space, CRs included (a line of
    // it is empty), and lacking its final "/" gets it; a Windows line (a drive
    // letter or a backslash) gives the default folder and is named in
    // m_strRefusedLines. A file above g_nMaxSettingsFileBytes is damaged:
    // the default folders are taken, the file is left as it is and its
    // message returned.
    CString ReadSettings();

    // Tries to create the five folders one level each, ignoring failures,
    // and writes the section (after the kept text, or appended after two
    // empty lines). The whole new file replaces the old one; when it cannot
    // be written (or the old one, above g_nMaxSettingsFileBytes, cannot be
    // read) the old file stays as it was and the message to show is returned
    // (empty on success); it tells whether there was an old file.
    CString WriteSettings();

    // Removes every trailing CR and LF.
    static void TrimLineEnd(CString& text);

    // The Delta T folder followed by "DeltaTime.dat".
    void SetDeltaTimeFolder(const CString& strFolder);

    CString m_strDataDir;        // "Qel Files:"
    CString m_strExportDir;      // export files
    CString m_strPredictionsName;
    CString m_strIlocName;
    CString m_strEphemerisDir;   // monthly ephemeris files
    CString m_strDeltaTimeDir;   // folder of "DeltaTime.dat"
    CString m_strDeltaTimeFile;  // that folder followed by "DeltaTime.dat"
    CString m_strLimbProfilesDir;
    CFile m_fileSettings;
    CFile m_fileDeltaTime;
    BOOL m_bDeltaTimeLoaded;     // the Delta T table was read from its file
    CString m_strSettingsFile;   // "Qel.INI", in the current folder
    // The message naming the folder lines the last read refused, one a
    // line; empty when none was.
    CString m_strRefusedLines;

private:
    void ReadFolders(const CString& text, int position);
    // The five folders of a new CDirectories.
    void UseDefaultFolders();
    // The folder lines as read made folders (see ReadSettings).
    void TakeFolderLines();
};

// ---- Rules of the Directories dialog ------------------------------------------

// A folder or file name as a name field holds it: the file system's bytes,
// UTF-8 for what was typed. TRUE when it holds a tab, a line break or
// another control character: a byte below 0x20 or 0x7F, or the UTF-8 of a C1
// control (U+0080 to U+009F, the line break NEL among them) or of the line
// and paragraph separators U+2028 and U+2029. Written out, such a name would
// break a line of the settings file, or name what no one can type again. A
// lone byte 0x80 to 0x9F is a letter of a one-byte encoding (Windows-1252's
// euro sign), not a control. The Directories and the Export dialog refuse
// such names.
BOOL HoldsControlCharacter(const CString& name);

enum DirectoriesDialogControl {
    IDC_DIR_DATA = 143,
    IDC_DIR_EXPORT = 144,
    IDC_DIR_EPHEMERIS = 140,
    IDC_DIR_DELTA_TIME = 141,
    IDC_DIR_LIMB_PROFILES = 142,
};

// The five texts in the dialog's order top to bottom: data, export,
// ephemeris, Delta T, limb profiles.
struct CDirectoriesFields {
    CString m_strData;
    CString m_strExport;
    CString m_strEphemeris;
    CString m_strDeltaTime;
    CString m_strLimbProfiles;

    void LoadFrom(const CDirectories& directories);

    // OK: a text longer than 99 characters is refused (message, its field to
    // focus) rather than cut, and so is one holding a control character (see
    // HoldsControlCharacter) and a Windows folder (a drive letter or a
    // backslash); then "/" is appended to each text that lacks one. Letter
    // case is kept: the file system tells cases apart.
    BOOL Accept(CString* pMessage, int* pFocusControl);
};

// The Directories command after OK: takes over the data, export and
// ephemeris folders, the Delta T folder when it differs (exact comparison;
// returns TRUE, the caller then reloads the Delta T table) and the limb
// folder; the caller then reopens the limb data and writes the settings.
BOOL ApplyDirectoriesFields(const CDirectoriesFields& fields, CDirectories& directories);
