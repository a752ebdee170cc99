/*
 * Keeps the Delta T table: a list of owned CDeltaTime entries with a stored count. Load calls
 * Read, which reads the whole file up to a size bound, parses the bytes from memory and checks
 * them with IsSound. Any failure leaves 45 zero entries and returns a message. Save writes the
 * same archive through a safe file, so the old file is replaced only by a complete one.
 */
#include "app/DeltaTime.h"

#include <cerrno>
#include <cmath>
#include <string>

#include "app/FilesDirectories.h"
#include "common/Common.h"
#include "platform/core/CException.h"
#include "platform/core/CFile.h"
#include "platform/core/SafeFile.h"
#include "shared/SharedConstants.h"

IMPLEMENT_SERIAL(CDeltaTime, CObject, 1)
IMPLEMENT_SERIAL(CDeltaTimes, CObject, 1)

namespace {

// Buffer size for the archive, used both when reading from memory and when writing to the file.
constexpr UINT s_nArchiveBuffer = 4096;

} // namespace

// ---- One entry ----------------------------------------------------------------

CDeltaTime::CDeltaTime() : m_dJulianDate(0.0), m_nMonth(0), m_nYear(0), m_fDeltaT(0.0f) {}

CDeltaTime& CDeltaTime::operator=(const CDeltaTime& other)
{
    m_dJulianDate = other.m_dJulianDate;
    m_nMonth = other.m_nMonth;
    m_nYear = other.m_nYear;
    m_fDeltaT = other.m_fDeltaT;
    m_strLine = other.m_strLine;
    return *this;
}

void CDeltaTime::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Month and year are stored as 16 bits and read back unsigned, so only values from 0 to
        // 65535 come back unchanged.
        ar << m_dJulianDate << static_cast<WORD>(m_nMonth) << static_cast<WORD>(m_nYear) << m_fDeltaT << m_strLine;
    } else {
        WORD month = 0;
        WORD year = 0;
        ar >> m_dJulianDate >> month >> year >> m_fDeltaT >> m_strLine;
        m_nMonth = month;
        m_nYear = year;
    }
}

CString CDeltaTime::FormatLine(int nMonth, int nYear, float fDeltaT)
{
    CString line;
    // For example, FormatLine(1, 2000, 63.83f) gives "1-1-2000  \t63.83".
    line.Format("1-%d-%d  \t%5.2f", nMonth, nYear, static_cast<double>(fDeltaT));
    return line;
}

// ---- The table ----------------------------------------------------------------

CDeltaTimes::CDeltaTimes() : m_nCount(0), m_list(10) {}

CDeltaTimes::~CDeltaTimes()
{
    // The list owns its entries, so they are deleted here and not by the list.
    RemoveAll();
}

void CDeltaTimes::RemoveAll()
{
    POSITION pos = m_list.GetHeadPosition();
    while (pos)
        delete m_list.GetNext(pos);
    m_list.RemoveAll();
}

void CDeltaTimes::FillZero()
{
    // Appends and does not clear; callers call RemoveAll first when they need a fresh table.
    for (int i = 0; i < g_nZeroDeltaTimeEntries; ++i)
        m_list.AddTail(new CDeltaTime);
}

CDeltaTime* CDeltaTimes::GetEntry(int index) const
{
    // FindIndex walks the list from its head, so each lookup takes time that grows with index; out
    // of range gives nullptr.
    POSITION pos = m_list.FindIndex(index);
    return pos ? m_list.GetAt(pos) : nullptr;
}

void CDeltaTimes::AddEntry(CDeltaTime* pEntry)
{
    m_list.AddTail(pEntry);
}

void CDeltaTimes::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << static_cast<WORD>(m_nCount);
    } else {
        WORD count = 0;
        ar >> count;
        m_nCount = count;
    }
    // Reading appends, and the table owns every entry read.
    m_list.SerializeOwned(ar);
}

