// The records of the document on their own: the registry, the prediction
// set and the observation list, read in document order through the
// program's own classes, as the document reads them. For an input the
// document would accept (the read succeeds and the pointer rule holds) it
// checks that
//   - storing gives bytes that read back and store again to the same bytes,
//   - navigation, selection, statistics and completeness run on the values
//     as read without touching memory outside their arrays (sanitizers),
//   - deleting every observation and emptying the set, as the program does,
//     leaves no pointer to a freed record (the rule, and AddressSanitizer).
// A bad input must end in an archive exception, never in a crash or leak.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzReaders.h"
#include "observations/Observations.h"
#include "observations/ReadHealing.h"
#include "observations/RecordLinks.h"
#include "platform/core/CArchive.h"
#include "platform/core/CException.h"
#include "platform/core/CFile.h"
#include "predictions/Predictions.h"
#include "registry/FileSchema.h"
#include "registry/Settings.h"

namespace {

// The three parts in document order; each deletes what it owns.
struct Records {
    CSettings settings;
    CPredictions predictions;
    CObservations observations;

    void Serialize(CArchive& ar)
    {
        settings.Serialize(ar);
        predictions.Serialize(ar);
        observations.Serialize(ar);
    }
};

// As the document: the layout indicator is set before each read, a read
// whose links break the rule is refused, and a read that holds is healed.
bool Load(const std::vector<BYTE>& bytes, Records& records)
{
    g_nFileSchema = 14;
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    try {
        records.Serialize(ar);
        ar.Close();
    } catch (const CException&) {
        ar.Abort();
        return false;
    }
    if (FindRecordLinkFault(records.predictions, records.observations) != nullptr)
        return false;
    HealReadRecords(records.predictions, records.observations);
    return true;
}

std::vector<BYTE> Store(Records& records)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    records.Serialize(ar);
    ar.Close();
    return file.GetData();
}

void Require(bool sound)
{
    if (!sound)
        FuzzFailure("records", "a promise of the records broke (see the stack)");
}

void RequireRule(const Records& r) { Require(FindRecordLinkFault(r.predictions, r.observations) == nullptr); }

// What the dialogs and views do with a document just opened.
void Use(Records& r)
{
    CPredictions& set = r.predictions;
    const int count = set.m_list.GetCount();
    for (POSITION pos = set.m_list.GetHeadPosition(); pos != nullptr;) {
        const CPrediction* prediction = set.m_list.GetNext(pos);
        set.IsSelected(prediction);
        set.CountGrazePoints(prediction);
    }
    set.SelectFirstFuture(1);
    set.SelectCurrent();
    for (int i = 0; i <= count; ++i)
        set.SelectNext();
    for (int i = 0; i <= count; ++i)
        set.SelectPrevious();
    RequireRule(r);

    CObservations& list = r.observations;
    const int observations = list.m_list.GetCount();
    list.SelectObservation(list.m_nCurrent);
    list.UpdateNumber();
    for (int i = 0; i <= observations; ++i)
        list.SelectNext();
    for (int i = 0; i <= observations; ++i)
        list.SelectPrevious();
    list.FindIncomplete();
    list.SortByDate();
    for (POSITION pos = list.m_list.GetHeadPosition(); pos != nullptr;) {
        const CObservation* observation = list.m_list.GetNext(pos);
        list.m_statistics.RemoveObservation(*observation);
        list.m_statistics.CountObservation(*observation);
    }
    RequireRule(r);

    // Deleting, as the console and a new prediction run do.
    list.RememberPrevious();
    while (!list.m_list.IsEmpty()) {
        Require(list.DeleteObservation(list.m_list.GetHead(), set));
        RequireRule(r);
    }
    EmptyPredictionSet(set, list);
    RequireRule(r);
}

}  // namespace

void ReadRecords(const std::uint8_t* data, std::size_t size)
{
    Records records;
    if (!Load(std::vector<BYTE>(data, data + size), records))
        return;
    const std::vector<BYTE> once = Store(records);
    {
        Records again;
        Require(Load(once, again));  // what we wrote must read back ...
        Require(Store(again) == once);  // ... to the same bytes
    }
    Use(records);
}

// The files the record tests write, committed in tools/fuzz/records-corpus.
std::vector<std::string> RecordsSeeds() { return FuzzSeedFiles("records-corpus"); }
