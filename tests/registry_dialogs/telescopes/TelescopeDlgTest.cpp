/*
 * Drives the telescope-editing dialog through scripted GUI runs and checks what it shows and what
 * it leaves in the document. Each test builds a TestDocument with helper-made observers,
 * telescopes, parts, stations and observations. It queues the expected dialogs and message boxes
 * on the fixture's ui driver, each with the answer to return, then calls EditTelescopesInDialog,
 * which opens IDD_TELESCOPE and runs the queued callbacks. Nested part dialogs and messages are
 * queued before the click that opens them. After the dialog ends, assertions read the settings
 * lists, stations, observations, Moon pointers and the modified flag.
 */
#include <QListView>

#include <functional>

#include "platform/gui/detail/WndState.h"
#include "registry/dialogs/telescopes/TelescopeDialogIds.h"
#include "registry/dialogs/telescopes/TelescopeDlg.h"
#include "shared/SharedConstants.h"
#include "tests/platform_gui/DrawnText.h"
#include "tests/platform_gui/GuiTestSupport.h"
#include "tests/registry/RegistryTestSupport.h"

using platform::gui::DialogDriver;
using namespace registry_test;

namespace {

// A telescope as the dialog stores it, with one mounting.
CTelescope* AddFullTelescope(CSettings& s, CObserver* owner, float aperture, const char* type)
{
    // Starts from a telescope with an empty name and fills every field the dialog's list line is
    // built from; focal length and the ratio text are fixed at 100 and f/5.0 whatever the
    // aperture.
    CTelescope* t = AddTelescope(s, owner, "");
    t->m_strType = type;
    t->m_fAperture = aperture;
    t->m_fFocalLength = 100.0f;
    t->m_strFocalRatio = "f/5.0";
    t->m_nRole = 0;
    // Rounds the aperture half up before formatting: 20 gives "20 cm Newton", 8 with "Maksutov"
    // gives "8 cm Maksutov", and 19.5 would give (int)(20.0) = 20.
    t->m_strDescription.Format("%d cm %s", static_cast<int>(aperture + 0.5f), type);
    // The list line is the description and whatever m_strObserver holds, joined by a tab.
    t->m_strLine = t->m_strDescription + "\t" + t->m_strObserver;
    // One mounting makes the telescope acceptable to the dialog's OK;
    // OkRefusedWhileATelescopeHasNoMounting deletes it to reach the refusal.
    AddPart<CMounting>(t->m_mountings, "Dobsonian\tmounting");
    return t;
}

// The Eyepieces and Mounting dialogs that Add opens: an eyepiece added
// when there is none, one mounting added.
void ExpectAddChain(platform::gui::ScriptedUiDriver& ui, int expectedEyepieces)
{
    // With expectedEyepieces above zero the copied list is accepted as it stands; at zero a 25
    // Erfle is typed and added before OK.
    ui.ExpectDialog(IDD_EYEPIECES, [expectedEyepieces](DialogDriver& d) {
        EXPECT_EQ(d.Count(IDC_EYE_LIST), expectedEyepieces);
        if (expectedEyepieces > 0) {
            d.Click(IDOK);
            return;
        }
        d.Type(IDC_EYE_TYPE, "Erfle");
        d.Type(IDC_EYE_FOCAL_LENGTH, "25");
        d.Click(IDC_LIST_ADD);
        d.Click(IDOK);
    });
    // Every telescope added through this chain gets a German Equatorial mounting with drive, so
    // the Telescope dialog's OK finds a mounting.
    ui.ExpectDialog(IDD_MOUNTING, [](DialogDriver& d) {
        d.SelectText(IDC_MNT_TYPE, "German Equatorial");
        d.SelectText(IDC_MNT_GUIDING, "Drive");
        d.Click(IDC_LIST_ADD);
        d.Click(IDOK);
    });
}

// GuiTest supplies ui, the scripted driver; each test gets its own TestDocument.
class TelescopeDialogTest : public GuiTest {
protected:
    TestDocument doc;
};

// Fields, field rules and the line of a new telescope; Add runs the
// Eyepieces and Mounting dialogs and OK commits.
TEST_F(TelescopeDialogTest, AddComposesLineWithFieldRulesAndChain)
{
    // One observer, A: the dialog preselects it, and its combo entry follows the blank entry at
    // index 0.
    AddObserver(doc.m_settings, "A");
    ui.ExpectDialog(IDD_TELESCOPE, [this](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_TEL_OBSERVER), "A"); // the first observer
        EXPECT_EQ(d.Item(IDC_TEL_OBSERVER, 0), " ");
        EXPECT_EQ(d.FocusId(), IDC_TEL_APERTURE);
        // On an empty list every button that needs a stored telescope is disabled, Cancel
        // included.
        for (UINT id : {IDC_LIST_UPDATE, IDC_LIST_DELETE, IDC_TEL_EYEPIECES, IDC_TEL_FILTERS, IDC_TEL_ACCESSORIES,
                        IDC_TEL_MOUNTING, static_cast<UINT>(IDCANCEL)})
            EXPECT_FALSE(d.Enabled(id)) << id;
        EXPECT_EQ(d.Text(IDC_TEL_TYPE), " ");
        EXPECT_EQ(d.Check(IDC_TEL_MAIN), BST_CHECKED);

        // Queued before the click: Add with no aperture and no type shows the incomplete message
        // and returns focus to the aperture.
        ui.ExpectMessage(g_strMsgTelescopeIncomplete);
        d.Click(IDC_LIST_ADD);
        EXPECT_EQ(d.FocusId(), IDC_TEL_APERTURE);

        d.Type(IDC_TEL_APERTURE, "20");
        d.SelectText(IDC_TEL_TYPE, "Newton");
        d.Type(IDC_TEL_FOCAL_LENGTH, "100");
        d.Type(IDC_TEL_SECONDARY, "5");
        // The ratio is focal length over aperture: 100 / 20 = 5.0.
        EXPECT_EQ(d.Text(IDC_TEL_FOCAL_RATIO), "f/5.0");
        d.Focus(IDC_TEL_EFFICIENCY);
        EXPECT_EQ(d.Text(IDC_TEL_EFFICIENCY), "93"); // the bound 93.75, truncated
        // 95 exceeds the bound, so Add is refused with the range message, focus lands on the
        // efficiency field and nothing is listed.
        ui.ExpectMessage("\"Optical Efficiency\": Please enter a number between 0 and 93.75.");
        d.Type(IDC_TEL_EFFICIENCY, "95");
        d.Click(IDC_LIST_ADD);
        EXPECT_EQ(d.FocusId(), IDC_TEL_EFFICIENCY);
        EXPECT_EQ(d.Count(IDC_TEL_LIST), 0);
        d.Type(IDC_TEL_EFFICIENCY, "93");
        d.SelectText(IDC_TEL_BARREL, "31.5 mm");

        // Add opens Eyepieces and then Mounting; A has no other telescope to copy eyepieces from,
        // so the chain adds one itself.
        ExpectAddChain(ui, 0);
        d.Click(IDC_LIST_ADD);
        ASSERT_EQ(d.Count(IDC_TEL_LIST), 1);
        // Tab-separated columns: description, focal length with ratio, obstruction, efficiency,
        // barrel, role and owner; the role text goes with the main box checked by default.
        EXPECT_EQ(d.Item(IDC_TEL_LIST, 0),
                  "20 cm  Newton\tF = 100 cm (f/5.0) \tObsc = 5.0 cm\tQE =  93 % \t31.5 mm\tMain Telescope\tA");
        // Once a telescope is stored, Cancel and the part buttons are enabled.
        EXPECT_TRUE(d.Enabled(IDCANCEL));
        EXPECT_TRUE(d.Enabled(IDC_TEL_MOUNTING));
        d.Click(IDC_LIST_ADD); // the same line again: nothing, and nothing said
        EXPECT_EQ(d.Count(IDC_TEL_LIST), 1);

        // Changing the aperture resets secondary, efficiency and bound.
        d.Type(IDC_TEL_APERTURE, "25");
        // Leaving the changed aperture resets secondary to 0 and efficiency to 100, and the ratio
        // becomes 100 / 25 = 4.0.
        d.Focus(IDC_TEL_FOCAL_LENGTH);
        EXPECT_EQ(d.Text(IDC_TEL_SECONDARY), "0");
        EXPECT_EQ(d.Text(IDC_TEL_EFFICIENCY), "100");
        EXPECT_EQ(d.Text(IDC_TEL_FOCAL_RATIO), "f/4.0");
        // A refractor has no secondary mirror.
        d.SelectText(IDC_TEL_TYPE, "Achromat Refractor");
        EXPECT_FALSE(d.Enabled(IDC_TEL_SECONDARY));
        ExpectAddChain(ui, 1); // the first telescope's eyepiece is copied
        d.Click(IDC_LIST_ADD);
        // With the secondary disabled the Obsc column is left out of the line.
        EXPECT_EQ(d.Item(IDC_TEL_LIST, 1), "25 cm  Achromat Refractor\tF = 100 cm (f/4.0) \tQE = 100 % \t31.5 mm\tMain Telescope\tA");
        d.SelectText(IDC_TEL_TYPE, "Newton");
        EXPECT_TRUE(d.Enabled(IDC_TEL_SECONDARY));
        // The type picked last was neither added nor updated.
        ui.ExpectMessage(g_strMsgChangesNotStored, IDNO);
        // No to the unsaved-changes question lets OK close without storing the last Newton
        // selection.
        d.Click(IDOK);
    });
    // Runs the queued callback; the stored telescopes are read back once the dialog has ended.
    EditTelescopesInDialog(doc);
    auto telescopes = Items<CTelescope>(doc.m_settings.m_telescopes);
    ASSERT_EQ(telescopes.size(), 2u);
    // The description has one space between size and type, where the list line has two.
    EXPECT_EQ(telescopes[0]->m_strDescription, "20 cm Newton");
    // The name chosen in the combo is resolved to the settings' first observer.
    EXPECT_EQ(telescopes[0]->m_pObserver, doc.m_settings.m_observers.GetHead());
    // The eyepiece and mounting added in the chain were committed with the telescope.
    EXPECT_EQ(telescopes[0]->m_eyepieces.GetCount(), 1);
    EXPECT_EQ(telescopes[0]->m_mountings.GetCount(), 1);
    EXPECT_EQ(telescopes[1]->m_strDescription, "25 cm Achromat Refractor");
    EXPECT_TRUE(doc.m_bModified);
}

