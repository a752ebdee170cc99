// The document file with predictions and observations: the records, their
// links both ways and the current pointers, saved, read and refused.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "app/QelDoc.h"
#include "observations/RecordLinks.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "registry/FileSchema.h"
#include "tests/observations/RecordsTestSupport.h"

namespace {

using namespace records_test;

// Serializes the whole document through a storing archive into a memory file. Close flushes the
// archive's buffer before the bytes are taken, so the string is the complete file image and two
// saves can be compared with plain string equality.
std::string SaveBytes(CQelDoc& doc)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    const std::vector<BYTE>& data = file.GetData();
    return std::string(data.begin(), data.end());
}

// Wraps the bytes in a memory file and returns LoadFrom's BOOL result, so a test can check both
// acceptance and refusal.
BOOL LoadBytes(CQelDoc& doc, const std::string& bytes)
{
    CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
    return doc.LoadFrom(file);
}

// Picks the record at a zero-based index in list order through FindIndex. Each test asserts the
// list's count first, so the index stays inside the list.
template <class T>
T* At(const CTypedObList<T>& list, int index)
{
    return static_cast<T*>(list.GetAt(list.FindIndex(index)));
}

// Builds the shared records document. The assertions below rely on its shape: three predictions
// with the graze first, and four observations.
void FillRecords(CQelDoc& doc) { FillRecordsDocument(doc.m_settings, doc.m_predictions, doc.m_observations); }

class QelDocRecordsTest : public ::testing::Test {
protected:
    // Loading an older file sets the global g_nFileSchema, which the schema-12 test reads back as
    // 12. Resetting it to 14 keeps one test's schema out of the next.
    void TearDown() override { g_nFileSchema = 14; }
};

TEST_F(QelDocRecordsTest, RecordsLinksAndCurrentPointersRoundTripToTheSameBytes)
{
    CQelDoc doc;
    FillRecords(doc);
    // The times as today's build writes them: a document is read with every
    // prediction time taken from its instant and every observation's time
    // texts rebuilt from its fields.
    for (POSITION pos = doc.m_predictions.m_list.GetHeadPosition(); pos != nullptr;)
        doc.m_predictions.RetimePrediction(doc.m_predictions.m_list.GetNext(pos));
    // Recounts the hours after retiming, so the statistics that are saved agree with the
    // prediction times they describe.
    doc.m_predictions.m_statistics.CountPredictionHours(doc.m_predictions.m_list);
    doc.m_observations.RebuildTimeTexts();
    // FindRecordLinkFault returns nullptr for a consistent document and a text naming the fault
    // otherwise. Comparing with nullptr both checks the links and prints any fault text.
    ASSERT_STREQ(FindRecordLinkFault(doc.m_predictions, doc.m_observations), nullptr);
    const std::string first = SaveBytes(doc);

    CQelDoc again;
    ASSERT_TRUE(LoadBytes(again, first));
    EXPECT_STREQ(FindRecordLinkFault(again.m_predictions, again.m_observations), nullptr);
    // Saving the loaded document must give byte-identical output, so a read loses, adds and
    // reorders nothing.
    EXPECT_EQ(SaveBytes(again), first);

    const CPredictions& set = again.m_predictions;
    const CObservations& list = again.m_observations;
    ASSERT_EQ(set.m_list.GetCount(), 3);
    ASSERT_EQ(list.m_list.GetCount(), 4);
    CPrediction* graze = At(set.m_list, 0);
    CPrediction* ordinary = At(set.m_list, 1);
    CPrediction* current = At(set.m_list, 2);
    CObservation* mutual = At(list.m_list, 0);
    CObservation* oneSided = At(list.m_list, 1);
    CObservation* alone = At(list.m_list, 3);
    // One object on both sides of a link, not two copies.
    EXPECT_EQ(graze->m_pObservation, mutual);
    EXPECT_EQ(mutual->m_pPrediction, graze);
    // Links need not be symmetric. The one-sided observation points at the ordinary prediction,
    // while that prediction points at the observation at index 3. That observation points back to
    // nothing and is shared by two predictions.
    EXPECT_EQ(oneSided->m_pPrediction, ordinary);
    EXPECT_EQ(ordinary->m_pObservation, alone);
    EXPECT_EQ(current->m_pObservation, alone);
    EXPECT_EQ(alone->m_pPrediction, nullptr);
    // Current and graze pointers come back as objects from the loaded lists. m_nCurrent 2 matches
    // the index of the current prediction.
    EXPECT_EQ(set.m_pCurrent, current);
    EXPECT_EQ(set.m_pGrazePrediction, graze);
    EXPECT_EQ(set.m_nCurrent, 2);
    EXPECT_EQ(list.m_pCurrent, oneSided);
    EXPECT_EQ(list.m_pPrevious, nullptr);

    EXPECT_EQ(graze->m_byFlag, 0x81);
    EXPECT_EQ(graze->m_strDate, "24-02-2023");
    ASSERT_EQ(graze->m_grazePoints.GetCount(), 3);
    const CGrazePoint* point = At(graze->m_grazePoints, 2);
    EXPECT_EQ(point->m_nIterations, 0);
    // Exact double equality: for the third graze point, 0.9 + 2/1000 must come back with the very
    // bits it was saved with.
    EXPECT_EQ(point->m_dLatitude, 0.9 + 2 / 1000.0);
    EXPECT_EQ(point->m_strTime, "18:02:00");
    // The observation's filter and observer resolve to objects in the reloaded settings: the
    // second filter is the tail of the first telescope's filters.
    EXPECT_EQ(mutual->m_pFilters[1], At(again.m_settings.m_telescopes, 0)->m_filters.GetTail());
    EXPECT_EQ(mutual->m_strAccessories[0], "Barlow 2x");
    EXPECT_EQ(mutual->m_pObserver, again.m_settings.m_observers.GetHead());
}

