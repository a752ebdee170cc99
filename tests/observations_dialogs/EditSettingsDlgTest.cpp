// Edit Settings and Setting Details: the telescope's lists with the
// observation's parts chosen, the magnification, and what OK stores.

#include <climits>
#include <limits>

#include <QListView>

#include "DrawnText.h"
#include "ObservationDialogTestSupport.h"
#include "observations/dialogs/EditSettingsDlg.h"
#include "observations/dialogs/SettingDetailsDlg.h"
#include "platform/gui/detail/WndState.h"

using namespace observation_dialog_test;

namespace {

// Fixture that gives the setup telescope a focal length of 200, two eyepieces, seven filters, two
// Barlows and a diagonal, then adds one observation on the 25 mm eyepiece and the third filter;
// the part pointers it keeps let tests compare what OK stores with the exact objects in the
// telescope's lists.
class EditSettingsDlgTest : public ObservationDialogTest {
protected:
    void SetUp() override
    {
        // The base SetUp must run first, since it provides setup.telescope and the document the
        // observation is added to.
        ObservationDialogTest::SetUp();
        // The order of the AddTail calls below fixes the list rows the tests select by index, e.g.
        // ortho25 is eyepiece row 0 and barlowB accessory row 1.
        CTelescope* t = setup.telescope;
        t->m_fFocalLength = 200.0f;
        // The mounting line holds a tab, so the first test can check that OK stores the line
        // unchanged, tab included.
        t->m_mountings.GetHead()->m_strLine = "Dobsonian\tManual";
        ortho25 = AddEyepiece(t, "Ortho 25 mm", 25.0);
        plossl10 = AddEyepiece(t, "Plossl 10 mm", 10.0);
        // Seven filters, two more than the five an observation stores, so the filter test has rows
        // that must be dropped.
        for (int i = 0; i < 7; ++i) {
            auto* f = new CFilter;
            f->m_strLine.Format("Filter %d", i + 1);
            t->m_filters.AddTail(f);
            filters.push_back(f);
        }
        barlowA = AddAccessory(t, "Barlow A", g_strBarlow, 2.0);
        barlowB = AddAccessory(t, "Barlow B", g_strBarlow, 2.0);
        diagonal = AddAccessory(t, "Diagonal", "Star diagonal", 3.0);  // not a Barlow: no factor
        observation = Add();
        observation->m_pEyepiece = ortho25;
        observation->m_strEyepiece = ortho25->m_strLine;
        observation->m_nFilters = 1;
        observation->m_pFilters[0] = filters[2];
        observation->m_strFilters[0] = filters[2]->m_strLine;
        observation->m_strObserverNumber = "01";
        // 80 is what the formula gives for ortho25 with no accessory: 10 × 200 / 25.
        observation->m_nMagnification = 80;
    }
    // Appends to the telescope's eyepiece list, so each new eyepiece takes the next row, and
    // returns the pointer for identity checks after OK.
    static CEyepiece* AddEyepiece(CTelescope* t, const char* line, double focalLength)
    {
        auto* e = new CEyepiece;
        e->m_strLine = line;
        e->m_dFocalLength = focalLength;
        t->m_eyepieces.AddTail(e);
        return e;
    }
    // Only the type decides whether the factor counts: in these tests an accessory multiplies the
    // magnification just when its type is g_strBarlow.
    static CAccessory* AddAccessory(CTelescope* t, const char* line, const char* type, double factor)
    {
        auto* a = new CAccessory;
        a->m_strLine = line;
        a->m_strType = type;
        a->m_dMagnification = factor;
        t->m_accessories.AddTail(a);
        return a;
    }
    // The script is registered with ui before DoModal, which runs it while the dialog is open;
    // m_pDoc must be set first because the dialog reads the observation through the document.
    // Returns IDOK or IDCANCEL, whichever button the script clicks.
    int Run(Script script)
    {
        ui.ExpectDialog(IDD_EDIT_SETTINGS, std::move(script));
        dlg.m_pDoc = &doc;
        return dlg.DoModal();
    }

