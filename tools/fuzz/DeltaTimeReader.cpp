// "DeltaTime.dat" through CDeltaTimes::Load, as start-up and the Directories
// command read it. A refused file must leave the zero table and the damaged
// message. A table that loads must then survive the Delta Time command: the
// editor opened on it, every entry shown, an entry added and updated, the
// table saved; the saved file loads again, and saved again gives the same
// bytes.

#include <cstring>

#include "FuzzReaders.h"
#include "app/DeltaTime.h"
#include "app/DeltaTimeEditor.h"
#include "app/FilesDirectories.h"
#include "shared/SharedConstants.h"

namespace {

struct Table {
    CDirectories directories;
    CDeltaTimes table;
    CString message;

    explicit Table(const std::string& folder)
    {
        directories.SetDeltaTimeFolder(folder.c_str());
        message = table.Load(directories);
    }
};

}  // namespace

void ReadDeltaTimes(const std::uint8_t* data, std::size_t size)
{
    const std::string folder = FuzzWorkFolder() + "deltat/";
    FuzzWriteFile(folder + g_strDeltaTimeFile, data, size);
    Table read(folder);
    if (!read.directories.m_bDeltaTimeLoaded) {
        if (read.message != g_strMsgDeltaTimeFileDamaged || read.table.GetCount() != g_nZeroDeltaTimeEntries)
            FuzzFailure("delta T", "a refused table is not the zero table with its message");
        return;
    }

    CDeltaTimeEditor editor(read.table);
    editor.Open(1, 2024);
    for (int i = 0; i < editor.GetCount(); ++i)
        editor.Select(i);
    CString message;
    editor.Add(&message);
    editor.Update(70.5f, &message);
    editor.CommitTo(read.table);
    if (!read.table.Save(read.directories).IsEmpty())
        FuzzFailure("delta T", "the edited table could not be saved");
    const std::string saved = FuzzReadFile(folder + g_strDeltaTimeFile);

    Table again(folder);
    if (!again.directories.m_bDeltaTimeLoaded)
        FuzzFailure("delta T", "a saved table is refused: " + std::string(again.message.c_str()));
    if (again.table.GetCount() != read.table.GetCount())
        FuzzFailure("delta T", "a saved table reads back with another entry count");
    if (!again.table.Save(again.directories).IsEmpty() || FuzzReadFile(folder + g_strDeltaTimeFile) != saved)
        FuzzFailure("delta T", "a saved table read and saved again gives other bytes");
}

// The shipped table, when the run names it, and a small one made here.
std::vector<std::string> DeltaTimeSeeds()
{
    std::vector<std::string> seeds;
    if (const char* shipped = std::getenv("QEL_FUZZ_DELTA_TABLE"))
        seeds.push_back(FuzzReadFile(shipped));

    const std::string folder = FuzzWorkFolder() + "deltat/";
    CDirectories directories;
    directories.SetDeltaTimeFolder(folder.c_str());
    CDeltaTimes table;
    for (int month : {1, 4, 7}) {
        auto* entry = new CDeltaTime;
        entry->m_nMonth = month;
        entry->m_nYear = 2001;
        entry->m_dJulianDate = CDeltaTimeEditor::FirstOfMonth(month, 2001);
        entry->m_fDeltaT = 64.1f + month / 100.0f;
        entry->m_strLine = CDeltaTime::FormatLine(month, 2001, entry->m_fDeltaT);
        table.AddEntry(entry);
    }
    table.m_nCount = table.GetCount();
    if (!table.Save(directories).IsEmpty())
        FuzzFailure("delta T", "the seed table could not be saved");
    seeds.push_back(FuzzReadFile(folder + g_strDeltaTimeFile));
    return seeds;
}
