/*
 * Tests how Qel documents are written to and read back from disk, through CQelDoc's SerializeFile,
 * LoadFrom and open/save handlers and through the application's File Open and Save commands. Most
 * tests build a document in memory (Fill puts something in each list it reaches), save it into a
 * per-test folder, then change fields or patch the saved bytes and expect a reload to succeed or
 * to be refused whole. The QelAppTest cases drive the running application to check its messages,
 * the wait cursor and that a failed open or save leaves the open document and the old file
 * untouched. Permission cases run as the user nobody in a child process when the suite runs as
 * root.
 */
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "AppTestFolder.h"
#include "ChildReport.h"
#include "QelAppTestSupport.h"
#include "app/QelDoc.h"
#include "catalogue/XZCatalogueSize.h"
#include "platform/core/SafeFile.h"
#include "registry/FileSchema.h"
#include "tests/registry/RegistryTestSupport.h"

namespace {

using registry_test::AddObserver;
using registry_test::AddStation;
using registry_test::AddTelescope;
using registry_test::AddTimingMethod;

// Writes the document in storing mode and returns the file's bytes, so tests can compare layouts
// byte for byte; EXPECT rather than ASSERT lets a failed save still return whatever the file
// holds.
std::string Save(CQelDoc& doc, const std::string& path)
{
    EXPECT_TRUE(doc.SerializeFile(path.c_str(), TRUE));
    return ReadFileBytes(path);
}

// A document with something in every list the file holds.
void Fill(CQelDoc& doc)
{
    // Anna gets a telescope, station and timing method while Bram stays bare, so the lists hold
    // both linked and unlinked observers.
    CSettings& s = doc.m_settings;
    CObserver* anna = AddObserver(s, "Anna Example");
    AddObserver(s, "Bram Sample");
    CTelescope* telescope = AddTelescope(s, anna, "Refractor 10 cm");
    CStation* station = AddStation(s, telescope, "Utrecht");
    station->m_nLatDegrees = 52;
    AddTimingMethod(s, anna, "Stopwatch");
    // Marking the combinations dirty before the rebuild lets the observer, telescope and station
    // entries above also give the combinations list content.
    s.m_bCombinationsDirty = TRUE;
    RebuildObsTelStaList(s);
    // These point into the settings lists rather than owning copies; the round-trip test checks
    // that after a reload they point at the heads of the reloaded lists.
    doc.m_predictions.m_pObserver = anna;
    doc.m_predictions.m_pStation = station;
    doc.m_animations.m_moon.m_pTelescope = telescope;
    // Two stars are added and the count is set by hand to match, since AddTail does not change
    // m_nCount.
    doc.m_predictions.m_stars.m_list.AddTail(new CStarList(17));
    doc.m_predictions.m_stars.m_list.AddTail(new CStarList(53920));
    doc.m_predictions.m_stars.m_nCount = 2;
    // A report choice away from its default, so the round trip shows report choices are stored.
    doc.m_files.m_reports.m_bGrazes = FALSE;
}

// Each test gets its own AppTestFolder; Path appends a file name to the folder's path.
class QelDocFileTest : public ::testing::Test {
protected:
    std::string Path(const char* name) const { return m_folder.Path() + name; }
    AppTestFolder m_folder;
};

TEST_F(QelDocFileTest, NewDocumentStartsWithSizeAndReservedZeroAndResavesIdentically)
{
    CQelDoc doc;
    doc.OnNewDocument();
    const std::string first = Save(doc, Path("new.qel"));
    // The test's name puts the document size pair and a reserved zero at the start; only these
    // leading bytes are fixed here, and the resave below checks the rest.
    const unsigned char head[] = {0x80, 0x02, 0, 0, 0xE0, 0x01, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    ASSERT_GE(first.size(), sizeof head);
    EXPECT_EQ(std::memcmp(first.data(), head, sizeof head), 0);

    // Loading the file and saving it again must give the same bytes, so reading and writing are
    // exact inverses for a new document.
    CQelDoc again;
    ASSERT_TRUE(again.SerializeFile(Path("new.qel").c_str(), FALSE));
    EXPECT_EQ(Save(again, Path("again.qel")), first);
}

TEST_F(QelDocFileTest, FilledDocumentRoundTripsWithItsReferences)
{
    CQelDoc doc;
    Fill(doc);
    const std::string first = Save(doc, Path("full.qel"));

    CQelDoc again;
    ASSERT_TRUE(again.SerializeFile(Path("full.qel").c_str(), FALSE));
    EXPECT_EQ(again.m_settings.m_observers.GetCount(), 2);
    EXPECT_EQ(again.m_predictions.m_pObserver, again.m_settings.m_observers.GetHead());
    EXPECT_EQ(again.m_predictions.m_pStation, again.m_settings.m_stations.GetHead());
    EXPECT_EQ(again.m_animations.m_moon.m_pTelescope, again.m_settings.m_telescopes.GetHead());
    EXPECT_EQ(again.m_predictions.m_stars.m_nCount, 2);
    EXPECT_FALSE(again.m_files.m_reports.m_bGrazes);
    EXPECT_EQ(Save(again, Path("again.qel")), first);
}

// Opened through OnOpenDocument, the stored size pair is replaced by 640 by 480, and the export
// choices come back at their defaults, not as saved.
TEST_F(QelDocFileTest, SizePairReadIsReplacedAndExportChoicesAreNotKept)
{
    CQelDoc doc;
    doc.m_sizeDoc = CSize(1, 2);
    doc.m_files.m_exportOptions.m_bIloc = FALSE;
    doc.m_files.m_directories.m_strIlocName = "OTHER";
    const std::string bytes = Save(doc, Path("size.qel"));
    // The first byte shows the size pair is still written, starting with cx.
    EXPECT_EQ(bytes[0], 1);

    CQelDoc again;
    ASSERT_TRUE(again.OnOpenDocument(Path("size.qel").c_str()));
    EXPECT_EQ(again.m_sizeDoc.cx, 640);
    EXPECT_EQ(again.m_sizeDoc.cy, 480);
    EXPECT_TRUE(again.m_files.m_exportOptions.m_bIloc);
    EXPECT_EQ(again.m_files.m_directories.m_strIlocName, "ILOC");
}


TEST_F(QelDocFileTest, Schema12FileLoadsWithTheSchema14FieldsAtTheirDefaults)
{
    CQelDoc doc;
    AddObserver(doc.m_settings, "Anna Example");
    // A value distinctive enough to be found in the saved bytes, used below to locate the
    // prediction fields.
    const int marker = 0x13572468;
    doc.m_predictions.m_nCurrent = marker;
    // The schema-14 fields are set away from their defaults so the old-layout load can show they
    // fall back to them.
    doc.m_predictions.m_nLimbDataSource = 1;
    doc.m_animations.m_limbProfiles.m_bWattsData = 0;
    doc.m_animations.m_limbProfiles.m_bMoonLimbData = 1;
    doc.m_animations.m_limbProfiles.m_nDataSource = 1;
    std::string bytes = Save(doc, Path("new14.qel"));
    const std::string written = bytes;

    // The same file as an older program wrote it: observer schema 12, no
    // limb data source after the two prediction references, no last group.
    const std::string observerClass = std::string("\xFF\xFF\x0E\x00\x09\x00", 6) + "CObserver";
    // Locates the observer's class record in the saved file; the byte two past its start is
    // overwritten next so the reader takes the observer schema as 12.
    const auto at = bytes.find(observerClass);
    ASSERT_NE(at, std::string::npos);
    bytes[at + 2] = 0x0C;
    // The marker's four bytes in native order mark where the prediction references begin.
    const auto current = bytes.find(std::string(reinterpret_cast<const char*>(&marker), 4));
    ASSERT_NE(current, std::string::npos);
    // With the marker at offset p, bytes p+4 to p+7 are the two prediction references and p+8 to
    // p+11 are erased: the limb data source an older program never wrote.
    bytes.erase(current + 4 + 2 + 2, 4);
    // Drops the final 12 bytes, the last group the older layout lacks.
    bytes.erase(bytes.size() - 12);
    WriteFileBytes(Path("old12.qel"), bytes);

    CQelDoc old;
    ASSERT_TRUE(old.SerializeFile(Path("old12.qel").c_str(), FALSE));
    // g_nFileSchema holds the schema of the last file read.
    EXPECT_EQ(g_nFileSchema, 12);
    EXPECT_EQ(old.m_predictions.m_nCurrent, marker);
    EXPECT_EQ(old.m_predictions.m_nLimbDataSource, 0);
    EXPECT_EQ(old.m_animations.m_limbProfiles.m_bWattsData, 1);
    EXPECT_EQ(old.m_animations.m_limbProfiles.m_bMoonLimbData, 0);
    EXPECT_EQ(old.m_animations.m_limbProfiles.m_nDataSource, 0);

    // Saved again it has the newest layout.
    const std::string resaved = Save(old, Path("resaved.qel"));
    // Same size as the newest layout: the 4 and 12 removed bytes are written again, though with
    // the default values read from the old file.
    EXPECT_EQ(resaved.size(), written.size());

    // The indicator never carries over: a document without observers reads
    // with the newest layout after an old one.
    CQelDoc empty;
    // A document without observers has no observer class record, so the reader must reset the
    // schema per load for 14 to be seen here.
    Save(empty, Path("empty.qel"));
    CQelDoc emptyAgain;
    ASSERT_TRUE(emptyAgain.SerializeFile(Path("empty.qel").c_str(), FALSE));
    EXPECT_EQ(g_nFileSchema, 14);
}

TEST_F(QelDocFileTest, EveryTruncationIsRefusedWithoutLeaks)
{
    CQelDoc doc;
    Fill(doc);
    const std::string bytes = Save(doc, Path("full.qel"));
    // Every prefix from zero bytes up to one short of the full file must be refused.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), length);
        // Each cut document is destroyed at the end of its iteration, so whatever it read before
        // failing has to be owned and freed by it.
        auto cut = std::make_unique<CQelDoc>();
        EXPECT_FALSE(cut->LoadFrom(file)) << length;
    }
}

TEST_F(QelDocFileTest, ForeignAndHostileFilesAreRefused)
{
    // Random bytes and a text file.
    std::string noise(3000, '\0');
    // A fixed seed with the common linear congruential constants gives the same noise on every
    // run; bits 16 to 23 of each state become a byte.
    unsigned state = 12345;
    for (char& c : noise) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    WriteFileBytes(Path("noise.qel"), noise);
    WriteFileBytes(Path("text.qel"), "[Directories]\n/home/someone/Qel/\n");
    // A file that does not exist is refused the same way as the two foreign ones.
    for (const char* name : {"noise.qel", "text.qel", "missing.qel"}) {
        CQelDoc doc;
        EXPECT_FALSE(doc.SerializeFile(Path(name).c_str(), FALSE)) << name;
    }

    // One star claimed twice by the owning star list.
    {
        CQelDoc doc;
        CStarList* star = new CStarList(5);
        doc.m_predictions.m_stars.m_list.AddTail(star);
        // The same object added twice, so the file records the second entry as a reference to the
        // first.
        doc.m_predictions.m_stars.m_list.AddTail(star);
        Save(doc, Path("twice.qel"));
        // The duplicate is taken off before the document is destroyed so the star is freed only
        // once.
        doc.m_predictions.m_stars.m_list.RemoveTail();
    }
    CQelDoc twice;
    EXPECT_FALSE(twice.SerializeFile(Path("twice.qel").c_str(), FALSE));

    // A huge element count in the star list.
    {
        CQelDoc doc;
        doc.m_predictions.m_stars.m_list.AddTail(new CStarList(7));
        std::string bytes = Save(doc, Path("huge.qel"));
        // The record that precedes the CStarList class tag; its first two bytes are replaced so
        // the list claims far more entries than the file holds.
        const std::string record = std::string("\x01\x00\xFF\xFF", 4);
        const auto at = bytes.find(record + std::string("\x0C\x00\x09\x00", 4) + "CStarList");
        ASSERT_NE(at, std::string::npos);
        bytes[at] = '\xFE';
        bytes[at + 1] = '\xFF';
        WriteFileBytes(Path("huge.qel"), bytes);
    }
    CQelDoc huge;
    EXPECT_FALSE(huge.SerializeFile(Path("huge.qel").c_str(), FALSE));

    // Indexes outside their lists.
    {
        CQelDoc doc;
        // Zone 36, a station zone of -1 and current combination 1 in an empty combinations list
        // are all written as they are; only the load is expected to reject them.
        doc.m_predictions.m_timeZone.m_nZone = 36;
        Save(doc, Path("zone.qel"));
        CQelDoc station;
        registry_test::AddStation(station.m_settings, nullptr, "Nowhere")->m_timeZone.m_nZone = -1;
        Save(station, Path("stationzone.qel"));
        CQelDoc combination;
        combination.m_settings.m_nCurrentCombination = 1;
        Save(combination, Path("combination.qel"));
    }
    for (const char* name : {"zone.qel", "stationzone.qel", "combination.qel"}) {
        CQelDoc doc;
        EXPECT_FALSE(doc.SerializeFile(Path(name).c_str(), FALSE)) << name;
    }
}

// A document file ends where its data ends, and holds what Qel writes: a
// file of zeros reads as a document without lists up to its own length,
// and is refused at any length, also as a huge sparse file (read no further
// than a document's first bytes).
TEST_F(QelDocFileTest, FilesThatAreNotDocumentsAreRefused)
{
    CQelDoc good;
    Fill(good);
    const std::string document = Save(good, Path("good.qel"));
    CQelDoc empty;
    const std::string emptyDocument = Save(empty, Path("empty.qel"));
    // The expected size of an empty document, also used as the length of the zero files below.
    EXPECT_EQ(emptyDocument.size(), 1987u);  // as many zeros read as a whole document
    std::string noise(5000, '\0');
    unsigned state = 4711;
    for (char& c : noise) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    struct Case {
        const char* what;
        std::string bytes;
        // Zero means the bytes are the whole file; otherwise resize_file pads the file with zeros
        // to this size, which on most file systems stays sparse.
        std::uintmax_t sparseSize;  // 0: the bytes are the file
    };
    const Case cases[] = {
        {"zeros as long as an empty document", std::string(emptyDocument.size(), '\0'), 0},
        {"zeros a byte longer", std::string(emptyDocument.size() + 1, '\0'), 0},
        {"zeros a byte shorter", std::string(emptyDocument.size() - 1, '\0'), 0},
        {"8 GB of zeros, sparse", "", std::uintmax_t{8} << 30},
        {"a document and 5,000 random bytes", document + noise, 0},
        {"a document and one zero byte", document + std::string(1, '\0'), 0},
        {"an empty document and a second one", emptyDocument + emptyDocument, 0},
        {"a document in an 8 GB sparse file", document, std::uintmax_t{8} << 30},
    };
    for (const Case& c : cases) {
        WriteFileBytes(Path("other.qel"), c.bytes);
        if (c.sparseSize)
            std::filesystem::resize_file(Path("other.qel"), c.sparseSize);
        CQelDoc doc;
        EXPECT_FALSE(doc.SerializeFile(Path("other.qel").c_str(), FALSE)) << c.what;
    }
    // Removes the file so the 8 GB sparse file does not stay in the folder.
    std::filesystem::remove(Path("other.qel"));

    // The documents themselves still open.
    for (const char* name : {"good.qel", "empty.qel"}) {
        CQelDoc doc;
        EXPECT_TRUE(doc.SerializeFile(Path(name).c_str(), FALSE)) << name;
    }
}

// The user's star list holds stars picked from the catalogue: one longer
// than the catalogue is refused at its count, before its entries are made.
TEST_F(QelDocFileTest, AStarListLongerThanTheCatalogueIsRefused)
{
    // One case at the catalogue's size, which loads, and one a star over, which must be refused.
    for (const int count : {g_nXZStarCount, g_nXZStarCount + 1}) {
        {
            CQelDoc doc;
            for (int i = 0; i < count; ++i)
                doc.m_predictions.m_stars.m_list.AddTail(new CStarList(i % g_nXZStarCount + 1));
            doc.m_predictions.m_stars.m_nCount = count;
            Save(doc, Path("stars.qel"));
        }
        CQelDoc doc;
        EXPECT_EQ(doc.SerializeFile(Path("stars.qel").c_str(), FALSE), count <= g_nXZStarCount ? TRUE : FALSE)
            << count;
    }
}

// Qel never writes a null into a list it owns; a file with one is refused
// whole. Each case saves a filled document with one null added.
TEST_F(QelDocFileTest, ANullEntryInAnyOwnedListIsRefused)
{
    struct Case {
        const char* what;
        std::function<CObList&(CQelDoc&)> list;
    };
    // Eyepieces, filters, accessories and mountings belong to the first telescope Fill made,
    // reached through this lambda captured by reference.
    auto telescope = [](CQelDoc& d) { return d.m_settings.m_telescopes.GetHead(); };
    const Case cases[] = {
        {"observers", [](CQelDoc& d) -> CObList& { return d.m_settings.m_observers; }},
        {"telescopes", [](CQelDoc& d) -> CObList& { return d.m_settings.m_telescopes; }},
        {"stations", [](CQelDoc& d) -> CObList& { return d.m_settings.m_stations; }},
        {"timing methods", [](CQelDoc& d) -> CObList& { return d.m_settings.m_timingMethods; }},
        {"combinations", [](CQelDoc& d) -> CObList& { return d.m_settings.m_combinations; }},
        {"eyepieces", [&](CQelDoc& d) -> CObList& { return telescope(d)->m_eyepieces; }},
        {"filters", [&](CQelDoc& d) -> CObList& { return telescope(d)->m_filters; }},
        {"accessories", [&](CQelDoc& d) -> CObList& { return telescope(d)->m_accessories; }},
        {"mountings", [&](CQelDoc& d) -> CObList& { return telescope(d)->m_mountings; }},
        {"star list", [](CQelDoc& d) -> CObList& { return d.m_predictions.m_stars.m_list; }},
        {"observations", [](CQelDoc& d) -> CObList& { return d.m_observations.m_list; }},
    };
    for (const Case& c : cases) {
        {
            CQelDoc doc;
            Fill(doc);
            CObList& list = c.list(doc);
            // The null is taken off again after saving, so the document is destroyed holding only
            // what Fill made.
            list.AddTail(nullptr);
            Save(doc, Path("null.qel"));
            list.RemoveTail();
        }
        CQelDoc doc;
        EXPECT_FALSE(doc.SerializeFile(Path("null.qel").c_str(), FALSE)) << c.what;
    }
}

// Values the program relies on are refused outside the ranges its dialogs
// allow; the limits themselves load.
TEST_F(QelDocFileTest, ValuesOutsideTheirRangesAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Converts degrees to the radians that m_dLatitude and m_dLongitude hold.
    const double degree = 3.14159265359 / 180.0;
    auto station = [](CQelDoc& d) { return d.m_settings.m_stations.GetHead(); };
    struct Case {
        const char* what;
        std::function<void(CQelDoc&)> change;
        bool loads;
    };
    // Horizon altitudes must be numbers from 0 to 90 inclusive; entries 0, 7 and 35 are tried.
    const Case cases[] = {
        {"horizon altitude NaN", [&](CQelDoc& d) { station(d)->m_horizon.m_adAltitude[7] = nan; }, false},
        {"horizon altitude -1", [&](CQelDoc& d) { station(d)->m_horizon.m_adAltitude[0] = -1.0; }, false},
        {"horizon altitude 90.5", [&](CQelDoc& d) { station(d)->m_horizon.m_adAltitude[35] = 90.5; }, false},
        {"horizon altitudes 0 and 90", [&](CQelDoc& d) { station(d)->m_horizon.m_adAltitude[35] = 90.0; }, true},
        {"latitude degrees 91", [&](CQelDoc& d) { station(d)->m_nLatDegrees = 91; }, false},
        {"latitude degrees -1", [&](CQelDoc& d) { station(d)->m_nLatDegrees = -1; }, false},
        {"latitude minutes 60", [&](CQelDoc& d) { station(d)->m_nLatMinutes = 60; }, false},
        {"latitude seconds 60.01", [&](CQelDoc& d) { station(d)->m_fLatSeconds = 60.01f; }, false},
        {"latitude seconds NaN", [&](CQelDoc& d) { station(d)->m_fLatSeconds = static_cast<float>(nan); }, false},
        {"latitude NaN", [&](CQelDoc& d) { station(d)->m_dLatitude = nan; }, false},
        {"latitude 92 degrees", [&](CQelDoc& d) { station(d)->m_dLatitude = -92.0 * degree; }, false},
        {"longitude degrees 181", [&](CQelDoc& d) { station(d)->m_nLonDegrees = 181; }, false},
        {"longitude minutes -1", [&](CQelDoc& d) { station(d)->m_nLonMinutes = -1; }, false},
        {"longitude seconds -0.5", [&](CQelDoc& d) { station(d)->m_fLonSeconds = -0.5f; }, false},
        {"longitude NaN", [&](CQelDoc& d) { station(d)->m_dLongitude = nan; }, false},
        {"longitude 182 degrees", [&](CQelDoc& d) { station(d)->m_dLongitude = 182.0 * degree; }, false},
        {"the largest position the dialog stores",
         [&](CQelDoc& d) {
             CStation* s = station(d);
             s->m_nLatDegrees = 90, s->m_nLatMinutes = 59, s->m_fLatSeconds = 60.0f;
             s->m_nLonDegrees = 180, s->m_nLonMinutes = 59, s->m_fLonSeconds = 60.0f;
             // 90 + 59/60 + 60/3600 = 91.0, so the largest stored latitude is -91 degrees and the
             // largest longitude 181 degrees, both accepted, while -92 and 182 are refused.
             s->m_dLatitude = -(90.0 + 59.0 / 60.0 + 60.0 / 3600.0) * degree;
             s->m_dLongitude = (180.0 + 59.0 / 60.0 + 60.0 / 3600.0) * degree;
         },
         true},
        // The summer-time dates of every time zone; a file of zeros has 0.
        {"summer-time begin month 0", [](CQelDoc& d) { d.m_predictions.m_timeZone.m_nDstBeginMonth = 0; }, false},
        {"summer-time end day 32", [](CQelDoc& d) { d.m_observations.m_timeZone.m_nDstEndDay = 32; }, false},
        {"station summer-time end month 13", [&](CQelDoc& d) { station(d)->m_timeZone.m_nDstEndMonth = 13; }, false},
        {"summer-time begin day 0", [&](CQelDoc& d) { station(d)->m_timeZone.m_nDstBeginDay = 0; }, false},
        {"summer time from 1 January to 31 December",
         [](CQelDoc& d) {
             // The widest summer time, day 1 of month 1 to day 31 of month 12, is at the limits
             // and loads.
             CTimeZone& zone = d.m_predictions.m_timeZone;
             zone.m_nDstBeginDay = 1, zone.m_nDstBeginMonth = 1, zone.m_nDstEndDay = 31, zone.m_nDstEndMonth = 12;
         },
         true},
        {"star slot 0", [](CQelDoc& d) { d.m_predictions.m_stars.m_list.GetHead()->m_nIndex = 0; }, false},
        {"star slot past the catalogue",
         [](CQelDoc& d) { d.m_predictions.m_stars.m_list.GetTail()->m_nIndex = g_nXZStarCount + 1; }, false},
        {"star slots 1 and the last",
         [](CQelDoc& d) {
             d.m_predictions.m_stars.m_list.GetHead()->m_nIndex = 1;
             d.m_predictions.m_stars.m_list.GetTail()->m_nIndex = g_nXZStarCount;
         },
         true},
    };
    for (const Case& c : cases) {
        {
            CQelDoc doc;
            Fill(doc);
            c.change(doc);
            Save(doc, Path("range.qel"));
        }
        CQelDoc doc;
        EXPECT_EQ(doc.SerializeFile(Path("range.qel").c_str(), FALSE), c.loads ? TRUE : FALSE) << c.what;
    }
}

TEST_F(QelDocFileTest, SavesKeepTheFileModeAndWriteThroughLinks)
{
    CQelDoc doc;
    Fill(doc);
    auto mode = [](const std::string& path) { return std::filesystem::status(path).permissions(); };
    using std::filesystem::perms;

    // A new document gets 0666 less the umask, as any new file; an existing
    // one keeps its mode.
    const mode_t mask = ::umask(022);
    Save(doc, Path("new.qel"));
    const perms shared = perms::owner_read | perms::owner_write | perms::group_read | perms::others_read;
    EXPECT_EQ(mode(Path("new.qel")), shared);
    WriteFileBytes(Path("private.qel"), "old");
    std::filesystem::permissions(Path("private.qel"), perms::owner_read | perms::owner_write);
    // An existing file with 0600 keeps 0600 after the save; these bytes are also what the link
    // save must write below.
    const std::string bytes = Save(doc, Path("private.qel"));
    EXPECT_EQ(mode(Path("private.qel")), perms::owner_read | perms::owner_write);
    ::umask(077);
    // new.qel exists now, so under umask 077 it keeps its 0644 instead of taking 0600 from the
    // mask.
    Save(doc, Path("new.qel"));
    EXPECT_EQ(mode(Path("new.qel")), shared);
    ::umask(mask);

    // Through a link: the file it names is written, the link stays.
    std::filesystem::create_directory(Path("documents"));
    WriteFileBytes(Path("documents/real.qel"), "old");
    // A relative link, resolved from the link's own folder, to a file one level down.
    std::filesystem::create_symlink("documents/real.qel", Path("link.qel"));
    // Saving through the link writes the named file and leaves link.qel a link rather than
    // replacing it with a plain file.
    ASSERT_TRUE(doc.SerializeFile(Path("link.qel").c_str(), TRUE));
    EXPECT_TRUE(std::filesystem::is_symlink(Path("link.qel")));
    EXPECT_EQ(ReadFileBytes(Path("documents/real.qel")), bytes);
    CQelDoc again;
    EXPECT_TRUE(again.SerializeFile(Path("link.qel").c_str(), FALSE));
}

TEST_F(QelAppTest, ASaveThatFailsHalfWayKeepsTheOldFileAndSaysSo)
{
    Start();
    CQelDoc* doc = ActiveDocument();
    const std::string path = m_folder.Path() + "kept.qel";
    // An early save of the bare document gives the file that must survive the failed save.
    ASSERT_TRUE(doc->SerializeFile(path.c_str(), TRUE));
    const std::string kept = ReadFileBytes(path);
    Fill(*doc);
    doc->SetModifiedFlag();

    // For fullDisk's lifetime a write fault strikes after half the old file's size; the expected
    // message shows it as ENOSPC.
    const platform::ScopedSafeFileFault fullDisk(kept.size() / 2);
    ui.ExpectMessage(CString("Failed to save document.\n") + path.c_str() + "\n" + std::strerror(ENOSPC));
    EXPECT_FALSE(doc->OnSaveDocument(path.c_str()));
    // The old bytes are intact and the document is still marked modified, since nothing was saved.
    EXPECT_EQ(ReadFileBytes(path), kept);
    EXPECT_TRUE(doc->IsModified());
    // No file with .kept.qel in its name may be left in the folder after the failed save.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".kept.qel"), std::string::npos) << "left behind";
    doc->SetModifiedFlag(FALSE);
}

// Through File Open as the user does it: a file of zeros, a document with
// more behind it and one whose summer time ends at an hour no dialog takes
// each give the one message and open nothing.
TEST_F(QelAppTest, FilesThatAreNotDocumentsAreRefusedByFileOpen)
{
    Start();
    CQelDoc* doc = ActiveDocument();
    const std::string good = m_folder.Path() + "good.qel";
    ASSERT_TRUE(doc->SerializeFile(good.c_str(), TRUE));
    const std::string zeros = m_folder.Path() + "zeros.qel";
    WriteFileBytes(zeros, std::string(1987, '\0'));
    const std::string longer = m_folder.Path() + "longer.qel";
    WriteFileBytes(longer, ReadFileBytes(good) + "and more");
    const std::string hour = m_folder.Path() + "hour.qel";
    {
        CQelDoc local;
        // Zone, summer-time and end-hour values chosen so the file saves but the end hour is one
        // no dialog accepts; one prediction is added with them.
        CTimeZone& zone = local.m_predictions.m_timeZone;
        zone.m_nZone = 20;
        zone.m_nPredictionsIn = 1;
        zone.m_nDst = 0;
        zone.m_nDstEndHour = std::numeric_limits<int>::min();
        auto* prediction = new CPrediction;
        prediction->m_dJD = 2460000.5;
        local.m_predictions.m_list.AddTail(prediction);
        local.m_predictions.m_nCount = 1;
        ASSERT_TRUE(local.SerializeFile(hour.c_str(), TRUE));
    }
    // For each bad file the dialog returns its path, one message naming it is expected, the
    // command still counts as handled and no document is added.
    for (const std::string& path : {zeros, longer, hour}) {
        ui.ExpectFileDialog(TRUE, path.c_str());
        ui.ExpectMessage(CString("Failed to open document.\n") + path.c_str() + "\n" +
                         platform::gui::kNoDocumentCause);
        EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_OPEN));
        EXPECT_EQ(app.GetDocTemplate(0)->GetDocumentCount(), 1) << path;
    }
    // The same steps with the good file open it as a second document.
    ui.ExpectFileDialog(TRUE, good.c_str());
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_OPEN));
    EXPECT_EQ(app.GetDocTemplate(0)->GetDocumentCount(), 2);
}

