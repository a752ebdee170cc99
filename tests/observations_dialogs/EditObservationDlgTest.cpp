#include <cmath>
#include <limits>

#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "ConsoleTestSupport.h"
#include "DrawnText.h"
#include "observations/dialogs/EditCircumstancesDlg.h"
#include "observations/dialogs/EditObjectDlg.h"
#include "observations/dialogs/EditObservationDlg.h"
#include "observations/dialogs/EditTimingDlg.h"
#include "observations/dialogs/NewObservationsDlg.h"
#include "observations/dialogs/ObservationDialogIds.h"
#include "output/ILOCRecord.h"
#include "platform/gui/DialogTemplate.h"
#include "registry/dialogs/settings/CombinationColumns.h"
#include "platform/gui/detail/WndState.h"
#include "registry/ObsTelSta.h"
#include "shared/SharedConstants.h"

using namespace console_test;
using platform::gui::DialogDriver;

namespace {

class EditObservationDlgTest : public ConsoleTest {
protected:
    int Run(int nCurrent, std::function<void(DialogDriver&)> script)
    {
        ui.ExpectDialog(IDD_EDIT_OBSERVATION, [script](DialogDriver& d) {
            script(d);
            d.Click(IDOK);
        });
        doc.m_observations.m_nCurrent = nCurrent;
        CEditObservationDlg dlg;
        dlg.m_pDoc = &doc;
        return dlg.DoModal();
    }
    // Opens a sub-editor by its button, changes its fields and accepts them.
    template <class Dlg>
    void EditWith(DialogDriver& d, UINT button, UINT dialog, std::function<void(Dlg&)> change)
    {
        ui.ExpectDialog(dialog, [change](DialogDriver& s) {
            Dlg& editor = dynamic_cast<Dlg&>(s.Dialog());
            change(editor);
            editor.UpdateData(FALSE);
            s.Click(IDOK);
        });
        d.Click(button);
    }
    // Three timed events of a graze between its "Started" and "Ended" events.
    void AddGraze()
    {
        AddObservationAt(Evening() - 10 * kMinute, 2002, "Started");
        for (int i = 0; i < 3; ++i)
            AddObservationAt(Evening() + i * kSecond, 2002)->m_bGraze = TRUE;
        AddObservationAt(Evening() + 10 * kMinute, 2002, "Ended");
    }
    CStatistics& Statistics() { return doc.m_observations.m_statistics; }
};

// Escape and the close box step back, never close; "&OK" closes.
TEST_F(EditObservationDlgTest, PreviousCarriesCancelAndOnlyOkCloses)
{
    AddObservationAt(Evening());
    EXPECT_EQ(Run(0,
                  [](DialogDriver& d) {
                      EXPECT_FALSE(d.Enabled(IDCANCEL));
                      EXPECT_FALSE(d.Enabled(IDC_EO_NEXT));
                      d.Escape();
                      d.Close();
                      EXPECT_FALSE(d.Ended());
                  }),
              IDOK);

    AddObservationAt(Evening() + 10 * kMinute);
    AddObservationAt(Evening() + 20 * kMinute);
    EXPECT_EQ(Run(0,
                  [this](DialogDriver& d) {
                      EXPECT_FALSE(d.Enabled(IDCANCEL));
                      EXPECT_TRUE(d.Enabled(IDC_EO_NEXT));
                      d.Escape();
                      EXPECT_EQ(doc.m_observations.m_nCurrent, 0);
                      d.Click(IDC_EO_NEXT);
                      EXPECT_TRUE(d.Enabled(IDCANCEL));
                      EXPECT_TRUE(d.Enabled(IDC_EO_NEXT));
                      d.Click(IDC_EO_NEXT);
                      EXPECT_FALSE(d.Enabled(IDC_EO_NEXT));
                      EXPECT_EQ(d.Text(IDC_EO_TIME), TimeText(21, 40, 0.0, 0.1));
                      d.Escape();
                      EXPECT_EQ(doc.m_observations.m_nCurrent, 1);
                      EXPECT_EQ(doc.m_observations.m_pCurrent, At(doc.m_observations.m_list, 1));
                      EXPECT_FALSE(d.Ended());
                  }),
              IDOK);
    EXPECT_EQ(doc.m_observations.m_nCurrent, 1);
}

// Limit events show the graze event in place of the reaction time, blanks
// for the accuracy, and have no object or settings to edit; a miss has.
TEST_F(EditObservationDlgTest, GrazeEventsShowTheirEvent)
{
    const struct {
        const char* event;
        const char* label;
        const char* text;
        bool editable;
    } cases[] = {
        {"", "Reaction Time:", "0.35 s", true},
        {"Started", "Graze:  ", "Started", false},
        {"Ended", "Graze:  ", "Ended", false},
        {"Missed", "Graze:  ", "Missed", true},
    };
    for (const auto& c : cases) {
        doc.m_observations.DeleteContents();
        AddObservationAt(Evening(), 0, c.event);
        Run(0, [&c](DialogDriver& d) {
            SCOPED_TRACE(c.event);
            EXPECT_EQ(d.Text(IDC_EO_REACTION_LABEL), c.label);
            EXPECT_EQ(d.Text(IDC_EO_REACTION), c.text);
            EXPECT_EQ(d.Text(IDC_EO_ACCURACY_LABEL), *c.event ? "             " : "Accuracy:");
            EXPECT_EQ(d.Text(IDC_EO_ACCURACY), *c.event ? "" : "0.1 s");
            EXPECT_EQ(d.Enabled(IDC_EO_EDIT_OBJECT), c.editable);
            EXPECT_EQ(d.Enabled(IDC_EO_EDIT_SETTINGS), c.editable);
            EXPECT_EQ(d.Text(IDC_EO_XZ_LABEL), "Object:");
        });
    }
}

// A magnitude equal in the thousandths changes nothing; another moves the
// magnitude bin.
TEST_F(EditObservationDlgTest, MagnitudeMovesItsBinWhenItChanges)
{
    CObservation* o = AddObservationAt(Evening(), 1001);
    o->m_fMagnitude = 6.5f;
    o->m_nMagnitudeBin = 6;
    Statistics().m_bins[6] = 1;
    const struct {
        CObservation* observation;
        float magnitude;
        float stored;
        int bin6, bin7;
    } steps[] = {
        {o, 6.5004f, 6.5f, 1, 0},
        {o, 7.2f, 7.2f, 0, 1},
    };
    for (const auto& s : steps) {
        Run(0, [&](DialogDriver& d) {
            EditWith<CEditObjectDlg>(d, IDC_EO_EDIT_OBJECT, IDD_EDIT_OBJECT,
                                     [&](CEditObjectDlg& object) { object.m_fMagnitude = s.magnitude; });
        });
        EXPECT_EQ(s.observation->m_fMagnitude, s.stored);
        EXPECT_EQ(Statistics().m_bins[6], s.bin6) << s.magnitude;
        EXPECT_EQ(Statistics().m_bins[7], s.bin7) << s.magnitude;
    }
    EXPECT_EQ(o->m_nMagnitudeBin, 7);
}

// A magnitude a document left NaN must be replaced before OK; magnitudes
// typed far beyond any star are stored as typed, a second such one too,
// and counted in the end bins.
TEST_F(EditObservationDlgTest, NaNAndHugeMagnitudesAreStoredAndBinned)
{
    CObservation* o = AddObservationAt(Evening());
    o->m_bIdentified = FALSE;
    o->m_fMagnitude = std::numeric_limits<float>::quiet_NaN();
    const CString thirtyZeros('0', 30);
    const struct {
        CString typed;
        float stored;
        int bin;
    } steps[] = {{"7.2", 7.2f, 7}, {"1" + thirtyZeros, 1e30f, 19}, {"2" + thirtyZeros, 2e30f, 19},
                 {"-1" + thirtyZeros, -1e30f, 0}};
    for (const auto& s : steps) {
        Run(0, [&](DialogDriver& d) {
            ui.ExpectDialog(IDD_EDIT_OBJECT, [&](DialogDriver& object) {
                if (std::isnan(o->m_fMagnitude)) {
                    EXPECT_EQ(object.Text(IDC_OBJ_MAGNITUDE), "nan");
                    ui.ExpectMessage("\"Magnitude\": Please enter a number.");
                    object.Click(IDOK);
                    EXPECT_FALSE(object.Ended());
                }
                object.Type(IDC_OBJ_MAGNITUDE, s.typed);
                object.Click(IDOK);
            });
            d.Click(IDC_EO_EDIT_OBJECT);
        });
        EXPECT_EQ(o->m_fMagnitude, s.stored) << s.typed.c_str();
        EXPECT_EQ(o->m_nMagnitudeBin, s.bin) << s.typed.c_str();
        int counted = 0;
        for (int bin = 0; bin < 20; ++bin)
            counted += Statistics().m_bins[bin];
        EXPECT_EQ(counted, 1) << s.typed.c_str();
        EXPECT_EQ(Statistics().m_bins[s.bin], 1) << s.typed.c_str();
    }
}

// The object's values as plain values: XZ number, texts, graze flag and
// "Identified:"; the XZ field shows a blank for 0.
TEST_F(EditObservationDlgTest, ObjectResultsAreCopied)
{
    CObservation* o = AddObservationAt(Evening(), 1001);
    Run(0, [&](DialogDriver& d) {
        EditWith<CEditObjectDlg>(d, IDC_EO_EDIT_OBJECT, IDD_EDIT_OBJECT, [](CEditObjectDlg& object) {
            object.m_nXZNumber = 0;
            object.m_strPhenomenon = "Blink";
            object.m_strLimb = "Bright limb";
            object.m_nCuspAngle = -12;
            object.m_strCuspSide = "South";
            object.m_strDoubleStar = "Other";
            object.m_nGraze = 0;
            object.m_nIdentified = 1;
        });
        EXPECT_EQ(d.Text(IDC_EO_XZ), " ");
        EXPECT_EQ(d.Text(IDC_EO_PHENOMENON), "Blink");
        EXPECT_EQ(d.Text(IDC_EO_IDENTIFIED), "No");
    });
    EXPECT_EQ(o->m_nXZNumber, 0);
    EXPECT_EQ(o->m_strLimb, "Bright limb");
    EXPECT_EQ(o->m_nCuspAngle, -12);
    EXPECT_EQ(o->m_strCuspSide, "South");
    EXPECT_EQ(o->m_strDoubleStar, "Other");
    EXPECT_TRUE(o->m_bGraze);
    EXPECT_FALSE(o->m_bIdentified);
}

// Edit Timing: a new date moves the hour, phase and altitude bins (kept in
// their groups) and copies the fields; an unchanged date copies none. A
// graze event across the numbering line counts the observation out and in
// again, never below 0; "Missed" empties the phenomenon.
TEST_F(EditObservationDlgTest, TimingMovesBinsAndCountsAcrossTheGrazeLine)
{
    CObservation* o = AddObservationAt(Evening(), 1001);
    CObservations& list = doc.m_observations;
    list.m_pCurrent = o;
    SetClockUtc(Evening() + 1.0);  // the new time must not lie in the future
    Statistics().Reset();
    list.AddToStatistics();  // hour 21, magnitude 6, phase and altitude 0
    ASSERT_EQ(Statistics().m_bins[29 + 21], 1);
    doc_fixture::AddTimingMethod(doc, setup.observer, "Photoelectric")->m_fSignalToNoise = 30.0f;

    Run(0, [&](DialogDriver& d) {
        EditWith<CEditTimingDlg>(d, IDC_EO_EDIT_TIMING, IDD_EDIT_TIMING, [](CEditTimingDlg& timing) {
            timing.m_nHour = 23;
            timing.m_dSecond = 4.25;
            timing.m_fAccuracy = 0.05f;
            timing.m_dJulianDate += 2.0 / 24.0;
            timing.m_nPhaseBin = 12;
            timing.m_nAltitudeBin = 9;
            static_cast<CListBox*>(timing.GetDlgItem(IDC_ET_METHODS))->SetCurSel(1);
            timing.m_fSignalToNoise = 27.5f;
        });
        EXPECT_EQ(d.Text(IDC_EO_TIME), "23:20:04.25");
        EXPECT_EQ(d.Text(IDC_EO_ACCURACY), "0.05 s");
    });
    EXPECT_EQ(o->m_nHour, 23);
    EXPECT_EQ(o->m_strTime, "23:20:04.25");
    EXPECT_EQ(Statistics().m_bins[29 + 21], 0);
    EXPECT_EQ(Statistics().m_bins[29 + 23], 1);
    EXPECT_EQ(o->m_nPhaseBin, 9);
    EXPECT_EQ(o->m_nAltitudeBin, 8);
    EXPECT_EQ(Statistics().m_bins[61 + 9], 1);
    EXPECT_EQ(Statistics().m_bins[20 + 8], 1);
    EXPECT_EQ(o->m_pTimingMethod, At(doc.m_settings.m_timingMethods, 1));
    EXPECT_EQ(o->m_fSignalToNoise, 27.5f);

    const int numbered = list.m_nNumbered;
    const struct {
        const char* event;
        int numbered;
        int hourBin;
    } steps[] = {{"Started", numbered - 1, 0}, {"Ended", numbered - 1, 0}, {"", numbered, 1}, {"Missed", numbered, 1}};
    for (const auto& s : steps) {
        Run(0, [&](DialogDriver& d) {
            EditWith<CEditTimingDlg>(d, IDC_EO_EDIT_TIMING, IDD_EDIT_TIMING,
                                     [&](CEditTimingDlg& timing) {
                                         timing.m_strGrazeEvent = s.event;
                                         timing.m_fAccuracy = 0.05f;  // "Started" left none
                                     });
        });
        EXPECT_EQ(list.m_nNumbered, s.numbered) << s.event;
        EXPECT_EQ(Statistics().m_nTotal, s.numbered) << s.event;
        EXPECT_EQ(Statistics().m_bins[29 + 23], s.hourBin) << s.event;
        EXPECT_EQ(Statistics().m_bins[6], s.hourBin) << s.event;
        EXPECT_EQ(o->m_nHour, 23);
    }
    EXPECT_TRUE(o->m_strPhenomenon.IsEmpty());
    EXPECT_TRUE(o->m_strLimb.IsEmpty());
}

// A graze event timed to the tenth and marked "Paused" has no accuracy: its
// time text shows the tenth that its ILOC record writes, not whole seconds.
TEST_F(EditObservationDlgTest, APausedGrazeEventShowsTheTenthItsRecordWrites)
{
    CObservation* o = AddObservationAt(Evening() + 12.3 * kSecond, 2002, "Paused");
    o->m_fAccuracy = 0.0f;
    SetClockUtc(Evening() + 1.0);
    Run(0, [&](DialogDriver& d) {
        EditWith<CEditTimingDlg>(d, IDC_EO_EDIT_TIMING, IDD_EDIT_TIMING, [](CEditTimingDlg& timing) {
            timing.m_dSecond = 12.3;
            static_cast<CListBox*>(timing.GetDlgItem(IDC_ET_METHODS))->SetCurSel(0);
        });
        EXPECT_EQ(d.Text(IDC_EO_TIME), "21:20:12.3");
    });
    EXPECT_EQ(o->m_strTime, "21:20:12.3");
    EXPECT_EQ(BuildILOCRecord(1, 0, *o, 'A', ' ', TRUE).Mid(12, 5), "123  ");
}

// A "Paused" event at 21:20:12.3 opens with the seconds "12": made a timed
// event again, OK takes the seconds shown when the accuracy asks for whole
// ones (the instant then is 21:20:12, fields and Julian date agreeing), and
// keeps the tenth the accuracy allows, as an unchanged field moves nothing.
TEST_F(EditObservationDlgTest, APausedEventTimedAgainTakesTheSecondsShown)
{
    const struct {
        const char* accuracy;
        double seconds;
        const char* time;
    } cases[] = {{"1", 12.0, "21:20:12.0"}, {"0.1", 12.3, "21:20:12.3"}};
    SetClockUtc(Evening() + 1.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.accuracy);
        doc.m_observations.DeleteContents();
        CObservation* o = AddObservationAt(Evening() + 12.3 * kSecond, 2002, "Paused");
        o->m_fAccuracy = 0.0f;
        o->m_fReactionTime = 0.0f;
        o->m_strPersonalEquation = g_strBlank;
        o->m_strCertainty = g_strBlank;
        Run(0, [&](DialogDriver& d) {
            ui.ExpectDialog(IDD_EDIT_TIMING, [&](DialogDriver& t) {
                EXPECT_EQ(t.Text(IDC_ET_SECONDS), "12");
                t.SelectText(IDC_ET_GRAZE_EVENT, "");
                t.Type(IDC_ET_ACCURACY, c.accuracy);
                t.Type(IDC_ET_REACTION_TIME, "0.3");
                t.SelectText(IDC_ET_PERSONAL_EQUATION, g_strSubtracted);
                t.SelectText(IDC_ET_CERTAINTY, g_strSureOfEvent);
                t.Click(IDOK);
                EXPECT_TRUE(t.Ended());
                if (!t.Ended())
                    t.Click(IDCANCEL);
            });
            d.Click(IDC_EO_EDIT_TIMING);
        });
        EXPECT_EQ(o->m_dSecond, c.seconds);
        EXPECT_NEAR((o->m_dJulianDate - Evening()) * 86400.0, c.seconds, 1e-3);
        EXPECT_EQ(o->m_strTime, c.time);
    }
}

