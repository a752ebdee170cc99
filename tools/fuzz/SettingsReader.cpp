// "Qel.INI" through CDirectories::ReadSettings, as every start reads it, then
// the rewrite that follows. The next start must read the same five folders
// from what was written and write the same bytes again. Folder creation is
// off while fuzzing: the folder lines are arbitrary paths.

#include "FuzzReaders.h"
#include "app/FilesDirectories.h"

namespace {

struct Start {
    CDirectories directories;
    CString message;

    explicit Start(const std::string& file)
    {
        directories.m_strSettingsFile = file.c_str();
        message = directories.ReadSettings();
        if (message.IsEmpty())
            message = directories.WriteSettings();
    }
    std::vector<CString> Folders() const
    {
        const CDirectories& d = directories;
        return {d.m_strDataDir, d.m_strExportDir, d.m_strEphemerisDir, d.m_strDeltaTimeDir, d.m_strDeltaTimeFile,
                d.m_strLimbProfilesDir};
    }
};

}  // namespace

void ReadSettingsFile(const std::uint8_t* data, std::size_t size)
{
    const std::string file = FuzzWorkFolder() + "Qel.INI";
    FuzzWriteFile(file, data, size);
    const Start first(file);
    if (!first.message.IsEmpty())
        FuzzFailure("settings", "the settings file could not be written: " + std::string(first.message.c_str()));
    const std::string written = FuzzReadFile(file);

    const Start second(file);
    if (second.Folders() != first.Folders())
        FuzzFailure("settings", "the next start reads other folders than were written");
    if (FuzzReadFile(file) != written)
        FuzzFailure("settings", "the next start writes other bytes");
}

// The forms the settings file takes: as the program writes it, with text
// around the section, with CR LF line ends, cut short.
std::vector<std::string> SettingsSeeds()
{
    const std::string folders = "/home/anna/Qel/Data/\n/home/anna/Qel/Export/\n/home/anna/Qel/Ephemeris/\n"
                                "/home/anna/Qel/\n/home/anna/Qel/\n";
    return {
        "\n\n[Directories]\n" + folders,
        "[Settings]\nkey=value\n[Directories]\n" + folders + "[Other]\nx=1\n",
        "[Directories]\r\n/a/\r\n/b/\r\n/c/\r\n/d/\r\n/e/\r\n",
        "x\n[Directories]\n/a/\n/b/",
        std::string("ab\0cd\n[Directories]\n/a/\n/b\0x/\n/c/\n/d/\n/e/\n", 40),
    };
}