// A big document takes seconds to save or to open: both show the wait
// cursor, which is gone again when they end.
TEST_F(QelAppTest, SaveAndOpenShowTheWaitCursor)
{
    Start();
    CQelDoc* doc = ActiveDocument();
    registry_test::AddObserver(doc->m_settings, "Anna Example");
    doc->SetModifiedFlag();
    const std::string saved = m_folder.Path() + "saved.qel";
    // m_nWaitCursorOn counts how often the wait cursor was shown; it must rise during the save and
    // m_bWaitCursor must be off when the save ends.
    int before = ui.m_nWaitCursorOn;
    ui.ExpectFileDialog(FALSE, saved.c_str());
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_SAVE));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_GT(ui.m_nWaitCursorOn, before) << "save";
    EXPECT_FALSE(ui.m_bWaitCursor);

    const std::string copy = m_folder.Path() + "copy.qel";
    // The open is of a copy, so its path is not that of the document already open.
    std::filesystem::copy_file(saved, copy);
    before = ui.m_nWaitCursorOn;
    ui.ExpectFileDialog(TRUE, copy.c_str());
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_OPEN));
    EXPECT_EQ(app.GetDocTemplate(0)->GetDocumentCount(), 2);
    EXPECT_GT(ui.m_nWaitCursorOn, before) << "open";
    EXPECT_FALSE(ui.m_bWaitCursor);
}

