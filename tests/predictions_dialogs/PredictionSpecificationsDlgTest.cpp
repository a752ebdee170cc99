#include <functional>

#include "BrowsingTestSupport.h"
#include "predictions/dialogs/BrowsingDialogIds.h"
#include "predictions/dialogs/CatalogueDialogIds.h"
#include "predictions/dialogs/NewPredictionsDialogIds.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "predictions/dialogs/PredictionFilterDlg.h"
#include "predictions/dialogs/PredictionSpecificationsDlg.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"
#include "tests/support/ConfirmedTimeZone.h"

using namespace doc_fixture;
using platform::gui::DialogDriver;

namespace {

class PredictionSpecificationsDlgTest : public BrowsingTest {
protected:
    void SetUp() override
    {
        BrowsingTest::SetUp();
        setup = AddSetup(doc);
        SpecifyPredictions(doc, setup);
        set.m_strFromTime = "0:00";
        set.m_strToTime = "24:00";
        set.m_strSetup = "Jan Jansen\t20 cm Newton\tUtrecht";
        set.m_nFilterAlgorithm = 2;
        AddOn(11);
    }
    int Run()
    {
        CPredictionSpecificationsDlg dlg;
        dlg.m_pDoc = &doc;
        return dlg.DoModal();
    }
    // "&Time Zone", where the script acts, then OK.
    void RunTimeZone(const std::function<void(DialogDriver&)>& script)
    {
        ui.ExpectDialog(IDD_PREDICTION_SPECIFICATIONS, [&](DialogDriver& d) {
            ui.ExpectDialog(IDD_TIME_ZONE, script);
            d.Click(IDC_PS_TIME_ZONE);
            d.Click(IDOK);
        });
        Run();
    }
    ObserverSetup setup;
    CPredictions& set = doc.m_predictions;
};

// A set computed for planets only: stars cleared, planets set, both grey.
TEST_F(PredictionSpecificationsDlgTest, ShowsHowTheSetWasSpecified)
{
    set.m_stars.m_bPredictStars = 0;
    set.m_planets.m_bAnySelected = 1;
    ui.ExpectDialog(IDD_PREDICTION_SPECIFICATIONS, [](DialogDriver& d) {
        EXPECT_EQ(d.Check(IDC_PS_STARS_CHECK), BST_UNCHECKED);
        EXPECT_EQ(d.Check(IDC_PS_PLANETS_CHECK), BST_CHECKED);
        EXPECT_FALSE(d.Enabled(IDC_PS_STARS_CHECK));
        EXPECT_FALSE(d.Enabled(IDC_PS_PLANETS_CHECK));
        EXPECT_EQ(d.Text(IDC_PS_PERIOD), "01-03-2024  0:00  -  31-03-2024  24:00");
        EXPECT_EQ(d.Text(IDC_PS_SETUP), "Jan Jansen\t20 cm Newton\tUtrecht");
        EXPECT_EQ(d.Check(IDC_PS_ALGORITHM + 2), BST_CHECKED);
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
}

// A set-up line longer than the box, a long observer's and a long station's,
// is all in its read-only field, which the user scrolls; no text is cut.
TEST_F(PredictionSpecificationsDlgTest, ALongSetupLineIsWholeInItsReadOnlyField)
{
    set.m_strSetup = "Johannes Theodorus van der Heijden\t25 cm Schmidt-Cassegrain\t"
                     "Roof of the Sonnenborgh Observatory, Utrecht";
    ui.ExpectDialog(IDD_PREDICTION_SPECIFICATIONS, [this](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_PS_SETUP), set.m_strSetup);
        EXPECT_NE(d.Dialog().GetDlgItem(IDC_PS_SETUP)->GetStyle() & ES_READONLY, 0u);
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
}

// Another algorithm radio and OK: nothing is stored, the document's bytes
// are those before.
TEST_F(PredictionSpecificationsDlgTest, RadiosStoreNothing)
{
    const std::vector<BYTE> before = Saved();
    ui.ExpectDialog(IDD_PREDICTION_SPECIFICATIONS, [](DialogDriver& d) {
        d.Click(IDC_PS_ALGORITHM);
        d.Click(IDOK);
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(set.m_nFilterAlgorithm, 2);
    EXPECT_EQ(Saved(), before);
}

// The view-only sub-dialogs, whatever is clicked in them and however they
// end, leave the saved document byte for byte as it was; also the filtering
// dialog's two writes (the grid choice from the current combination's Dutch
// station under a set that is not on the grid, and the favour of Default).
TEST_F(PredictionSpecificationsDlgTest, ViewOnlySubDialogsLeaveTheDocumentAsItWas)
{
    set.m_bDutchGrid = 0;
    set.m_bFavorCompleteness = 0;
    set.m_planets.m_bAnySelected = 1;
    set.m_planets.m_objects[3].m_bSelected = 1;
    struct Case {
        const char* what;
        UINT button;
        UINT dialog;
        std::function<void(DialogDriver&)> toggle;
    } cases[] = {
        {"planets", IDC_PS_PLANETS, IDD_PLANETS,
         [](DialogDriver& d) {
             d.Click(IDC_PLANETS_FIRST + 3);
             d.Click(IDC_PLANETS_FIRST);
         }},
        {"maximum period", IDC_PS_MAX_PERIOD, IDD_MAXIMUM_PERIOD,
         [](DialogDriver& d) {
             d.Type(IDC_MP_CATALOGUE, "7");
             d.Select(IDC_MP_GRAZES_UNIT, 2);
         }},
        {"filtering", IDC_PS_FILTERING, IDD_PREDICTION_FILTER,
         [this](DialogDriver&) {
             // What the filtering dialog writes at opening and on Default.
             set.m_bDutchGrid = 1;
             set.m_bFavorCompleteness = 1;
         }},
    };
    const std::vector<BYTE> before = Saved();
    for (const Case& c : cases)
        for (UINT end : {IDOK, IDCANCEL}) {
            ui.ExpectDialog(IDD_PREDICTION_SPECIFICATIONS, [&](DialogDriver& d) {
                ui.ExpectDialog(c.dialog, [&](DialogDriver& sub) {
                    c.toggle(sub);
                    sub.Click(end);
                });
                d.Click(c.button);
                d.Click(IDOK);
            });
            Run();
            EXPECT_EQ(Saved(), before) << c.what << (end == IDOK ? " OK" : " Cancel");
        }
}

// The time zone dialog edits the set's own zone (and, as always, the
// observation list's); the calendar shows the set's calendar and keeps it.
TEST_F(PredictionSpecificationsDlgTest, TimeZoneEditsTheSetsZoneAndCalendarKeepsItsOwn)
{
    set.m_calendar.m_bAlways = 1;
    ui.ExpectDialog(IDD_PREDICTION_SPECIFICATIONS, [&](DialogDriver& d) {
        ui.ExpectDialog(IDD_TIME_ZONE, [](DialogDriver& z) {
            EXPECT_EQ(z.Text(IDC_TZD_STATION), "Utrecht");
            z.Select(IDC_TZD_ZONE, 20);
            z.Click(IDOK);
        });
        d.Click(IDC_PS_TIME_ZONE);
        ui.ExpectDialog(IDD_CALENDAR, [](DialogDriver& c) { c.Click(IDOK); });
        d.Click(IDC_PS_CALENDAR);
        d.Click(IDOK);
    });
    Run();
    EXPECT_EQ(set.m_timeZone.m_nZone, 20);
    EXPECT_EQ(doc.m_observations.m_timeZone.m_nZone, 20);
    EXPECT_EQ(set.m_calendar.m_bAlways, 1);
    EXPECT_EQ(setup.station->m_timeZone.m_nZone, g_nUtcZone);
}

// "&Time Zone" confirmed with nothing changed changes no time, viewed in
// 2026: a set of 2025 whose zone was confirmed then keeps its summer hour,
// and a set of 2027 made in 2026 has that of 2027. The dialog shows the
// set's first year.
TEST_F(PredictionSpecificationsDlgTest, TimeZoneConfirmedUnchangedChangesNoTime)
{
    platform::ClockReading now;
    now.year = 2026;
    now.month = 6;
    now.day = 1;
    m_clock.Set(now);
    const struct {
        int year;       // of the set
        int confirmed;  // the year the set's zone was confirmed in
        int utc[5];
        const char* date;
        const char* time;
        int hour;
    } cases[] = {
        {2025, 2025, {2025, 7, 15, 20, 0}, "15-07-2025", "22:00:00", 22},
        {2027, 2026, {2027, 3, 30, 3, 48}, "30-03-2027", "05:48:00", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        set.DeleteContents();
        set.m_statistics.Reset();
        set.m_timeZone = CTimeZone();
        set.m_nFromEra = 0;
        set.m_nFromYear = c.year;
        PredictionSpec spec;
        spec.year = c.utc[0], spec.month = c.utc[1], spec.day = c.utc[2], spec.hour = c.utc[3], spec.minute = c.utc[4];
        spec.seconds = 0.0;
        CPrediction* p = Add(spec);
        set.ChangeTimeZone(ConfirmedTimeZone(20, true, c.confirmed));  // as New Predictions leaves it
        const CString shown = CString(c.date) + "  " + c.time;
        EXPECT_EQ(p->m_strLine.Left(20), shown);
        RunTimeZone([&](DialogDriver& z) {
            EXPECT_EQ(z.Text(IDC_TZD_BEGIN_YEAR), std::to_string(c.year).c_str());
            EXPECT_EQ(z.Text(IDC_TZD_END_YEAR), std::to_string(c.year).c_str());
            z.Click(IDOK);
        });
        EXPECT_EQ(p->m_strDate, c.date);
        EXPECT_EQ(p->m_strTime, c.time);
        EXPECT_EQ(p->m_strLine.Left(20), shown);
        EXPECT_EQ(set.m_statistics.m_bins[29 + c.hour], 1);
    }
}

// After a zone change the hour chart counts each prediction at the hour the
// list shows: 31-12-2025 23:30 UTC is 00:30 on 01-01-2026 in CET, and back.
TEST_F(PredictionSpecificationsDlgTest, TheHourChartFollowsTheZone)
{
    set.DeleteContents();
    set.m_statistics.Reset();
    PredictionSpec spec;
    spec.year = 2025, spec.month = 12, spec.day = 31, spec.hour = 23, spec.minute = 30, spec.seconds = 0.0;
    CPrediction* p = Add(spec);
    const struct {
        const char* scale;
        UINT radio;
        const char* date;
        int hour, notHour;
    } steps[] = {{"local", IDC_TZD_LOCAL, "01-01-2026", 0, 23}, {"UTC", IDC_TZD_UTC, "31-12-2025", 23, 0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.scale);
        RunTimeZone([&](DialogDriver& z) {
            z.Click(step.radio);
            z.SelectText(IDC_TZD_ZONE, "-1 h (CET)");
            z.Click(IDOK);
        });
        EXPECT_EQ(p->m_strDate, step.date);
        EXPECT_EQ(p->m_nHour, step.hour);
        EXPECT_EQ(set.m_statistics.m_bins[29 + step.hour], 1);
        EXPECT_EQ(set.m_statistics.m_bins[29 + step.notHour], 0);
    }
}

}  // namespace
