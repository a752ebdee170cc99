// Identify Star on a real search: month files of March 2024 written once,
// the station of the document's set-up, and the occultations of one night
// found by a search of its own as the events to observe.

#include <cmath>
#include <memory>

#include "AppTestFolder.h"
#include "GuiTestSupport.h"
#include "DocumentFixture.h"
#include "app/QelDoc.h"
#include "app/QelFiles.h"
#include "app/QelPredictionHost.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "predictions/MonthFileWriter.h"
#include "predictions/dialogs/IdentifyStarDlg.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "shared/Messages.h"
#include "tests/support/ConfirmedTimeZone.h"

using platform::gui::DialogDriver;

namespace {

constexpr double kSecond = 1.0 / 86400.0;

class IdentifyStarDlgTest : public GuiTest {
protected:
    static void SetUpTestSuite()
    {
        s_folder = new AppTestFolder;
        const CString saved = theFiles.m_directories.m_strEphemerisDir;
        theFiles.m_directories.m_strEphemerisDir = s_folder->Path().c_str();
        CMonthlyEphemeris& table = theFiles.m_monthlyEphemeris;
        for (int month : {2, 3}) {
            table.m_nMonth = month;
            table.m_nYear = 2024;
            table.m_nEra = 0;
            table.MakeFileName();
            ASSERT_EQ(WriteMonthFile(table), MonthWrite::Written);
        }
        theFiles.m_directories.m_strEphemerisDir = saved;
    }
    static void TearDownTestSuite()
    {
        delete s_folder;
        s_folder = nullptr;
    }

    void SetUp() override
    {
        GuiTest::SetUp();
        saved = theFiles.m_directories.m_strEphemerisDir;
        theFiles.m_directories.m_strEphemerisDir = s_folder->Path().c_str();
        setup = doc_fixture::AddSetup(doc);
        FindNight();
    }
    void TearDown() override
    {
        theFiles.m_directories.m_strEphemerisDir = saved;
        GuiTest::TearDown();
    }

    // The star occultations of 15/16 March 2024 at the station (UTC), as the
    // dialog's search would find them.
    void FindNight()
    {
        night = std::make_unique<CPredictions>();
        CPredictions& set = *night;
        set.m_pDoc = &doc;
        set.m_nFromDay = 15, set.m_nFromMonth = 3, set.m_nFromYear = 2024, set.m_nFromHour = 12;
        set.m_nToDay = 16, set.m_nToMonth = 3, set.m_nToYear = 2024, set.m_nToHour = 12;
        set.m_nFromMinute = set.m_nToMinute = 0;
        set.m_nFilterAlgorithm = 3;
        set.m_bFavorCompleteness = 1;
        set.m_dAperture = 100.0;
        set.m_dOpticalEfficiency = 100.0;
        set.m_nLocalHorizon = 1;
        set.m_nUseLimbData = 1;
        set.m_nLimbDataSource = 2;
        set.m_dMaxSunAltitude = 90.0;
        set.m_dMinElongation = 0.0;
        set.m_dLongitude = setup.station->m_dLongitude;
        set.m_dLatitude = setup.station->m_dLatitude;
        set.m_dHeight = setup.station->m_fHeight;
        CQelPredictionHost host(doc, nullptr, FALSE);
        set.SetHost(&host);
        set.InitComputation();
        set.ComputePredictions();
        set.SetHost(nullptr);
        for (POSITION pos = set.m_list.GetHeadPosition(); pos != nullptr;) {
            CPrediction* p = set.m_list.GetNext(pos);
            if (p->m_nXZNumber > 0)
                stars.push_back(p);
        }
    }

    // An unidentified observation that many seconds after the event (UTC).
    CObservation* ObserveAt(double jd)
    {
        doc_fixture::ObservationSpec spec;
        int era = 0;
        ConvertJulianDateToDate(jd, &era, &spec.year, &spec.month, &spec.day, &spec.hour, &spec.minute,
                                &spec.seconds);
        CObservation* o = doc_fixture::AddObservation(doc, setup, spec);
        o->m_nXZNumber = 0;
        o->m_bIdentified = FALSE;
        doc.m_observations.m_pCurrent = o;
        return o;
    }