// Add gives the new telescope a copy of every eyepiece of the observer's
// other telescopes before the Eyepieces dialog opens.
TEST_F(TelescopeDialogTest, AddCopiesTheObserversEyepieces)
{
    CObserver* a = AddObserver(doc.m_settings, "A");
    CObserver* b = AddObserver(doc.m_settings, "B");
    // A's Newton gets three eyepieces and B's one, to show which telescopes are copied from.
    CTelescope* first = AddFullTelescope(doc.m_settings, a, 20, "Newton");
    for (const char* line : {"25.0 mm Erfle", "10.0 mm Nagler", "6.0 mm Orthoscopic"})
        AddPart<CEyepiece>(first->m_eyepieces, line);
    CTelescope* other = AddFullTelescope(doc.m_settings, b, 30, "Newton");
    AddPart<CEyepiece>(other->m_eyepieces, "40.0 mm Kellner");

    ui.ExpectDialog(IDD_TELESCOPE, [this](DialogDriver& d) {
        // Opening selects the first telescope and shows its owner A.
        EXPECT_EQ(d.CurSel(IDC_TEL_LIST), 0);
        EXPECT_EQ(d.Text(IDC_TEL_OBSERVER), "A");
        d.Type(IDC_TEL_APERTURE, "11");
        d.SelectText(IDC_TEL_TYPE, "Maksutov");
        // Only A's telescope is copied from: B's Kellner is not among the three.
        ExpectAddChain(ui, 3);
        d.Click(IDC_LIST_ADD);
        // The new telescope is appended and selected at index 2.
        EXPECT_EQ(d.CurSel(IDC_TEL_LIST), 2);
        d.Type(IDC_TEL_APERTURE, "12");
        ExpectAddChain(ui, 6); // three from each of the two
        d.Click(IDC_LIST_ADD);
        d.Click(IDOK);
    });
    EditTelescopesInDialog(doc);
    auto telescopes = Items<CTelescope>(doc.m_settings.m_telescopes);
    ASSERT_EQ(telescopes.size(), 4u);
    // The copies keep their source's order: the Nagler is second, as in the first telescope.
    auto eyepieces = Items<CEyepiece>(telescopes[2]->m_eyepieces);
    ASSERT_EQ(eyepieces.size(), 3u);
    EXPECT_EQ(eyepieces[1]->m_strLine, "10.0 mm Nagler");
    // Three from A's Newton plus three from the Maksutov just added.
    EXPECT_EQ(telescopes[3]->m_eyepieces.GetCount(), 6);
}