    // Tests that open Edit Settings a second time build a new CEditSettingsDlg instead of reusing
    // this one.
    CEditSettingsDlg dlg;
    CObservation* observation = nullptr;
    CEyepiece* ortho25 = nullptr;
    CEyepiece* plossl10 = nullptr;
    std::vector<CFilter*> filters;
    CAccessory* barlowA = nullptr;
    CAccessory* barlowB = nullptr;
    CAccessory* diagonal = nullptr;
};

TEST_F(EditSettingsDlgTest, OpensOnTheObservationsPartsAndBarlowsMultiplyTheMagnification)
{
    ASSERT_EQ(Run([](DialogDriver& d) {
                  EXPECT_EQ(d.Text(IDC_ES_OBSERVER), "Jan Jansen");
                  EXPECT_EQ(d.Text(IDC_ES_OBSERVER_NUMBER), "01");
                  EXPECT_EQ(d.Text(IDC_ES_TELESCOPE), "20 cm Newton");
                  EXPECT_EQ(d.Count(IDC_ES_EYEPIECES), 2);
                  EXPECT_EQ(d.CurSel(IDC_ES_EYEPIECES), 0);
                  EXPECT_TRUE(d.IsSelected(IDC_ES_FILTERS, 2));
                  EXPECT_FALSE(d.IsSelected(IDC_ES_FILTERS, 0));
                  EXPECT_EQ(d.CurSel(IDC_ES_MOUNTINGS), 0);
                  // 10 x 200 cm / 25 mm, then each Barlow doubles it; the
                  // diagonal is not a Barlow.
                  EXPECT_EQ(d.Text(IDC_ES_MAGNIFICATION), "80 X");
                  // Selecting an accessory row adds it to the choice without clearing earlier
                  // rows, so each Barlow multiplies on top of the last: 80, then 160, then 320.
                  d.Select(IDC_ES_ACCESSORIES, 0);
                  EXPECT_EQ(d.Text(IDC_ES_MAGNIFICATION), "160 X");
                  d.Select(IDC_ES_ACCESSORIES, 1);
                  EXPECT_EQ(d.Text(IDC_ES_MAGNIFICATION), "320 X");
                  d.Select(IDC_ES_ACCESSORIES, 2);
                  EXPECT_EQ(d.Text(IDC_ES_MAGNIFICATION), "320 X");
                  // Row 1 is the 10 mm eyepiece: 10 × 200 / 10 = 200, times 2 × 2 for both Barlows
                  // gives 800.
                  d.Select(IDC_ES_EYEPIECES, 1);
                  EXPECT_EQ(d.Text(IDC_ES_MAGNIFICATION), "800 X");
                  d.Type(IDC_ES_TELESCOPE_NUMBER, "T7");
                  d.Click(IDOK);
              }),
              IDOK);
    // OK writes back both the shown text and the whole number.
    EXPECT_EQ(dlg.m_strMagnification, "800 X");
    const CObservation& o = *observation;
    EXPECT_EQ(o.m_nMagnification, 800);
    EXPECT_EQ(o.m_pEyepiece, plossl10);
    EXPECT_EQ(o.m_strEyepiece, "Plossl 10 mm");
    EXPECT_EQ(o.m_strTelescopeNumber, "T7");
    // All three chosen accessories are stored, the diagonal too, even though it adds no factor to
    // the magnification.
    ASSERT_EQ(o.m_nAccessories, 3);
    EXPECT_EQ(o.m_pAccessories[0], barlowA);
    EXPECT_EQ(o.m_pAccessories[2], diagonal);
    EXPECT_EQ(o.m_strAccessories[1], "Barlow B");
    EXPECT_EQ(o.m_pMounting, setup.telescope->m_mountings.GetHead());
    EXPECT_EQ(o.m_strMounting, "Dobsonian\tManual");
}

TEST_F(EditSettingsDlgTest, WithoutAnEyepieceTheMagnificationIsZeroAndTheOldLineStays)
{
    ASSERT_EQ(Run([](DialogDriver& d) {
                  // Row -1 clears the selection, leaving no eyepiece chosen.
                  d.Select(IDC_ES_EYEPIECES, -1);
                  EXPECT_EQ(d.Text(IDC_ES_MAGNIFICATION), "0 X");
                  d.Click(IDOK);
              }),
              IDOK);
    // OK clears the eyepiece pointer but leaves m_strEyepiece as it was, so the old eyepiece's
    // name survives.
    EXPECT_EQ(dlg.m_strMagnification, "0 X");
    EXPECT_EQ(observation->m_nMagnification, 0);
    EXPECT_EQ(observation->m_pEyepiece, nullptr);
    EXPECT_EQ(observation->m_strEyepiece, "Ortho 25 mm");
}

// A focal length a document left infinite or NaN, or a Barlow factor typed
// beyond reason: the magnification stays a whole number, the int's end for
// one beyond it and 0 for none.
TEST_F(EditSettingsDlgTest, MagnificationsBeyondAnIntStopAtItsEnd)
{
    // Each case pairs a focal length and a Barlow factor with the text shown and the int stored
    // after OK.
    const struct {
        float focalLength;
        double barlowFactor;
        const char* text;
        int stored;
    } cases[] = {
        {std::numeric_limits<float>::infinity(), 2.0, "2147483647 X", INT_MAX},
        {std::numeric_limits<float>::quiet_NaN(), 2.0, "0 X", 0},
        {200.0f, 1e300, "2147483647 X", INT_MAX},
    };
    // One fixture observation is edited once per case, so m_nAccessories is reset to 0 first and
    // each case opens with no accessory chosen; selecting row 0 then chooses Barlow A alone.
    for (const auto& c : cases) {
        setup.telescope->m_fFocalLength = c.focalLength;
        // Barlow A is accessory row 0, so this factor is what selecting that row multiplies by;
        // with 200 and 25 mm, 80 × 1e300 lies far above INT_MAX.
        barlowA->m_dMagnification = c.barlowFactor;
        observation->m_nAccessories = 0;
        // c is captured by reference; DoModal below runs the script within this iteration, while c
        // still names the current case.
        ui.ExpectDialog(IDD_EDIT_SETTINGS, [&c](DialogDriver& d) {
            d.Select(IDC_ES_ACCESSORIES, 0);
            EXPECT_EQ(d.Text(IDC_ES_MAGNIFICATION), c.text);
            d.Click(IDOK);
        });
        CEditSettingsDlg settings;
        settings.m_pDoc = &doc;
        ASSERT_EQ(settings.DoModal(), IDOK);
        EXPECT_EQ(settings.m_strMagnification, c.text);
        EXPECT_EQ(observation->m_nMagnification, c.stored) << c.text;
    }
}

TEST_F(EditSettingsDlgTest, SevenFiltersStoreTheFirstFiveInListOrder)
{
    ASSERT_EQ(Run([](DialogDriver& d) {
                  // Together with row 2 all seven rows end up chosen; the stored five are rows 0
                  // to 4, so the stored order follows the list, not the clicks, and rows 5 and 6
                  // are dropped.
                  for (int row : {6, 0, 1, 3, 4, 5})  // row 2 is chosen already
                      d.Select(IDC_ES_FILTERS, row);
                  d.Click(IDOK);
              }),
              IDOK);
    const CObservation& o = *observation;
    ASSERT_EQ(o.m_nFilters, 5);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(o.m_pFilters[k], filters[static_cast<std::size_t>(k)]) << k;
        EXPECT_EQ(o.m_strFilters[k], filters[static_cast<std::size_t>(k)]->m_strLine) << k;
    }
    // OK also fills m_strFirstFilters; index 2 holds the third filter's line.
    EXPECT_EQ(o.m_strFirstFilters[2], "Filter 3");
}

