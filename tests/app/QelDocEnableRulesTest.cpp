// Which of the document's menu entries are enabled over documents of every
// kind, and the status-bar prompt of each entry.

#include <string>
#include <vector>

#include "QelDocTestSupport.h"
#include "app/Resource.h"
#include "catalogue/XZCatalogueSize.h"
#include "observations/Observation.h"
#include "platform/gui/detail/FramePeers.h"
#include "platform/gui/detail/WndState.h"
#include "predictions/Prediction.h"
#include "registry/Settings.h"
#include "tests/registry/RegistryTestSupport.h"

namespace {

// The document's commands in the order of the expectation strings below.
const UINT kCommands[] = {
    ID_FILE_SAVE,           ID_FILE_EXPORT,        ID_FILE_REPORTS,
    ID_FILE_PRINT,          ID_FILE_PRINT_PREVIEW, ID_SETTINGS_OBSERVER,
    ID_SETTINGS_TELESCOPE,  ID_SETTINGS_STATION,   ID_SETTINGS_TIMINGMETHODS,
    ID_PREDICTIONS_NEW,     ID_PREDICTIONS_VIEW,   ID_PREDICTIONS_STARCATALOGUE,
    ID_PREDICTIONS_EPHEMERIS, ID_OBSERVATIONS_NEW, ID_OBSERVATIONS_VIEW,
    ID_OBSERVATIONS_TIMING, ID_VIEW_MOON,          ID_VIEW_MOON_OPTIONS,
    ID_VIEW_LIMBPROFILES,   ID_VIEW_LIMBPROFILES_DATA, ID_VIEW_LIMBPROFILES_OPTIONS,
    ID_VIEW_REACTIONTIMETEST, ID_HELP_WIZARD};

void AddObservation(CQelDoc& doc, const char* grazeEvent)
{
    auto* observation = new CObservation;
    observation->m_strGrazeEvent = grazeEvent;
    doc.m_observations.m_list.AddTail(observation);
    if (observation->m_strGrazeEvent.IsEmpty())
        ++doc.m_observations.m_nNumbered;
}

struct EnableCase {
    const char* name;
    bool limbData;
    void (*setup)(CQelDoc&);
    // One character a command, in the order of kCommands: x enabled, . not.
    // Print and Print Preview are asked in the summary view, whose rule is
    // the print choices (all on in a new document).
    // Save | Export Reports Print Preview | Observer Telescope Station Timing
    //      | New View Catalogue Ephemeris | New View Timing
    //      | Moon: View Options, Limb: View Data Options, Reaction | Wizard
    const char* expected;
};

const EnableCase kCases[] = {
    {"empty document", false, [](CQelDoc&) {}, ".  ..xx  x...  ..xx  ...  .x....  x"},
    {"observer only", false, [](CQelDoc& d) { registry_test::AddObserver(d.m_settings, "Anna Example"); },
     ".  ..xx  xx.x  ..xx  ...  .x....  x"},
    {"observer and telescope", false,
     [](CQelDoc& d) {
         CObserver* o = registry_test::AddObserver(d.m_settings, "Anna Example");
         registry_test::AddTelescope(d.m_settings, o, "20 cm Newton");
     },
     ".  ..xx  xxxx  ..xx  ...  .x....  x"},
    {"one combination", false, [](CQelDoc& d) { AddCombination(d); }, ".  ..xx  xxxx  x.xx  x.x  .x....  x"},
    {"predictions, no limb data", false, [](CQelDoc& d) { AddPrediction(d); },
     ".  xxxx  x...  .xxx  ...  xx...x  x"},
    {"predictions with limb data", true, [](CQelDoc& d) { AddPrediction(d); },
     ".  xxxx  x...  .xxx  ...  xxxxxx  x"},
    {"limb data, no predictions", true, [](CQelDoc&) {}, ".  ..xx  x...  ..xx  ...  .x....  x"},
    {"graze events only", false,
     [](CQelDoc& d) {
         AddObservation(d, "Started");
         AddObservation(d, "Ended");
     },
     ".  ..xx  x...  ..xx  .x.  .x....  x"},
    {"one numbered observation", false, [](CQelDoc& d) { AddObservation(d, ""); },
     ".  xxxx  x...  ..xx  .x.  .x....  x"},
    {"modified", false, [](CQelDoc& d) { d.SetModifiedFlag(); }, "x  ..xx  x...  ..xx  ...  .x....  x"},
};

std::string Compact(const char* s)
{
    std::string out;
    for (; *s; ++s)
        if (*s != ' ')
            out += *s;
    return out;
}

class QelDocEnableRulesTest : public QelDocCommandsTest {
protected:
    void TearDown() override
    {
        theFiles.m_limbProfileFiles.m_bNoData = TRUE;
        QelDocCommandsTest::TearDown();
    }
    std::string EnableState()
    {
        std::string state;
        for (UINT id : kCommands)
            state += frame->IsCommandEnabled(id) ? 'x' : '.';
        return state;
    }
};

TEST_F(QelDocEnableRulesTest, EveryCommandFollowsItsRuleOverDocumentsOfEveryKind)
{
    StartWithProbe();
    for (const EnableCase& c : kCases) {
        // Each case on a new document in a window of its own.
        ASSERT_TRUE(frame->ExecuteCommand(ID_FILE_NEW)) << c.name;
        CQelDoc* fresh = ActiveDocument();
        ASSERT_NE(fresh, doc) << c.name;
        theFiles.m_limbProfileFiles.m_bNoData = c.limbData ? FALSE : TRUE;
        c.setup(*fresh);
        EXPECT_EQ(EnableState(), Compact(c.expected)) << c.name;
    }
}

// In the summary view Print and Print Preview follow the three print
// choices; in a Moon view of the same document they follow the document.
TEST_F(QelDocEnableRulesTest, PrintFollowsTheViewItIsAskedIn)
{
    StartWithProbe();
    AddPrediction(*doc);
    CReports& reports = doc->m_files.m_reports;
    reports.m_bPredictions = reports.m_bGrazes = reports.m_bForms = FALSE;
    EXPECT_FALSE(frame->IsCommandEnabled(ID_FILE_PRINT));
    EXPECT_FALSE(frame->IsCommandEnabled(ID_FILE_PRINT_PREVIEW));

    ASSERT_TRUE(frame->ExecuteCommand(ID_VIEW_MOON));
    ASSERT_EQ(frame->GetChildCount(), 2);
    EXPECT_TRUE(frame->IsCommandEnabled(ID_FILE_PRINT));
    EXPECT_TRUE(frame->IsCommandEnabled(ID_FILE_PRINT_PREVIEW));

    // Without results the Moon view's Print goes out, the summary's comes
    // back with a print choice.
    doc->m_predictions.m_nCount = 0;
    EXPECT_FALSE(frame->IsCommandEnabled(ID_FILE_PRINT));
    reports.m_bForms = TRUE;
    EXPECT_FALSE(frame->IsCommandEnabled(ID_FILE_PRINT_PREVIEW));
    frame->MDIActivate(frame->GetChild(0));
    EXPECT_TRUE(frame->IsCommandEnabled(ID_FILE_PRINT));
    doc->m_predictions.m_nCount = 1;
}

// The message pane shows the first part of an entry's string while the
// mouse is on it, nothing for entries without a string, and the idle text
// otherwise.
TEST_F(QelDocEnableRulesTest, StatusBarShowsEachEntrysPrompt)
{
    StartWithProbe();
    auto* peer = dynamic_cast<platform::gui::detail::MainPeer*>(frame->GetState()->peer.get());
    ASSERT_NE(peer, nullptr);
    const struct {
        UINT id;
        const char* prompt;
    } prompts[] = {
        {ID_FILE_SAVE, "Save the active document"},
        {ID_FILE_EXPORT, "Export the predictions in ASCII format and/or observations in ILOC format"},
        {ID_FILE_REPORTS, "Create reports of predictions and/or observations"},
        {ID_FILE_PRINT, "Print the active document"},
        {ID_FILE_PRINT_PREVIEW, "Display full pages"},
        {ID_SETTINGS_OBSERVER, "Definition of the occultation observers"},
        {ID_SETTINGS_TELESCOPE, "Definition of the observer's telescope(s)"},
        {ID_SETTINGS_STATION, "Definition of the observing stations"},
        {ID_SETTINGS_TIMINGMETHODS, "Definition of the available timing methods"},
        {ID_PREDICTIONS_NEW, ""},
        {ID_PREDICTIONS_VIEW, "View an existing list of occultation predictions"},
        {ID_PREDICTIONS_EPHEMERIS, "Create or view a lunar, solar and terrestrial ephemiris"},
        {ID_OBSERVATIONS_NEW, "Create new or edit existing occultation observations"},
        {ID_OBSERVATIONS_VIEW, "View a list of occultation observations"},
        {ID_OBSERVATIONS_TIMING, "Timing an occultation using the computer's clock and mouse"},
        {ID_VIEW_MOON, ""},
        {ID_VIEW_MOON_OPTIONS, ""},
        {ID_VIEW_LIMBPROFILES, ""},
        {ID_VIEW_LIMBPROFILES_DATA, ""},
        {ID_VIEW_LIMBPROFILES_OPTIONS, ""},
        {ID_VIEW_REACTIONTIMETEST, ""},
        {ID_HELP_WIZARD, ""},
    };
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), "For Help, press F1");
    for (const auto& p : prompts) {
        ASSERT_TRUE(peer->HoverMenuItem(p.id)) << p.id;
        EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), p.prompt) << p.id;
    }
    ASSERT_TRUE(peer->HoverMenuItem(ID_PREDICTIONS_STARCATALOGUE));
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), CString("View the XZ-94d catalogue of ") + g_szXZStarCountText + " stars");
}

}  // namespace