TEST_F(TelescopeDialogTest, OkRefusedWhileATelescopeHasNoMounting)
{
    // A stored telescope whose only mounting is removed before the dialog opens.
    CObserver* a = AddObserver(doc.m_settings, "A");
    CTelescope* t = AddFullTelescope(doc.m_settings, a, 20, "Newton");
    DeleteRegistryItems(t->m_mountings);
    ui.ExpectDialog(IDD_TELESCOPE, [this](DialogDriver& d) {
        // OK refuses with the no-mounting message, keeps the dialog open and focuses the Mounting
        // button.
        ui.ExpectMessage(g_strMsgTelescopeNoMounting);
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.FocusId(), IDC_TEL_MOUNTING);
        // Cancel leaves the document unmodified.
        d.Click(IDCANCEL);
    });
    EditTelescopesInDialog(doc);
    EXPECT_FALSE(doc.m_bModified);
}

// A long owner's name shows whole in the observer's box, and every label
// whole beside it: the fixture fails on any text the driver finds cut.
TEST_F(TelescopeDialogTest, ALongObserversNameShowsWhole)
{
    const CString name = "Johannes Theodorus van der Heijden";  // 34 characters
    AddFullTelescope(doc.m_settings, AddObserver(doc.m_settings, name), 20, "Schmidt-Cassegrain");
    ui.ExpectDialog(IDD_TELESCOPE, [&name](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_TEL_OBSERVER), name);
        // Cancel stores nothing; only the drawn dialog matters here.
        d.Click(IDCANCEL);
    });
    EditTelescopesInDialog(doc);
}

TEST_F(TelescopeDialogTest, OkOnAnEmptyListAsks)
{
    ui.ExpectDialog(IDD_TELESCOPE, [this](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_TEL_OBSERVER), ""); // no observer: none chosen
        // OK on an empty list asks whether to store the entry; Yes tries an Add, which fails as
        // incomplete and keeps the dialog open with focus on the owner.
        ui.ExpectMessage(g_strMsgTelescopeUnsaved, IDYES);
        ui.ExpectMessage(g_strMsgTelescopeIncomplete);
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.FocusId(), IDC_TEL_OBSERVER);
        // No this time closes the dialog with nothing stored.
        ui.ExpectMessage(g_strMsgTelescopeUnsaved, IDNO);
        d.Click(IDOK);
    });
    EditTelescopesInDialog(doc);
    EXPECT_TRUE(doc.m_settings.m_telescopes.IsEmpty());
    // OK marks the document modified even with no telescope stored.
    EXPECT_TRUE(doc.m_bModified);
}

// Without observers no owner is chosen: Add fails until the blank entry is
// picked, and a station waiting with the blank telescope adopts the new one.
TEST_F(TelescopeDialogTest, NoObserverAndBlankStation)
{
    // A station with no telescope, made before any telescope exists.
    CStation* waiting = AddStation(doc.m_settings, nullptr, "Utrecht");
    ui.ExpectDialog(IDD_TELESCOPE, [this, waiting](DialogDriver& d) {
        d.Type(IDC_TEL_APERTURE, "20");
        d.SelectText(IDC_TEL_TYPE, "Newton");
        d.Type(IDC_TEL_FOCAL_LENGTH, "100");
        ui.ExpectMessage(g_strMsgTelescopeIncomplete);
        // Without observers no owner is preselected, so Add stops at the owner field.
        d.Click(IDC_LIST_ADD);
        EXPECT_EQ(d.FocusId(), IDC_TEL_OBSERVER);
        // Index 0 is the blank entry; picking it makes the owner acceptable.
        d.Select(IDC_TEL_OBSERVER, 0);
        ExpectAddChain(ui, 0);
        d.Click(IDC_LIST_ADD);
        EXPECT_EQ(d.Count(IDC_TEL_LIST), 1);
        // The waiting station takes the new description at Add, before OK.
        EXPECT_EQ(waiting->m_strTelescope, "20 cm Newton");
        d.Click(IDOK);
    });
    EditTelescopesInDialog(doc);
    ASSERT_EQ(doc.m_settings.m_telescopes.GetCount(), 1);
    CTelescope* t = doc.m_settings.m_telescopes.GetHead();
    // The blank owner is stored as a null pointer and a single-space name.
    EXPECT_EQ(t->m_pObserver, nullptr);
    EXPECT_EQ(t->m_strObserver, " ");
    EXPECT_EQ(waiting->m_pTelescope, t);
}

