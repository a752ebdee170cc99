// Observation Details: the texts of an ordinary observation, of graze
// events and of a planet, stepping through the list, and the two dialogs it
// opens.

#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "ObservationDialogTestSupport.h"
#include "catalogue/Astrolex.h"
#include "observations/dialogs/ObservationDetailsDlg.h"
#include "output/ILOCRecord.h"
#include "predictions/dialogs/CatalogueDialogIds.h"
#include "platform/gui/detail/WndState.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "registry/Observer.h"
#include "registry/Station.h"

using namespace observation_dialog_test;
using doc_fixture::ObservationSpec;

namespace {

// Fourteen blanks are what a field shows for a value that was not given, as the planet and graze
// tests below expect.
const CString kFourteen(' ', 14);
// Six blanks fill the reaction-time and accuracy fields of graze limit events.
const CString kSix(' ', 6);

// The base class gives each test a document with one observer set-up, and its Add makes each new
// observation the list's current one.
class ObservationDetailsDlgTest : public ObservationDialogTest {
protected:
    // Runs the details on the observation at index; the index it ended on.
    int Run(int index, Script script)
    {
        // The script is registered before DoModal so the driver can run it when a dialog with this
        // template opens.
        ui.ExpectDialog(IDD_OBSERVATION_DETAILS, std::move(script));
        CObservationDetailsDlg dlg;
        dlg.m_pDoc = &doc;
        dlg.m_nIndex = index;
        // The count is taken from the list, so Next is disabled once the index reaches its last
        // entry.
        dlg.m_nCount = doc.m_observations.m_list.GetCount();
        dlg.DoModal();
        // Read after DoModal returns, so a test can check where Previous, Next and Escape left the
        // index.
        return dlg.m_nIndex;
    }
};

// The cases fix three ranges: below 0.1 s two decimals (0.099 gives "0.10"), up to 10 s one
// decimal (9.94 gives "9.9"), and from 10 s whole seconds.
TEST_F(ObservationDetailsDlgTest, SecondsShowTheirOwnDecimals)
{
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{0.05, "0.05 s"}, {0.099, "0.10 s"}, {0.1, "0.1 s"}, {0.35, "0.3 s"},
                 {9.94, "9.9 s"},  {10.0, "10 s"},   {12.0, "12 s"}};
    for (const auto& c : cases)
        EXPECT_EQ(CObservationDetailsDlg::SecondsText(c.seconds), c.text) << c.seconds;
}

TEST_F(ObservationDetailsDlgTest, AnOrdinaryObservationShowsEverythingRecorded)
{
    ObservationSpec spec;
    spec.xzNumber = GetXZNumber(GetXZIndexFromHIPNumber(21421));
    spec.timeZone = 20;  // one hour east; the day is that of the local date
    spec.hour = 0;
    spec.minute = 30;
    // The date, the seconds and the set-up's observer, telescope and station come from the
    // fixture's defaults, as the expected texts show.
    CObservation* o = Add(spec);
    o->m_fAccuracy = 0.05f;
    o->m_fReactionTime = 0.35f;
    o->m_fTemperature = 12.4f;
    o->m_nMagnification = 120;
    o->m_fSignalToNoise = 4.4f;
    o->m_strILOCComments = "one\r\ntwo";
    CString xz;
    xz.Format("%d", spec.xzNumber);
    Run(0, [&xz](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_OD_DATE), "15-03-2024");
        EXPECT_EQ(d.Text(IDC_OD_TIME), "00:30:12.3 Local");
        EXPECT_EQ(d.Text(IDC_OD_DAY), "Friday");
        EXPECT_EQ(d.Text(IDC_OD_REACTION_TIME), "0.3 s");  // 0.35f
        EXPECT_EQ(d.Text(IDC_OD_ACCURACY), "0.05 s");
        EXPECT_EQ(d.Text(IDC_OD_GRAZE_EVENT), kFourteen);
        EXPECT_EQ(d.Text(IDC_OD_METHOD1), "Stopwatch");
        EXPECT_EQ(d.Text(IDC_OD_TIMEKEEPING), "Radio signal");
        EXPECT_EQ(d.Text(IDC_OD_SIGNAL_TO_NOISE), "4.4");
        EXPECT_EQ(d.Text(IDC_OD_XZ_NUMBER), xz);
        EXPECT_EQ(d.Text(IDC_OD_MAGNITUDE), "6.4");
        EXPECT_EQ(d.Text(IDC_OD_IDENTIFIED), "Yes");
        EXPECT_EQ(d.Text(IDC_OD_GRAZE), "No");
        // The literal is split so the hex escape \xB0 does not run on into the C.
        EXPECT_EQ(d.Text(IDC_OD_TEMPERATURE), "12 \xB0" "C");
        EXPECT_EQ(d.Text(IDC_OD_ILOC_COMMENTS), "one\r\ntwo");
        EXPECT_EQ(d.Text(IDC_OD_OBSERVER), "Jan Jansen");
        EXPECT_EQ(d.Text(IDC_OD_TELESCOPE), "20 cm Newton");
        EXPECT_EQ(d.Text(IDC_OD_STATION), "Utrecht");
        EXPECT_EQ(d.Text(IDC_OD_MAGNIFICATION), "120 X");
        // Enabled here because the observation has an XZ number; the planet below has none and
        // finds it disabled.
        EXPECT_TRUE(d.Enabled(IDC_OD_OBJECT_DETAILS));
        d.Click(IDOK);
    });
}

