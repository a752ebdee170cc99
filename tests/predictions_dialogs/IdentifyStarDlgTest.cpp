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
    CObservation* o = ObserveAt(event.m_dJD);
    o->m_nTimeZone = 20;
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