TEST_F(QelAppTest, OpeningABadFileGivesOneMessageAndLeavesTheOpenDocumentAlone)
{
    Start();
    CQelDoc* doc = ActiveDocument();
    registry_test::AddObserver(doc->m_settings, "Anna Example");
    doc->SetModifiedFlag();
    // The first six bytes of a document header and nothing after them.
    WriteFileBytes(m_folder.Path() + "bad.qel", std::string("\x80\x02\x00\x00\xE0\x01", 6));
    ui.ExpectMessage(CString("Failed to open document.\n") + (m_folder.Path() + "bad.qel").c_str() + "\n" +
                     platform::gui::kNoDocumentCause);
    // The failed open returns null and leaves the open document as it was: still active, with its
    // observer and its modified flag.
    EXPECT_EQ(app.OpenDocumentFile((m_folder.Path() + "bad.qel").c_str()), nullptr);
    EXPECT_EQ(app.GetDocTemplate(0)->GetDocumentCount(), 1);
    EXPECT_EQ(frame->GetChildCount(), 1);
    EXPECT_EQ(ActiveDocument(), doc);
    EXPECT_EQ(doc->m_settings.m_observers.GetCount(), 1);
    EXPECT_TRUE(doc->IsModified());
    doc->SetModifiedFlag(FALSE);
}