// The question's Add runs the Mounting dialog, which can be cancelled
// after a mounting was added there: OK then still refuses the telescope.
TEST_F(TelescopeDialogTest, OkQuestionAddStillNeedsAMounting)
{
    AddObserver(doc.m_settings, "A");
    ui.ExpectDialog(IDD_TELESCOPE, [this](DialogDriver& d) {
        d.Type(IDC_TEL_APERTURE, "20");
        d.SelectText(IDC_TEL_TYPE, "Newton");
        d.Type(IDC_TEL_FOCAL_LENGTH, "100");
        // Yes runs an Add from the question, which opens the two part dialogs queued below.
        ui.ExpectMessage(g_strMsgTelescopeUnsaved, IDYES);
        ui.ExpectDialog(IDD_EYEPIECES, [](DialogDriver& p) {
            p.Type(IDC_EYE_TYPE, "Erfle");
            p.Type(IDC_EYE_FOCAL_LENGTH, "25");
            p.Click(IDC_LIST_ADD);
            p.Click(IDOK);
        });
        ui.ExpectDialog(IDD_MOUNTING, [](DialogDriver& p) {
            p.SelectText(IDC_MNT_TYPE, "Dobsonian");
            p.SelectText(IDC_MNT_GUIDING, "Manual");
            p.Click(IDC_LIST_ADD);
            // The mounting added here is cancelled, so the telescope again has none.
            p.Click(IDCANCEL);
        });
        // Both messages answer the one OK below: the unsaved question first, then the no-mounting
        // refusal.
        ui.ExpectMessage(g_strMsgTelescopeNoMounting);
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.FocusId(), IDC_TEL_MOUNTING);
        d.Click(IDCANCEL);
    });
    EditTelescopesInDialog(doc);
    // Cancel after the refusal stores nothing.
    EXPECT_TRUE(doc.m_settings.m_telescopes.IsEmpty());
}

// The description rounds the aperture half up; a changed description is
// carried into the stations at once, and kept on OK.
TEST_F(TelescopeDialogTest, UpdateRenamesStationsByDescription)
{
    struct Case {
        const char* aperture;
        const char* description;
    };
    // Each case retypes the aperture of a 20 cm telescope: 19.5 rounds up to 20, 19.4 down to 19,
    // 25 stays 25.
    const Case cases[] = {{"19.5", "20 cm Newton"}, {"19.4", "19 cm Newton"}, {"25", "25 cm Newton"}};
    for (const Case& c : cases) {
        // A fresh document per case, so stations and combinations do not carry over between cases.
        TestDocument local;
        CObserver* a = AddObserver(local.m_settings, "A");
        // A's timing method goes with the listed station; the count check below expects one
        // combination.
        AddTimingMethod(local.m_settings, a, "Stopwatch");
        CTelescope* t = AddFullTelescope(local.m_settings, a, 20, "Newton");
        CStation* s = AddListedStation(local.m_settings, t, "Utrecht");
        // Captures by reference are valid: the callback runs inside EditTelescopesInDialog within
        // the same iteration.
        ui.ExpectDialog(IDD_TELESCOPE, [&](DialogDriver& d) {
            d.Type(IDC_TEL_APERTURE, c.aperture);
            d.Click(IDC_LIST_UPDATE);
            // Update renames the station at once, before OK.
            EXPECT_EQ(s->m_strTelescope, c.description);
            d.Click(IDOK);
        });
        EditTelescopesInDialog(local);
        CTelescope* now = local.m_settings.m_telescopes.GetHead();
        EXPECT_EQ(now->m_strDescription, c.description);
        EXPECT_EQ(s->m_strTelescope, c.description);
        EXPECT_EQ(s->m_strLine, CString("Utrecht\t") + c.description); // the list shows it too
        // The station is relinked to the telescope held in the settings after OK.
        EXPECT_EQ(s->m_pTelescope, now);
        EXPECT_EQ(local.m_settings.m_nCombinations, 1);
    }
}

// An observation keeps its telescope and parts through OK; its telescope
// cannot be deleted.
TEST_F(TelescopeDialogTest, ObservationRelinkedAndUsedTelescopeKept)
{
    CObserver* a = AddObserver(doc.m_settings, "A");
    CTelescope* t = AddFullTelescope(doc.m_settings, a, 20, "Newton");
    // A second telescope of A that no observation uses, set as the Moon telescope so its deletion
    // shows in that pointer.
    CTelescope* spare = AddFullTelescope(doc.m_settings, a, 8, "Maksutov");
    CEyepiece* e = AddPart<CEyepiece>(t->m_eyepieces, "25.0 mm Erfle");
    CFilter* f1 = AddPart<CFilter>(t->m_filters, "Red");
    CFilter* f2 = AddPart<CFilter>(t->m_filters, "Blue");
    CAccessory* acc = AddPart<CAccessory>(t->m_accessories, "Barlow");
    // The observation points to t and to each of its parts, and keeps their texts as well.
    CObservation* o = new CObservation;
    o->m_pObserver = a;
    o->m_pTelescope = t;
    o->m_pEyepiece = e;
    o->m_strEyepiece = e->m_strLine;
    o->m_nFilters = 2;
    o->m_pFilters[0] = f1;
    o->m_strFilters[0] = "Red";
    o->m_pFilters[1] = f2;
    o->m_strFilters[1] = "Blue";
    o->m_nAccessories = 1;
    o->m_pAccessories[0] = acc;
    o->m_strAccessories[0] = "Barlow";
    o->m_pMounting = t->m_mountings.GetHead();
    o->m_strMounting = o->m_pMounting->m_strLine;
    doc.m_observations.m_list.AddTail(o);
    doc.m_pMoonTelescope = spare;

    ui.ExpectDialog(IDD_TELESCOPE, [](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_LIST_DELETE)); // used by the observation
        // Index 1 is the spare, which nothing uses, so Delete turns on.
        d.Select(IDC_TEL_LIST, 1);
        EXPECT_TRUE(d.Enabled(IDC_LIST_DELETE));
        d.Click(IDC_LIST_DELETE);
        EXPECT_EQ(d.Count(IDC_TEL_LIST), 1);
        // Only t remains, and Delete stays off for it.
        EXPECT_FALSE(d.Enabled(IDC_LIST_DELETE));
        d.Click(IDOK);
    });
    EditTelescopesInDialog(doc);
    ASSERT_EQ(doc.m_settings.m_telescopes.GetCount(), 1);
    CTelescope* now = doc.m_settings.m_telescopes.GetHead();
    EXPECT_EQ(doc.m_pMoonTelescope, nullptr); // its telescope was deleted
    // The pointers are checked against the telescope and part lists held in the settings after OK,
    // not against the objects made above.
    EXPECT_EQ(o->m_pTelescope, now);
    ASSERT_NE(o->m_pEyepiece, nullptr);
    EXPECT_EQ(o->m_pEyepiece, now->m_eyepieces.GetHead());
    EXPECT_EQ(o->m_pFilters[0], now->m_filters.GetHead());
    EXPECT_EQ(o->m_pFilters[1], now->m_filters.GetTail());
    EXPECT_EQ(o->m_pAccessories[0], now->m_accessories.GetHead());
    EXPECT_EQ(o->m_pMounting, now->m_mountings.GetHead());
    // The second filter still resolves to Blue and not to Red.
    EXPECT_EQ(o->m_pFilters[1]->m_strLine, "Blue");
}

