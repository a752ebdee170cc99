/*
 * Saves and loads one graze-limit point through an archive, using one template for the field
 * sequence in both directions. A loaded point whose date or time fields fall outside the
 * document's ranges is rejected.
 */
#include "predictions/GrazePoint.h"

#include "common/DocumentDates.h"
#include "platform/core/CArchive.h"

IMPLEMENT_SERIAL(CGrazePoint, CObject, VERSIONABLE_SCHEMA | 12)

CGrazePoint::CGrazePoint()
    : m_nIterations(0), m_nDay(1), m_nMonth(1), m_nYear(1900), m_nHour(0), m_nMinute(0),
      m_dSeconds(0.0), m_dJD(0.0), m_bFound(0), m_dLatitude(0.0), m_dLongitude(0.0) {}

// The stored order, the same for writing and reading.
template <class Io>
void CGrazePoint::ExchangeStoredFields(Io io)
{
    io(m_dJD);
    io(m_nDay);
    io(m_nMonth);
    io(m_nYear);
    io(m_nHour);
    io(m_nMinute);
    io(m_dSeconds);
    io(m_strDate);
    io(m_strTime);
    io(m_bFound);
    io(m_dLatitude);
    io(m_dLongitude);
}

void CGrazePoint::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ExchangeStoredFields([&ar](auto& field) { ar << field; });
    } else {
        ExchangeStoredFields([&ar](auto& field) { ar >> field; });
        // Checked only after every field is read, because IsNeverSolved needs both m_bFound and
        // m_dJD. Throwing abandons the whole load.
        if (!HasSoundTime())
            throw CArchiveException(CArchiveException::generic, ar.GetFile()->GetFilePath());
    }
}

BOOL CGrazePoint::HasSoundTime() const
{
    // An out-of-range Julian date passes only for a never-solved point (m_bFound 0, JD 0). The
    // date and time-of-day checks still apply to it.
    return (IsDocumentJulianDate(m_dJD) || IsNeverSolved()) && IsDocumentDate(m_nDay, m_nMonth, m_nYear) &&
           IsDocumentTimeOfDay(m_nHour, m_nMinute, m_dSeconds);
}