// Edit Timing with the hour and the zone changed together, the instant
// kept (21:20 UTC on 15 March): the observation stores the fields and the
// zone it then shows.
TEST_F(EditObservationDlgTest, TimingWrittenInAnotherZoneIsStoredAsShown)
{
    const struct {
        const char* zone;
        int zoneIndex;
        const char* day;
        const char* hour;
        const char* date;
        const char* time;
    } cases[] = {
        {"-1 h (CET)", 20, "15", "22", "15-03-2024", "22:20:00.0"},
        {"-3 h", 18, "16", "0", "16-03-2024", "00:20:00.0"},
        {"+0 h (UTC)", 21, "15", "21", "15-03-2024", "21:20:00.0"},
    };
    CObservation* o = AddObservationAt(Evening(), 1001);
    o->m_dSecond = 0.0;
    SetClockUtc(Evening() + 1.0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zone);
        Run(0, [&](DialogDriver& d) {
            ui.ExpectDialog(IDD_EDIT_TIMING, [&](DialogDriver& t) {
                t.Type(IDC_ET_DAY, c.day);
                t.Type(IDC_ET_HOUR, c.hour);
                t.Type(IDC_ET_SECONDS, "0");
                t.SelectText(IDC_ET_ZONE, c.zone);
                t.Click(IDOK);
            });
            d.Click(IDC_EO_EDIT_TIMING);
            EXPECT_EQ(d.Text(IDC_EO_DATE), c.date);
            EXPECT_EQ(d.Text(IDC_EO_TIME), c.time);
        });
        EXPECT_EQ(o->m_strDate, c.date);
        EXPECT_EQ(o->m_strTime, c.time);
        CString fields;
        fields.Format("%02d-%02d-%04d %02d:%02d:%04.1f", o->m_nDay, o->m_nMonth, o->m_nYear, o->m_nHour, o->m_nMinute,
                      o->m_dSecond);
        EXPECT_EQ(fields, CString(c.date) + " " + c.time);
        EXPECT_EQ(o->m_nTimeZone, c.zoneIndex);
        EXPECT_NEAR((o->m_dJulianDate - Evening()) * 86400.0, 0.0, 1e-3);
    }
}