TEST_F(TelescopeDialogTest, DeletingTheLastTelescopeResetsTheFields)
{
    CObserver* a = AddObserver(doc.m_settings, "A");
    AddFullTelescope(doc.m_settings, a, 20, "Newton");
    ui.ExpectDialog(IDD_TELESCOPE, [](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_TEL_APERTURE), "20");
        // Deleting the only telescope clears the fields and turns off the same controls as an
        // empty start.
        d.Click(IDC_LIST_DELETE);
        EXPECT_EQ(d.Count(IDC_TEL_LIST), 0);
        EXPECT_EQ(d.Text(IDC_TEL_APERTURE), "0");
        EXPECT_EQ(d.Text(IDC_TEL_TYPE), " ");
        for (UINT id : {IDC_LIST_UPDATE, IDC_LIST_DELETE, IDC_TEL_EYEPIECES, IDC_TEL_FILTERS, IDC_TEL_ACCESSORIES,
                        IDC_TEL_MOUNTING, static_cast<UINT>(IDCANCEL)})
            EXPECT_FALSE(d.Enabled(id)) << id;
        // Escape leaves the dialog open while Cancel is disabled.
        d.Escape();
        EXPECT_FALSE(d.Ended());
        d.Click(IDOK);
        // An empty list with the blank type asks; No closes.
    });
    // Queued after the dialog's callback, it answers the question raised by that OK; No closes.
    ui.ExpectMessage(g_strMsgTelescopeUnsaved, IDNO);
    EditTelescopesInDialog(doc);
    EXPECT_TRUE(doc.m_settings.m_telescopes.IsEmpty());
}

// A secondary mirror a document left far beyond the aperture: selecting
// the telescope caps the efficiency as ever, and Update names the field;
// Cancel, leaving it, checks nothing.
TEST_F(TelescopeDialogTest, ASecondaryBeyondReasonIsNamedOnUpdate)
{
    CObserver* a = AddObserver(doc.m_settings, "A");
    CTelescope* t = AddFullTelescope(doc.m_settings, a, 20, "Newton");
    // Values set straight on the stored telescope, beyond what the dialog's own checks would let
    // in.
    t->m_fSecondary = -1e30f;
    t->m_fEfficiency = 90.0f;
    ui.ExpectDialog(IDD_TELESCOPE, [this](DialogDriver& d) {
        // The texts are pinned exactly as the dialog formats these stored values when the
        // telescope is selected.
        EXPECT_EQ(d.Text(IDC_TEL_SECONDARY), "-1000000000000000000000000000000");
        EXPECT_EQ(d.Text(IDC_TEL_EFFICIENCY), "-2147480000");
        // Update checks the secondary against the aperture of 20 and focuses that field.
        ui.ExpectMessage("\"Secondary Mirror Size\": Please enter a number between 0 and 20.");
        d.Click(IDC_LIST_UPDATE);
        EXPECT_EQ(d.FocusId(), IDC_TEL_SECONDARY);
        d.Click(IDCANCEL);
    });
    EditTelescopesInDialog(doc);
    // Cancel kept both stored values as they were.
    EXPECT_EQ(t->m_fSecondary, -1e30f);
    EXPECT_EQ(t->m_fEfficiency, 90.0f);
}

