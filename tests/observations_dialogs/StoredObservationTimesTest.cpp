// Documents written by the previous build (data/README) opened by this one:
// every time shown and written is the observation's instant, an edit moves
// what was typed, and a document with nothing to mend is saved unchanged.

#include <fstream>
#include <sstream>

#include "ConsoleTestSupport.h"
#include "ObservationDialogTestSupport.h"
#include "observations/dialogs/EditObservationDlg.h"
#include "observations/dialogs/ObservationDetailsDlg.h"
#include "observations/dialogs/ObservationDialogIds.h"
#include "output/ILOCRecord.h"
#include "tests/support/ConfirmedTimeZone.h"

using namespace console_test;
using observation_dialog_test::Stored;
using platform::gui::DialogDriver;

namespace {

std::string ReadData(const char* name)
{
    std::ifstream in(std::string(QEL_TEST_DATA_DIR) + "/" + name, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

double Utc(int year, int month, int day, int hour, int minute, double seconds)
{
    double jd = 0.0;
    ConvertDateToJulianDate(0, year, month, day, hour, minute, seconds, &jd);
    return jd;
}

// A document read into an empty one, the clock on 1 December 2024.
class StoredObservationTimesTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        platform::ClockReading now;
        now.year = 2024;
        now.month = 12;
        now.day = 1;
        now.hour = 12;
        clock.Set(now);
        platform::SetClock(&clock);
    }
    void TearDown() override
    {
        platform::SetClock(nullptr);
        GuiTest::TearDown();
    }
    void Open(const char* name)
    {
        stored = ReadData(name);
        ASSERT_FALSE(stored.empty()) << name;
        ASSERT_TRUE(LoadBytes(doc, stored));
    }
    // Edit Timing on the observation at the index, the fields typed.
    void EditTiming(int index, std::function<void(DialogDriver&)> type)
    {
        ui.ExpectDialog(IDD_EDIT_OBSERVATION, [&](DialogDriver& e) {
            ui.ExpectDialog(IDD_EDIT_TIMING, [&](DialogDriver& t) {
                type(t);
                t.Click(IDOK);
                EXPECT_TRUE(t.Ended());
                if (!t.Ended())
                    t.Click(IDCANCEL);
            });
            e.Click(IDC_EO_EDIT_TIMING);
            e.Click(IDOK);
        });
        doc.m_observations.m_nCurrent = index;
        CEditObservationDlg edit;
        edit.m_pDoc = &doc;
        edit.DoModal();
    }
    CString Record(int index) { return BuildILOCRecord(1, 0, *At(doc.m_observations.m_list, index), 'A', ' ', TRUE); }

    CQelDoc doc;
    platform::FakeClock clock;
    std::string stored;
};

// Timed by Occultation Timing while the set showed CET with summer time
// and the list kept CET without, confirmed last for another station: the
// previous build wrote the fields an hour east of UTC in July too. They
// are shown as written, a tenth typed moves the instant a tenth, the ILOC
// record writes the instant, and the times are saved as they were read.
TEST_F(StoredObservationTimesTest, FieldsWrittenInTheListsZoneKeepTheirOffset)
{
    Open("ListZoneObservations-6567d77.qel");
    {
        // Reading gives the observations the mounting's text, which that
        // build did not keep; without it the times keep their bytes.
        CQelDoc read;
        ASSERT_TRUE(LoadBytes(read, stored));
        for (POSITION pos = read.m_observations.m_list.GetHeadPosition(); pos != nullptr;)
            read.m_observations.m_list.GetNext(pos)->m_strMounting.Empty();
        EXPECT_EQ(SaveBytes(read), stored) << "nothing here has to be mended";
    }
    const struct {
        const char* shown;
        double utc[6];
        const char* ilocUt;
    } cases[] = {
        {"15-01-2024   21:00:00.0", {2024, 1, 15, 20, 0, 0.0}, "24 1152000001  "},
        {"15-07-2024   21:00:00.0", {2024, 7, 15, 20, 0, 0.0}, "24 7152000001  "},
        {"16-07-2024   00:30:00.0", {2024, 7, 15, 23, 30, 0.0}, "24 7152330001  "},
    };
    ASSERT_EQ(doc.m_observations.m_list.GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.shown);
        CObservation* o = At(doc.m_observations.m_list, i);
        const double instant = Utc(int(c.utc[0]), int(c.utc[1]), int(c.utc[2]), int(c.utc[3]), int(c.utc[4]), 0.0);
        ASSERT_NEAR((o->m_dJulianDate - instant) * 86400.0, 0.0, 1e-3);
        EXPECT_EQ(o->m_strListLine.Left(23), c.shown);
        EditTiming(i, [](DialogDriver& t) { t.Type(IDC_ET_SECONDS, "0.1"); });
        EXPECT_NEAR((o->m_dJulianDate - instant) * 86400.0, 0.1, 1e-3);
        EXPECT_EQ(Record(i).Mid(2, 15), c.ilocUt);
    }
}