    // An unidentified observation at that instant (UT), timed in the zone:
    // its fields and texts the zone's local time then.
    CObservation* ObserveIn(double jd, const CTimeZone& zone)
    {
        doc_fixture::ObservationSpec spec;
        int era = 0;
        ConvertJulianDateToDate(zone.UtcToLocal(jd), &era, &spec.year, &spec.month, &spec.day, &spec.hour,
                                &spec.minute, &spec.seconds);
        spec.timeZone = zone.m_nZone;
        CObservation* o = doc_fixture::AddObservation(doc, setup, spec);
        o->m_dJulianDate = jd;
        o->m_nXZNumber = 0;
        o->m_bIdentified = FALSE;
        doc.m_observations.m_pCurrent = o;
        return o;
    }

    int Run(platform::gui::ScriptedUiDriver::Script script)
    {
        ui.ExpectDialog(IDD_IDENTIFY_STAR, std::move(script));
        CIdentifyStarDlg dlg;
        dlg.m_pDoc = &doc;
        const int result = static_cast<int>(dlg.DoModal());
        accepted = dlg.m_nXZNumber;
        return result;
    }

    std::vector<BYTE> Saved()
    {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        doc.Serialize(ar);
        ar.Close();
        return file.GetData();
    }

    static AppTestFolder* s_folder;
    CString saved;
    CQelDoc doc;
    doc_fixture::ObserverSetup setup{};
    std::unique_ptr<CPredictions> night;
    std::vector<CPrediction*> stars;
    int accepted = -1;
};

AppTestFolder* IdentifyStarDlgTest::s_folder = nullptr;

TEST_F(IdentifyStarDlgTest, TheNearestCandidateIsPreselectedAndAcceptedWithoutAQuestion)
{
    ASSERT_FALSE(stars.empty());
    const CPrediction& event = *stars.front();
    ObserveAt(event.m_dJD + 3 * kSecond);
    const std::vector<BYTE> before = Saved();
    EXPECT_EQ(Run([&](DialogDriver& d) {
                  EXPECT_FALSE(d.Enabled(IDOK));
                  d.Click(IDC_IS_SEARCH);
                  EXPECT_FALSE(d.Enabled(IDC_IS_SEARCH));  // one search a dialog
                  EXPECT_TRUE(d.Enabled(IDOK));
                  ASSERT_GE(d.CurSel(IDC_IS_LIST), 0);
                  EXPECT_EQ(d.FocusId(), IDC_IS_LIST);
                  CString xz;
                  xz.Format("%d", event.m_nXZNumber);
                  EXPECT_EQ(d.Text(IDC_IS_XZ_NUMBER), xz);
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(accepted, event.m_nXZNumber);
    // Nothing of the document moved: not its list, links or statistics.
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(doc.m_observations.m_pCurrent->m_pPrediction, nullptr);
}

// An observation in CET is searched in CET with the summer time the set
// shows (here from 1 March, confirmed in 2026), not with the list's zone,
// last confirmed for another station without summer time: the candidate
// reads at the observed instant.
TEST_F(IdentifyStarDlgTest, CandidatesReadInTheObservationsZoneWithTheSetsSummerTime)
{
    ASSERT_FALSE(stars.empty());
    const CPrediction& event = *stars.front();
    CTimeZone summer = ConfirmedTimeZone(20, true, 2026);
    summer.m_nDstBeginDay = 1;
    doc_fixture::UseZones(doc, setup.station, summer, ConfirmedTimeZone(20, false, 2026));
    ObserveIn(event.m_dJD, summer);
    int era = 0, year = 0, month = 0, day = 0, hour = 0, minute = 0;
    double seconds = 0.0;
    ConvertJulianDateToDate(event.m_dJD + 2.0 / 24.0 + 0.5 * kSecond, &era, &year, &month, &day, &hour, &minute,
                            &seconds);
    CString date, time;
    ConvertDMYToDate(day, month, year, 0, &date);
    time.Format("%02d:%02d:", hour, minute);
    Run([&](DialogDriver& d) {
        d.Click(IDC_IS_SEARCH);
        CString xz;
        xz.Format("%d", event.m_nXZNumber);
        EXPECT_EQ(d.Text(IDC_IS_XZ_NUMBER), xz);
        EXPECT_EQ(d.Text(IDC_IS_DATE), date);
        EXPECT_EQ(d.Text(IDC_IS_TIME).Left(6), time);
        d.Click(IDCANCEL);
    });
}

// The window is built from the observed instant (UT) and the candidate
// reads as the observation was timed, whatever changed since: an event
// observed in CET in winter, in summer, either side of the spring change,
// in both passes of the hour the clocks repeat (summer time ending at the
// event's hour, a window of that day) and west of Greenwich; then nothing
// changed, the set took the zone of another station's run (the same index,
// the other summer time), or the station's zone changed (the set in UTC).
// The search starts five minutes before the instant, in whole minutes, and
// the candidate's date and time are the observed ones.
TEST_F(IdentifyStarDlgTest, TheWindowIsTheObservedInstantAndTheCandidateReadsAsTimed)
{
    // An event of the evening of 15 March whose CET hour leaves room for
    // a summer time ending two hours later.
    const CPrediction* event = nullptr;
    int hour = 0;  // of the event in CET without summer time
    for (const CPrediction* p : stars) {
        int era = 0, year = 0, month = 0, day = 0, minute = 0;
        double seconds = 0.0;
        ConvertJulianDateToDate(p->m_dJD + 1.0 / 24.0, &era, &year, &month, &day, &hour, &minute, &seconds);
        if (day == 15 && hour <= 21) {
            event = p;
            break;
        }
    }
    ASSERT_NE(event, nullptr);
    // Whole seconds, so that the candidate's time is the observed one.
    const double instant = std::round(event->m_dJD * 86400.0) / 86400.0;

    auto cet = [](int beginDay, int beginMonth, int beginHour, int endDay, int endMonth, int endHour) {
        CTimeZone zone = ConfirmedTimeZone(20, true, 2024);
        zone.m_nDstBeginDay = beginDay, zone.m_nDstBeginMonth = beginMonth, zone.m_nDstBeginHour = beginHour;
        zone.m_nDstEndDay = endDay, zone.m_nDstEndMonth = endMonth, zone.m_nDstEndHour = endHour;
        zone.SetWindow(2024);
        return zone;
    };
    const struct {
        const char* when;
        CTimeZone timed;
    } dates[] = {
        {"CET, winter", ConfirmedTimeZone(20, false, 2024)},
        {"CET, summer", cet(1, 3, 2, 25, 10, 3)},
        {"CET, the first hour after the spring change", cet(15, 3, hour, 25, 10, 3)},
        {"CET, the last hour before the spring change", cet(15, 3, hour + 1, 25, 10, 3)},
        {"CET, the repeated hour's first pass", cet(1, 3, 2, 15, 3, hour + 2)},
        {"CET, the repeated hour's second pass", cet(1, 3, 2, 15, 3, hour + 1)},
        {"+5 h, winter", ConfirmedTimeZone(27, false, 2024)},
        {"+5 h, summer", ConfirmedTimeZone(27, true, 2024)},
    };
    for (const auto& date : dates) {
        // The same index with the other summer time at the instant.
        CTimeZone other = date.timed;
        if (std::fabs(date.timed.UtcToLocal(instant) - instant + GetTimeZoneHours(date.timed.m_nZone) / 24.0) >
            1e-6) {
            other.m_nDst = 1;
        } else {
            other.m_nDst = 0;
            other.m_nDstBeginDay = 1, other.m_nDstBeginMonth = 1, other.m_nDstBeginHour = 0;
            other.m_nDstEndDay = 20, other.m_nDstEndMonth = 12, other.m_nDstEndHour = 0;
        }
        const struct {
            const char* change;
            CTimeZone set, station;
        } changes[] = {
            {"nothing changed", date.timed, date.timed},
            {"the set's zone of another station's run", other, date.timed},
            {"the station's zone, the set in UTC", CTimeZone(), other},
        };
        for (const auto& change : changes) {
            SCOPED_TRACE(testing::Message() << date.when << ", " << change.change);
            doc_fixture::UseZones(doc, setup.station, date.timed, date.timed);
            const CObservation* o = ObserveIn(instant, date.timed);
            setup.station->m_timeZone = change.station;
            doc.m_predictions.m_timeZone = change.set;
            Run([&](DialogDriver& d) {
                d.Click(IDC_IS_SEARCH);
                CString xz;
                xz.Format("%d", event->m_nXZNumber);
                EXPECT_EQ(d.Text(IDC_IS_XZ_NUMBER), xz);
                EXPECT_EQ(d.Text(IDC_IS_DATE), o->m_strDate);
                EXPECT_EQ(d.Text(IDC_IS_TIME), o->m_strTime.Left(8)) << "observed " << o->m_strTime.c_str();
                d.Click(IDCANCEL);
            });
            const CPredictions& searched = doc.m_identifyPredictions;
            const double from = std::floor((instant - 300.0 / 86400.0) * 1440.0 + 1e-6) / 1440.0;
            EXPECT_NEAR(searched.m_dStartJD, from, 1e-8)
                << "window start off by " << (searched.m_dStartJD - from) * 1440.0 << " min (1e-8 day: 1 ms)";
            EXPECT_NEAR(searched.m_dEndJD, from + 10.0 / 1440.0, 1e-8)
                << "window end off by " << (searched.m_dEndJD - from - 10.0 / 1440.0) * 1440.0 << " min";
        }
    }
}

TEST_F(IdentifyStarDlgTest, MoreThanTenSecondsAwayAsksAndNoKeepsTheDialogOpen)
{
    ASSERT_FALSE(stars.empty());
    const CPrediction& event = *stars.front();
    const struct {
        double seconds;
        bool asks;
    } cases[] = {{10.0, false}, {10.5, true}};
    for (const auto& c : cases) {
        CObservation* o = ObserveAt(event.m_dJD + c.seconds * kSecond);
        Run([&](DialogDriver& d) {
            d.Click(IDC_IS_SEARCH);
            if (c.asks) {
                ui.ExpectMessage(g_strMsgCandidateTimeDiffers, IDNO);
                d.Click(IDOK);
                EXPECT_FALSE(d.Ended()) << c.seconds;
                ui.ExpectMessage(g_strMsgCandidateTimeDiffers, IDYES);
            }
            d.Click(IDOK);
            EXPECT_TRUE(d.Ended()) << c.seconds;
        });
        EXPECT_EQ(accepted, event.m_nXZNumber) << c.seconds;
        doc.m_observations.m_list.RemoveAt(doc.m_observations.m_list.Find(o));
        delete o;
    }
}

TEST_F(IdentifyStarDlgTest, NothingInTheWindowOrNoStationTellsSo)
{
    // The middle of the night's first gap of more than 20 minutes.
    double quiet = 0.0;
    double previous = night->m_dStartJD;
    for (POSITION pos = night->m_list.GetHeadPosition(); pos != nullptr && quiet == 0.0;) {
        const double jd = night->m_list.GetNext(pos)->m_dJD;
        if (jd - previous > 20.0 / 1440.0)
            quiet = (previous + jd) / 2.0;
        previous = jd;
    }
    ASSERT_NE(quiet, 0.0);
    CObservation* o = ObserveAt(quiet);
    auto tellsAndStays = [&](DialogDriver& d) {
        ui.ExpectMessage(g_strMsgNotIdentified);
        d.Click(IDC_IS_SEARCH);
        EXPECT_FALSE(d.Enabled(IDOK));
        EXPECT_FALSE(d.Enabled(IDC_IS_SEARCH));
        EXPECT_EQ(d.Count(IDC_IS_LIST), 0);
        d.Click(IDCANCEL);
    };
    EXPECT_EQ(Run(tellsAndStays), IDCANCEL);
    o->m_pStation = nullptr;
    EXPECT_EQ(Run(tellsAndStays), IDCANCEL);
}

TEST_F(IdentifyStarDlgTest, ASecondDialogSearchesAfresh)
{
    ASSERT_GE(stars.size(), 2u);
    for (const CPrediction* event : {stars[0], stars[1]}) {
        ObserveAt(event->m_dJD + 1 * kSecond);
        Run([](DialogDriver& d) {
            d.Click(IDC_IS_SEARCH);
            d.Click(IDOK);
        });
        EXPECT_EQ(accepted, event->m_nXZNumber);
    }
}

}  // namespace