// Circumstances: empty temperature is "not given", a text that is not a
// finite number is refused and, cancelled, leaves it. A graze's first event
// hands seeing, transparency and temperature to the following events up to
// "Ended" while they still have the defaults; otherwise nothing is copied.
TEST_F(EditObservationDlgTest, CircumstancesAndTheirCarryOverAGraze)
{
    AddGraze();
    CObservations& list = doc.m_observations;
    const struct {
        const char* text;
        float expected;
        bool refused = false;
    } temperatures[] = {{"12.5", 12.5f},       {"abc", 12.5f, true}, {"inf", 12.5f, true},
                        {"nan", 12.5f, true}, {"", 1000.0f},        {"-3", -3.0f}};
    for (const auto& t : temperatures) {
        Run(3, [&](DialogDriver& d) {
            if (!t.refused) {
                EditWith<CEditCircumstancesDlg>(d, IDC_EO_EDIT_CIRCUMSTANCES, IDD_EDIT_CIRCUMSTANCES,
                                                [&](CEditCircumstancesDlg& c) { c.m_strTemperature = t.text; });
                return;
            }
            ui.ExpectDialog(IDD_EDIT_CIRCUMSTANCES, [&](DialogDriver& s) {
                s.Type(IDC_EC_TEMPERATURE, t.text);
                ui.ExpectMessage("\"Temperature\": Please enter a number.");
                s.Click(IDOK);
                EXPECT_FALSE(s.Ended());
                s.Click(IDCANCEL);
            });
            d.Click(IDC_EO_EDIT_CIRCUMSTANCES);
        });
        EXPECT_EQ(At(list.m_list, 3)->m_fTemperature, t.expected) << t.text;
    }
    // The last timed event is not the first: nothing goes on.
    EXPECT_EQ(At(list.m_list, 2)->m_fTemperature, 1000.0f);

    Run(1, [&](DialogDriver& d) {
        EditWith<CEditCircumstancesDlg>(d, IDC_EO_EDIT_CIRCUMSTANCES, IDD_EDIT_CIRCUMSTANCES,
                                        [](CEditCircumstancesDlg& c) {
                                            c.m_strSeeing = "Bad (> 5\")";
                                            c.m_strTransparency = "Fair (4 <= m < 6)";
                                            c.m_strTemperature = "4";
                                        });
        EXPECT_EQ(d.Text(IDC_EO_SEEING), "Bad (> 5\")");
    });
    // Event 3 had another temperature: the walk stops there, nothing copied.
    EXPECT_EQ(At(list.m_list, 2)->m_strSeeing, "Good (1\"-2\")");

    At(list.m_list, 3)->m_fTemperature = 1000.0f;
    Run(1, [&](DialogDriver& d) {
        EditWith<CEditCircumstancesDlg>(d, IDC_EO_EDIT_CIRCUMSTANCES, IDD_EDIT_CIRCUMSTANCES,
                                        [](CEditCircumstancesDlg& c) { c.m_strTemperature = "4"; });
    });
    for (int i = 2; i <= 3; ++i) {
        EXPECT_EQ(At(list.m_list, i)->m_strSeeing, "Bad (> 5\")") << i;
        EXPECT_EQ(At(list.m_list, i)->m_strTransparency, "Fair (4 <= m < 6)") << i;
        EXPECT_EQ(At(list.m_list, i)->m_fTemperature, 4.0f) << i;
    }
    EXPECT_EQ(At(list.m_list, 4)->m_fTemperature, 1000.0f);
}

