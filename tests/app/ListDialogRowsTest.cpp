// The list dialogs while another row is chosen, and the fields that are
// checked as the focus leaves them: a refused value keeps its row, its text
// and the focus, and is said once; changes neither added nor updated are
// asked about as OK asks; Cancel checks nothing.

#include <functional>
#include <vector>

#include <QString>

#include "app/DeltaTime.h"
#include "app/DeltaTimeEditor.h"
#include "app/QelDoc.h"
#include "app/dialogs/DeltaTimeDlg.h"
#include "registry/Accessory.h"
#include "registry/Eyepiece.h"
#include "registry/Filter.h"
#include "registry/Mounting.h"
#include "registry/StationEditor.h"
#include "registry/dialogs/settings/ObserverDlg.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"
#include "registry/dialogs/settings/TimingMethodsDlg.h"
#include "registry/dialogs/stations/StationDlg.h"
#include "registry/dialogs/telescopes/AccessoriesDlg.h"
#include "registry/dialogs/telescopes/EyepiecesDlg.h"
#include "registry/dialogs/telescopes/FiltersDlg.h"
#include "registry/dialogs/telescopes/MountingDlg.h"
#include "registry/dialogs/telescopes/TelescopeDialogIds.h"
#include "registry/dialogs/telescopes/TelescopeDlg.h"
#include "shared/Messages.h"
#include "tests/platform_gui/EnteredText.h"
#include "tests/platform_gui/GuiTestSupport.h"
#include "tests/registry/RegistryTestSupport.h"
#include "tests/support/DocumentFixture.h"

namespace {

using platform::gui::DialogDriver;
using Script = platform::gui::ScriptedUiDriver::Script;

const CString kNumber = "Please enter a number.";

CString Refused(const char* field, const CString& rule) { return CString("\"") + field + "\": " + rule; }

CString WithoutForm(const char* field)
{
    return CString("The text of \"") + field +
           "\" holds characters that can not be stored: \xCE\xB1 \xCE\xB2\n\n"
           "Please write it with the letters of Western European languages.";
}

const QString kGreek = QString::fromUtf8("\xCE\xB1\xCE\xB2");

template <class TPart>
void AddPart(CTypedObList<TPart>& parts, TPart* part, const char* line)
{
    part->m_strLine = line;
    part->m_strBarrel = "1.25\"";
    parts.AddTail(part);
}

// Two rows in every list: two observers, two timing methods of the first,
// two stations, two telescopes, the first with two parts of each kind, and
// a Delta T table of three entries.
class ListDialogRowsTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        setup = doc_fixture::AddSetup(doc);
        doc_fixture::AddObserver(doc, "Piet Pietersen");
        doc_fixture::AddTimingMethod(doc, setup.observer, g_strCCD);
        doc_fixture::AddStation(doc, setup.telescope, "Zwolle");
        doc_fixture::AddTelescope(doc, setup.observer, "30 cm Newton", "Newton", 30.0f);
        doc_fixture::RebuildCombinations(doc);
        CTelescope& t = *setup.telescope;
        for (double focal : {25.0, 9.0}) {
            auto* e = new CEyepiece;
            e->m_strType = "Ortho";
            e->m_dFocalLength = focal;
            e->m_dFieldOfView = 40.0;
            AddPart(t.m_eyepieces, e, focal == 25.0 ? "Ortho\t25 mm" : "Ortho\t9 mm");
        }
        for (double from : {580.0, 450.0}) {
            auto* f = new CFilter;
            f->m_strName = "Wratten";
            f->m_strNumber = from == 580.0 ? "25" : "47";
            f->m_strColour = from == 580.0 ? "Red" : "Blue";
            f->m_dPassbandFrom = from;
            f->m_dPassbandTo = from + 100.0;
            AddPart(t.m_filters, f, from == 580.0 ? "Wratten 25\tRed" : "Wratten 47\tBlue");
        }
        for (double magnification : {2.0, 3.0}) {
            auto* a = new CAccessory;
            a->m_strType = "Barlow";
            a->m_dMagnification = magnification;
            AddPart(t.m_accessories, a, magnification == 2.0 ? "Barlow\t2 x" : "Barlow\t3 x");
        }
        auto* m = new CMounting;
        m->m_strType = "Equatorial";
        m->m_strGuiding = "Drive";
        m->m_strLine = "Equatorial\tDrive";
        t.m_mountings.AddTail(m);
        for (int month : {1, 4, 7}) {
            auto* entry = new CDeltaTime;
            entry->m_nMonth = month;
            entry->m_nYear = 2000;
            entry->m_dJulianDate = CDeltaTimeEditor::FirstOfMonth(month, 2000);
            entry->m_fDeltaT = 63.0f + static_cast<float>(month);
            entry->m_strLine = CDeltaTime::FormatLine(month, 2000, entry->m_fDeltaT);
            deltaTimes.AddEntry(entry);
        }
        deltaTimes.m_nCount = deltaTimes.GetCount();
    }

    std::vector<BYTE> Saved()
    {
        return registry_test::Store([this](CArchive& ar) { doc.Serialize(ar); });
    }

    // A part dialog on the first telescope's own list, as the Telescope
    // dialog opens it.
    template <class TDialog, class TPart>
    int RunPart(CTypedObList<TPart> CTelescope::*parts, CObList* TDialog::*list)
    {
        CTelescope* telescope = setup.telescope;
        TDialog dlg;
        dlg.*list = &(telescope->*parts);
        dlg.m_pDoc = &doc;
        dlg.m_pTelescope = telescope;
        dlg.m_strTelescope = telescope->m_strDescription;
        return dlg.DoModal();
    }

    int RunEyepieces() { return RunPart(&CTelescope::m_eyepieces, &CEyepiecesDlg::m_pEyepieces); }

    int RunTelescopes()
    {
        EditTelescopesInDialog(doc);
        return IDCANCEL;
    }

    CQelDoc doc;
    doc_fixture::ObserverSetup setup{};
    CDeltaTimes deltaTimes;
};