// The ILOC record holds each number in two characters: typing stops there;
// a longer number from an older document shows whole and OK asks for a
// shorter one, the focus on it, nothing stored until it fits.
TEST_F(EditSettingsDlgTest, NumbersTakeTheTwoCharactersTheReportHolds)
{
    ASSERT_EQ(Run([](DialogDriver& d) {
                  // Typing three characters into a field that takes two keeps the first two, so
                  // 123 becomes 12 and 456 becomes 45.
                  d.Type(IDC_ES_OBSERVER_NUMBER, "123");
                  d.Type(IDC_ES_RECORDER_NUMBER, "456");
                  EXPECT_EQ(d.Text(IDC_ES_OBSERVER_NUMBER), "12");
                  EXPECT_EQ(d.Text(IDC_ES_RECORDER_NUMBER), "45");
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(observation->m_strObserverNumber, "12");
    EXPECT_EQ(observation->m_strRecorderNumber, "45");

    // Set on the observation directly, so the dialog opens on a three-character number that typing
    // could not produce.
    observation->m_strTelescopeNumber = "T12";
    CString tooLong;
    // The expected text uses the same format string with the field name, the limit 2 and the
    // rejected number.
    tooLong.Format(g_strMsgReportNumberTooLong, "telescope", 2, "T12");
    ui.ExpectDialog(IDD_EDIT_SETTINGS, [&](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_ES_TELESCOPE_NUMBER), "T12");
        // Registered before the click, so the message box the click raises is answered within the
        // script.
        ui.ExpectMessage(tooLong);
        d.Click(IDOK);
        // After the rejected OK the dialog stays open, the focus is on the number field and the
        // observation still holds T12; only the second OK, once T1 fits, ends it.
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.FocusId(), static_cast<UINT>(IDC_ES_TELESCOPE_NUMBER));
        EXPECT_EQ(observation->m_strTelescopeNumber, "T12");
        d.Type(IDC_ES_TELESCOPE_NUMBER, "T1");
        d.Click(IDOK);
    });
    CEditSettingsDlg again;
    again.m_pDoc = &doc;
    ASSERT_EQ(again.DoModal(), IDOK);
    EXPECT_EQ(observation->m_strTelescopeNumber, "T1");
}