// The longest remark shows whole beside its label, and ILOC comments, free
// text of any length, are whole in a read-only field the user scrolls; the
// fixture fails on any text the driver finds cut.
TEST_F(EditObservationDlgTest, TheLongestRemarkAndLongCommentsShowWhole)
{
    CObservation* o = AddObservationAt(Evening());
    o->m_strRemarks = g_strRemarkGradual;
    o->m_strILOCComments = "Star faded over about half a second,\r\nthrough thin cirrus close to the bright limb";
    Run(0, [o](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_EO_REMARKS), g_strRemarkGradual);
        EXPECT_EQ(d.Text(IDC_EO_ILOC_COMMENTS), o->m_strILOCComments);
        EXPECT_NE(d.Dialog().GetDlgItem(IDC_EO_ILOC_COMMENTS)->GetStyle() & ES_READONLY, 0u);
    });
}

// Another set-up gives the observer, telescope, station and the new
// observer's first timing method; the equipment texts stay.
TEST_F(EditObservationDlgTest, SetupChangesObserverTelescopeStationAndMethod)
{
    const doc_fixture::ObserverSetup other = doc_fixture::AddSetup(doc, "Piet Puk", "Zwolle");
    CObservation* o = AddObservationAt(Evening());
    Run(0, [&](DialogDriver& d) {
        ASSERT_EQ(d.Count(IDC_EO_SETUP), 2);
        const CObsTelSta* first = doc.m_settings.m_combinations.GetHead();
        const int own = first->m_pObserver == setup.observer ? 0 : 1;
        EXPECT_EQ(d.CurSel(IDC_EO_SETUP), own);
        d.Select(IDC_EO_SETUP, 1 - own);
    });
    EXPECT_EQ(o->m_pObserver, other.observer);
    EXPECT_EQ(o->m_pTelescope, other.telescope);
    EXPECT_EQ(o->m_pStation, other.station);
    EXPECT_EQ(o->m_pTimingMethod, other.method);
    EXPECT_EQ(o->m_strMounting, "Dobsonian\tManual");
}