// Renames made in a part dialog or in the Telescope dialog are undone when
// that dialog is cancelled.
TEST_F(TelescopeDialogTest, CancelUndoesRenames)
{
    CObserver* a = AddObserver(doc.m_settings, "A");
    CTelescope* t = AddFullTelescope(doc.m_settings, a, 20, "Newton");
    CMounting* m = t->m_mountings.GetHead();
    m->m_strType = "Dobsonian";
    m->m_strGuiding = "Manual";
    m->m_nPortable = 1;
    // The mounting's list line is set by hand so the observation's copy can be compared with it
    // later.
    m->m_strLine = "Dobsonian      \t Manual       Portable \t\t\t\t\t20 cm Newton";
    CEyepiece* e = AddPart<CEyepiece>(t->m_eyepieces, "25.0 mm Erfle\t 50\xB0\t          ");
    e->m_strType = "Erfle";
    e->m_dFocalLength = 25;
    e->m_dFieldOfView = 50;
    // A station on t, whose telescope text must come back after Cancel.
    CStation* s = AddStation(doc.m_settings, t, "Utrecht");
    CObservation* o = new CObservation;
    o->m_pTelescope = t;
    o->m_pEyepiece = e;
    o->m_strEyepiece = e->m_strLine;
    o->m_pMounting = m;
    o->m_strMounting = m->m_strLine;
    doc.m_observations.m_list.AddTail(o);
    // The texts before any editing, compared after each Cancel.
    const CString mountingLine = m->m_strLine;
    const CString eyepieceLine = e->m_strLine;

    ui.ExpectDialog(IDD_TELESCOPE, [&](DialogDriver& d) {
        // Queued before the Mounting button is clicked below.
        ui.ExpectDialog(IDD_MOUNTING, [&](DialogDriver& p) {
            // Delete is off for the mounting the observation uses.
            EXPECT_FALSE(p.Enabled(IDC_LIST_DELETE));
            p.SelectText(IDC_MNT_GUIDING, "Drive");
            p.Click(IDC_LIST_UPDATE);
            EXPECT_NE(o->m_strMounting, mountingLine); // renamed while open
            p.Click(IDCANCEL);
        });
        d.Click(IDC_TEL_MOUNTING);
        // Cancelling the Mounting dialog restored the observation's mounting text.
        EXPECT_EQ(o->m_strMounting, mountingLine);

        ui.ExpectDialog(IDD_EYEPIECES, [&](DialogDriver& p) {
            p.Type(IDC_EYE_FOCAL_LENGTH, "20");
            p.Click(IDC_LIST_UPDATE);
            // OK this time, so the changed eyepiece text reaches the observation.
            p.Click(IDOK);
        });
        d.Click(IDC_TEL_EYEPIECES);
        EXPECT_EQ(o->m_strEyepiece, "20.0 mm Erfle\t 50\xB0\t          ");
        d.Type(IDC_TEL_APERTURE, "25");
        d.Click(IDC_LIST_UPDATE);
        EXPECT_EQ(s->m_strTelescope, "25 cm Newton");
        // Cancelling the Telescope dialog then undoes everything, including the eyepiece change
        // that its part dialog accepted with OK.
        d.Click(IDCANCEL);
    });
    EditTelescopesInDialog(doc);
    EXPECT_EQ(o->m_strEyepiece, eyepieceLine);
    EXPECT_EQ(o->m_strMounting, mountingLine);
    EXPECT_EQ(o->m_pTelescope, t);
    EXPECT_EQ(o->m_pEyepiece, e);
    EXPECT_EQ(s->m_strTelescope, "20 cm Newton");
    EXPECT_EQ(s->m_pTelescope, t);
    EXPECT_FALSE(doc.m_bModified);
}

// Two observers' telescopes of one description: each station keeps its own
// telescope, and the Moon view follows its telescope and eyepiece.
TEST_F(TelescopeDialogTest, StationsAndMoonViewFollowThePairing)
{
    CObserver* a = AddObserver(doc.m_settings, "A");
    CObserver* b = AddObserver(doc.m_settings, "B");
    AddTimingMethod(doc.m_settings, a, "Stopwatch");
    AddTimingMethod(doc.m_settings, b, "Stopwatch");
    // Two telescopes with the same description, one per observer; only B's has an eyepiece.
    CTelescope* ta = AddFullTelescope(doc.m_settings, a, 20, "Newton");
    CTelescope* tb = AddFullTelescope(doc.m_settings, b, 20, "Newton");
    CEyepiece* eb = AddPart<CEyepiece>(tb->m_eyepieces, "10.0 mm Nagler");
    CStation* sa = AddStation(doc.m_settings, ta, "Utrecht");
    CStation* sb = AddStation(doc.m_settings, tb, "Delft");
    doc.m_pMoonTelescope = tb;
    doc.m_pMoonEyepiece = eb;
    // A plain OK: what is checked is the relinking done as the settings are committed.
    ui.ExpectDialog(IDD_TELESCOPE, [](DialogDriver& d) { d.Click(IDOK); });
    EditTelescopesInDialog(doc);
    auto telescopes = Items<CTelescope>(doc.m_settings.m_telescopes);
    ASSERT_EQ(telescopes.size(), 2u);
    // Each station follows its own owner's telescope, not the first of that description.
    EXPECT_EQ(sa->m_pTelescope, telescopes[0]);
    EXPECT_EQ(sb->m_pTelescope, telescopes[1]);
    EXPECT_EQ(doc.m_pMoonTelescope, telescopes[1]);
    // The Moon eyepiece is moved to the matching eyepiece of B's stored telescope.
    EXPECT_EQ(doc.m_pMoonEyepiece, telescopes[1]->m_eyepieces.GetHead());
    EXPECT_EQ(doc.m_settings.m_nCombinations, 2);
}

// The list scrolls to the end of its longest line: the role and the
// observer of each telescope can be read.
TEST_F(TelescopeDialogTest, TheListScrollsToTheEndOfTheLongestLine)
{
    CObserver* a = AddObserver(doc.m_settings, "A");
    CObserver* b = AddObserver(doc.m_settings, "Anna Maria van der Berg-Jansen");
    // List lines set directly; the second is long by its type, role and owner, wide enough to need
    // scrolling.
    AddFullTelescope(doc.m_settings, a, 20, "Newton")->m_strLine =
        "20 cm  Newton\tF = 100 cm (f/5.0) \tObsc = 5.0 cm\tQE = 100 % \t31.5 mm\tMain Telescope\tA";
    AddFullTelescope(doc.m_settings, b, 25, "Schmidt-Cassegrain")->m_strLine =
        "25 cm  Schmidt-Cassegrain\tF = 250 cm (f/10.0) \tObsc = 8.0 cm\tQE =  89 % \t50.0 mm\tGuidescope\t"
        "Anna Maria van der Berg-Jansen";
    ui.ExpectDialog(IDD_TELESCOPE, [](DialogDriver& d) {
        // Reaches the Qt widget behind the list control through the control's window state and its
        // peer.
        auto* view = qobject_cast<QListView*>(d.Dialog().GetDlgItem(IDC_TEL_LIST)->GetState()->peer->Widget());
        ASSERT_NE(view, nullptr);
        const auto rows = RowsScrolledRight(view);
        EXPECT_TRUE(view->horizontalScrollBar()->isVisibleTo(view));
        ASSERT_EQ(rows.size(), 2u);
        // The last column of each row is the owner's name.
        EXPECT_EQ(ColumnWords(rows[0]).back(), "A");
        EXPECT_EQ(ColumnWords(rows[1]).back(), "Anna Maria van der Berg-Jansen");
        // Once scrolled right, each row's last piece must end inside the viewport's width.
        for (const auto& row : rows)
            EXPECT_LE(row.back().inkRight, view->viewport()->width()) << row.back().text.toStdString();
        d.Click(IDCANCEL);
    });
    EditTelescopesInDialog(doc);
}