// An old document (observers of schema 12) with predictions reads without
// the limb-data source; a document without observers read afterwards still
// has it.
TEST_F(QelDocRecordsTest, Schema12DocumentWithPredictionsReadsWithoutTheLimbSource)
{
    CQelDoc doc;
    FillRecords(doc);
    // A non-default limb source of 1, so its absence after the old read shows as 0.
    doc.m_predictions.m_nLimbDataSource = 1;
    // A distinctive count lets the test find the predictions header in the bytes. The current
    // pointers are nulled so that the next 12 bytes are fixed: count (4), current index (4) and
    // two 2-byte null references (2 + 2).
    const LONG marker = 0x13572468;
    doc.m_predictions.m_nCount = marker;
    doc.m_predictions.m_pCurrent = nullptr;
    doc.m_predictions.m_pGrazePrediction = nullptr;
    std::string bytes = SaveBytes(doc);
    // Puts the true count of three back in the document once saved; the bytes keep the marker.
    doc.m_predictions.m_nCount = 3;

    // The archive's new-class record: the 0xFFFF tag, the schema word 0x000E (14), the name length
    // 9 and the name. The schema's low byte is at offset 2.
    const std::string observerClass = std::string("\xFF\xFF\x0E\x00\x09\x00", 6) + "CObserver";
    const auto observerAt = bytes.find(observerClass);
    ASSERT_NE(observerAt, std::string::npos);
    // Rewrites the observers' schema to 12 (0x0C), which makes the reader treat the file as schema
    // 12.
    bytes[observerAt + 2] = 0x0C;
    // Count, current index, two null references, then the limb source.
    const auto countAt = bytes.find(std::string(reinterpret_cast<const char*>(&marker), 4));
    ASSERT_NE(countAt, std::string::npos);
    // The limb source, 1 as set above, sits right after the 12 fixed bytes. It is removed because
    // a schema-12 file has no such field.
    ASSERT_EQ(bytes[countAt + 12], 1);
    bytes.erase(countAt + 12, 4);
    bytes.erase(bytes.size() - 12);  // the limb-profile options of schema 14

    CQelDoc old;
    ASSERT_TRUE(LoadBytes(old, bytes));
    EXPECT_EQ(g_nFileSchema, 12);
    // With no field in the file, the limb source reads as 0.
    EXPECT_EQ(old.m_predictions.m_nLimbDataSource, 0);
    EXPECT_EQ(old.m_predictions.m_list.GetCount(), 3);
    EXPECT_EQ(old.m_observations.m_list.GetCount(), 4);

    // A document without observers has no CObserver class record to carry an older schema. Its
    // load reports 14, and the limb source written as 1 is read back.
    CQelDoc noObservers;
    noObservers.m_predictions.m_list.AddTail(MakePrediction(2460000.5, 5, 2));
    noObservers.m_predictions.m_nCount = 1;
    noObservers.m_predictions.m_nLimbDataSource = 1;
    CQelDoc noObserversAgain;
    ASSERT_TRUE(LoadBytes(noObserversAgain, SaveBytes(noObservers)));
    EXPECT_EQ(g_nFileSchema, 14);
    EXPECT_EQ(noObserversAgain.m_predictions.m_nLimbDataSource, 1);
}

