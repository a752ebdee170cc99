// A monthly ephemeris file through CMonthlyEphemeris, as the prediction run
// and the Ephemeris command read it: the quick test, the whole test, the
// range test and the load, which lists the month's records as the
// Ephemeris dialog shows them. The file always stands for February 2023
// (241 records, 36,634 bytes). Promises checked:
//   - the file loads exactly when the whole test passes, and then the quick
//     and the range test pass too;
//   - a refused file leaves the table as it was;
//   - a loaded file lists one line for each of the month's own records.

#include <cstring>
#include <filesystem>

#include "FuzzReaders.h"
#include "predictions/EphemerisListSink.h"
#include "predictions/MonthFileWriter.h"
#include "predictions/MonthlyEphemeris.h"

namespace {

constexpr int kMonth = 2, kYear = 2023, kEra = 0;

class CountingSink : public CEphemerisListSink {
public:
    int AddString(const CString& line) override
    {
        if (line.IsEmpty())
            FuzzFailure("month", "an empty list line");
        return m_nLines++;
    }
    void SetCurSel(int) override {}
    int m_nLines = 0;
};

struct Month {
    CString folder;
    CMonthlyEphemeris table;

    Month() : folder((FuzzWorkFolder() + "ephemeris/").c_str())
    {
        std::filesystem::create_directories(folder.c_str());
        table.m_pEphemerisFolder = &folder;
        table.m_nMonth = kMonth;
        table.m_nYear = kYear;
        table.m_nEra = kEra;
        table.MakeFileName();
    }
};

}  // namespace

void ReadMonthFile(const std::uint8_t* data, std::size_t size)
{
    Month month;
    FuzzWriteFile(month.table.m_szFileName.c_str(), data, size);
    CMonthlyEphemeris& table = month.table;
    const BOOL quick = table.MonthFileExists();
    const BOOL sound = table.IsMonthFileSound();
    if (sound && !quick)
        FuzzFailure("month", "a sound file fails the quick test");

    // A sentinel in the table shows whether a refused load touched it.
    table.m_nCount = 7;
    table.m_records[0].m_dValues[0] = 12.5;
    CountingSink sink;
    table.m_pListBox = &sink;
    const BOOL loaded = table.LoadMonth();
    table.m_pListBox = nullptr;
    if (loaded != sound)
        FuzzFailure("month", "the load and the whole test disagree");
    if (!loaded) {
        if (table.m_nCount != 7 || table.m_records[0].m_dValues[0] != 12.5 || sink.m_nLines != 0)
            FuzzFailure("month", "a refused file changed the table");
    } else if (sink.m_nLines != table.m_nCount - 17) {
        FuzzFailure("month", "a loaded month lists another number of records");
    }

    const BOOL range = table.AllMonthsExist(kMonth, kYear, kEra, kMonth, kYear, kEra);
    if (range != quick)
        FuzzFailure("month", "the range test and the quick test disagree");
}

// The month as the program writes it, and the same cut short.
std::vector<std::string> MonthSeeds()
{
    Month month;
    if (WriteMonthFile(month.table) != MonthWrite::Written)
        FuzzFailure("month", "the seed month could not be written");
    const std::string sound = FuzzReadFile(month.table.m_szFileName.c_str());
    if (!month.table.IsMonthFileSound())
        FuzzFailure("month", "the seed month is refused");
    return {sound, sound.substr(0, 2 + 152 * 3)};
}