// Graze limit events have no timing, circumstances or set-up of their
// own; a witnessed miss keeps its temperature and magnification.
// Names and comments longer than their fields are there whole: read-only
// fields that scroll, the one-line ones showing the text from its start (the
// driver reports any text a static would cut).
TEST_F(ObservationDetailsDlgTest, LongNamesAndCommentsScrollInReadOnlyFields)
{
    CObservation* o = Add();
    const CString observer = "Johannes Theodorus van der Heijden-Vermeulen";
    const CString station = "Volkssterrenwacht Sonnenborgh, Utrecht  (SONN)";
    const CString iloc = "Star faded over 0.3 s\r\nSky clear\r\nWind from the west\r\nTimed twice\r\nVideo kept";
    const CString personal = "The star stood close to the bright limb and the seeing was poor until the very "
                             "last minutes before the event, when the air calmed down.";
    o->m_pObserver->m_strName = observer;
    o->m_pStation->m_strLocation = station;
    o->m_strILOCComments = iloc;
    o->m_strPersonalComments = personal;
    Run(0, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_OD_OBSERVER), observer);
        EXPECT_EQ(d.Text(IDC_OD_STATION), station);
        EXPECT_EQ(d.Text(IDC_OD_ILOC_COMMENTS), iloc);
        EXPECT_EQ(d.Text(IDC_OD_PERSONAL_COMMENTS), personal);
        EXPECT_EQ(d.FocusId(), static_cast<UINT>(IDOK));  // not on a field, its text selected
        // Reaches the Qt widget behind a dialog item through its state's peer, to read properties
        // the driver does not report.
        auto widget = [&d](UINT id) { return d.Dialog().GetDlgItem(static_cast<int>(id))->GetState()->peer->Widget(); };
        for (UINT id : {IDC_OD_OBSERVER, IDC_OD_STATION}) {
            auto* field = qobject_cast<QLineEdit*>(widget(id));
            ASSERT_NE(field, nullptr) << id;
            EXPECT_TRUE(field->isReadOnly()) << id;
            // A cursor at 0 means a one-line field too short for its text shows the text from its
            // start.
            EXPECT_EQ(field->cursorPosition(), 0) << id;
        }
        // Shown, as the user sees it: the wrapped comment laid out.
        widget(IDOK)->window()->show();
        QCoreApplication::processEvents();
        for (UINT id : {IDC_OD_ILOC_COMMENTS, IDC_OD_PERSONAL_COMMENTS}) {
            auto* field = qobject_cast<QPlainTextEdit*>(widget(id));
            ASSERT_NE(field, nullptr) << id;
            EXPECT_TRUE(field->isReadOnly()) << id;
            EXPECT_GT(field->verticalScrollBar()->maximum(), 0) << id;  // more lines than it shows
        }
        d.Click(IDOK);
    });
}