BOOL CDeltaTimes::IsSound() const
{
    // An empty table, or one whose stored count differs from the number of entries read, is
    // refused.
    if (GetCount() == 0 || m_nCount != GetCount())
        return FALSE;
    double previous = 0.0;
    for (int i = 0; i < GetCount(); ++i) {
        const CDeltaTime* pEntry = GetEntry(i);
        if (pEntry->m_nMonth < 1 || pEntry->m_nMonth > 12)
            return FALSE;
        // Written so that a NaN is refused too.
        if (!(pEntry->m_fDeltaT >= g_fMinDeltaT && pEntry->m_fDeltaT <= g_fMaxDeltaT))
            return FALSE;
        double first = 0.0;
        ConvertDateToJulianDate(0, pEntry->m_nYear, pEntry->m_nMonth, 1, 0, 0, 0.0, &first);
        // The stored date must lie within half a day of 0 h on the first of its month. The negated
        // test also refuses a NaN date.
        if (!(std::fabs(pEntry->m_dJulianDate - first) < 0.5))
            return FALSE;
        // Dates must rise strictly, so two entries for the same month are refused.
        if (i > 0 && !(pEntry->m_dJulianDate > previous))
            return FALSE;
        previous = pEntry->m_dJulianDate;
    }
    return TRUE;
}

CString CDeltaTimes::Read(CFile& file, const CString& path)
{
    // The table is cleared first because Serialize appends to the list.
    RemoveAll();
    m_nCount = 0;

    CFileException error;
    if (!file.Open(path, CFile::modeRead, &error)) {
        FillZero();
        // Something that is there but cannot be read as a file (a pipe, a
        // device, a folder, no permission, a loop of links) is not missing.
        if (error.m_lOsError == ELOOP)
            return g_strMsgDeltaTimeFileLinkLoop;
        // Only a missing file or a bad path counts as missing; any other open failure counts as
        // damaged.
        if (error.m_cause == CFileException::fileNotFound || error.m_cause == CFileException::badPath)
            return g_strMsgDeltaTimeFileMissing;
        return g_strMsgDeltaTimeFileDamaged;
    }

    // Read whole within the bound first: a huge file is damaged, not a
    // table to work through.
    std::string bytes;
    BOOL read = platform::ReadWholeFile(file, g_nMaxDeltaTimeFileBytes, bytes) == platform::WholeFile::read;
    // The file is closed once its bytes are in memory; parsing then works only on the copy.
    file.Abort();
    if (read) {
        try {
            CMemFile memory(bytes.data(), bytes.size());
            CArchive ar(&memory, CArchive::load, s_nArchiveBuffer);
            Serialize(ar);
            ar.Close();
        } catch (const CException&) {
            read = FALSE;
        }
    }

    // A failed read and an unsound table both end with the same 45 zero entries and the damaged
    // message.
    if (!read || !IsSound()) {
        RemoveAll();
        m_nCount = 0;
        FillZero();
        return g_strMsgDeltaTimeFileDamaged;
    }
    return CString();
}

CString CDeltaTimes::Load(CDirectories& directories)
{
    const CString message = Read(directories.m_fileDeltaTime, directories.m_strDeltaTimeFile);
    // The loaded flag is set only when Read returned no message.
    directories.m_bDeltaTimeLoaded = message.IsEmpty();
    return message;
}

CString CDeltaTimes::NotSavedMessage(const CDirectories& directories)
{
    return FileIsThere(directories.m_strDeltaTimeFile) ? g_strMsgDeltaTimeNotSaved : g_strMsgDeltaTimeNotCreated;
}

CString CDeltaTimes::Save(const CDirectories& directories)
{
    // The only copy is replaced only by a file that was written whole.
    const CString failed = NotSavedMessage(directories);
    // The failure message is chosen before writing, so it reflects whether an old file existed
    // before this attempt.
    CSafeFile file;
    if (!file.Open(directories.m_strDeltaTimeFile, CFile::modeCreate | CFile::modeWrite))
        return failed;
    try {
        CArchive ar(&file, CArchive::store, s_nArchiveBuffer);
        Serialize(ar);
        ar.Close();
        // The archive is closed first so that its buffered bytes reach the file before the file is
        // closed.
        file.Close();
    } catch (const CException&) {
        return failed;
    }
    return CString();
}
