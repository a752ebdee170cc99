// libFuzzer driver over the program's file readers (FuzzReaders.h). The
// first byte of an input picks the reader, the rest is its file.
//
// With QEL_FUZZ_WRITE_SEEDS=folder set, it writes every reader's seeds into
// that folder, each behind its selector byte, and ends; tools/fuzz/
// run-qel-fuzzer.sh does that before it fuzzes.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "FuzzReaders.h"
#include "platform/core/CFile.h"
#include "platform/gui/UiDriver.h"
#include "platform/gui/WinApp.h"

namespace {

// One line per reader; new readers go at the end.
const FuzzReader s_readers[] = {
    {"archive", ReadArchive, ArchiveSeeds},
    {"document", ReadDocument, DocumentSeeds},
    {"deltat", ReadDeltaTimes, DeltaTimeSeeds},
    {"settings", ReadSettingsFile, SettingsSeeds},
    {"records", ReadRecords, RecordsSeeds},
    {"month", ReadMonthFile, MonthSeeds},
    {"limb", ReadLimbFile, LimbSeeds},
};

// No reader may reach the person in front of the program: a message box or
// a dialog during a load or an editor step is a fault of its own.
class NoUserDriver : public platform::gui::UiDriver {
public:
    int MessageBox(const CString& text, const CString&, UINT) override
    {
        FuzzFailure("ui", "a message box: " + std::string(text.c_str()));
    }
    int DoModal(CDialog&) override { FuzzFailure("ui", "a dialog"); }
    BOOL FileDialog(BOOL, CString&, const CString&) override { FuzzFailure("ui", "a file dialog"); }
    BOOL PrintDialog(CPrintInfo&, platform::gui::PrintDestination&) override { FuzzFailure("ui", "a print dialog"); }
    BOOL PrintSetup() override { FuzzFailure("ui", "print setup"); }
    void PrintPreview(CView&, CPrintInfo&) override { FuzzFailure("ui", "print preview"); }
    void Beep(UINT) override {}
    void WaitCursor(bool) override {}
};
NoUserDriver s_driver;

std::string s_workFolder;

void RemoveWorkFolder()
{
    std::error_code error;
    std::filesystem::remove_all(s_workFolder, error);
}

void WriteSeeds(const std::string& folder)
{
    std::filesystem::create_directories(folder);
    for (std::size_t reader = 0; reader < std::size(s_readers); ++reader) {
        int number = 0;
        for (const std::string& seed : s_readers[reader].seeds()) {
            const std::string path = folder + "/" + s_readers[reader].name + "-" + std::to_string(++number);
            std::ofstream out(path, std::ios::binary);
            out.put(static_cast<char>(reader));
            out.write(seed.data(), static_cast<std::streamsize>(seed.size()));
        }
    }
}

}  // namespace

// The printed pages load fonts: the leaks of the system libraries that
// tools/lsan.supp names for the tests are theirs, not Qel's, in every run.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libdbus\n"; }

void FuzzFailure(const char* reader, const std::string& what)
{
    std::fprintf(stderr, "\n==qel_fuzzer== %s: %s\n", reader, what.c_str());
    std::abort();
}

const std::string& FuzzWorkFolder() { return s_workFolder; }

void FuzzWriteFile(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out)
        FuzzFailure("driver", "cannot write " + path);
}

std::string FuzzReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> FuzzSeedFiles(const char* subfolder)
{
    std::vector<std::string> seeds;
    const char* folder = std::getenv("QEL_FUZZ_SEED_FOLDER");
    if (!folder)
        FuzzFailure("driver", "QEL_FUZZ_SEED_FOLDER names no seed folder");
    for (const auto& entry : std::filesystem::directory_iterator(std::string(folder) + "/" + subfolder))
        seeds.push_back(FuzzReadFile(entry.path().string()));
    return seeds;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* temporary = std::getenv("TMPDIR");
    std::string pattern = std::string(temporary && *temporary ? temporary : "/tmp") + "/qel-fuzz-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        FuzzFailure("driver", "no work folder");
    s_workFolder = pattern + "/";
    std::filesystem::create_directory(s_workFolder + "deltat");
    std::atexit(RemoveWorkFolder);
    ::setenv("HOME", s_workFolder.c_str(), 1);
    platform::SetFolderCreation(false);
    platform::gui::SetUiDriver(&s_driver);
    // The printed pages measure their fonts: an application without a screen.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::gui::EnsureApplication();

    if (const char* seeds = std::getenv("QEL_FUZZ_WRITE_SEEDS")) {
        WriteSeeds(seeds);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    s_readers[data[0] % std::size(s_readers)].read(data + 1, size - 1);
    return 0;
}
