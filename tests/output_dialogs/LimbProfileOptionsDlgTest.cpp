// The Lunar Limb Profile Options dialog, scripted headless.

#include <vector>

#include "GuiTestSupport.h"
#include "app/QelDoc.h"
#include "app/QelFiles.h"
#include "output/LunarLimbProfiles.h"
#include "output/dialogs/LimbProfileDialogIds.h"
#include "output/dialogs/LimbProfileOptionsDlg.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "shared/Messages.h"

using platform::gui::DialogDriver;

namespace {

// Serialises the options into memory and returns the bytes, so comparing two results checks every
// member Serialize writes in one step, whether nothing changed or all values match an object built
// by hand.
std::vector<BYTE> Stored(CLunarLimbProfiles& options)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    options.Serialize(ar);
    ar.Close();
    return file.GetData();
}

// Each test starts with only WATTS.DAT reported found and ends with neither, because the found
// flags live in the shared theFiles and would otherwise carry into the next test.
class LimbProfileOptionsDialog : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        SetFilesFound(TRUE, FALSE);
        // The document is a fixture member, so MFC's auto-delete is turned off and closing the
        // dialog cannot delete it.
        m_doc.m_bAutoDelete = FALSE;
    }
    void TearDown() override
    {
        SetFilesFound(FALSE, FALSE);
        GuiTest::TearDown();
    }
    // Writes the flags the dialog reads when it opens; m_bNoData is derived here so the three
    // always agree: FALSE and FALSE gives TRUE, any file found gives FALSE.
    static void SetFilesFound(BOOL watts, BOOL moonLimb)
    {
        CLimbProfileFiles& files = theFiles.m_limbProfileFiles;
        files.m_bWattsFull = watts;
        files.m_bMoonLimb = moonLimb;
        files.m_bNoData = !watts && !moonLimb;
    }
    CLunarLimbProfiles& Options() { return m_doc.m_animations.m_limbProfiles; }
    // The script is queued before DoModal so it runs when IDD_LIMB_PROFILE_OPTIONS appears; the
    // return value is whichever button ended the dialog.
    int Run(platform::gui::ScriptedUiDriver::Script script)
    {
        CLimbProfileOptionsDlg dlg;
        dlg.m_pDoc = &m_doc;
        ui.ExpectDialog(IDD_LIMB_PROFILE_OPTIONS, std::move(script));
        return dlg.DoModal();
    }

    CQelDoc m_doc;
};

// Which source boxes can be used, and which are ticked, follows the files
// found; OK stores what the boxes show.
TEST_F(LimbProfileOptionsDialog, SourceBoxesFollowTheFilesFound)
{
    // The two BOOLs are the files reported found; the four bools are the state each source box
    // must show.
    struct Case {
        const char* name;
        BOOL watts, moonLimb;  // found
        bool wattsEnabled, wattsChecked, moonLimbEnabled, moonLimbChecked;
    };
    const Case cases[] = {
        {"none", FALSE, FALSE, false, false, false, false},
        {"WATTS.DAT only", TRUE, FALSE, true, true, false, false},
        {"MOONLIMB.DAT only", FALSE, TRUE, false, false, true, true},
        {"both", TRUE, TRUE, true, false, true, true},  // as stored
    };
    // Every case starts from the same stored sources (Watts off, MoonLimb on) and a clean
    // document, so the boxes depend only on the files found: with one file its box is ticked
    // whatever was stored, with both the stored ticks are shown.
    for (const Case& c : cases) {
        SetFilesFound(c.watts, c.moonLimb);
        Options().m_bWattsData = 0;
        Options().m_bMoonLimbData = 1;
        m_doc.SetModifiedFlag(FALSE);
        const int result = Run([&c](DialogDriver& d) {
            EXPECT_EQ(d.Enabled(IDC_LPO_WATTS_DATA), c.wattsEnabled) << c.name;
            EXPECT_EQ(d.Check(IDC_LPO_WATTS_DATA), c.wattsChecked ? 1 : 0) << c.name;
            EXPECT_EQ(d.Enabled(IDC_LPO_MOONLIMB_DATA), c.moonLimbEnabled) << c.name;
            EXPECT_EQ(d.Check(IDC_LPO_MOONLIMB_DATA), c.moonLimbChecked ? 1 : 0) << c.name;
            // With no box ticked the case cancels, because OK without a source is refused (see the
            // no-source check at the end of RefusedValuesAndCancelStoreNothing).
            if (c.wattsChecked || c.moonLimbChecked)
                d.Click(IDOK);
            else
                d.Click(IDCANCEL);
        });
        // Only cases ended with OK are checked for stored values and the modified mark; the "none"
        // case checks the boxes alone.
        if (c.wattsChecked || c.moonLimbChecked) {
            EXPECT_EQ(result, IDOK) << c.name;
            EXPECT_EQ(Options().m_bWattsData, c.wattsChecked ? 1 : 0) << c.name;
            EXPECT_EQ(Options().m_bMoonLimbData, c.moonLimbChecked ? 1 : 0) << c.name;
            EXPECT_TRUE(m_doc.IsModified()) << c.name;
        }
    }
}