// Set-ups of one observer are told apart: the set-up list shows observer,
// telescope and station in the columns of New Predictions' list, whole,
// closed and open.
TEST_F(EditObservationDlgTest, SetupListShowsWholeLinesInColumns)
{
    doc_fixture::AddStation(doc, setup.telescope, "Garden, Utrecht  (UTR1)");
    CTelescope* refractor = doc_fixture::AddTelescope(doc, setup.observer, "8 cm Refractor");
    doc_fixture::AddStation(doc, refractor, "Sonnenborgh Observatory, Utrecht  (UTR2)");
    doc_fixture::RebuildCombinations(doc);
    AddObservationAt(Evening());
    const std::vector<int> stops = CombinationTabStops(doc.m_settings);
    ASSERT_EQ(stops.size(), 2u);
    Run(0, [&](DialogDriver& d) {
        ASSERT_EQ(d.Count(IDC_EO_SETUP), 3);
        auto* box = qobject_cast<QComboBox*>(d.Dialog().GetDlgItem(IDC_EO_SETUP)->GetState()->peer->Widget());
        ASSERT_NE(box, nullptr);
        const std::vector<int> columns = {0, platform::gui::DluToPixelsX(stops[0]) - 2,
                                          platform::gui::DluToPixelsX(stops[1]) - 2};
        const std::vector<std::vector<QString>> lines = {
            {"Jan Jansen", "20 cm Newton", "Utrecht"},
            {"Jan Jansen", "20 cm Newton", "Garden, Utrecht  (UTR1)"},
            {"Jan Jansen", "8 cm Refractor", "Sonnenborgh Observatory, Utrecht  (UTR2)"},
        };

        // Closed: the chosen line within the box's text field.
        d.Select(IDC_EO_SETUP, 2);
        QStyleOptionComboBox option;
        option.initFrom(box);
        const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
        const auto closed = TextRows(TextRecorder::Texts(box));
        ASSERT_EQ(closed.size(), 1u);
        EXPECT_EQ(ColumnWords(closed[0]), lines[2]);
        EXPECT_EQ(ColumnLefts(closed[0]), columns);
        EXPECT_LE(closed[0].back().inkRight, field.right());

        // Open: every line, each whole.
        box->showPopup();
        QWidget* popup = box->view()->viewport();
        const auto open = TextRows(TextRecorder::Texts(popup));
        box->hidePopup();
        ASSERT_EQ(open.size(), lines.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(ColumnWords(open[i]), lines[i]) << i;
            EXPECT_EQ(ColumnLefts(open[i]), columns) << i;
            EXPECT_LE(open[i].back().inkRight, popup->width()) << i;
        }
    });
}