// Two observers each with a "20 cm Newton" and a station: updating the
// second telescope renames and moves only the second owner's station.
TEST_F(TelescopeDialogTest, UpdatingOneOfTwoTelescopesOfOneDescription)
{
    CObserver* a = AddObserver(doc.m_settings, "A");
    CObserver* b = AddObserver(doc.m_settings, "B");
    AddTimingMethod(doc.m_settings, a, "Stopwatch");
    AddTimingMethod(doc.m_settings, b, "Stopwatch");
    // Two listed stations under two telescopes of one description.
    CStation* sa = AddListedStation(doc.m_settings, AddFullTelescope(doc.m_settings, a, 20, "Newton"), "Utrecht");
    CStation* sb = AddListedStation(doc.m_settings, AddFullTelescope(doc.m_settings, b, 20, "Newton"), "Delft");
    ui.ExpectDialog(IDD_TELESCOPE, [sa, sb](DialogDriver& d) {
        // Index 1 is B's telescope.
        d.Select(IDC_TEL_LIST, 1);
        d.Type(IDC_TEL_APERTURE, "25");
        d.Click(IDC_LIST_UPDATE);
        // Only B's station takes the new description; A's keeps its own.
        EXPECT_EQ(sa->m_strTelescope, "20 cm Newton");
        EXPECT_EQ(sb->m_strTelescope, "25 cm Newton");
        d.Click(IDOK);
    });
    EditTelescopesInDialog(doc);
    auto telescopes = Items<CTelescope>(doc.m_settings.m_telescopes);
    ASSERT_EQ(telescopes.size(), 2u);
    EXPECT_EQ(sa->m_pTelescope, telescopes[0]);
    // A station's list line is its name, a tab and its telescope's description.
    EXPECT_EQ(sa->m_strLine, "Utrecht\t20 cm Newton");
    EXPECT_EQ(sb->m_pTelescope, telescopes[1]);
    EXPECT_EQ(sb->m_strLine, "Delft\t25 cm Newton");
    auto combinations = Items<CObsTelSta>(doc.m_settings.m_combinations);
    ASSERT_EQ(combinations.size(), 2u);
    // The first combination pairs the first observer, A, with A's station.
    EXPECT_EQ(combinations[0]->m_pObserver, doc.m_settings.m_observers.GetHead());
    EXPECT_EQ(combinations[0]->m_pStation, sa);
    EXPECT_EQ(combinations[1]->m_pStation, sb);
}

