/*
 * Tests the eyepiece, filter, accessory and mounting dialogs, each run modally on a list held by
 * the fixture. Each test points the dialog at its list and, where needed, at the document, a
 * telescope focal length or a telescope name. It then queues a script with ui.ExpectDialog that
 * drives the controls through a DialogDriver. Each expected message box, with the answer to give,
 * is queued before the action that raises it. After DoModal returns, the test checks its result,
 * the list and any observation lines the dialog renamed.
 */
#include <limits>

#include "registry/dialogs/telescopes/AccessoriesDlg.h"
#include "registry/dialogs/telescopes/EyepiecesDlg.h"
#include "registry/dialogs/telescopes/FiltersDlg.h"
#include "registry/dialogs/telescopes/MountingDlg.h"
#include "registry/dialogs/telescopes/TelescopeDialogIds.h"
#include "shared/SharedConstants.h"
#include "tests/platform_gui/GuiTestSupport.h"
#include "tests/registry/RegistryTestSupport.h"

using platform::gui::DialogDriver;
using namespace registry_test;

namespace {

// The part dialogs run on a working list of their own, as the Telescope
// dialog hands them one.
class PartDialogTest : public GuiTest {
protected:
    // Deletes whatever is still in the working list before the base teardown; tests that build
    // extra lists (none, accessories) delete those themselves.
    void TearDown() override
    {
        DeleteRegistryItems(working);
        GuiTest::TearDown();
    }
    TestDocument doc;
    // The list each dialog edits, standing in for the one the Telescope dialog would pass.
    CObList working;
};

// Magnification and true field, mostly on a telescope of focal length
// 100 cm. A focal length a document left infinite, or an eyepiece of
// 0.000...1 mm (1e-300) typed, takes the magnification to the int's end.
TEST_F(PartDialogTest, EyepieceMagnificationAndTrueFieldTexts)
{
    const double inf = std::numeric_limits<double>::infinity();
    // A decimal string of 299 zeros after the point and then a 1, i.e. 1e-300.
    const CString tiny = "0." + CString('0', 299) + "1";
    struct Case {
        double telescope;
        CString focal;
        const char* field;
        const char* magnification;
        const char* trueField;
    };
    // The telescope focal length is in cm, so 100 cm gives 1000 mm / 25 = 40 X. Then 52/40 = 1.3
    // degrees, 40/40 = 1 degree shown as 60', 30/40 = 0.75 degree = 45'. For 7 mm, 1000/7 = 142.86
    // is shown as 142, cut off rather than rounded, and 50/142.86 = 0.35 degree = 21'.
    const Case cases[] = {
        {100.0, "25", "52", "(40 X)", "(1.3\xB0)"},
        {100.0, "25", "40", "(40 X)", "(60')"},
        {100.0, "25", "30", "(40 X)", "(45')"},
        {100.0, "7", "50", "(142 X)", "(21')"},
        {inf, "25", "50", "(2147483647 X)", "(0')"},
        {100.0, tiny, "50", "(2147483647 X)", "(0')"},
    };
    for (const Case& c : cases) {
        CEyepiecesDlg dlg;
        dlg.m_pEyepieces = &working;
        dlg.m_pDoc = &doc;
        dlg.m_dTelescopeFocalLength = c.telescope;
        ui.ExpectDialog(IDD_EYEPIECES, [&c](DialogDriver& d) {
            EXPECT_FALSE(d.Enabled(IDCANCEL)); // an empty list cannot be cancelled
            d.Type(IDC_EYE_FOCAL_LENGTH, c.focal);
            d.Type(IDC_EYE_FIELD, c.field);
            // Moving the focus off the field control comes before the checks, so the texts they
            // read have been brought up to date.
            d.Focus(IDC_EYE_TYPE);
            EXPECT_EQ(d.Text(IDC_EYE_MAGNIFICATION), c.magnification) << c.focal.c_str();
            EXPECT_EQ(d.Text(IDC_EYE_TRUE_FIELD), c.trueField) << c.field;
            d.Type(IDC_EYE_TYPE, "Erfle");
            // After an Add the list is no longer empty, so Cancel can be clicked and DoModal
            // returns IDCANCEL.
            d.Click(IDC_LIST_ADD);
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        // Empties the list so the next case again opens on an empty list, as the Cancel check at
        // its start needs.
        DeleteRegistryItems(working);
    }
}

// A stored field of view a document left NaN is named when the fields are
// read back and gives no true field.
TEST_F(PartDialogTest, AStoredFieldOfViewOfNaNShowsNoTrueField)
{
    // The line text is given directly; the fields are set separately, with the field of view left
    // NaN.
    CEyepiece* stored = AddPart<CEyepiece>(working, "25.0 mm Erfle\t nan\xB0\t          ");
    stored->m_strType = "Erfle";
    stored->m_dFocalLength = 25;
    stored->m_dFieldOfView = std::numeric_limits<double>::quiet_NaN();
    CEyepiecesDlg dlg;
    dlg.m_pEyepieces = &working;
    dlg.m_pDoc = &doc;
    dlg.m_dTelescopeFocalLength = 100.0;
    ui.ExpectDialog(IDD_EYEPIECES, [](DialogDriver& d) {
        // The NaN shows as "nan"; the magnification still comes from 25 mm on 1000 mm, and the
        // true-field text falls back to its label.
        EXPECT_EQ(d.Text(IDC_EYE_FIELD), "nan");
        EXPECT_EQ(d.Text(IDC_EYE_MAGNIFICATION), "(40 X)");
        EXPECT_EQ(d.Text(IDC_EYE_TRUE_FIELD), "FOV");
        d.Click(IDCANCEL);
    });
    // Loading it reads the fields back twice, for each text.
    ui.ExpectMessage("\"Field of View\": Please enter a number.");
    ui.ExpectMessage("\"Field of View\": Please enter a number.");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// Add needs a type and a nonzero focal length, and a refusal moves the focus to the first missing
// one. An identical line is not added twice. An out-of-range field of view blocks both OK and a
// change of row.
TEST_F(PartDialogTest, EyepieceLinesRequiredFieldsAndDuplicates)
{
    CEyepiecesDlg dlg;
    dlg.m_pEyepieces = &working;
    dlg.m_pDoc = &doc;
    dlg.m_dTelescopeFocalLength = 100.0;
    // The barrel preset in m_entries appears in the barrel control and at the end of each added
    // line.
    dlg.m_entries.m_strBarrel = "31.5 mm";
    ui.ExpectDialog(IDD_EYEPIECES, [this](DialogDriver& d) {
        EXPECT_EQ(d.FocusId(), IDC_EYE_TYPE);
        EXPECT_EQ(d.Text(IDC_PART_BARREL), "31.5 mm");
        // Queued before the Add click, since Add with an empty type raises it.
        ui.ExpectMessage(g_strMsgEyepieceIncomplete);
        d.Type(IDC_EYE_FOCAL_LENGTH, "25");
        d.Click(IDC_LIST_ADD);
        EXPECT_EQ(d.FocusId(), IDC_EYE_TYPE);
        d.SelectText(IDC_EYE_TYPE, "Pl\xF6ssl");
        d.Type(IDC_EYE_FOCAL_LENGTH, "0");
        ui.ExpectMessage(g_strMsgEyepieceIncomplete);
        d.Click(IDC_LIST_ADD);
        EXPECT_EQ(d.FocusId(), IDC_EYE_FOCAL_LENGTH);
        EXPECT_EQ(d.Count(IDC_EYE_LIST), 0);

        d.Type(IDC_EYE_FOCAL_LENGTH, "25");
        d.Type(IDC_EYE_FIELD, "50");
        d.Click(IDC_LIST_ADD);
        ASSERT_EQ(d.Count(IDC_EYE_LIST), 1);
        // Focal length has one decimal, the field of view is three wide with a degree sign, and
        // the barrel is padded to ten characters.
        EXPECT_EQ(d.Item(IDC_EYE_LIST, 0), "25.0 mm Pl\xF6ssl\t 50\xB0\t31.5 mm   ");
        // Cancel becomes enabled as soon as the list holds a line.
        EXPECT_TRUE(d.Enabled(IDCANCEL));
        EXPECT_EQ(d.Text(IDC_EYE_MAGNIFICATION), "(40 X)");
        d.Click(IDC_LIST_ADD); // the same line again: nothing, and nothing said
        EXPECT_EQ(d.Count(IDC_EYE_LIST), 1);

        // A field of view of 0 is accepted and shown as "  0".
        d.Type(IDC_EYE_FIELD, "0");
        d.Type(IDC_EYE_FOCAL_LENGTH, "10");
        d.Click(IDC_LIST_ADD);
        EXPECT_EQ(d.Item(IDC_EYE_LIST, 1), "10.0 mm Pl\xF6ssl\t  0\xB0\t31.5 mm   ");
        // Leaving the field reads it back: for OK, whose click it stops,
        // and for another row, which it does not show.
        const CString refusal = "\"Field of View\": Please enter a number between 0 and 180.";
        ui.ExpectMessage(refusal);
        d.Type(IDC_EYE_FIELD, "200");
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.FocusId(), IDC_EYE_FIELD);
        ui.ExpectMessage(refusal);
        d.Select(IDC_EYE_LIST, 0);
        // The selection stays on row 1, the line just added, and the refused 200 stays in the
        // field.
        EXPECT_EQ(d.CurSel(IDC_EYE_LIST), 1);
        EXPECT_EQ(d.Text(IDC_EYE_FIELD), "200");
        d.Type(IDC_EYE_FIELD, "0");  // as the row shows it: no question
        d.Select(IDC_EYE_LIST, 0);
        // Row 0 is now loaded into the fields.
        EXPECT_EQ(d.Text(IDC_EYE_FIELD), "50");
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    auto eyepieces = Items<CEyepiece>(working);
    // Both the 25 mm and the 10 mm lines are saved; only the first is checked field by field.
    ASSERT_EQ(eyepieces.size(), 2u);
    EXPECT_EQ(eyepieces[0]->m_dFocalLength, 25.0);
    EXPECT_EQ(eyepieces[0]->m_dFieldOfView, 50.0);
    EXPECT_EQ(eyepieces[0]->m_strBarrel, "31.5 mm");
}

// With no document or focal length set and an empty list, the first OK gives two messages and
// leaves the dialog open. Once a type is typed, OK asks whether to save; No closes with IDOK and
// saves nothing.
TEST_F(PartDialogTest, EyepieceOkWithEmptyList)
{
    {
        CEyepiecesDlg dlg;
        dlg.m_pEyepieces = &working;
        ui.ExpectDialog(IDD_EYEPIECES, [this](DialogDriver& d) {
            // The "none" message comes before the "incomplete" one; both are queued in that order.
            ui.ExpectMessage(g_strMsgEyepieceNone);
            ui.ExpectMessage(g_strMsgEyepieceIncomplete);
            d.Click(IDOK);
            EXPECT_FALSE(d.Ended());
            d.Type(IDC_EYE_TYPE, "Kellner");
            ui.ExpectMessage("You have entered eyepiece information. If you wish to save it, press yes. (Hint: to save eyepiece information next time, press the Add button before you press the OK button.)",
                             IDNO);
            d.Click(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_TRUE(working.IsEmpty());
    }
}

// An eyepiece that an observation names cannot be deleted; an update
// renames the observation's eyepiece line.
TEST_F(PartDialogTest, EyepieceInUseAndRename)
{
    // The observation names this exact line, which is what makes the eyepiece count as in use.
    CEyepiece* e = AddPart<CEyepiece>(working, "25.0 mm Erfle\t 50\xB0\t          ");
    e->m_strType = "Erfle";
    e->m_dFocalLength = 25;
    e->m_dFieldOfView = 50;
    CObservation* o = new CObservation;
    o->m_strEyepiece = e->m_strLine;
    doc.m_observations.m_list.AddTail(o);
    CEyepiecesDlg dlg;
    dlg.m_pEyepieces = &working;
    dlg.m_pDoc = &doc;
    dlg.m_dTelescopeFocalLength = 100.0;
    ui.ExpectDialog(IDD_EYEPIECES, [](DialogDriver& d) {
        // With a non-empty list, the first row is selected and the focus is on the list, unlike
        // the empty case where it starts on the type.
        EXPECT_EQ(d.CurSel(IDC_EYE_LIST), 0);
        EXPECT_EQ(d.FocusId(), IDC_EYE_LIST);
        EXPECT_FALSE(d.Enabled(IDC_LIST_DELETE));
        d.Type(IDC_EYE_FOCAL_LENGTH, "20");
        d.Click(IDC_LIST_UPDATE);
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The observation's line was rewritten to the updated focal length.
    EXPECT_EQ(o->m_strEyepiece, "20.0 mm Erfle\t 50\xB0\t          ");
}

TEST_F(PartDialogTest, FilterLinesAndOk)
{
    CFiltersDlg dlg;
    dlg.m_pFilters = &working;
    dlg.m_pDoc = &doc;
    dlg.m_entries.m_strBarrel = "31.5 mm";
    ui.ExpectDialog(IDD_FILTERS, [this](DialogDriver& d) {
        // Unlike the eyepiece dialog, Cancel is enabled even on an empty list; Update stays off
        // with nothing selected.
        EXPECT_TRUE(d.Enabled(IDCANCEL));
        EXPECT_FALSE(d.Enabled(IDC_LIST_UPDATE));
        ui.ExpectMessage(g_strMsgFilterIncomplete);
        d.Click(IDC_LIST_ADD);
        EXPECT_EQ(d.FocusId(), IDC_FIL_NAME);
        d.SelectText(IDC_FIL_NAME, "Lumicon");
        d.Type(IDC_FIL_NUMBER, "15");
        d.SelectText(IDC_FIL_COLOUR, "Yellow");
        d.Type(IDC_FIL_FROM, "500");
        d.Type(IDC_FIL_TO, "700");
        d.Click(IDC_LIST_ADD);
        // Name, number, colour, the passband as two four-wide numbers with "nm", then the barrel.
        EXPECT_EQ(d.Item(IDC_FIL_LIST, 0), "Lumicon\t15\tYellow\t 500 -  700 nm\t31.5 mm");
        // Only the lower end of the passband: no passband part.
        d.Type(IDC_FIL_NAME, "Polariser");
        d.Type(IDC_FIL_NUMBER, "");
        d.Type(IDC_FIL_COLOUR, "");
        d.Type(IDC_FIL_TO, "0");
        d.Type(IDC_FIL_FWHM, "25");
        d.Click(IDC_LIST_ADD);
        // The empty number and colour leave no empty tab slots, and the FWHM takes the passband's
        // place.
        EXPECT_EQ(d.Item(IDC_FIL_LIST, 1), "Polariser\tFWHM =   25 nm\t31.5 mm");
        // Selecting another line drops unsaved edits when the question is
        // answered No.
        d.Type(IDC_FIL_NAME, "Edited");
        // Answering No discards the typed "Edited" and loads the selected row.
        ui.ExpectMessage(g_strMsgChangesNotStored, IDNO);
        d.Select(IDC_FIL_LIST, 0);
        EXPECT_EQ(d.Text(IDC_FIL_NAME), "Lumicon");
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(working.GetCount(), 2);

    // An empty list and an empty name close without a question.
    CObList none;
    CFiltersDlg empty;
    empty.m_pFilters = &none;
    // No document is set and nothing is typed, so OK closes at once.
    ui.ExpectDialog(IDD_FILTERS, [](DialogDriver& d) { d.Click(IDOK); });
    EXPECT_EQ(empty.DoModal(), IDOK);
    // With a name entered the question comes; Yes adds it.
    CFiltersDlg asked;
    asked.m_pFilters = &none;
    ui.ExpectDialog(IDD_FILTERS, [this](DialogDriver& d) {
        d.Type(IDC_FIL_NAME, "Red 25");
        // Yes adds the typed filter; with no barrel preset, its line is the name alone.
        ui.ExpectMessage(g_strMsgFilterUnsaved, IDYES);
        d.Click(IDOK);
    });
    EXPECT_EQ(asked.DoModal(), IDOK);
    ASSERT_EQ(none.GetCount(), 1);
    EXPECT_EQ(static_cast<CFilter*>(none.GetHead())->m_strLine, "Red 25");
    // This list is not the fixture's, so TearDown would not delete it.
    DeleteRegistryItems(none);
}

TEST_F(PartDialogTest, AccessoryTypeRuleAndLines)
{
    CAccessoriesDlg dlg;
    dlg.m_pAccessories = &working;
    dlg.m_pDoc = &doc;
    dlg.m_entries.m_strBarrel = "31.5 mm";
    ui.ExpectDialog(IDD_ACCESSORIES, [this](DialogDriver& d) {
        // The type starts empty rather than at a default, so the first Add is refused with the
        // focus on the type.
        EXPECT_EQ(d.Text(IDC_ACC_TYPE), "");
        ui.ExpectMessage(g_strMsgAccessoryIncomplete);
        d.Click(IDC_LIST_ADD);
        EXPECT_EQ(d.FocusId(), IDC_ACC_TYPE);
        d.SelectText(IDC_ACC_TYPE, "Barlow");
        // Picking Barlow sets the magnification to 1.
        EXPECT_EQ(d.Text(IDC_ACC_MAGNIFICATION), "1");
        d.Type(IDC_ACC_MAGNIFICATION, "2");
        d.Click(IDC_LIST_ADD);
        // The type is padded to 25 characters, then the magnification with one decimal and "X",
        // then the padded barrel.
        EXPECT_EQ(d.Item(IDC_ACC_LIST, 0), "Barlow                   \t 2.0 X\t 31.5 mm   ");

        d.SelectText(IDC_ACC_TYPE, "Adapter 50.0 to 31.5 mm");
        // An adapter type sets the barrel to the first size named in the type and disables
        // magnification, field and barrel.
        EXPECT_EQ(d.Text(IDC_PART_BARREL), "50.0 mm");
        EXPECT_FALSE(d.Enabled(IDC_ACC_MAGNIFICATION));
        EXPECT_FALSE(d.Enabled(IDC_ACC_FIELD));
        EXPECT_FALSE(d.Enabled(IDC_PART_BARREL));
        d.Click(IDC_LIST_ADD);
        // An adapter's line holds only the padded type.
        EXPECT_EQ(d.Item(IDC_ACC_LIST, 1), "Adapter 50.0 to 31.5 mm  \t ");

        d.Select(IDC_ACC_LIST, 0);
        // Selecting the Barlow row loads it and enables the field again.
        EXPECT_TRUE(d.Enabled(IDC_ACC_FIELD));
        ui.ExpectMessage("\"Field of View\": Please enter a number between 0 and 180.");
        d.Type(IDC_ACC_FIELD, "181");
        d.Click(IDC_LIST_UPDATE);
        // The refused 181 keeps the focus on the field, and the row is not updated.
        EXPECT_EQ(d.FocusId(), IDC_ACC_FIELD);
        d.Type(IDC_ACC_FIELD, "1");
        d.Click(IDC_LIST_UPDATE);
        // The field of view shows after the magnification, as "  1 deg".
        EXPECT_EQ(d.Item(IDC_ACC_LIST, 0), "Barlow                   \t 2.0 X\t  1 deg\t 31.5 mm   ");
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(working.GetCount(), 2);
}

// A type picked from the list reads the fields first: a field of view and
// barrel typed stay (the magnification becomes 1, as the type says). A
// refused field keeps the type shown before, even one typed, its text and
// the focus, and nothing is enabled or disabled.
TEST_F(PartDialogTest, APickedAccessoryTypeReadsTheFieldsFirst)
{
    CAccessoriesDlg dlg;
    dlg.m_pAccessories = &working;
    dlg.m_pDoc = &doc;
    dlg.m_entries.m_strBarrel = "31.5 mm";
    ui.ExpectDialog(IDD_ACCESSORIES, [this](DialogDriver& d) {
        d.Type(IDC_ACC_MAGNIFICATION, "2");
        d.Type(IDC_ACC_FIELD, "30");
        d.SelectText(IDC_PART_BARREL, "50.0 mm");
        d.SelectText(IDC_ACC_TYPE, "Barlow");
        // Picking a type replaces the typed 2 with that type's magnification, while the typed
        // field and the picked barrel stay.
        EXPECT_EQ(d.Text(IDC_ACC_MAGNIFICATION), "1");
        EXPECT_EQ(d.Text(IDC_ACC_FIELD), "30");
        EXPECT_EQ(d.Text(IDC_PART_BARREL), "50.0 mm");

        const struct {
            const char* shown;   // the type before, picked or typed
            const char* picked;
        } cases[] = {{"Barlow", "Rectifier"}, {"Barlow", "Adapter 24.5 to 31.5 mm"}, {"Shapley lens", "Barlow"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.picked);
            d.Type(IDC_ACC_TYPE, c.shown);
            d.Type(IDC_ACC_FIELD, "abc");
            const std::size_t said = ui.m_messages.size();
            ui.ExpectMessage("\"Field of View\": Please enter a number.");
            d.SelectText(IDC_ACC_TYPE, c.picked);
            EXPECT_EQ(ui.m_messages.size(), said + 1) << "the refusal once";
            EXPECT_EQ(d.Text(IDC_ACC_TYPE), c.shown);
            EXPECT_EQ(d.Text(IDC_ACC_FIELD), "abc");
            EXPECT_EQ(d.FocusId(), IDC_ACC_FIELD);
            EXPECT_EQ(d.Text(IDC_PART_BARREL), "50.0 mm");
            EXPECT_TRUE(d.Enabled(IDC_ACC_FIELD));
        }
        d.Type(IDC_ACC_FIELD, "30");
        d.Click(IDC_LIST_ADD);
        // Every pick in the loop was refused, so the type is the last one typed, and the
        // magnification is still the 1 from the Barlow pick.
        EXPECT_EQ(d.Item(IDC_ACC_LIST, 0), "Shapley lens             \t 1.0 X\t 30 deg\t 50.0 mm   ");
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Every queued message was consumed.
    EXPECT_FALSE(ui.Pending());
}

TEST_F(PartDialogTest, MountingLinesDeleteAndOk)
{
    CMountingDlg dlg;
    dlg.m_pMountings = &working;
    dlg.m_pDoc = &doc;
    dlg.m_strTelescope = "25 cm Newton";
    ui.ExpectDialog(IDD_MOUNTING, [this](DialogDriver& d) {
        EXPECT_EQ(d.Text(IDC_PART_TELESCOPE), "25 cm Newton");
        // As with eyepieces, Cancel is disabled while the list is empty.
        EXPECT_FALSE(d.Enabled(IDCANCEL));
        EXPECT_EQ(d.FocusId(), IDC_MNT_TYPE);
        d.SelectText(IDC_MNT_TYPE, "Dobsonian");
        ui.ExpectMessage(g_strMsgMountingIncomplete);
        d.Click(IDC_LIST_ADD);
        // A type without a guiding is refused, with the focus moved to the guiding.
        EXPECT_EQ(d.FocusId(), IDC_MNT_GUIDING);
        d.SelectText(IDC_MNT_GUIDING, "Manual");
        d.Click(IDC_MNT_PORTABLE);
        d.Click(IDC_LIST_ADD);
        // Padded type, then padded guiding and Portable, then four empty slots, and the dialog's
        // telescope name last.
        EXPECT_EQ(d.Item(IDC_MNT_LIST, 0), "Dobsonian      \t Manual       Portable \t\t\t\t\t25 cm Newton");
        EXPECT_TRUE(d.Enabled(IDCANCEL));
        // Deleting the only mounting keeps its values and locks Cancel.
        d.Click(IDC_LIST_DELETE);
        EXPECT_EQ(d.Count(IDC_MNT_LIST), 0);
        EXPECT_EQ(d.Text(IDC_MNT_TYPE), "Dobsonian");
        EXPECT_FALSE(d.Enabled(IDC_LIST_UPDATE));
        EXPECT_FALSE(d.Enabled(IDC_LIST_DELETE));
        EXPECT_FALSE(d.Enabled(IDCANCEL));
        // With Cancel disabled, Escape does not end the dialog either.
        d.Escape();
        EXPECT_FALSE(d.Ended());
        // OK saves it whatever the answer.
        ui.ExpectMessage(g_strMsgMountingUnsaved, IDNO);
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(working.GetCount(), 1);
    const CMounting* m = static_cast<CMounting*>(working.GetHead());
    // The saved mounting holds the values kept in the fields after the Delete.
    EXPECT_EQ(m->m_nPortable, 1);
    EXPECT_EQ(m->m_strGuiding, "Manual");

    CObList none;
    CMountingDlg empty;
    empty.m_pMountings = &none;
    ui.ExpectDialog(IDD_MOUNTING, [this](DialogDriver& d) {
        ui.ExpectMessage(g_strMsgMountingNone);
        ui.ExpectMessage(g_strMsgMountingIncomplete);
        d.Click(IDOK);
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(d.FocusId(), IDC_MNT_TYPE);
        d.Type(IDC_MNT_TYPE, "Pier");
        d.SelectText(IDC_MNT_GUIDING, "Drive");
        d.Click(IDC_LIST_ADD);
        d.Click(IDOK);
    });
    EXPECT_EQ(empty.DoModal(), IDOK);
    ASSERT_EQ(none.GetCount(), 1);
    // With the portable box unchecked the line says Permanent, and with no telescope name set the
    // line ends in an empty slot.
    EXPECT_EQ(static_cast<CMounting*>(none.GetHead())->m_strLine, "Pier           \t Drive        Permanent \t\t\t\t\t");
    DeleteRegistryItems(none);
}

// A filter or accessory named by an observation cannot be deleted; an
// update renames every slot in use that names the old line.
TEST_F(PartDialogTest, UsedFilterAndAccessoryCannotBeDeletedAndUpdateRenames)
{
    CFilter* filter = AddPart<CFilter>(working, "Red");
    filter->m_strName = "Red";
    CObList accessories;
    CAccessory* barlow = AddPart<CAccessory>(accessories, "Barlow                   \t ");
    barlow->m_strType = "Barlow";
    CObservation* o = new CObservation;
    // Only the first m_nFilters slots count, so slot 2 neither blocks Delete nor gets renamed.
    o->m_nFilters = 2;
    o->m_strFilters[0] = "Blue";
    o->m_strFilters[1] = "Red";
    o->m_strFilters[2] = "Red"; // not in use
    o->m_nAccessories = 1;
    o->m_strAccessories[0] = barlow->m_strLine;
    doc.m_observations.m_list.AddTail(o);

    CFiltersDlg filters;
    filters.m_pFilters = &working;
    filters.m_pDoc = &doc;
    ui.ExpectDialog(IDD_FILTERS, [](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_LIST_DELETE));
        d.Type(IDC_FIL_NUMBER, "25");
        d.Click(IDC_LIST_UPDATE);
        // The number is appended to the name after a tab.
        EXPECT_EQ(d.Item(IDC_FIL_LIST, 0), "Red\t25");
        d.Click(IDOK);
    });
    EXPECT_EQ(filters.DoModal(), IDOK);
    EXPECT_EQ(o->m_strFilters[0], "Blue");
    EXPECT_EQ(o->m_strFilters[1], "Red\t25");
    // Slot 1 was renamed; slots 0 and 2 are left as they were.
    EXPECT_EQ(o->m_strFilters[2], "Red");

    CAccessoriesDlg dlg;
    dlg.m_pAccessories = &accessories;
    dlg.m_pDoc = &doc;
    ui.ExpectDialog(IDD_ACCESSORIES, [](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_LIST_DELETE));
        d.Type(IDC_ACC_MAGNIFICATION, "3");
        d.Click(IDC_LIST_UPDATE);
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The accessory slot now carries the updated magnification.
    EXPECT_EQ(o->m_strAccessories[0], "Barlow                   \t 3.0 X\t ");
    DeleteRegistryItems(accessories);
}

// A mounting counts as used only by the observations of its own telescope:
// another telescope's observation naming the same line leaves it free.
TEST_F(PartDialogTest, UsedMountingCannotBeDeletedAndUpdateRenames)
{
    // Two distinct telescopes; the dialog's m_pTelescope points at newton, so only o belongs to
    // it.
    CTelescope newton, othersNewton;
    AddPart<CMounting>(working, "Other\tline");
    CMounting* used = AddPart<CMounting>(working, "Pier           \t Drive        Permanent \t\t\t\t\t20 cm Newton");
    used->m_strType = "Pier";
    used->m_strGuiding = "Drive";
    used->m_nPortable = 0;
    CObservation* o = new CObservation;
    o->m_pTelescope = &newton;
    o->m_strMounting = used->m_strLine;
    doc.m_observations.m_list.AddTail(o);
    CObservation* elsewhere = new CObservation;
    elsewhere->m_pTelescope = &othersNewton;
    elsewhere->m_strMounting = "Other\tline";
    doc.m_observations.m_list.AddTail(elsewhere);
    CMountingDlg dlg;
    dlg.m_pMountings = &working;
    dlg.m_pDoc = &doc;
    dlg.m_pTelescope = &newton;
    dlg.m_strTelescope = "20 cm Newton";
    ui.ExpectDialog(IDD_MOUNTING, [](DialogDriver& d) {
        // The first row, "Other\tline", is selected on open, and Delete is on although elsewhere
        // names that line.
        EXPECT_TRUE(d.Enabled(IDC_LIST_DELETE));
        d.Select(IDC_MNT_LIST, 1);
        // Row 1 is named by o, which shares the dialog's telescope.
        EXPECT_FALSE(d.Enabled(IDC_LIST_DELETE));
        d.SelectText(IDC_MNT_GUIDING, "Manual");
        d.Click(IDC_LIST_UPDATE);
        d.Click(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(o->m_strMounting, "Pier           \t Manual       Permanent \t\t\t\t\t20 cm Newton");
    EXPECT_EQ(elsewhere->m_strMounting, "Other\tline");
}

// Delete selects the row that takes the deleted one's place (or the one
// before it at the end). Emptying the list clears the fields of an eyepiece,
// filter or accessory (the accessory type to nothing, not its default), but a
// mounting keeps its fields and the focus goes back to its type for another
// Add. Cancel follows the list only for eyepieces and mountings.
TEST_F(PartDialogTest, DeleteSelectsNextAndEmptyingTheList)
{
    CEyepiece* first = AddPart<CEyepiece>(working, "25.0 mm Erfle\t 50\xB0\t          ");
    first->m_strType = "Erfle";
    first->m_dFocalLength = 25;
    CEyepiece* second = AddPart<CEyepiece>(working, "10.0 mm Kellner\t 45\xB0\t          ");
    second->m_strType = "Kellner";
    second->m_dFocalLength = 10;
    CEyepiecesDlg eyepieces;
    eyepieces.m_pEyepieces = &working;
    eyepieces.m_pDoc = &doc;
    eyepieces.m_dTelescopeFocalLength = 100.0;
    ui.ExpectDialog(IDD_EYEPIECES, [this](DialogDriver& d) {
        // Row 0 is selected on open, so Erfle goes and Kellner moves up.
        d.Click(IDC_LIST_DELETE);
        ASSERT_EQ(d.Count(IDC_EYE_LIST), 1);
        EXPECT_EQ(d.CurSel(IDC_EYE_LIST), 0);
        EXPECT_EQ(d.Text(IDC_EYE_TYPE), "Kellner");
        // 1000 mm / 10 mm = 100 X.
        EXPECT_EQ(d.Text(IDC_EYE_MAGNIFICATION), "(100 X)");
        d.Click(IDC_LIST_DELETE);
        EXPECT_EQ(d.Count(IDC_EYE_LIST), 0);
        EXPECT_EQ(d.Text(IDC_EYE_TYPE), "");
        // With the list empty, the magnification text falls back to its label.
        EXPECT_EQ(d.Text(IDC_EYE_MAGNIFICATION), "Magnification");
        EXPECT_FALSE(d.Enabled(IDC_LIST_UPDATE));
        EXPECT_FALSE(d.Enabled(IDC_LIST_DELETE));
        EXPECT_FALSE(d.Enabled(IDCANCEL));
        ui.ExpectMessage(g_strMsgEyepieceNone);
        ui.ExpectMessage(g_strMsgEyepieceIncomplete);
        d.Click(IDOK);
        d.Type(IDC_EYE_TYPE, "Nagler");
        d.Type(IDC_EYE_FOCAL_LENGTH, "13");
        d.Click(IDC_LIST_ADD);
        d.Click(IDOK);
    });
    EXPECT_EQ(eyepieces.DoModal(), IDOK);
    ASSERT_EQ(working.GetCount(), 1);
    EXPECT_EQ(static_cast<CEyepiece*>(working.GetHead())->m_strType, "Nagler");
    DeleteRegistryItems(working);

    // AddPart returns the new filter, so its name is set in the same statement.
    AddPart<CFilter>(working, "Red")->m_strName = "Red";
    CFiltersDlg filters;
    filters.m_pFilters = &working;
    ui.ExpectDialog(IDD_FILTERS, [](DialogDriver& d) {
        d.Click(IDC_LIST_DELETE);
        EXPECT_EQ(d.Count(IDC_FIL_LIST), 0);
        EXPECT_EQ(d.Text(IDC_FIL_NAME), "");
        EXPECT_FALSE(d.Enabled(IDC_LIST_UPDATE));
        EXPECT_FALSE(d.Enabled(IDC_LIST_DELETE));
        EXPECT_TRUE(d.Enabled(IDCANCEL));
        d.Click(IDOK); // nothing entered: no question
    });
    EXPECT_EQ(filters.DoModal(), IDOK);
    EXPECT_TRUE(working.IsEmpty());

    AddPart<CAccessory>(working, "Barlow                   \t ")->m_strType = "Barlow";
    AddPart<CAccessory>(working, "Rectifier                \t ")->m_strType = "Rectifier";
    CAccessoriesDlg accessories;
    accessories.m_pAccessories = &working;
    ui.ExpectDialog(IDD_ACCESSORIES, [](DialogDriver& d) {
        d.Select(IDC_ACC_LIST, 1);
        d.Click(IDC_LIST_DELETE); // the last row: the one before it
        EXPECT_EQ(d.CurSel(IDC_ACC_LIST), 0);
        // Row 1 was the last, so the selection moves to row 0.
        EXPECT_EQ(d.Text(IDC_ACC_TYPE), "Barlow");
        d.Click(IDC_LIST_DELETE);
        EXPECT_EQ(d.Count(IDC_ACC_LIST), 0);
        EXPECT_EQ(d.Text(IDC_ACC_TYPE), "");
        EXPECT_TRUE(d.Enabled(IDCANCEL));
        d.Click(IDOK); // an empty type: no question
    });
    EXPECT_EQ(accessories.DoModal(), IDOK);
    EXPECT_TRUE(working.IsEmpty());

    CMounting* pier = AddPart<CMounting>(working, "Pier           \t Drive        Permanent \t\t\t\t\t");
    pier->m_strType = "Pier";
    pier->m_strGuiding = "Drive";
    CMounting* dobson = AddPart<CMounting>(working, "Dobsonian      \t Manual       Portable \t\t\t\t\t");
    dobson->m_strType = "Dobsonian";
    dobson->m_strGuiding = "Manual";
    dobson->m_nPortable = 1;
    CMountingDlg mountings;
    mountings.m_pMountings = &working;
    ui.ExpectDialog(IDD_MOUNTING, [](DialogDriver& d) {
        d.Click(IDC_LIST_DELETE);
        EXPECT_EQ(d.CurSel(IDC_MNT_LIST), 0);
        EXPECT_EQ(d.Text(IDC_MNT_TYPE), "Dobsonian");
        d.Click(IDC_LIST_DELETE);
        EXPECT_EQ(d.Count(IDC_MNT_LIST), 0);
        // The mounting fields keep Dobsonian's values after the list empties.
        EXPECT_EQ(d.Text(IDC_MNT_GUIDING), "Manual");
        EXPECT_EQ(d.FocusId(), IDC_MNT_TYPE);
        // Add from the kept fields puts Dobsonian back, which re-enables Cancel.
        d.Click(IDC_LIST_ADD);
        EXPECT_TRUE(d.Enabled(IDCANCEL));
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(mountings.DoModal(), IDCANCEL);
    // Cancel leaves the list as edited: one mounting, the re-added Dobsonian, with portable 1.
    ASSERT_EQ(working.GetCount(), 1);
    EXPECT_EQ(static_cast<CMounting*>(working.GetHead())->m_nPortable, 1);
}

// Adding a line an observation already names: the eyepiece is loaded anew,
// so Delete follows the observations; a filter's Delete is enabled anyway
// and then refuses quietly.
TEST_F(PartDialogTest, AddingALineAnObservationNames)
{
    CObservation* o = new CObservation;
    o->m_strEyepiece = "25.0 mm Erfle\t  0\xB0\t          ";
    o->m_nFilters = 1;
    o->m_strFilters[0] = "Red";
    doc.m_observations.m_list.AddTail(o);

    CEyepiecesDlg eyepieces;
    eyepieces.m_pEyepieces = &working;
    eyepieces.m_pDoc = &doc;
    ui.ExpectDialog(IDD_EYEPIECES, [](DialogDriver& d) {
        d.Type(IDC_EYE_TYPE, "Erfle");
        d.Type(IDC_EYE_FOCAL_LENGTH, "25");
        d.Click(IDC_LIST_ADD);
        ASSERT_EQ(d.Item(IDC_EYE_LIST, 0), "25.0 mm Erfle\t  0\xB0\t          ");
        EXPECT_TRUE(d.Enabled(IDC_LIST_UPDATE));
        // The newly added eyepiece is checked against the observations, so Delete is off while
        // Update stays on.
        EXPECT_FALSE(d.Enabled(IDC_LIST_DELETE));
        d.Click(IDOK);
    });
    EXPECT_EQ(eyepieces.DoModal(), IDOK);
    EXPECT_EQ(working.GetCount(), 1);
    DeleteRegistryItems(working);

    CFiltersDlg filters;
    filters.m_pFilters = &working;
    filters.m_pDoc = &doc;
    ui.ExpectDialog(IDD_FILTERS, [](DialogDriver& d) {
        d.Type(IDC_FIL_NAME, "Red");
        d.Click(IDC_LIST_ADD);
        EXPECT_TRUE(d.Enabled(IDC_LIST_DELETE));
        d.Click(IDC_LIST_DELETE);
        // After the refused Delete, the row and its loaded name are still there.
        EXPECT_EQ(d.Count(IDC_FIL_LIST), 1);
        EXPECT_EQ(d.Text(IDC_FIL_NAME), "Red");
        d.Click(IDOK);
    });
    EXPECT_EQ(filters.DoModal(), IDOK);
    EXPECT_EQ(working.GetCount(), 1);
}

} // namespace