TEST_F(ObservationDetailsDlgTest, GrazeEventsShowBlanksWhereTheyRecordNothing)
{
    for (const char* event : {g_strStarted, g_strMissed}) {
        // Emptied each pass so that index 0 is always the observation just added.
        doc.m_observations.DeleteContents();
        ObservationSpec spec;
        spec.graze = true;
        spec.grazeEvent = event;
        CObservation* o = Add(spec);
        o->m_fTemperature = 12.4f;
        o->m_nMagnification = 120;
        // Only a witnessed miss keeps its temperature and magnification; a started event shows
        // blanks for both.
        const bool missed = CString(event) == g_strMissed;
        Run(0, [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_OD_REACTION_TIME), kSix) << event;
            EXPECT_EQ(d.Text(IDC_OD_ACCURACY), kSix) << event;
            EXPECT_EQ(d.Text(IDC_OD_GRAZE_EVENT), event);
            EXPECT_EQ(d.Text(IDC_OD_GRAZE), "Yes");
            EXPECT_EQ(d.Text(IDC_OD_TEMPERATURE), missed ? CString("12 \xB0" "C") : kFourteen) << event;
            EXPECT_EQ(d.Text(IDC_OD_MAGNIFICATION), missed ? CString("120 X") : kFourteen) << event;
            d.Click(IDOK);
        });
    }
}

// The temperature in the whole degrees its ILOC record writes: just below
// zero is "0", never "-0".
TEST_F(ObservationDetailsDlgTest, TemperatureShowsTheDegreesItsRecordWrites)
{
    const struct {
        float celsius;
        const char* text;
        // Columns 54-55 are one-based; Mid(53, 2) below reads them from the zero-based string.
        const char* columns;  // 54-55
    } cases[] = {{-0.3f, "0 \xB0" "C", " 0"}, {-0.5f, "-1 \xB0" "C", "-1"}, {12.4f, "12 \xB0" "C", "12"},
                 {-9.4f, "-9 \xB0" "C", "-9"}};
    for (const auto& c : cases) {
        doc.m_observations.DeleteContents();
        // A fresh list each case keeps the observation at index 0 and makes it the one the record
        // is built from.
        CObservation* o = Add({});
        o->m_fTemperature = c.celsius;
        Run(0, [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(IDC_OD_TEMPERATURE), c.text) << c.celsius;
            d.Click(IDOK);
        });
        // The record is built after the dialog closes, so both texts come from the same stored
        // temperature.
        EXPECT_EQ(BuildILOCRecord(1, 0, *o, 'A', ' ', TRUE).Mid(53, 2), c.columns) << c.celsius;
    }
}

TEST_F(ObservationDetailsDlgTest, WhatIsNotGivenShowsFourteenBlanks)
{
    CObservation* o = Add();  // a planet: no XZ number; temperature 1000
    o->m_strName = "Saturn";
    // A magnitude of 0.0 shows blanks, as the XZ number does for the planet.
    o->m_fMagnitude = 0.0f;
    o->m_pTimingMethod = nullptr;
    o->m_pTelescope = nullptr;
    Run(0, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_OD_NAME), "Saturn");
        // With the spec's default zone the time is shown in UTC, unlike the local time of the
        // first test.
        EXPECT_EQ(d.Text(IDC_OD_TIME), "21:30:12.3 UTC");
        EXPECT_EQ(d.Text(IDC_OD_XZ_NUMBER), kFourteen);
        EXPECT_EQ(d.Text(IDC_OD_MAGNITUDE), kFourteen);
        EXPECT_EQ(d.Text(IDC_OD_TEMPERATURE), kFourteen);
        EXPECT_EQ(d.Text(IDC_OD_SIGNAL_TO_NOISE), kFourteen);
        for (UINT id : {IDC_OD_TIMEKEEPING, IDC_OD_METHOD1, IDC_OD_METHOD2, IDC_OD_TELESCOPE})
            EXPECT_EQ(d.Text(id), kFourteen) << id;
        // Disabled because the planet has no XZ number to open star details on.
        EXPECT_FALSE(d.Enabled(IDC_OD_OBJECT_DETAILS));
        d.Click(IDOK);
    });
}

