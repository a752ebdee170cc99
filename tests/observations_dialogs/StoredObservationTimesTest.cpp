// Documents written by the previous build (data/README) opened by this one:
// every time shown and written is the observation's instant, an edit moves
// what was typed, and a document with nothing to mend is saved unchanged.

#include <fstream>
#include <sstream>

#include "ConsoleTestSupport.h"
#include "observations/dialogs/EditObservationDlg.h"
#include "observations/dialogs/ObservationDetailsDlg.h"
#include "observations/dialogs/ObservationDialogIds.h"
#include "output/ILOCRecord.h"

using namespace console_test;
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

}  // namespace
