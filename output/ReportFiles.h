#pragma once

// The contents of the export files: the predictions table file (title and
// units lines, then every prediction of the document in list order whatever
// the selection, each line ended by a line feed, neither padded nor
// upper-cased) and the ILOC report files (one or more per observer,
// telescope and station: header lines, then up to 99 events, every line
// upper-cased, padded or cut to 76 characters and ended by a line feed).
// Bytes are the stored Windows-1252 texts.

#include <string>
#include <vector>

#include "platform/core/CString.h"

class CFormEntry;
class CReportDocument;

struct CReportFile {
    CString name;       // file name without folder
    std::string bytes;
    // The events the file holds only in part, one text each: the event
    // number, the observation's date and time, and what is left out.
    std::vector<CString> losses;
    // The header lines cut at 76 characters with more than blanks beyond,
    // one text each: the file, the line and what is left out.
    std::vector<CString> headerCuts;
};

// One line of an ILOC report file: letters upper-cased (a..z and the
// Windows-1252 letters that have a capital), control characters (line
// breaks, tabs) as blanks, padded or cut to 76, then a line feed.
std::string ILOCFileLine(const CString& text);

std::string PredictionsTableBytes(CReportDocument& doc);

// The header lines of a file group, each followed by its blank line. The
// names on the REPRESENTATIVE and OA lines are padded to their columns,
// never cut; a line longer than the file's line is cut, and when cuts is
// given each cut that loses more than blanks is told there: the line's name
// and the text lost. The station ID takes its five columns on the T and OA
// lines as in the records; a longer one is cut and told there too.
std::string ILOCHeaderBytes(CFormEntry& group, std::vector<CString>* cuts = nullptr);

// The name of an ILOC report file: base name, number, ".txt".
CString ILOCFileName(const CString& baseName, int number);

// Builds the file groups of the document's observations and the files for
// them, named base name, running number from 1 and ".txt". Rebuilds the
// generated remarks of every observation written.
std::vector<CReportFile> ILOCReportFiles(CReportDocument& doc, const CString& baseName);