// Runs the scenario where permissions bite: as the user nobody in a child
// process when the test runs as root, else in this one. Its report ("" when
// everything held) comes back.
std::string WherePermissionsBite(const std::function<std::string()>& scenario)
{
    // Permission bits do not stop root, so only a root run needs another user.
    if (::geteuid() != 0)
        return scenario();
    constexpr uid_t nobody = 65534;
    // Supplementary groups and group are dropped before the user id, as a process that is no
    // longer root cannot change them afterwards; with no report back from the child, value_or
    // gives the failure text.
    return ReportFromChild(
               []() { return ::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 && ::setuid(nobody) == 0; },
               scenario)
        .value_or("could not become nobody");
}

// A save or an open that fails says so in the framework's words, then names
// the file and says why, in the system's words where the system refused.
TEST_F(QelAppTest, AFailedSaveOrOpenNamesTheFileAndItsCause)
{
    Start();
    CQelDoc* doc = ActiveDocument();
    const std::string folder = m_folder.Path();
    std::string tooLong = folder;
    // Adds 200-character folder names until the path is at least 4096 characters long, so the
    // whole path is too long though each name is short enough.
    while (tooLong.size() <= 4095)
        tooLong += std::string(200, 'd') + "/";
    tooLong += "evening.qel";
    std::filesystem::create_directory(folder + "folder.qel");
    // A link to /dev/full gives a target that is not a regular file, for both save and open.
    std::filesystem::create_symlink("/dev/full", folder + "device.qel");
    WriteFileBytes(folder + "zeros.qel", std::string(1987, '\0'));
    const struct {
        bool save;
        std::string path;
        CString cause;
    } cases[] = {
        {true, tooLong, std::strerror(ENAMETOOLONG)},
        {true, folder + "missing/evening.qel", std::strerror(ENOENT)},
        {true, folder + "folder.qel", std::strerror(EISDIR)},
        {true, folder + "device.qel", platform::kNotARegularFile},
        {false, tooLong, std::strerror(ENAMETOOLONG)},
        {false, folder + "missing.qel", std::strerror(ENOENT)},
        {false, folder + "folder.qel", std::strerror(EISDIR)},
        {false, folder + "device.qel", platform::kNotARegularFile},
        {false, folder + "zeros.qel", platform::gui::kNoDocumentCause},
    };
    for (const auto& c : cases) {
        // The first 40 characters after the folder name each case in failure output.
        SCOPED_TRACE(c.path.substr(folder.size(), 40));
        ui.ExpectMessage(CString(c.save ? "Failed to save document.\n" : "Failed to open document.\n") +
                         c.path.c_str() + "\n" + c.cause);
        if (c.save)
            EXPECT_FALSE(doc->OnSaveDocument(c.path.c_str()));
        else
            EXPECT_EQ(app.OpenDocumentFile(c.path.c_str()), nullptr);
    }
    // None of the failed opens left a document behind.
    EXPECT_EQ(app.GetDocTemplate(0)->GetDocumentCount(), 1);

    // A folder and a file without write permission, a file without read
    // permission: the cause the message gives.
    WriteFileBytes(folder + "readonly.qel", "old");
    ASSERT_TRUE(doc->SerializeFile((folder + "secret.qel").c_str(), TRUE));
    std::filesystem::create_directory(folder + "locked");
    using std::filesystem::perms;
    // The folder lets others read and search it, so nobody in the child can reach the files, but
    // only the owner may write in it.
    std::filesystem::permissions(folder, perms::owner_all | perms::group_read | perms::group_exec |
                                             perms::others_read | perms::others_exec);
    std::filesystem::permissions(folder + "readonly.qel", perms::owner_read | perms::group_read | perms::others_read);
    // secret.qel can be read by no one, and locked can be listed and entered but not written.
    std::filesystem::permissions(folder + "secret.qel", perms::none);
    std::filesystem::permissions(folder + "locked", perms::owner_read | perms::owner_exec | perms::others_read |
                                                        perms::others_exec);
    const std::string report = WherePermissionsBite([&folder]() {
        std::string failures;
        const std::string denied = std::strerror(EACCES);
        for (const auto& [path, save] : {std::pair{folder + "locked/evening.qel", true},
                                         std::pair{folder + "readonly.qel", true},
                                         std::pair{folder + "secret.qel", false}}) {
            CQelDoc doc;
            CString cause;
            // Each case must fail with the system's EACCES text as its cause; a success or any
            // other cause is added to the report.
            if (doc.SerializeFile(path.c_str(), save, &cause) || cause != denied.c_str())
                failures += path + ": \"" + cause.c_str() + "\"; ";
        }
        return failures;
    });
    EXPECT_EQ(report, "");
    // The read-only file still holds its old bytes and the locked folder stays empty, so the
    // refused saves left nothing behind.
    EXPECT_EQ(ReadFileBytes(folder + "readonly.qel"), "old");
    EXPECT_TRUE(std::filesystem::is_empty(folder + "locked"));
}

}  // namespace