// Renaming a part of one telescope renames it in that telescope's
// observations only: another telescope's observation naming a part of the
// same text keeps its text and its part.
TEST_F(TelescopeDialogTest, APartRenameStaysWithItsTelescope)
{
    // Each Kind bundles, for one part type, the button and dialog that edit it, that dialog's
    // list, the change to make, and accessors for the observation's text, its part pointer and the
    // telescope's list.
    struct Kind {
        const char* name;
        UINT button, dialog, list;
        std::function<void(DialogDriver&)> edit;
        std::function<void(CTelescope&, CObservation&)> give;  // the part, named by the observation
        std::function<CString(const CObservation&)> text;
        std::function<const CObject*(const CObservation&)> part;
        std::function<const CObList&(const CTelescope&)> parts;
    };
    // Eyepiece, filter, accessory and mounting, all run the same way below.
    const Kind kinds[] = {
        {"eyepiece", IDC_TEL_EYEPIECES, IDD_EYEPIECES, IDC_EYE_LIST,
         [](DialogDriver& p) { p.Type(IDC_EYE_FOCAL_LENGTH, "20"); },
         [](CTelescope& t, CObservation& o) {
             CEyepiece* e = AddPart<CEyepiece>(t.m_eyepieces, "Erfle");
             e->m_strType = "Erfle";
             e->m_dFocalLength = 25;
             o.m_pEyepiece = e;
             o.m_strEyepiece = e->m_strLine;
         },
         [](const CObservation& o) { return o.m_strEyepiece; }, [](const CObservation& o) { return o.m_pEyepiece; },
         [](const CTelescope& t) -> const CObList& { return t.m_eyepieces; }},
        {"filter", IDC_TEL_FILTERS, IDD_FILTERS, IDC_FIL_LIST, [](DialogDriver& p) { p.Type(IDC_FIL_NUMBER, "25"); },
         [](CTelescope& t, CObservation& o) {
             CFilter* f = AddPart<CFilter>(t.m_filters, "Red");
             f->m_strName = "Red";
             o.m_nFilters = 1;
             o.m_pFilters[0] = f;
             o.m_strFilters[0] = f->m_strLine;
         },
         [](const CObservation& o) { return o.m_strFilters[0]; },
         [](const CObservation& o) { return o.m_pFilters[0]; },
         [](const CTelescope& t) -> const CObList& { return t.m_filters; }},
        {"accessory", IDC_TEL_ACCESSORIES, IDD_ACCESSORIES, IDC_ACC_LIST,
         [](DialogDriver& p) { p.Type(IDC_ACC_MAGNIFICATION, "3"); },
         [](CTelescope& t, CObservation& o) {
             CAccessory* a = AddPart<CAccessory>(t.m_accessories, "Barlow");
             a->m_strType = "Barlow";
             a->m_dMagnification = 2;
             o.m_nAccessories = 1;
             o.m_pAccessories[0] = a;
             o.m_strAccessories[0] = a->m_strLine;
         },
         [](const CObservation& o) { return o.m_strAccessories[0]; },
         [](const CObservation& o) { return o.m_pAccessories[0]; },
         [](const CTelescope& t) -> const CObList& { return t.m_accessories; }},
        {"mounting", IDC_TEL_MOUNTING, IDD_MOUNTING, IDC_MNT_LIST,
         [](DialogDriver& p) { p.SelectText(IDC_MNT_GUIDING, "Manual"); },
         [](CTelescope& t, CObservation& o) {
             CMounting* m = AddPart<CMounting>(t.m_mountings, "Pier");
             m->m_strType = "Pier";
             m->m_strGuiding = "Drive";
             o.m_pMounting = m;
             o.m_strMounting = m->m_strLine;
         },
         [](const CObservation& o) { return o.m_strMounting; }, [](const CObservation& o) { return o.m_pMounting; },
         [](const CTelescope& t) -> const CObList& { return t.m_mountings; }},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        TestDocument local;
        CObserver* a = AddObserver(local.m_settings, "A");
        CObserver* b = AddObserver(local.m_settings, "B");
        CObservation* seen[2] = {new CObservation, new CObservation};
        CObserver* owners[2] = {a, b};
        for (int i = 0; i < 2; ++i) {
            // Both owners get an identical telescope and part, so the two observations start with
            // the same text.
            CTelescope* t = AddFullTelescope(local.m_settings, owners[i], 20, "Newton");
            seen[i]->m_pObserver = owners[i];
            seen[i]->m_pTelescope = t;
            kind.give(*t, *seen[i]);
            local.m_observations.m_list.AddTail(seen[i]);
        }
        const CString line = kind.text(*seen[0]);
        ui.ExpectDialog(IDD_TELESCOPE, [&](DialogDriver& d) {
            // Index 1 is B's telescope, whose part is edited.
            d.Select(IDC_TEL_LIST, 1);
            ui.ExpectDialog(kind.dialog, [&](DialogDriver& p) {
                // The part is picked by the text both observations share.
                p.SelectText(kind.list, line);
                kind.edit(p);
                p.Click(IDC_LIST_UPDATE);
                p.Click(IDOK);
            });
            d.Click(kind.button);
            // After the part dialog's OK the rename has reached B's observation only.
            EXPECT_EQ(kind.text(*seen[0]), line);
            EXPECT_NE(kind.text(*seen[1]), line);
            d.Click(IDOK);
        });
        EditTelescopesInDialog(local);
        auto telescopes = Items<CTelescope>(local.m_settings.m_telescopes);
        ASSERT_EQ(telescopes.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            // const_cast only to hand the pointer to CObList::Find.
            CObject* part = const_cast<CObject*>(kind.part(*seen[i]));
            EXPECT_NE(part, nullptr) << i;
            // Each observation's part must lie in its own owner's stored telescope: A's in
            // telescopes[0], B's in telescopes[1]; the null guard leaves a missing part to the
            // check above.
            EXPECT_TRUE(part == nullptr || kind.parts(*telescopes[i]).Find(part) != nullptr) << i;
        }
        EXPECT_EQ(kind.text(*seen[0]), line);
    }
}

// The blank observer detaches the telescope: no owner, no combination.
TEST_F(TelescopeDialogTest, TheBlankObserverDetaches)
{
    CObserver* a = AddObserver(doc.m_settings, "A");
    AddTimingMethod(doc.m_settings, a, "Stopwatch");
    AddStation(doc.m_settings, AddFullTelescope(doc.m_settings, a, 20, "Newton"), "Utrecht");
    ui.ExpectDialog(IDD_TELESCOPE, [](DialogDriver& d) {
        // Index 0 of the owner combo is the blank entry.
        d.Select(IDC_TEL_OBSERVER, 0);
        d.Click(IDC_LIST_UPDATE);
        d.Click(IDOK);
    });
    EditTelescopesInDialog(doc);
    CTelescope* t = doc.m_settings.m_telescopes.GetHead();
    EXPECT_EQ(t->m_strObserver, " ");
    EXPECT_EQ(t->m_pObserver, nullptr);
    // Without an owner the telescope's station forms no combination, and the list is emptied as
    // well as the count.
    EXPECT_EQ(doc.m_settings.m_nCombinations, 0);
    EXPECT_TRUE(doc.m_settings.m_combinations.IsEmpty());
}

// Passing through the aperture field without changing it keeps the
// secondary mirror and the efficiency; a changed aperture resets them.
TEST_F(TelescopeDialogTest, PassingThroughTheApertureKeepsTheSecondaryAndEfficiency)
{
    CObserver* a = AddObserver(doc.m_settings, "A");
    CTelescope* t = AddFullTelescope(doc.m_settings, a, 20, "Newton");
    t->m_fSecondary = 5.0f;
    t->m_fEfficiency = 90.0f;
    ui.ExpectDialog(IDD_TELESCOPE, [](DialogDriver& d) {
        // Entering and leaving the aperture without typing must not count as a change.
        d.Focus(IDC_TEL_APERTURE);
        d.Focus(IDC_TEL_FOCAL_LENGTH);
        EXPECT_EQ(d.Text(IDC_TEL_SECONDARY), "5");
        EXPECT_EQ(d.Text(IDC_TEL_EFFICIENCY), "90");
        d.Type(IDC_TEL_APERTURE, "20"); // typed again, the same
        d.Focus(IDC_TEL_FOCAL_LENGTH);
        // Retyping the same value keeps the efficiency at 90: only a different aperture resets it.
        EXPECT_EQ(d.Text(IDC_TEL_EFFICIENCY), "90");
        d.Click(IDC_LIST_UPDATE);
        d.Click(IDOK);
    });
    EditTelescopesInDialog(doc);
    t = doc.m_settings.m_telescopes.GetHead();
    // Update and OK stored the kept values.
    EXPECT_EQ(t->m_fSecondary, 5.0f);
    EXPECT_EQ(t->m_fEfficiency, 90.0f);
}

} // namespace