TEST_F(EditSettingsDlgTest, CancelChangesNothing)
{
    // Stored returns a byte vector for the observation; comparing it before and after catches a
    // change in any field it covers.
    const std::vector<BYTE> before = Stored(*observation);
    EXPECT_EQ(Run([](DialogDriver& d) {
                  d.Select(IDC_ES_EYEPIECES, 1);
                  d.Select(IDC_ES_FILTERS, 0);
                  d.Type(IDC_ES_OBSERVER_NUMBER, "99");
                  d.Click(IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(Stored(*observation), before);
}

// Without a telescope the lists are empty; nothing can be chosen there, so
// OK keeps the parts and the magnification the observation holds.
TEST_F(EditSettingsDlgTest, AnObservationWithoutTelescopeShowsEmptyListsAndKeepsItsParts)
{
    observation->m_pTelescope = nullptr;
    // With no telescope linked there is nothing to compute from, so the 120 shown comes from
    // m_nMagnification itself.
    observation->m_nMagnification = 120;
    const std::vector<BYTE> before = Stored(*observation);
    ASSERT_EQ(Run([](DialogDriver& d) {
                  for (UINT id : {IDC_ES_EYEPIECES, IDC_ES_FILTERS, IDC_ES_ACCESSORIES, IDC_ES_MOUNTINGS})
                      EXPECT_EQ(d.Count(id), 0) << id;
                  EXPECT_EQ(d.Text(IDC_ES_TELESCOPE), "");
                  EXPECT_EQ(d.Text(IDC_ES_MAGNIFICATION), "120 X");
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(Stored(*observation), before);
    EXPECT_EQ(observation->m_pEyepiece, ortho25);
}

TEST_F(EditSettingsDlgTest, SettingDetailsShowTheSameChoicesDisabled)
{
    observation->m_nMagnification = 80;
    // Barlow B is stored at index 0, yet the details dialog must select its list row 1, matching
    // the part rather than the stored index.
    observation->m_nAccessories = 1;
    observation->m_pAccessories[0] = barlowB;
    ui.ExpectDialog(IDD_SETTING_DETAILS, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_ES_OBSERVER_NUMBER), "01");
        EXPECT_EQ(d.CurSel(IDC_ES_EYEPIECES), 0);
        EXPECT_TRUE(d.IsSelected(IDC_ES_FILTERS, 2));
        EXPECT_TRUE(d.IsSelected(IDC_ES_ACCESSORIES, 1));
        EXPECT_FALSE(d.IsSelected(IDC_ES_ACCESSORIES, 0));
        for (UINT id : {IDC_ES_EYEPIECES, IDC_ES_FILTERS, IDC_ES_ACCESSORIES, IDC_ES_MOUNTINGS})
            EXPECT_FALSE(d.Enabled(id)) << id;
        EXPECT_EQ(d.Text(IDC_ES_MAGNIFICATION), "80 X");
        d.Click(IDOK);
    });
    CSettingDetailsDlg details;
    details.m_pDoc = &doc;
    EXPECT_EQ(details.DoModal(), IDOK);

    // With magnification 0 Setting Details shows an empty field, where Edit Settings shows 0 X.
    observation->m_nMagnification = 0;
    ui.ExpectDialog(IDD_SETTING_DETAILS, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_ES_MAGNIFICATION), "");
        d.Click(IDOK);
    });
    CSettingDetailsDlg again;
    again.m_pDoc = &doc;
    // The result is not checked; only the field text matters here.
    again.DoModal();
}

// Names and numbers longer than their fields are whole in read-only fields
// the user scrolls, in Edit Settings and in Setting Details; the fixture
// fails on any text the driver finds cut. Edit Settings then asks for a
// number the report holds.
TEST_F(EditSettingsDlgTest, LongNamesAndNumbersAreWholeInReadOnlyFields)
{
    setup.observer->m_strName = "Johannes Theodorus Maria van der Heijden-Vermeulen de Jong";
    setup.observer->m_strRecorder = "Wilhelmina Catharina Petronella van Oldenbarnevelt";
    observation->m_strObserverNumber = "NL-UTR-0001234567";
    const auto whole = [this](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_ES_OBSERVER), setup.observer->m_strName);
        EXPECT_EQ(d.Text(IDC_ES_RECORDER), setup.observer->m_strRecorder);
        EXPECT_EQ(d.Text(IDC_ES_OBSERVER_NUMBER), observation->m_strObserverNumber);
        for (UINT id : {IDC_ES_OBSERVER, IDC_ES_RECORDER, IDC_ES_TELESCOPE})
            EXPECT_NE(d.Dialog().GetDlgItem(static_cast<int>(id))->GetStyle() & ES_READONLY, 0u) << id;
        d.Click(IDOK);
    };
    CString tooLong;
    // The observer number is longer than two characters, so OK in Edit Settings raises this
    // message instead of closing.
    tooLong.Format(g_strMsgReportNumberTooLong, "observer", 2, "NL-UTR-0001234567");
    Run([&](DialogDriver& d) {
        ui.ExpectMessage(tooLong);
        // whole clicks OK inside the script, which raises the message expected above; the Cancel
        // after it is what closes Edit Settings.
        whole(d);
        d.Click(IDCANCEL);
    });
    // The same lambda runs in Setting Details, this time with no message expected.
    ui.ExpectDialog(IDD_SETTING_DETAILS, whole);
    CSettingDetailsDlg details;
    details.m_pDoc = &doc;
    details.DoModal();
}

