#pragma once

// The ILOC report record of one observation and its comment line: the fixed
// columns that the International Lunar Occultation Centre receives, on the
// printed report form (66 characters) and in the report files (76).
//
// The date and time columns are UTC: the observation's own fields less the
// offset it was timed with (its fields less its Julian date, in whole
// minutes), so that they name its instant and the seconds are its own.
// Star columns 18-25 hold "S" and the SAO number, or blanks: our star numbers are not the published XZ numbers, so no record
// carries them. Texts that match no code give a blank (or the code the
// format uses for "other"); values that do not fit their columns are left
// out and, where the format allows, reported as a generated remark. Numbers
// longer than their two columns and station IDs longer than five (older
// documents) are cut, and a signal-to-noise ratio the columns cannot hold is
// left blank; the export names them.

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

class CObservation;

// Builds the record. Export: columns 1-2 hold the record number and 15
// blanks precede the three letters; otherwise (form) row + 1 and 5 blanks.
// The telescope and recorder letters are written only when the observation
// has no telescope or recorder number; the observer letter is "A" when it
// has no observer number. Rebuilds the observation's generated remarks.
CString BuildILOCRecord(int number, int row, CObservation& observation, char telescopeLetter, char recorderLetter,
                        BOOL bExport);

// The comment line read by a record's reader: 4 blanks, then, each after a
// blank, the generated remarks that the last record build left (without
// their closing blank), the identification of an identified object the
// record cannot name (a planet by its name; a star without SAO number by
// "HIP n" when it has one, and its J2000.0 catalogue place) and the ILOC
// comments. Line breaks and tabs become blanks. Empty when there is nothing
// to say or no observation.
CString BuildObservationComment(const CObservation* observation);

// The planet an observation without XZ number is of: its prediction's
// planet, or the planet its name names. Empty for a star.
CString PlanetName(const CObservation& observation);

// The comment line that an export writes for the observation as it stands;
// the record is built on a copy, so the observation is left as it is.
CString ExportCommentLine(const CObservation& observation);

// The end of a comment line that a report file line cannot hold, as a
// message quotes it: without trailing blanks, and only its first 40
// characters and "..." when longer. Empty when the line fits.
CString CommentLoss(const CString& comment);

// Whether the record writes the signal-to-noise ratio: rounded to whole
// decibels, its two columns hold 1 to 99 dB. 0 (not given) and the ratios
// they cannot hold (negative, below 0.5 or from 99.5 dB, not a number)
// leave them blank.
BOOL IsSignalToNoiseWritten(float ratio);

// What the export's lines of the observation leave out, in words for the
// user: each number longer than its columns, a given signal-to-noise ratio
// the record leaves blank and the comment line's loss. Empty when
// everything fits.
CString ILOCExportLoss(const CObservation& observation, const CString& comment);

// A text left-aligned in exactly width columns: cut or padded with blanks.
CString ILOCColumn(const CString& text, int width);

// Columns of the telescope, observer and recorder numbers each.
constexpr int g_nILOCNumberLength = 2;
// Columns of the station ID: the records, the T and the OA line write at
// most this many of its characters.
constexpr int g_nILOCStationIdLength = 5;
// Whole decibels the signal-to-noise columns hold.
constexpr int g_nILOCSignalToNoiseMin = 1;
constexpr int g_nILOCSignalToNoiseMax = 99;

// Widths of a record on the form and in a report file.
constexpr int g_nILOCFormRecordLength = 66;
constexpr int g_nILOCFileLineLength = 76;
