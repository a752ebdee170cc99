// What a user does with a document that loaded, besides saving it: the
// prediction lines (with the document's columns and with every column), the
// graze point lines, each observation's list line, statistics, ILOC record
// and comment, the statistics of every prediction, the export files written
// into a folder, and every printed page drawn. Each runs on the values as
// they were read; the sanitizers (float-cast-overflow among them) judge.

#include <algorithm>
#include <filesystem>

#include "FuzzReaders.h"
#include "app/QelDoc.h"
#include "output/ReportFiles.h"
#include "output/ReportPages.h"
#include "platform/core/SafeFile.h"
#include "platform/gui/DC.h"
#include "platform/gui/DrawRecorder.h"

namespace {

void SetEveryColumn(CFields& fields)
{
    for (int i = 0; i < CFields::nFields; ++i)
        *fields.Switch(i) = TRUE;
}

void PredictionLines(CQelDoc& doc)
{
    CString line;
    doc.FormatPredictionHeader(line);
    doc.FormatPredictionUnits(line);
    for (POSITION pos = doc.m_predictions.m_list.GetHeadPosition(); pos != nullptr;)
        doc.FormatPredictionLine(line, doc.m_predictions.m_list.GetNext(pos));
}

// Every graze of the set in turn as the graze prediction, as the graze
// pages and the Graze Details dialog take them.
void GrazePointLines(CQelDoc& doc)
{
    CPredictions& set = doc.m_predictions;
    CPrediction* const graze = set.m_pGrazePrediction;
    CString line;
    for (POSITION pos = set.m_list.GetHeadPosition(); pos != nullptr;) {
        CPrediction* prediction = set.m_list.GetNext(pos);
        const int points = set.CountGrazePoints(prediction);
        if (points <= 0)
            continue;
        set.m_pGrazePrediction = prediction;
        for (int i = 0; i <= points; ++i)
            doc.FormatGrazePointLine(line, i);
    }
    set.m_pGrazePrediction = graze;
}

void ObservationLines(CQelDoc& doc)
{
    CObservations& list = doc.m_observations;
    CObservation* const current = list.m_pCurrent;
    int row = 0;
    for (POSITION pos = list.m_list.GetHeadPosition(); pos != nullptr; ++row) {
        CObservation* observation = list.m_list.GetNext(pos);
        doc.BuildILOCRecord(row + 1, row, observation, 'A', 'B', FALSE);
        doc.BuildILOCRecord(row + 1, row, observation, 'A', 'B', TRUE);
        doc.BuildObservationComment(row);
        list.m_pCurrent = observation;
        list.BuildListLine();
        list.AddToStatistics();
    }
    list.m_pCurrent = current;

    CStatistics statistics;
    int count = 0;
    for (POSITION pos = doc.m_predictions.m_list.GetHeadPosition(); pos != nullptr;)
        statistics.CountPrediction(*doc.m_predictions.m_list.GetNext(pos), ++count);
}

// As the Export command writes them.
void Export(CQelDoc& doc)
{
    const std::string folder = FuzzWorkFolder() + "export/";
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directory(folder);
    std::vector<CReportFile> files = ILOCReportFiles(doc, "ILOC");
    files.push_back({"PREDICTIONS", PredictionsTableBytes(doc), {}, {}});
    for (const CReportFile& file : files) {
        const CString path = CString(folder.c_str()) + file.name;
        if (!platform::WriteWholeFile(path, file.bytes.data(), file.bytes.size()))
            FuzzFailure("document", "an export file could not be written: " + std::string(path.c_str()));
    }
}

// Every section of the printed report, drawn as a print does; the page count
// is bounded by what a document of this size can hold.
void ReportPages(CQelDoc& doc)
{
    CReports& reports = doc.m_files.m_reports;
    const CReports stored = reports;
    reports.m_bPredictions = reports.m_bGrazes = reports.m_bForms = TRUE;
    CReportPages pages;
    const int total = pages.Prepare(doc);
    for (int page = 1; page <= std::min(total, 64); ++page) {
        CDrawRecorder recorder;
        CRecordingDC dc(recorder, 600, true);
        dc.SetMapMode(MM_TWIPS);
        pages.DrawPage(dc, page);
    }
    reports = stored;
}

}  // namespace

void RunDocumentOutputs(CQelDoc& doc)
{
    PredictionLines(doc);
    CFields& fields = doc.m_files.m_reports.m_fields;
    const CFields stored = fields;
    SetEveryColumn(fields);
    PredictionLines(doc);
    fields = stored;

    GrazePointLines(doc);
    ObservationLines(doc);
    Export(doc);
    ReportPages(doc);
}