// A mounting line is wider than its list: Edit Settings and Setting
// Details (whose lists are disabled) both scroll to its end.
TEST_F(EditSettingsDlgTest, TheMountingListScrollsToTheEndOfItsLine)
{
    // ColumnWords below expects three columns, so the empty columns between tabs are not counted,
    // and the spaces inside a column are kept while those at its ends are trimmed.
    setup.telescope->m_mountings.GetHead()->m_strLine =
        "Equatorial Fork\t Drive        Permanent \t\t\t\t\t20 cm Newton";
    const auto wholeLine = [](DialogDriver& d) {
        // The Qt widget behind the list control is reached through its window state's peer, so the
        // scroll bar and the drawn text can be checked directly.
        auto* view = qobject_cast<QListView*>(d.Dialog().GetDlgItem(IDC_ES_MOUNTINGS)->GetState()->peer->Widget());
        ASSERT_NE(view, nullptr);
        const auto rows = RowsScrolledRight(view);
        EXPECT_TRUE(view->horizontalScrollBar()->isVisibleTo(view));
        EXPECT_TRUE(view->horizontalScrollBar()->isEnabled());
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(ColumnWords(rows[0]),
                  (std::vector<QString>{"Equatorial Fork", "Drive        Permanent", "20 cm Newton"}));
        // The last column's ink must end inside the viewport, so the view has scrolled far enough
        // to show the end of the line.
        EXPECT_LE(rows[0].back().inkRight, view->viewport()->width());
        d.Click(IDOK);  // Setting Details has no Cancel
    };
    Run(wholeLine);
    ui.ExpectDialog(IDD_SETTING_DETAILS, wholeLine);
    CSettingDetailsDlg details;
    details.m_pDoc = &doc;
    details.DoModal();
}

}  // namespace