// "Paused" graze events at 21:20:12.3 and 21:30:59.96 UTC, whose texts the
// previous build wrote in whole seconds: the list, Details and the ILOC
// record give the same tenth; an edit of the minute moves the instant a
// minute and keeps the tenth; the mended document reads back as saved.
TEST_F(StoredObservationTimesTest, WholeSecondTextsOfPausedEventsAreMended)
{
    Open("PausedGrazeEvents-6567d77.qel");
    ASSERT_EQ(doc.m_observations.m_list.GetCount(), 2);
    const struct {
        const char* time;
        const char* recordSeconds;
    } cases[] = {{"21:20:12.3", "123  "}, {"21:30:59.9", "599  "}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(cases[i].time);
        const CObservation* o = At(doc.m_observations.m_list, i);
        EXPECT_EQ(o->m_strTime, cases[i].time);
        EXPECT_EQ(o->m_strListLine.Left(23), CString("15-03-2024   ") + cases[i].time);
        EXPECT_EQ(Record(i).Mid(12, 5), cases[i].recordSeconds);
        ui.ExpectDialog(IDD_OBSERVATION_DETAILS, [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_OD_TIME), CString(cases[i].time) + " UTC");
            d.Click(IDOK);
        });
        CObservationDetailsDlg details;
        details.m_pDoc = &doc;
        details.m_nIndex = i;
        details.m_nCount = 2;
        details.DoModal();
    }

    const std::string mended = SaveBytes(doc);
    CQelDoc again;
    ASSERT_TRUE(LoadBytes(again, mended));
    EXPECT_EQ(SaveBytes(again), mended);

    CObservation* paused = At(doc.m_observations.m_list, 0);
    const double before = paused->m_dJulianDate;
    EditTiming(0, [](DialogDriver& t) {
        EXPECT_EQ(t.Text(IDC_ET_SECONDS), "12");
        t.Type(IDC_ET_MINUTE, "21");
    });
    EXPECT_NEAR((paused->m_dJulianDate - before) * 86400.0, 60.0, 1e-3);
    EXPECT_EQ(paused->m_strTime, "21:21:12.3");
    EXPECT_EQ(Record(0).Mid(2, 15), "24 3152121123  ");
}

// A graze's event in CET (zone 20) at the UT instant, its fields in the
// offset (minutes east of UT) it was timed with.
CObservation* AddGrazeEvent(CQelDoc& doc, const doc_fixture::ObserverSetup& setup, double utc, int offset)
{
    doc_fixture::ObservationSpec spec;
    int era = 0;
    ConvertJulianDateToDate(utc + offset / 1440.0, &era, &spec.year, &spec.month, &spec.day, &spec.hour,
                            &spec.minute, &spec.seconds);
    spec.timeZone = 20;
    spec.xzNumber = 2002;
    spec.graze = true;
    CObservation* o = doc_fixture::MakeObservation(setup, spec);
    o->m_dJulianDate = utc;
    return doc_fixture::InsertObservation(doc, o);
}

// A limit event as the previous build made it of the graze's event: the
// event's fields moved ten minutes and cut to the minute, its Julian date
// moved as far, its time text in whole seconds.
void AddOldLimitEvent(CQelDoc& doc, const CObservation& event, const char* which)
{
    auto* o = new CObservation;
    o->CopyEventData(event);
    o->m_strCertainty = " ";
    o->m_strGrazeEvent = which;
    const double shift = (o->m_strGrazeEvent == "Started" ? -10.0 : 10.0) / 1440.0;
    double local = 0.0;
    ConvertDateToJulianDate(0, event.m_nYear, event.m_nMonth, event.m_nDay, event.m_nHour, event.m_nMinute,
                            event.m_dSecond, &local);
    int era = 0;
    double seconds = 0.0;
    ConvertJulianDateToDate(local + shift, &era, &o->m_nYear, &o->m_nMonth, &o->m_nDay, &o->m_nHour, &o->m_nMinute,
                            &seconds);
    o->m_dSecond = 0.0;
    double shifted = 0.0;
    ConvertDateToJulianDate(0, o->m_nYear, o->m_nMonth, o->m_nDay, o->m_nHour, o->m_nMinute, 0.0, &shifted);
    o->m_dJulianDate = event.m_dJulianDate + (shifted - local);
    ConvertDMYToDate(o->m_nDay, o->m_nMonth, o->m_nYear, 0, &o->m_strDate);
    ConvertHMSToTime(o->m_nHour, o->m_nMinute, 0.0, 0.0, &o->m_strTime);
    doc_fixture::InsertObservation(doc, o);
    doc.m_observations.BuildListLine();
}

