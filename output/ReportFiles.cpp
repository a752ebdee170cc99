/*
 * Produces the bytes of the predictions table file and of the ILOC report files. The table is
 * written as plain lines from PredictionLine. Every ILOC line, by contrast, goes through
 * ILOCFileLine, which upper-cases it and forces it to the fixed width. ILOCReportFiles rebuilds
 * the export groups and writes m_nPages files for each group. Each file repeats the group header
 * from ILOCHeaderBytes, then holds up to nEventsPerFile events, and collects the per-file texts of
 * lost event data and cut header lines.
 */
#include "output/ReportFiles.h"

#include <utility>

#include "common/Common.h"
#include "common/WholePart.h"
#include "observations/Observations.h"
#include "output/AddressText.h"
#include "output/FormEntry.h"
#include "output/Forms.h"
#include "output/ILOCRecord.h"
#include "output/PredictionLine.h"
#include "output/ReportDocument.h"
#include "output/Reports.h"
#include "predictions/Predictions.h"
#include "registry/Observer.h"
#include "registry/Station.h"
#include "registry/Telescope.h"
#include "shared/SharedConstants.h"

namespace {

// Whole and within the int range; not a number is not whole.
bool IsWhole(double value) { return 10.0 * value == 10.0 * WholePart(value); }

// Fixed columns: T, letter, three codes, aperture (6), focal length (6),
// longitude and latitude (14 each after two blanks), height (6), datum (12)
// and station ID (5).
CString TelescopeLine(CFormEntry& group)
{
    // Only the group's first telescope and station are used.
    const CTelescope* telescope = group.m_pTelescopes[0];
    const CStation* station = group.m_pStations[0];
    // These calls fill the group's letter and code strings that the next statement joins, so they
    // must run first. They change the group.
    group.m_strTelescopeLetter = GetTelescopeLetter(0);
    group.SetTelescopeCode(0);
    group.SelectMounting(0);
    group.SetMountingCode();
    group.SetDriveCode();
    CString line = "T" + group.m_strTelescopeLetter + group.m_strTelescopeCode + group.m_strMountingCode +
                   group.m_strDriveCode;
    const double aperture = telescope ? telescope->m_fAperture : 0.0;
    const double focalLength = telescope ? telescope->m_fFocalLength : 0.0;
    // Both branches are six wide: aperture 20 gives " 20   " and 20.3 gives " 20.3 ".
    if (IsWhole(aperture))
        line.AppendFormat("%3d   ", WholePart(aperture));
    else
        line.AppendFormat("%5.1f ", aperture);
    // Focal length 200 gives " 200  " and 203.5 gives " 203.5".
    if (IsWhole(focalLength))
        line.AppendFormat(" %3d  ", WholePart(focalLength));
    else
        line.AppendFormat(" %5.1f", focalLength);
    line += "  " + ILOCColumn(group.FormatLongitudeExport(0), 14) + "  " + ILOCColumn(group.FormatLatitudeExport(0), 14);
    const double height = station ? station->m_fHeight : 0.0;
    // Height 120 gives " 120  " and 120.5 gives " 120.5".
    if (IsWhole(height))
        line.AppendFormat("%4d  ", WholePart(height));
    else
        line.AppendFormat("%6.1f", height);
    // A missing station leaves the datum and ID columns blank at their widths.
    line += ILOCColumn(station ? station->m_strDatum : CString(), 12);
    line += ILOCColumn(station ? station->m_strId : CString(), g_nILOCStationIdLength);
    return line;
}

// The capital of a Windows-1252 letter: a-z, the accented letters from
// 0xE0 (not the division sign) and the four whose capitals lie below 0xA0.
// The sharp s and the micro sign have no capital of one letter and stay.
char UpperWindows1252(char letter)
{
    const unsigned char c = static_cast<unsigned char>(letter);
    // Lower case sits 0x20 above upper case in both ranges: 0x61 becomes 0x41 and 0xE9 becomes
    // 0xC9.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return static_cast<char>(c - 0x20);
    switch (c) {
    case 0x9A: return '\x8A';  // š
    case 0x9C: return '\x8C';  // œ
    case 0x9E: return '\x8E';  // ž
    case 0xFF: return '\x9F';  // ÿ
    default: return letter;
    }
}

// A text left-aligned in at least width columns: padded, never cut.
CString Padded(const CString& text, int width)
{
    return text.GetLength() < width ? text + CString(' ', width - text.GetLength()) : text;
}

}  // namespace