// Each step makes the observation shown the list's current one; the index
// is the caller's.
TEST_F(ObservationDetailsDlgTest, StepsStopAtTheEndsAndEscapeStepsBack)
{
    // Three observations on consecutive days; the dates checked below run from 15 to 17 March
    // 2024.
    doc_fixture::AddObservations(doc, setup, 3);
    CObservations& list = doc.m_observations;
    // Set to 0 so the end of the test can show that stepping moves m_pCurrent but leaves
    // m_nCurrent alone.
    list.m_nCurrent = 0;
    EXPECT_EQ(Run(0, [&](DialogDriver& d) {
                  EXPECT_FALSE(d.Enabled(IDC_OD_PREVIOUS));
                  EXPECT_TRUE(d.Enabled(IDC_OD_NEXT));
                  EXPECT_EQ(list.m_pCurrent, list.GetAt(0));
                  // Escape steps back one observation; on the first there is nothing before it, so
                  // the dialog neither steps nor ends.
                  d.Escape();  // nothing before the first
                  EXPECT_FALSE(d.Ended());
                  d.Click(IDC_OD_NEXT);
                  d.Click(IDC_OD_NEXT);
                  EXPECT_EQ(d.Text(IDC_OD_DATE), "17-03-2024");
                  EXPECT_FALSE(d.Enabled(IDC_OD_NEXT));
                  EXPECT_EQ(list.m_pCurrent, list.GetAt(2));
                  // From the last observation, Escape steps back to the second (16 March) instead
                  // of closing.
                  d.Escape();
                  EXPECT_FALSE(d.Ended());
                  EXPECT_EQ(d.Text(IDC_OD_DATE), "16-03-2024");
                  d.Click(IDOK);
              }),
              1);
    // m_pCurrent follows the observation last shown, while m_nCurrent keeps the caller's 0.
    EXPECT_EQ(list.m_pCurrent, list.GetAt(1));
    EXPECT_EQ(list.m_nCurrent, 0);

    doc.m_observations.DeleteContents();
    Add();
    // With a single observation both step buttons are disabled.
    Run(0, [](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_OD_PREVIOUS));
        EXPECT_FALSE(d.Enabled(IDC_OD_NEXT));
        d.Close();  // the close box steps back too: nothing happens
        EXPECT_FALSE(d.Ended());
        d.Click(IDOK);
    });
}

// Three dialogs are expected in order: the details script's clicks open Star Details and then
// Setting Details, and each takes the next expectation.
TEST_F(ObservationDetailsDlgTest, ObjectAndSettingDetailsOpenOnTheObservationShown)
{
    ObservationSpec spec;
    spec.xzNumber = 1000;
    Add(spec);
    ui.ExpectDialog(IDD_OBSERVATION_DETAILS, [](DialogDriver& d) {
        d.Click(IDC_OD_OBJECT_DETAILS);
        d.Click(IDC_OD_SETTING_DETAILS);
        d.Click(IDOK);
    });
    ui.ExpectDialog(IDD_STAR_DETAILS, [](DialogDriver& d) {
        // Star Details opens on the shown observation's XZ number, 1000.
        EXPECT_EQ(d.Text(IDC_SD_XZ), "1000");
        d.Click(IDOK);
    });
    ui.ExpectDialog(IDD_SETTING_DETAILS, [](DialogDriver& d) {
        // Setting Details shows the observation's own telescope from the fixture's set-up.
        EXPECT_EQ(d.Text(IDC_ES_TELESCOPE), "20 cm Newton");
        d.Click(IDOK);
    });
    CObservationDetailsDlg dlg;
    dlg.m_pDoc = &doc;
    // The count matches the single observation added, so neither step button leaves it.
    dlg.m_nCount = 1;
    dlg.DoModal();
}

}  // namespace
