#pragma once

// The readers the Qel fuzzer drives. An input's first byte picks the reader
// (modulo their count), the rest is the file it reads. Each reader reads
// through the program's own code and then does what a user would do next
// with a file that was accepted; anything that breaks calls FuzzFailure,
// which aborts with a report. A file that is refused must be refused cleanly:
// sanitizers catch the rest.
//
// Adding a reader: a Read function and a Seeds function in a file of their
// own, and one line in the table of QelFuzzer.cpp (at the end, so that the
// selector bytes of existing seeds keep their reader).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CQelDoc;

struct FuzzReader {
    const char* name;
    void (*read)(const std::uint8_t* data, std::size_t size);
    // Sound files of this kind to start from.
    std::vector<std::string> (*seeds)();
};

// Aborts with what broke.
[[noreturn]] void FuzzFailure(const char* reader, const std::string& what);

// A private folder for the files a reader needs on disk ("/" at the end);
// $HOME points into it, and folder creation is off while fuzzing.
const std::string& FuzzWorkFolder();

// Whole-file helpers for readers whose code opens files by name.
void FuzzWriteFile(const std::string& path, const std::uint8_t* data, std::size_t size);
std::string FuzzReadFile(const std::string& path);

// Every file of a seed folder beside the fuzzer's sources (tools/fuzz/), which
// the run names in QEL_FUZZ_SEED_FOLDER.
std::vector<std::string> FuzzSeedFiles(const char* subfolder);

// The archive itself with look-alike classes: owning lists, reference
// lists, object links and the Delta T entry class.
void ReadArchive(const std::uint8_t* data, std::size_t size);
std::vector<std::string> ArchiveSeeds();

// A document through CQelDoc::LoadFrom; then re-save, the registry editors'
// snapshot with Cancel, the outputs below, and the editors with OK.
void ReadDocument(const std::uint8_t* data, std::size_t size);
std::vector<std::string> DocumentSeeds();

// The outputs of a document that loaded: report lines, ILOC records,
// statistics, the export files (into a folder of the work folder) and the
// printed pages.
void RunDocumentOutputs(CQelDoc& doc);

// "DeltaTime.dat" through CDeltaTimes::Load; then the Delta Time editor and
// the save.
void ReadDeltaTimes(const std::uint8_t* data, std::size_t size);
std::vector<std::string> DeltaTimeSeeds();

// "Qel.INI" through CDirectories::ReadSettings; then the rewrite and a
// second start.
void ReadSettingsFile(const std::uint8_t* data, std::size_t size);
std::vector<std::string> SettingsSeeds();

// The registry, the prediction set and the observation list in document
// order; then re-save, navigation, statistics and deleting every record.
void ReadRecords(const std::uint8_t* data, std::size_t size);
std::vector<std::string> RecordsSeeds();

// A monthly ephemeris file through CMonthlyEphemeris: the quick, whole and
// range tests, and the load with its list lines.
void ReadMonthFile(const std::uint8_t* data, std::size_t size);
std::vector<std::string> MonthSeeds();

// "MOONLIMB.DAT" or "WATTS.DAT" through CLimbProfileFiles: the probe, the
// open and the heights and corrections of the grid (LimbFileReader.cpp says
// how an input becomes a file).
void ReadLimbFile(const std::uint8_t* data, std::size_t size);
std::vector<std::string> LimbSeeds();