std::string ILOCFileLine(const CString& text)
{
    // The text is cut before the bytes are changed. Bytes below 0x20 and 0x7F become blanks, and
    // short lines are padded to the full length.
    std::string line = text.Bytes().substr(0, g_nILOCFileLineLength);
    for (char& c : line) {
        c = UpperWindows1252(c);
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F')
            c = ' ';
    }
    line.resize(g_nILOCFileLineLength, ' ');
    return line + '\n';
}

std::string PredictionsTableBytes(CReportDocument& doc)
{
    const CFields& fields = doc.ReportSettings().m_fields;
    CString line;
    FormatPredictionHeader(line, fields);
    // Nothing here pads, cuts or upper-cases. Null list entries are skipped.
    std::string bytes = line.Bytes() + '\n';
    FormatPredictionUnits(line, fields);
    bytes += line.Bytes() + '\n';
    const auto& list = doc.ReportPredictions().m_list;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        if (const CPrediction* p = list.GetNext(pos)) {
            FormatPredictionLine(line, *p, fields);
            bytes += line.Bytes() + '\n';
        }
    }
    return bytes;
}

std::string ILOCHeaderBytes(CFormEntry& group, std::vector<CString>* cuts)
{
    // Static empty records stand in for a missing observer or station, so their fields read as
    // empty text.
    static const CObserver noObserver;
    static const CStation noStation;
    const CObserver& observer = group.m_pObserver ? *group.m_pObserver : noObserver;
    const CStation& station = group.m_pStations[0] ? *group.m_pStations[0] : noStation;
    const COrganisation& organisation = observer.m_organisation;
    // A direct report takes the observer's own address and e-mail; otherwise the organisation's
    // are used.
    const bool direct = organisation.IsDirectReport();

    // Blank parts are left out, so a placeholder line adds no ", ".
    CString address;
    if (direct) {
        CString town = observer.m_strPostalCode;
        // Trailing blanks of the postal code are trimmed, and the two blanks before the city
        // appear only when a code remains.
        town.TrimRight();
        town += (town.IsEmpty() ? "" : "  ") + observer.m_strCity;
        address = JoinAddress({observer.m_strStreet, town}, observer.m_strCountry);
    } else {
        address = JoinAddress({organisation.m_strAddress1, organisation.m_strAddress2, organisation.m_strAddress3},
                              organisation.m_strCountry);
    }
    // The name takes the room it needs; a name past the 50 columns keeps a
    // blank before the forms column.
    CString representative = Padded(g_strCaptionRepresentative + observer.m_strName, 50);
    if (representative.GetLength() > 50)
        representative += ' ';
    // Each line with the name its loss is told by.
    std::vector<std::pair<const char*, CString>> lines = {
        {"PLACE NAME", g_strCaptionPlaceName + station.m_strCity + ", " + station.m_strCountry},
        {"ADDRESS", g_strCaptionAddress + address},
        {"E-MAIL ADDRESS", g_strCaptionEmailAddress + (direct ? observer.m_strEmail : organisation.m_strEmail)},
        {"REPRESENTATIVE", representative + "FORMS REQUIRED       NO       "},
        {"REPORTED TO", g_strCaptionReportedTo + (direct ? CString("ILOC") : organisation.m_strName)},
        {"T", TelescopeLine(group)},
        // The station ID as the T line and the records write it.
        {"OA", "OA  " + Padded(observer.m_strName, 26) + "  " + ILOCColumn(station.m_strId, g_nILOCStationIdLength)},
    };
    if (!observer.m_strRecorder.IsEmpty())
        lines.push_back({"OB", "OB  " + observer.m_strRecorder});

    std::string bytes;
    // Every header line is followed by a blank line. Lost text is trimmed at the left, so a cut
    // that loses only blanks reports nothing.
    for (const auto& [what, line] : lines) {
        bytes += ILOCFileLine(line) + ILOCFileLine(CString());
        CString lost = CommentLoss(line);
        lost.TrimLeft();
        if (cuts != nullptr && !lost.IsEmpty()) {
            CString cut;
            cut.Format(g_strMsgExportHeaderCut, what, lost.c_str());
            cuts->push_back(cut);
        }
    }
    // The T and OA lines hold the ID in five columns, so a longer ID is reported once here in
    // addition to any line cut.
    if (cuts != nullptr && station.m_strId.GetLength() > g_nILOCStationIdLength) {
        CString cut;
        cut.Format(g_strMsgExportStationIdCut, station.m_strId.c_str(),
                   station.m_strId.Left(g_nILOCStationIdLength).c_str());
        cuts->push_back(cut);
    }
    return bytes;
}