TEST_F(QelDocRecordsTest, EveryTruncationIsRefusedWithoutCrashOrLeak)
{
    CQelDoc doc;
    FillRecords(doc);
    const std::string bytes = SaveBytes(doc);
    // Every prefix, from empty up to one byte short of the full file, must be refused. Each is
    // read into a fresh heap document that is destroyed at the end of its iteration, together with
    // whatever records the failed read built. The streamed length names the failing cut.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        auto cut = std::make_unique<CQelDoc>();
        EXPECT_FALSE(LoadBytes(*cut, bytes.substr(0, length))) << length;
    }
}

// Records that no list owns, links outside the lists and a hostile chain
// nested deeper than the reader goes.
TEST_F(QelDocRecordsTest, RecordsOutsideTheListsAndDeepNestingAreRefused)
{
    // Each case damages a filled document and returns, in strays, the records it allocated outside
    // the lists. The document does not free those, so the test deletes them itself.
    struct Case {
        const char* what;
        void (*damage)(CQelDoc&, std::vector<CObject*>& strays);
    };
    const Case cases[] = {
        {"a prediction only an observation refers to",
         [](CQelDoc& d, std::vector<CObject*>& strays) {
             CPrediction* stray = MakePrediction(2460009.0, 9);
             strays.push_back(stray);
             // The tail observation points at a prediction that is in no list.
             d.m_observations.m_list.GetTail()->m_pPrediction = stray;
         }},
        {"an observation only a prediction refers to",
         [](CQelDoc& d, std::vector<CObject*>& strays) {
             CObservation* stray = MakeObservation(2460009.0, 9);
             strays.push_back(stray);
             d.m_predictions.m_list.GetTail()->m_pObservation = stray;
         }},
        {"a current observation outside the list",
         [](CQelDoc& d, std::vector<CObject*>& strays) {
             CObservation* stray = MakeObservation(2460009.0, 9);
             strays.push_back(stray);
             d.m_observations.m_pCurrent = stray;
         }},
        {"a chain of 300 records, each linking the next",
         [](CQelDoc& d, std::vector<CObject*>& strays) {
             // Starting from the tail observation, each pass adds a prediction and an observation.
             // 150 passes give 300 records, each linked from the one before, so a save writes them
             // nested 300 deep.
             CObservation* observation = d.m_observations.m_list.GetTail();
             for (int i = 0; i < 150; ++i) {
                 CPrediction* p = MakePrediction(2460010.0 + i, i);
                 CObservation* o = MakeObservation(2460010.0 + i, i);
                 observation->m_pPrediction = p;
                 p->m_pObservation = o;
                 strays.push_back(p);
                 strays.push_back(o);
                 observation = o;
             }
         }},
    };
    for (const Case& c : cases) {
        std::vector<CObject*> strays;
        std::string bytes;
        {
            CQelDoc doc;
            FillRecords(doc);
            c.damage(doc, strays);
            bytes = SaveBytes(doc);
            // The link check must find the damage itself, so the bytes saved are of a document
            // that is really broken.
            EXPECT_STRNE(FindRecordLinkFault(doc.m_predictions, doc.m_observations), nullptr) << c.what;
        }
        for (CObject* stray : strays)
            delete stray;
        CQelDoc loaded;
        // Reading those bytes must refuse the document.
        EXPECT_FALSE(LoadBytes(loaded, bytes)) << c.what;
    }
}

}  // namespace