// "&OK" sorts the list (stepping does not); the console then shows the
// edited observation's row, wherever the new time put it.
TEST_F(EditObservationDlgTest, OkSortsAndTheConsoleFollowsTheObservation)
{
    for (int i = 0; i < 3; ++i)
        AddObservationAt(Evening() + i * 10 * kMinute, 1000 + i);
    CObservations& list = doc.m_observations;
    CObservation* moved = At(list.m_list, 2);
    ui.ExpectDialog(IDD_NEW_OBSERVATIONS, [&](DialogDriver& console) {
        console.Select(IDC_NO_OBSERVATION_LIST, 2);
        ui.ExpectDialog(IDD_EDIT_OBSERVATION, [&](DialogDriver& d) {
            EditWith<CEditTimingDlg>(d, IDC_EO_EDIT_TIMING, IDD_EDIT_TIMING, [](CEditTimingDlg& timing) {
                timing.m_nMinute = 5;
                timing.m_dJulianDate -= 35 * kMinute;
            });
            d.Escape();
            EXPECT_EQ(At(list.m_list, 2), moved);
            d.Click(IDC_EO_NEXT);
            d.Click(IDOK);
        });
        console.Click(IDC_NO_EDIT);
        EXPECT_EQ(At(list.m_list, 0), moved);
        EXPECT_EQ(list.m_nCurrent, 0);
        EXPECT_EQ(console.CurSel(IDC_NO_OBSERVATION_LIST), 0);
        EXPECT_EQ(console.Item(IDC_NO_OBSERVATION_LIST, 0), moved->m_strListLine);
        EXPECT_EQ(moved->m_strTime, TimeText(21, 5, 0.0, 0.1));
        console.Click(IDOK);
    });
    CNewObservationsDlg console;
    console.m_pDoc = &doc;
    EXPECT_EQ(console.DoModal(), IDOK);
}

}  // namespace
