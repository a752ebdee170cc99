/*
 * Thin wrappers that pass the document's report column switches, prediction set or observation
 * list to the global formatters of the same names. The :: prefix picks those formatters over these
 * members. Each result is also kept in m_strLine, so the last line built can still be read there.
 */
#include "app/QelDoc.h"
#include "output/GrazePointLine.h"
#include "output/ILOCRecord.h"
#include "output/PredictionLine.h"

void CQelDoc::FormatPredictionLine(CString& line, const CPrediction* pPrediction)
{
    // Emptied first, so a null prediction leaves both the caller's text and m_strLine empty.
    line.Empty();
    if (pPrediction != nullptr)
        ::FormatPredictionLine(line, *pPrediction, m_files.m_reports.m_fields);
    m_strLine = line;
}

void CQelDoc::FormatPredictionHeader(CString& line)
{
    ::FormatPredictionHeader(line, m_files.m_reports.m_fields);
    m_strLine = line;
}

void CQelDoc::FormatPredictionUnits(CString& line)
{
    ::FormatPredictionUnits(line, m_files.m_reports.m_fields);
    m_strLine = line;
}

void CQelDoc::FormatGrazePointLine(CString& line, int index)
{
    ::FormatGrazePointLine(line, m_predictions, index);
    m_strLine = line;
}

CString CQelDoc::BuildILOCRecord(int number, int row, CObservation* pObservation, char telescopeLetter,
                                 char recorderLetter, BOOL bExport)
{
    m_strLine.Empty();
    if (pObservation != nullptr)
        m_strLine = ::BuildILOCRecord(number, row, *pObservation, telescopeLetter, recorderLetter, bExport);
    return m_strLine;
}

CString CQelDoc::BuildObservationComment(int index)
{
    // A negative index skips the lookup. An index past the end makes FindIndex return null too.
    // Either way the builder gets a null observation.
    const POSITION pos = index >= 0 ? m_observations.m_list.FindIndex(index) : nullptr;
    m_strLine = ::BuildObservationComment(pos ? m_observations.m_list.GetAt(pos) : nullptr);
    return m_strLine;
}