// "&Graze curve" resets the scales to 10 and 5, and so does "&Landscape
// View" while the graze curve is chosen; "&Straight" keeps them.
TEST_F(LimbProfileOptionsDialog, GrazeCurveResetsTheScales)
{
    // Straight is the starting shape, so the first Landscape click keeps the typed 20 and 4; after
    // Graze sets 10 and 5, Straight leaves them, and Landscape with Graze chosen resets the
    // retyped 20 and 4 again.
    EXPECT_EQ(Run([](DialogDriver& d) {
                  EXPECT_EQ(d.Check(IDC_LPO_STRAIGHT), 1);
                  d.Type(IDC_LPO_WATTS_SCALE, "20");
                  d.Type(IDC_LPO_LIMB_SCALE, "4");
                  d.Click(IDC_LPO_LANDSCAPE);  // straight: kept
                  EXPECT_EQ(d.Text(IDC_LPO_WATTS_SCALE), "20");
                  EXPECT_EQ(d.Text(IDC_LPO_LIMB_SCALE), "4");
                  d.Click(IDC_LPO_GRAZE);
                  EXPECT_EQ(d.Text(IDC_LPO_WATTS_SCALE), "10");
                  EXPECT_EQ(d.Text(IDC_LPO_LIMB_SCALE), "5");
                  d.Click(IDC_LPO_STRAIGHT);
                  EXPECT_EQ(d.Text(IDC_LPO_WATTS_SCALE), "10");
                  EXPECT_EQ(d.Text(IDC_LPO_LIMB_SCALE), "5");
                  d.Click(IDC_LPO_GRAZE);
                  d.Type(IDC_LPO_WATTS_SCALE, "20");
                  d.Type(IDC_LPO_LIMB_SCALE, "4");
                  d.Click(IDC_LPO_LANDSCAPE);
                  EXPECT_EQ(d.Text(IDC_LPO_WATTS_SCALE), "10");
                  EXPECT_EQ(d.Text(IDC_LPO_LIMB_SCALE), "5");
                  d.Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(Options().m_bGrazeCurve, 1);
    EXPECT_EQ(Options().m_bLandscape, 0);  // clicked twice
    EXPECT_EQ(Options().m_dWattsScale, 10.0);
    EXPECT_EQ(Options().m_dLimbScale, 5.0);
}

// A shape or the view clicked over a refused scale: the refusal once, the
// click undone, the scale's text and the focus kept.
TEST_F(LimbProfileOptionsDialog, AShapeOrViewClickedOverARefusedScaleIsUndone)
{
    // For each case the field holds a refused text when a shape or view control is clicked: the
    // radios must stay as before, and the field must keep both its text and the focus.
    EXPECT_EQ(Run([this](DialogDriver& d) {
                  const struct {
                      UINT field;
                      const char* text;
                      const char* refusal;
                      UINT clicked;
                  } cases[] = {
                      {IDC_LPO_WATTS_SCALE, "abc", "\"Watts Angle Scale\": Please enter a number.", IDC_LPO_GRAZE},
                      {IDC_LPO_WATTS_SCALE, "abc", "\"Watts Angle Scale\": Please enter a number.",
                       IDC_LPO_LANDSCAPE},
                      {IDC_LPO_LIMB_SCALE, "900", "\"Limb Scale\": Please enter a number between 1 and 500.",
                       IDC_LPO_GRAZE},
                  };
                  for (const auto& c : cases) {
                      SCOPED_TRACE(c.refusal);
                      d.Type(c.field, c.text);
                      // The message count before the click lets the next check prove the refusal
                      // appeared exactly once, not both when the field lost the focus and again
                      // for the click.
                      const std::size_t said = ui.m_messages.size();
                      ui.ExpectMessage(c.refusal);
                      d.Click(c.clicked);
                      EXPECT_EQ(ui.m_messages.size(), said + 1) << "the refusal once";
                      EXPECT_EQ(d.Check(IDC_LPO_STRAIGHT), BST_CHECKED);
                      EXPECT_EQ(d.Check(IDC_LPO_GRAZE), BST_UNCHECKED);
                      EXPECT_EQ(d.Check(IDC_LPO_LANDSCAPE), BST_UNCHECKED);
                      EXPECT_EQ(d.Text(c.field), c.text);
                      EXPECT_EQ(d.FocusId(), c.field);
                      // Valid scales are typed back so the next case starts with both fields
                      // accepted and only its own field refused.
                      d.Type(IDC_LPO_WATTS_SCALE, "20");
                      d.Type(IDC_LPO_LIMB_SCALE, "4");
                  }
                  // The same undo holds when leaving Graze: with the limb scale refused, Straight
                  // is not taken and Graze stays checked.
                  d.Click(IDC_LPO_GRAZE);
                  EXPECT_EQ(d.Text(IDC_LPO_WATTS_SCALE), "10");
                  d.Type(IDC_LPO_LIMB_SCALE, "abc");
                  ui.ExpectMessage("\"Limb Scale\": Please enter a number.");
                  d.Click(IDC_LPO_STRAIGHT);
                  EXPECT_EQ(d.Check(IDC_LPO_GRAZE), BST_CHECKED);
                  EXPECT_EQ(d.Check(IDC_LPO_STRAIGHT), BST_UNCHECKED);
                  d.Type(IDC_LPO_LIMB_SCALE, "5");
                  d.Click(IDOK);
              }),
              IDOK);
    // No queued message is left, so every expected refusal was actually shown.
    EXPECT_FALSE(ui.Pending());
    EXPECT_EQ(Options().m_bGrazeCurve, 1);
    EXPECT_EQ(Options().m_bLandscape, 0);
}

// "&Default" sets every value to its default, the sources whichever files
// exist; OK stores every value, and never the stored factors.
TEST_F(LimbProfileOptionsDialog, DefaultAndOkStoreEveryValue)
{
    // Non-default values are stored first so that each check after Default shows a value it really
    // changed.
    SetFilesFound(FALSE, TRUE);
    CLunarLimbProfiles& o = Options();
    o.m_nDataType = 0;
    o.m_bXAxis = o.m_bLimbTicks = o.m_bWattsGrid = 0;
    o.m_bMinuteGrid = o.m_bDistanceGrid = 1;
    o.m_dWattsScale = 30.0;
    o.m_dWattsFactor = 1.0;
    o.m_dLimbFactor = 2.0;
    // Raw data and a scale of 30 are shown as stored; after Default the checks see prediction data
    // and scales 10 and 3.
    EXPECT_EQ(Run([](DialogDriver& d) {
                  EXPECT_EQ(d.Check(IDC_LPO_RAW), 1);
                  EXPECT_EQ(d.Text(IDC_LPO_WATTS_SCALE), "30");
                  d.Click(IDC_LPO_DEFAULT);
                  EXPECT_EQ(d.Check(IDC_LPO_WATTS_DATA), 1);
                  EXPECT_FALSE(d.Enabled(IDC_LPO_WATTS_DATA));
                  EXPECT_EQ(d.Check(IDC_LPO_MOONLIMB_DATA), 0);
                  EXPECT_EQ(d.Check(IDC_LPO_PREDICTION), 1);
                  EXPECT_EQ(d.Check(IDC_LPO_X_AXIS), 1);
                  EXPECT_EQ(d.Check(IDC_LPO_MINUTE_GRID), 0);
                  EXPECT_EQ(d.Text(IDC_LPO_WATTS_SCALE), "10");
                  EXPECT_EQ(d.Text(IDC_LPO_LIMB_SCALE), "3");
                  d.Click(IDC_LPO_Y_AXIS);
                  d.Click(IDC_LPO_OBJECT_TRAIL);
                  d.Type(IDC_LPO_WATTS_SCALE, "360.5");
                  d.Type(IDC_LPO_LIMB_SCALE, "2.5");
                  d.Click(IDOK);
              }),
              IDOK);
    // The expected object is a default-constructed one with the four values changed in the dialog
    // and the two factors as set before the dialog, since OK leaves the stored factors as they
    // were.
    CLunarLimbProfiles defaults;
    defaults.m_bYAxis = 0;
    defaults.m_bObjectTrail = 0;
    defaults.m_dWattsScale = 360.5;
    defaults.m_dLimbScale = 2.5;
    defaults.m_dWattsFactor = 1.0;
    defaults.m_dLimbFactor = 2.0;
    EXPECT_EQ(Stored(o), Stored(defaults));
    EXPECT_TRUE(m_doc.IsModified());
}

// A scale outside its range, or no source, keeps the dialog open and
// stores nothing; Cancel stores nothing either.
TEST_F(LimbProfileOptionsDialog, RefusedValuesAndCancelStoreNothing)
{
    // Cases sit on or just past each bound: values just outside are refused with the range
    // message, and the bounds themselves are accepted.
    struct Case {
        UINT id;
        const char* text;
        const char* message;  // null: accepted
    };
    const Case cases[] = {
        {IDC_LPO_WATTS_SCALE, "5", "\"Watts Angle Scale\": Please enter an integer between 6 and 360."},
        {IDC_LPO_WATTS_SCALE, "5.9", "\"Watts Angle Scale\": Please enter an integer between 6 and 360."},
        {IDC_LPO_WATTS_SCALE, "6", nullptr},
        {IDC_LPO_WATTS_SCALE, "360", nullptr},
        {IDC_LPO_WATTS_SCALE, "360.5", nullptr},
        {IDC_LPO_LIMB_SCALE, "0.9", "\"Limb Scale\": Please enter a number between 1 and 500."},
        {IDC_LPO_LIMB_SCALE, "500.1", "\"Limb Scale\": Please enter a number between 1 and 500."},
        {IDC_LPO_LIMB_SCALE, "1", nullptr},
        {IDC_LPO_LIMB_SCALE, "500", nullptr},
    };
    // Each case restores the same options and clears the modified mark; Landscape is clicked
    // first, so an accepted OK shows a stored change (m_bLandscape 1) and a refused one shows that
    // not even that change was stored.
    for (const Case& c : cases) {
        Options().m_bLandscape = 0;
        Options().m_dWattsScale = 10.0;
        Options().m_dLimbScale = 3.0;
        m_doc.SetModifiedFlag(FALSE);
        // The snapshot taken before the dialog is compared after a refusal to prove that nothing
        // at all was written.
        const std::vector<BYTE> before = Stored(Options());
        const int result = Run([this, &c](DialogDriver& d) {
            d.Click(IDC_LPO_LANDSCAPE);
            d.Type(c.id, c.text);
            // A refused value keeps the dialog open on OK and puts the focus on the field; Cancel
            // then ends it.
            if (c.message) {
                ui.ExpectMessage(c.message);
                d.Click(IDOK);
                EXPECT_FALSE(d.Ended()) << c.text;
                EXPECT_EQ(d.FocusId(), c.id) << c.text;
                d.Click(IDCANCEL);
            } else {
                d.Click(IDOK);
            }
        });
        EXPECT_EQ(result, c.message ? IDCANCEL : IDOK) << c.text;
        EXPECT_EQ(m_doc.IsModified() != FALSE, c.message == nullptr) << c.text;
        if (c.message)
            EXPECT_EQ(Stored(Options()), before) << c.text;
        else
            EXPECT_EQ(Options().m_bLandscape, 1) << c.text;
    }

    // Both files are found, so both source boxes can be used; unticking Watts leaves no source at
    // all, and X axis is clicked so there is also a change that must not be stored.
    SetFilesFound(TRUE, TRUE);
    m_doc.SetModifiedFlag(FALSE);
    const std::vector<BYTE> before = Stored(Options());
    EXPECT_EQ(Run([this](DialogDriver& d) {
                  d.Click(IDC_LPO_WATTS_DATA);
                  d.Click(IDC_LPO_X_AXIS);
                  EXPECT_EQ(d.Check(IDC_LPO_MOONLIMB_DATA), 0);
                  // OK with no source ticked shows the shared no-source message and puts the focus
                  // on the Watts box instead of ending the dialog.
                  ui.ExpectMessage(g_strMsgNoLimbSource);
                  d.Click(IDOK);
                  EXPECT_FALSE(d.Ended());
                  EXPECT_EQ(d.FocusId(), IDC_LPO_WATTS_DATA);
                  d.Click(IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(Stored(Options()), before);
    EXPECT_FALSE(m_doc.IsModified());
}

}  // namespace