// Another row chosen while a field holds a refused value: the refusal is
// said once, the list shows the fields' own row again, the text stays and
// the field keeps the focus. A valid value neither added nor updated is
// asked about as OK asks: Yes goes back to it on its row, No shows the row
// chosen. Nothing is stored either way.
TEST_F(ListDialogRowsTest, AnotherRowKeepsARefusedValueAndAsksAboutOneNotStored)
{
    CPredictionGridChoice grid;
    struct Row {
        const char* dialog;
        UINT idd;
        UINT list;
        UINT field;
        QString refused;  // pasted into the field
        CString message;  // its refusal
        const char* valid;
        std::function<int()> run;
        Script show = {};  // the row the user shows first
    };
    const Row rows[] = {
        {"Observer", IDD_OBSERVER, IDC_OBS_LIST, IDC_OBS_CITY, kGreek, WithoutForm("Postal Code & City (State)"),
         "Zwolle",
         [&] {
             EditObserversWithDialog(doc);
             return IDCANCEL;
         }},
        {"Timing Methods", IDD_TIMING_METHODS, IDC_TM_LIST, IDC_TM_RATIO, "abc",
         Refused("Signal to Noise Ratio", kNumber), "12",
         [&] {
             EditTimingMethodsWithDialog(doc);
             return IDCANCEL;
         },
         [](DialogDriver& d) { d.Select(IDC_TM_LIST, RowStartingWith(d, IDC_TM_LIST, g_strCCD)); }},
        {"Filters", IDD_FILTERS, IDC_FIL_LIST, IDC_FIL_FROM, "abc", Refused("Passband", kNumber), "600",
         [&] { return RunPart(&CTelescope::m_filters, &CFiltersDlg::m_pFilters); }},
        {"Accessories", IDD_ACCESSORIES, IDC_ACC_LIST, IDC_ACC_MAGNIFICATION, "abc",
         Refused("Magnification", kNumber), "4",
         [&] { return RunPart(&CTelescope::m_accessories, &CAccessoriesDlg::m_pAccessories); }},
        // Checked as the focus leaves the field for the list, too.
        {"Eyepieces", IDD_EYEPIECES, IDC_EYE_LIST, IDC_EYE_FOCAL_LENGTH, "abc", Refused("Focal Length", kNumber),
         "30", [&] { return RunEyepieces(); }},
        {"Telescope", IDD_TELESCOPE, IDC_TEL_LIST, IDC_TEL_APERTURE, "1O", Refused("Aperture", kNumber), "25",
         [&] { return RunTelescopes(); }},
        {"Station", IDD_STATION, IDC_STATION_LIST, IDC_STATION_HEIGHT, "abc", Refused("Height", kNumber), "15",
         [&] {
             EditStationsWithDialog(doc, &grid);
             return IDCANCEL;
         }},
        {"Mounting", IDD_MOUNTING, IDC_MNT_LIST, IDC_MNT_TYPE, kGreek, WithoutForm("Mounting Type"), "Fork",
         [&] { return RunPart(&CTelescope::m_mountings, &CMountingDlg::m_pMountings); }},
        {"Delta Time", IDD_DELTA_TIME, IDC_DT_LIST, IDC_DT_VALUE, "abc", Refused("Delta Time", kNumber), "70",
         [&] {
             CDeltaTimeDlg dlg(deltaTimes);
             dlg.m_nOpenMonth = 4;
             dlg.m_nOpenYear = 2000;
             return dlg.DoModal();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dialog);
        const std::vector<BYTE> before = Saved();
        ui.ExpectDialog(row.idd, [&](DialogDriver& d) {
            if (row.show)
                row.show(d);
            const int shown = d.CurSel(row.list);
            ASSERT_GE(shown, 0);
            const int other = shown == 0 ? 1 : 0;

            EnterText(d, row.field, row.refused, Entry::Paste);
            const std::size_t said = ui.m_messages.size();
            ui.ExpectMessage(row.message);
            d.Select(row.list, other);
            EXPECT_EQ(ui.m_messages.size(), said + 1) << "the refusal once";
            EXPECT_EQ(d.CurSel(row.list), shown);
            EXPECT_EQ(ShownText(d, row.field), row.refused);
            EXPECT_EQ(d.FocusId(), row.field);

            d.Type(row.field, row.valid);
            ui.ExpectMessage(g_strMsgChangesNotStored, IDYES);
            d.Select(row.list, other);
            EXPECT_EQ(d.CurSel(row.list), shown);
            EXPECT_EQ(d.Text(row.field), row.valid);
            ui.ExpectMessage(g_strMsgChangesNotStored, IDNO);
            d.Select(row.list, other);
            EXPECT_EQ(d.CurSel(row.list), other);
            EXPECT_NE(d.Text(row.field), row.valid);
            d.Escape();
            EXPECT_TRUE(d.Ended());
        });
        EXPECT_EQ(row.run(), IDCANCEL);
        EXPECT_FALSE(ui.Pending());
        EXPECT_TRUE(Saved() == before);
    }
}

// A field checked as the focus leaves it says its refusal once: Tab says
// it, then OK or Add (whose click took the focus) does not say it again
// and does nothing else; Enter, which leaves no field, says it once too.
// Cancel with the field focused checks nothing and closes.
TEST_F(ListDialogRowsTest, ARefusalOnLeavingAFieldIsSaidOnceAndCancelChecksNothing)
{
    struct Row {
        const char* dialog;
        UINT idd;
        UINT field;
        CString message;
        std::function<int()> run;
    };
    const Row rows[] = {
        {"Telescope: Aperture", IDD_TELESCOPE, IDC_TEL_APERTURE, Refused("Aperture", kNumber),
         [&] { return RunTelescopes(); }},
        {"Telescope: Focal Length", IDD_TELESCOPE, IDC_TEL_FOCAL_LENGTH, Refused("Focal Length", kNumber),
         [&] { return RunTelescopes(); }},
        {"Telescope: Secondary Mirror Size", IDD_TELESCOPE, IDC_TEL_SECONDARY,
         Refused("Secondary Mirror Size", kNumber), [&] { return RunTelescopes(); }},
        {"Eyepieces: Focal Length", IDD_EYEPIECES, IDC_EYE_FOCAL_LENGTH, Refused("Focal Length", kNumber),
         [&] { return RunEyepieces(); }},
        {"Eyepieces: Field of View", IDD_EYEPIECES, IDC_EYE_FIELD, Refused("Field of View", kNumber),
         [&] { return RunEyepieces(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dialog);
        const std::vector<BYTE> before = Saved();
        ui.ExpectDialog(row.idd, [&](DialogDriver& d) {
            const UINT list = row.idd == IDD_TELESCOPE ? IDC_TEL_LIST : IDC_EYE_LIST;
            const int listed = d.Count(list);
            d.Type(row.field, "1O");
            const std::size_t said = ui.m_messages.size();
            for (const UINT leave : {0u, static_cast<UINT>(IDOK), IDC_LIST_ADD, IDC_LIST_UPDATE}) {
                ui.ExpectMessage(row.message);
                if (leave == 0)
                    d.Tab();
                else
                    d.Click(leave);
                EXPECT_FALSE(d.Ended());
                EXPECT_EQ(d.FocusId(), row.field) << leave;
                EXPECT_EQ(d.Text(row.field), "1O");
            }
            ui.ExpectMessage(row.message);
            d.Enter();
            EXPECT_EQ(ui.m_messages.size(), said + 5) << "each once";
            EXPECT_EQ(d.Count(list), listed) << "nothing added";

            d.Click(IDCANCEL);
            EXPECT_EQ(ui.m_messages.size(), said + 5) << "Cancel says nothing";
            EXPECT_TRUE(d.Ended());
        });
        EXPECT_EQ(row.run(), IDCANCEL);
        EXPECT_FALSE(ui.Pending());
        EXPECT_TRUE(Saved() == before);
    }
}

}  // namespace