// Graze limit events of a document of the previous build, made by it ten
// minutes from a graze across a change of the clocks (CET with summer time,
// 2026) in the graze's offset: "02:55" on 29 March, a time the clocks skip,
// for 01:55 CET, and "03:05" on 25 October for 02:05 CET. Read, they take
// the fields of their instants; their instants, the other observations (a
// graze in July among them) and a second reading stay as they were. Where
// the zone has no summer time since, nothing tells such an event: nothing
// changes.
TEST_F(StoredObservationTimesTest, LimitEventsAcrossAChangeTakeTheFieldsOfTheirInstants)
{
    const struct {
        const char* what;
        bool summerNow;
        const char* healed[2];  // "Started" of the spring graze, "Ended" of the autumn one
    } cases[] = {
        {"the zone as timed", true, {"29-03-2026   01:55:00.0", "25-10-2026   02:05:00.0"}},
        {"summer time given up since", false, {nullptr, nullptr}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CQelDoc written;
        const doc_fixture::ObserverSetup setup = doc_fixture::AddSetup(written);
        doc_fixture::SpecifyPredictions(written, setup);
        doc_fixture::UseZones(written, setup.station, ConfirmedTimeZone(20, true, 2026),
                              ConfirmedTimeZone(20, true, 2026));
        const struct {
            double utc;
            int offset;
        } grazes[] = {
            {Utc(2026, 3, 29, 1, 5, 12.0), 120},    // 03:05:12 CEST
            {Utc(2026, 7, 15, 20, 30, 12.0), 120},  // 22:30:12 CEST
            {Utc(2026, 10, 25, 0, 55, 12.0), 120},  // 02:55:12 CEST, the first pass
        };
        for (const auto& g : grazes) {
            const CObservation* event = AddGrazeEvent(written, setup, g.utc, g.offset);
            AddOldLimitEvent(written, *event, "Started");
            AddOldLimitEvent(written, *event, "Ended");
        }
        if (!c.summerNow)
            doc_fixture::UseZones(written, setup.station, ConfirmedTimeZone(20, false, 2026),
                                  ConfirmedTimeZone(20, false, 2026));
        const std::string bytes = SaveBytes(written);

        // As reading found them before: every text rebuilt, no field.
        CQelDoc before;
        {
            CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), bytes.size());
            CArchive ar(&file, CArchive::load);
            before.Serialize(ar);
            ar.Close();
            before.m_observations.RebuildTimeTexts();
        }
        CQelDoc read;
        ASSERT_TRUE(LoadBytes(read, bytes));
        const CObList& was = before.m_observations.m_list;
        const CObList& is = read.m_observations.m_list;
        ASSERT_EQ(is.GetCount(), 9);
        ASSERT_EQ(was.GetCount(), 9);
        const struct {
            int index;
            const char* line;
        } healed[] = {{0, c.healed[0]}, {8, c.healed[1]}};
        EXPECT_EQ(At(before.m_observations.m_list, 0)->m_strListLine.Left(23), "29-03-2026   02:55:00.0");
        EXPECT_EQ(At(before.m_observations.m_list, 8)->m_strListLine.Left(23), "25-10-2026   03:05:00.0");
        for (int i = 0; i < 9; ++i) {
            SCOPED_TRACE(i);
            CObservation* o = At(read.m_observations.m_list, i);
            CObservation* old = At(before.m_observations.m_list, i);
            EXPECT_EQ(o->m_dJulianDate, old->m_dJulianDate);
            const char* line = nullptr;
            for (const auto& h : healed)
                if (h.index == i)
                    line = h.line;
            if (line == nullptr) {
                EXPECT_EQ(Stored(*o), Stored(*old)) << "nothing to heal";
                continue;
            }
            EXPECT_EQ(o->m_strListLine.Left(23), line);
            EXPECT_EQ(o->m_strDate + "   " + o->m_strTime, line);
            EXPECT_EQ(o->m_dSecond, 0.0);
            EXPECT_EQ(BuildILOCRecord(1, 0, *o, 'A', ' ', TRUE).Mid(2, 15),
                      BuildILOCRecord(1, 0, *old, 'A', ' ', TRUE).Mid(2, 15));
        }
        const std::string healedBytes = SaveBytes(read);
        CQelDoc again;
        ASSERT_TRUE(LoadBytes(again, healedBytes));
        EXPECT_EQ(SaveBytes(again), healedBytes);
    }
}

}  // namespace