CString ILOCFileName(const CString& baseName, int number)
{
    CString name;
    // Base "obs" with number 3 gives "obs3.txt".
    name.Format("%s%d.txt", baseName.c_str(), number);
    return name;
}

std::vector<CReportFile> ILOCReportFiles(CReportDocument& doc, const CString& baseName)
{
    std::vector<CReportFile> files;
    CForms& forms = doc.ReportSettings().m_forms;
    // The groups are rebuilt from the document on every call, before their count and pages are
    // read.
    forms.BuildExportGroups(&doc);
    const auto& list = doc.ReportObservations().m_list;
    for (int g = 0; g < forms.GetCount(); ++g) {
        CFormEntry& group = *forms.GetEntry(g);
        std::vector<CString> headerCuts;
        const std::string header = ILOCHeaderBytes(group, &headerCuts);
        // B marks the group's records when its observer has a recorder; otherwise the column is
        // blank.
        const char recorderLetter = group.m_pObserver && !group.m_pObserver->m_strRecorder.IsEmpty() ? 'B' : ' ';
        // The cursor carries over the group's pages, so each file continues after the previous
        // one's last event. It restarts at the list head for each group.
        POSITION next = list.GetHeadPosition();
        for (int f = 0; f < group.m_nPages; ++f) {
            CReportFile file;
            // The numbering runs on across groups: the fourth file written is number 4.
            file.name = ILOCFileName(baseName, static_cast<int>(files.size()) + 1);
            file.bytes = header;
            for (const CString& cut : headerCuts)
                file.headerCuts.push_back(file.name + ", " + cut);
            int events = 0;
            // Null entries and observations of other groups are skipped without counting toward
            // the file's limit.
            while (next != nullptr && events < CForms::nEventsPerFile) {
                CObservation* o = list.GetNext(next);
                if (o == nullptr || !CForms::IsInExportGroup(*o, group))
                    continue;
                ++events;
                // Event numbers restart at 1 in each file.
                file.bytes += ILOCFileLine(BuildILOCRecord(events, 0, *o, 'A', recorderLetter, TRUE));
                const CString comment = BuildObservationComment(o);
                if (!comment.IsEmpty())
                    file.bytes += ILOCFileLine(comment);
                const CString loss = ILOCExportLoss(*o, comment);
                if (!loss.IsEmpty()) {
                    CString text;
                    text.Format(g_strMsgExportEventLoss, file.name.c_str(), events, o->m_strDate.c_str(),
                                o->m_strTime.c_str(), loss.c_str());
                    file.losses.push_back(text);
                }
            }
            // Each file ends with a blank line. A page with no events left still gets the header
            // and this line.
            file.bytes += ILOCFileLine(CString());
            files.push_back(std::move(file));
        }
    }
    return files;
}
