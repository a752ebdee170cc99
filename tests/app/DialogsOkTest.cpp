// What OK does across the program's dialogs: a refused field keeps each
// dialog open with nothing stored (and stops any other handler that reads
// the fields), a refusal is said once and names its field, a list dialog
// asks before fields that were neither added nor updated are dropped, and
// options the document saves mark it changed when OK changed them.

#include <functional>
#include <string>
#include <vector>

#include <QString>

#include "AppTestFolder.h"
#include "app/DeltaTime.h"
#include "app/FilesDirectories.h"
#include "app/QelDoc.h"
#include "app/QelFiles.h"
#include "app/dialogs/DeltaTimeDlg.h"
#include "app/dialogs/DirectoriesDlg.h"
#include "observations/dialogs/EditCircumstancesDlg.h"
#include "observations/dialogs/EditObjectDlg.h"
#include "observations/dialogs/EditSettingsDlg.h"
#include "observations/dialogs/EditTimingDlg.h"
#include "observations/dialogs/ObservationDialogIds.h"
#include "observations/dialogs/ReactionTimeEstimateDlg.h"
#include "observations/dialogs/ReactionTimeTestOptionsDlg.h"
#include "observations/dialogs/WarningDlg.h"
#include "output/dialogs/ExportDlg.h"
#include "output/dialogs/LimbProfileDataDlg.h"
#include "output/dialogs/LimbProfileDialogIds.h"
#include "output/dialogs/LimbProfileOptionsDlg.h"
#include "output/dialogs/MoonViewOptionsDlg.h"
#include "output/dialogs/OutputDialogIds.h"
#include "output/dialogs/PredictionFieldsDlg.h"
#include "predictions/dialogs/BrowsingDialogIds.h"
#include "predictions/dialogs/CatalogueDialogIds.h"
#include "predictions/dialogs/CreateEphemerisDlg.h"
#include "predictions/dialogs/EphemerisDialogIds.h"
#include "predictions/dialogs/FindStarDlg.h"
#include "predictions/dialogs/GrazeEventsDlg.h"
#include "predictions/dialogs/NewPredictionsDialogIds.h"
#include "predictions/dialogs/NewPredictionsDlg.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "predictions/dialogs/PredictionFilterDlg.h"
#include "registry/Accessory.h"
#include "registry/Eyepiece.h"
#include "registry/Filter.h"
#include "registry/Mounting.h"
#include "registry/StationEditor.h"
#include "registry/dialogs/settings/MaximumPeriodDlg.h"
#include "registry/dialogs/settings/ObserverDlg.h"
#include "registry/dialogs/settings/OrganisationDlg.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"
#include "registry/dialogs/settings/TimeZoneDlg.h"
#include "registry/dialogs/settings/TimingMethodsDlg.h"
#include "registry/dialogs/stations/GridDlgRdCoordinates.h"
#include "registry/dialogs/stations/HorizonDlg.h"
#include "registry/dialogs/stations/MapDlg.h"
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
#include "tests/support/LimbDataFolder.h"

namespace {

using platform::gui::DialogDriver;
using Script = platform::gui::ScriptedUiDriver::Script;

// The framework's refusals of a number field.
const CString kInteger = "Please enter an integer.";
const CString kPositiveInteger = "Please enter a positive integer.";
const CString kNumber = "Please enter a number.";

// A refusal of the data exchange, naming the field by its label.
CString Refused(const char* field, const CString& rule)
{
    // Quotes the label and then adds the rule, so Refused("Delta Time", kNumber) gives "\"Delta
    // Time\": Please enter a number."
    return CString("\"") + field + "\": " + rule;
}

// The refusal of letters that have no Windows-1252 form, naming the field.
CString WithoutForm(const char* field)
{
    // The message quotes the refused characters themselves, the same bytes as kGreek, and then
    // asks for Western European letters.
    return CString("The text of \"") + field +
           "\" holds characters that can not be stored: \xCE\xB1 \xCE\xB2\n\n"
           "Please write it with the letters of Western European languages.";
}

// Pasted into text fields to trigger the WithoutForm refusal.
const QString kGreek = QString::fromUtf8("\xCE\xB1\xCE\xB2");

// One observer with a telescope (an eyepiece, a filter, an accessory and
// two mountings) at two stations, two timing methods (the second with a
// ratio), an organisation, one observation made current, and a Delta T
// table of three entries.
class DialogsOkTest : public GuiTest {
protected:
    // Builds one document for each test; the tests then open dialogs against it.
    void SetUp() override
    {
        GuiTest::SetUp();
        // setup holds the observer and telescope that the following calls add to.
        setup = doc_fixture::AddSetup(doc);
        doc_fixture::JoinOrganisation(setup.observer, "DMV");
        doc_fixture::AddTimingMethod(doc, setup.observer, g_strCCD);
        doc_fixture::AddStation(doc, setup.telescope, "Zwolle");
        // The combinations are rebuilt once the timing method and second station are added, before
        // combination 0 is made current.
        doc_fixture::RebuildCombinations(doc);
        doc.m_settings.m_nCurrentCombination = 0;
        AddParts(*setup.telescope);
        // The observation is added after the parts and after the current combination is set.
        observation = doc_fixture::AddObservation(doc, setup);
        for (int month : {1, 4, 7}) {
            auto* entry = new CDeltaTime;
            entry->m_nMonth = month;
            entry->m_nYear = 2000;
            // Dates come from the editor's own FirstOfMonth; the three months give rows 0 to 2,
            // which the Delta Time rows below open at and select.
            entry->m_dJulianDate = CDeltaTimeEditor::FirstOfMonth(month, 2000);
            entry->m_fDeltaT = 64.0f;
            entry->m_strLine = CDeltaTime::FormatLine(month, 2000, 64.0f);
            deltaTimes.AddEntry(entry);
        }
        // m_nCount is set to match the three entries just added.
        deltaTimes.m_nCount = deltaTimes.GetCount();
    }

    // Each part gets its fields and the line its list shows, and is appended to the telescope's
    // own list.
    static void AddParts(CTelescope& telescope)
    {
        auto* eyepiece = new CEyepiece;
        eyepiece->m_strType = "Ortho";
        eyepiece->m_dFocalLength = 25.0;
        eyepiece->m_dFieldOfView = 40.0;
        eyepiece->m_strBarrel = "1.25\"";
        eyepiece->m_strLine = "Ortho\t25 mm";
        telescope.m_eyepieces.AddTail(eyepiece);
        auto* filter = new CFilter;
        filter->m_strName = "Wratten";
        filter->m_strNumber = "25";
        filter->m_strColour = "Red";
        filter->m_dPassbandFrom = 580.0;
        filter->m_dPassbandTo = 700.0;
        filter->m_dFwhm = 0.0;
        filter->m_strBarrel = "1.25\"";
        filter->m_strLine = "Wratten 25\tRed";
        telescope.m_filters.AddTail(filter);
        auto* accessory = new CAccessory;
        accessory->m_strType = "Barlow lens";
        accessory->m_dMagnification = 2.0;
        accessory->m_dFieldOfView = 0.0;
        accessory->m_strBarrel = "1.25\"";
        accessory->m_strLine = "Barlow lens\t2 x";
        telescope.m_accessories.AddTail(accessory);
        auto* mounting = new CMounting;
        mounting->m_strType = "Equatorial";
        mounting->m_strGuiding = "Motor";
        mounting->m_nPortable = 0;
        mounting->m_strLine = "Equatorial\tMotor";
        telescope.m_mountings.AddTail(mounting);
    }

    // The Warning dialog's minutes and the Time Zone dialog's summer-time
    // fields enabled: warnings on by message, every station in local time
    // with summer time, whichever is current.
    void OpenWarningAndSummerTimeFields()
    {
        doc.m_observations.m_warning.m_bWarn = TRUE;
        doc.m_observations.m_warning.m_bMessage = TRUE;
        for (POSITION pos = doc.m_settings.m_stations.GetHeadPosition(); pos != nullptr;) {
            CTimeZone& zone = doc.m_settings.m_stations.GetNext(pos)->m_timeZone;
            // Every station gets the same zone settings, so the result holds whichever station is
            // current.
            zone.m_nZone = 20;
            zone.m_nPredictionsIn = 1;
            zone.m_nDst = 0;
        }
    }

    // The document as its file stores it.
    std::vector<BYTE> Saved()
    {
        // Serializes the whole document into bytes; tests compare these before and after a dialog
        // to show that nothing was stored.
        return registry_test::Store([this](CArchive& ar) { doc.Serialize(ar); });
    }

    // The document after the dialog was opened and closed at once: some
    // dialogs copy into it as they open, and that is all a refusal may
    // leave.
    std::vector<BYTE> OpenedAndClosed(UINT idd, const std::function<int()>& run)
    {
        // The dialog is closed by Escape as soon as it shows; the document after that is the
        // baseline a refused OK must match.
        ui.ExpectDialog(idd, [](DialogDriver& d) { d.Escape(); });
        EXPECT_EQ(run(), IDCANCEL);
        return Saved();
    }

    // The part dialogs on the telescope's own lists, as the Telescope
    // dialog opens them (a registry command may have put a new telescope
    // object in the list).
    template <class TDialog, class TPart>
    int RunPart(CTypedObList<TPart> CTelescope::*parts, CObList* TDialog::*list)
    {
        // Reads the head of the list when called, so it finds the telescope object that is current
        // at that moment.
        CTelescope* telescope = doc.m_settings.m_telescopes.GetHead();
        TDialog dlg;
        // The member pointers pick the telescope's list and the dialog's pointer to it, so one
        // template serves eyepieces, filters, accessories and mountings.
        dlg.*list = &(telescope->*parts);
        dlg.m_pDoc = &doc;
        dlg.m_pTelescope = telescope;
        dlg.m_strTelescope = telescope->m_strDescription;
        return dlg.DoModal();
    }

    CQelDoc doc;
    doc_fixture::ObserverSetup setup{};
    CObservation* observation = nullptr;
    CDeltaTimes deltaTimes;
};

// Every dialog with a field that can be refused: a number field given
// letters or a value out of its range, a text (or an editable list) given
// letters without a Windows-1252 form, a folder or file name the dialog's
// own check refuses. OK shows the refusal, the dialog stays open on that
// field, and closing it then leaves everything as opening and closing it
// leaves it: the document, and what the dialog's caller keeps.
TEST_F(DialogsOkTest, ARefusedFieldKeepsEachDialogOpenWithNothingStored)
{
    // The limb data below is written into this temporary folder.
    AppTestFolder folder;
    // theFiles is shared by all tests, so its limb-profile folder is kept here and put back at the
    // end.
    const CString limbFolder = theFiles.m_directories.m_strLimbProfilesDir;
    limb_test::LimbDataFolder limbData(folder.Path());
    limbData.Write(limb_test::LimbDataFolder::Constant(1.0), nullptr);
    doc.m_animations.m_limbProfiles.m_nDataType = 0;
    observation->m_bIdentified = FALSE;  // its star's fields open
    CWarning& warning = doc.m_observations.m_warning;
    OpenWarningAndSummerTimeFields();
    // A separate CDirectories for the Directories row, whose folders kept() compares after each
    // row.
    CDirectories directories;
    CPredictionGridChoice grid;

    struct Row {
        const char* dialog;
        UINT idd;
        UINT field;
        QString text;     // entered into the field, as pasted
        CString message;  // the refusal
        std::function<int()> run;
        Script before = {};  // what the user does first
        bool enter = false;  // leaving the field refuses too: OK by Enter
    };
    // Each row names one field and a text that field refuses; run opens the dialog the way the
    // program does and returns its result.
    const Row rows[] = {
        {"Directories", IDD_DIRECTORIES, IDC_DIR_EXPORT, "C:\\Qel\\", g_strMsgFolderNotLinux,
         [&] { return RunDirectoriesCommand(directories, deltaTimes); }},
        {"Delta Time", IDD_DELTA_TIME, IDC_DT_VALUE, "abc", Refused("Delta Time", kNumber),
         [&] {
             CDeltaTimeDlg dlg(deltaTimes);
             return dlg.DoModal();
         }},
        {"Observer", IDD_OBSERVER, IDC_OBS_CITY, kGreek, WithoutForm("Postal Code & City (State)"),
         [&] {
             EditObserversWithDialog(doc);
             // The editing helper returns no result, so the lambda returns IDCANCEL to match the
             // check made after each run.
             return IDCANCEL;
         }},
        {"Organisation", IDD_ORGANISATION, IDC_ORG_CONTACT, kGreek, WithoutForm("Contact Person"),
         [&] {
             COrganisationDlg dlg(setup.observer->m_organisation, setup.observer->m_strCountry);
             return dlg.DoModal();
         }},
        {"Timing Methods", IDD_TIMING_METHODS, IDC_TM_RATIO, "abc", Refused("Signal to Noise Ratio", kNumber),
         [&] {
             EditTimingMethodsWithDialog(doc);
             return IDCANCEL;
         },
         [](DialogDriver& d) { d.Select(IDC_TM_LIST, RowStartingWith(d, IDC_TM_LIST, g_strCCD)); }},
        {"Time Zone", IDD_TIME_ZONE, IDC_TZD_BEGIN_DAY, "32",
         Refused("Begin (local time)", "Please enter an integer between 1 and 31."),
         [&] {
             CTimeZoneDlg dlg;
             dlg.m_pDoc = &doc;
             dlg.m_pObservationsZone = &doc.m_observations.m_timeZone;
             return dlg.DoModal();
         }},
        {"Maximum Period", IDD_MAXIMUM_PERIOD, IDC_MP_CATALOGUE, "abc", Refused("Complete Star Catalogue", kInteger),
         [&] {
             CMaximumPeriodDlg dlg;
             dlg.m_pPeriod = &doc.m_predictions.m_maximumPeriod;
             return dlg.DoModal();
         }},
        {"Station", IDD_STATION, IDC_STATION_LAT_DEGREES, "91",
         Refused("Latitude", "Please enter an integer between 0 and 90."),
         [&] {
             EditStationsWithDialog(doc, &grid);
             return IDCANCEL;
         }},
        {"Nederlandse XY Coordinaten", IDD_RD_COORDINATES, IDC_RD_Z, "abc", Refused("Z", kNumber),
         [] {
             CRdCoordinatesDlg dlg;
             return dlg.DoModal();
         },
         {}, true},
        {"Map", IDD_MAP, IDC_MAP_YEAR, "abc", Refused("Year of Publication", kInteger),
         [] {
             CMapDlg dlg;
             return dlg.DoModal();
         }},
        {"Local Horizon", IDD_LOCAL_HORIZON, IDC_HORIZON_FIRST_ALTITUDE, "95",
         Refused("0\xB0", "Please enter a number between 0 and 90."),
         [] {
             CLocalHorizonDlg dlg;
             dlg.m_nOnOff = 0;
             return dlg.DoModal();
         }},
        {"Telescope", IDD_TELESCOPE, IDC_TEL_EFFICIENCY, "abc", Refused("Optical Efficiency", kNumber),
         [&] {
             EditTelescopesInDialog(doc);
             return IDCANCEL;
         }},
        {"Eyepieces", IDD_EYEPIECES, IDC_EYE_FOCAL_LENGTH, "abc", Refused("Focal Length", kNumber),
         [&] { return RunPart(&CTelescope::m_eyepieces, &CEyepiecesDlg::m_pEyepieces); }, {}, true},
        {"Filters", IDD_FILTERS, IDC_FIL_NUMBER, kGreek, WithoutForm("Filter Nr"),
         [&] { return RunPart(&CTelescope::m_filters, &CFiltersDlg::m_pFilters); }},
        {"Accessories", IDD_ACCESSORIES, IDC_ACC_MAGNIFICATION, "abc", Refused("Magnification", kNumber),
         [&] { return RunPart(&CTelescope::m_accessories, &CAccessoriesDlg::m_pAccessories); }},
        {"Mounting", IDD_MOUNTING, IDC_MNT_TYPE, kGreek, WithoutForm("Mounting Type"),
         [&] { return RunPart(&CTelescope::m_mountings, &CMountingDlg::m_pMountings); }},
        {"New Predictions", IDD_NEW_PREDICTIONS, IDC_NP_FROM_DAY, "32",
         Refused("From", "Please enter an integer between 1 and 31."),
         [&] {
             CNewPredictionsDlg dlg;
             dlg.m_pDoc = &doc;
             return dlg.DoModal();
         }},
        {"Prediction Filtering", IDD_PREDICTION_FILTER, IDC_PF_AGE, "0",
         Refused("Age", "Please enter an integer between 1 and 100."),
         [&] {
             CPredictionFilterDlg dlg;
             dlg.m_pDoc = &doc;
             dlg.HandOver(doc.m_predictions, doc.m_settings.GetCurrentCombination(), FALSE);
             return dlg.DoModal();
         },
         {}, true},
        {"Create Ephemeris", IDD_CREATE_EPHEMERIS, IDC_CR_FROM_YEAR, "abc", Refused("Year from", kInteger),
         [] {
             CCreateEphemerisDlg dlg;
             return dlg.DoModal();
         }},
        {"Graze Events", IDD_GRAZE_EVENTS, IDC_GE_EVENTS, "101",
         Refused("Number of Graze Events seen", "Please enter an integer between 0 and 100."),
         [] {
             CGrazeEventsDlg dlg;
             return dlg.DoModal();
         }},
        {"Find Star", IDD_FIND_STAR, IDC_FS_NUMBER, kGreek, WithoutForm("Star Number"),
         [] {
             CFindStarDlg dlg;
             return dlg.DoModal();
         }},
        {"Edit Timing", IDD_EDIT_TIMING, IDC_ET_HOUR, "25",
         Refused("Time (hh mm ss.s)", "Please enter an integer between 0 and 23."),
         [&] {
             CEditTimingDlg dlg;
             dlg.m_pDoc = &doc;
             return dlg.DoModal();
         }},
        {"Edit Circumstances", IDD_EDIT_CIRCUMSTANCES, IDC_EC_TEMPERATURE, kGreek, WithoutForm("Temperature"),
         [&] {
             CEditCircumstancesDlg dlg;
             dlg.m_pDoc = &doc;
             return dlg.DoModal();
         }},
        // The observer number typed first must not be stored either.
        {"Edit Settings", IDD_EDIT_SETTINGS, IDC_ES_RECORDER_NUMBER, kGreek, WithoutForm("Recorder Nr"),
         [&] {
             CEditSettingsDlg dlg;
             dlg.m_pDoc = &doc;
             return dlg.DoModal();
         },
         [](DialogDriver& d) { d.Type(IDC_ES_OBSERVER_NUMBER, "77"); }},
        {"Edit Object", IDD_EDIT_OBJECT, IDC_OBJ_MAGNITUDE, "abc", Refused("Magnitude", kNumber),
         [&] {
             CEditObjectDlg dlg;
             dlg.m_pDoc = &doc;
             return dlg.DoModal();
         }},
        {"Reaction Time Estimate", IDD_REACTION_TIME_ESTIMATE, IDC_RTE_ESTIMATE, "9",
         Refused("What  do you think your reaction time was?", "Please enter a number between 0.1 and 5."),
         [] {
             CReactionTimeEstimateDlg dlg;
             return dlg.DoModal();
         }},
        {"Reaction Time Test Options", IDD_REACTION_TIME_OPTIONS, IDC_RTO_OCCULTATIONS, "abc", Refused("Nr of Occultations", kInteger),
         [&] {
             CReactionTimeTestOptionsDlg dlg(&doc);
             return dlg.DoModal();
         }},
        {"Occultation Warning", IDD_WARNING, IDC_WARN_MINUTES, "0",
         Refused("Minutes", "Please enter a number between 0.1 and 100."),
         [&] {
             CWarningDlg dlg;
             dlg.m_pWarning = &warning;
             return dlg.DoModal();
         }},
        {"Export", IDD_EXPORT, IDC_EXPORT_ILOC_FILE, "reports/iloc.txt", g_strMsgFileNameNotPlain,
         [&] {
             CExportDlg dlg;
             dlg.m_pDoc = &doc;
             return dlg.DoModal();
         }},
        {"Lunar Limb Profile Options", IDD_LIMB_PROFILE_OPTIONS, IDC_LPO_LIMB_SCALE, "abc", Refused("Limb Scale", kNumber),
         [&] {
             CLimbProfileOptionsDlg dlg;
             dlg.m_pDoc = &doc;
             return dlg.DoModal();
         }},
        {"Lunar Limb Profile Data", IDD_LIMB_PROFILE_DATA, IDC_LPD_LONGITUDE, "10",
         Refused("Longitude", "Please enter a number between -9 and 9."),
         [&] {
             CLimbProfileDataDlg dlg;
             dlg.m_pDoc = &doc;
             return dlg.DoModal();
         },
         {}, true},
    };
    // Joins both folders and every Delta T line into one string, so a single comparison shows
    // whether the caller's copies changed.
    const auto kept = [&] {
        std::string text = std::string(directories.m_strDataDir.c_str()) + directories.m_strExportDir.c_str();
        for (int i = 0; i < deltaTimes.GetCount(); ++i)
            text += std::string("|") + deltaTimes.GetEntry(i)->m_strLine.c_str();
        return text;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dialog);
        // Each row starts unmarked, so the modified state after opening and closing belongs to
        // that dialog alone.
        doc.SetModifiedFlag(FALSE);
        // The baseline for this row is the document after the dialog is opened and closed with
        // nothing entered.
        const std::vector<BYTE> closed = OpenedAndClosed(row.idd, row.run);
        // Some dialogs may mark the document just by opening, so the mark is compared with this
        // rather than with FALSE.
        const BOOL modified = doc.IsModified();
        const std::string keptClosed = kept();

        ui.ExpectDialog(row.idd, [&](DialogDriver& d) {
            if (row.before)
                row.before(d);
            EnterText(d, row.field, row.text, Entry::Paste);
            // The refusal is registered before OK or Enter, so the driver answers the message box
            // when it appears.
            ui.ExpectMessage(row.message);
            if (row.enter)
                d.Enter();
            else
                d.Click(IDOK);
            // After the refusal the dialog is still open and the focus is back on the refused
            // field.
            EXPECT_FALSE(d.Ended());
            EXPECT_EQ(d.FocusId(), row.field);
            d.Escape();
            EXPECT_TRUE(d.Ended());
        });
        // Escape closed the dialog, so run returns IDCANCEL.
        EXPECT_EQ(row.run(), IDCANCEL);
        // Every expected message and dialog was shown.
        EXPECT_FALSE(ui.Pending());
        // The document's bytes and its modified mark match the baseline.
        EXPECT_TRUE(Saved() == closed);
        EXPECT_EQ(doc.IsModified(), modified);
        // What the Directories and Delta Time dialogs' callers keep is unchanged as well.
        EXPECT_EQ(kept(), keptClosed);
    }
    theFiles.m_directories.m_strLimbProfilesDir = limbFolder;
}

// A list dialog whose fields were changed since it showed an entry, with
// the change neither added nor updated: OK asks. Yes goes back to the
// fields as typed; No closes without them. Fields left as shown close
// without a question.
TEST_F(DialogsOkTest, ListDialogsAskAboutFieldsNeitherAddedNorUpdated)
{
    CPredictionGridChoice grid;
    // The Delta Time dialog's own copy of the lines, captured after each of its runs.
    std::vector<CString> deltaTimeLines;
    struct Row {
        const char* dialog;
        UINT idd;
        UINT field;
        const char* text;  // typed into the field
        std::function<int()> run;
        Script show = {};  // the entry the user has shown first
    };
    const Row rows[] = {
        {"Observer", IDD_OBSERVER, IDC_OBS_CITY, "Zwolle",
         [&] {
             EditObserversWithDialog(doc);
             return IDOK;
         }},
        {"Timing Methods", IDD_TIMING_METHODS, IDC_TM_RATIO, "12",
         [&] {
             EditTimingMethodsWithDialog(doc);
             return IDOK;
         },
         [](DialogDriver& d) { d.Select(IDC_TM_LIST, RowStartingWith(d, IDC_TM_LIST, g_strCCD)); }},
        {"Station", IDD_STATION, IDC_STATION_CITY, "Zwolle",
         [&] {
             EditStationsWithDialog(doc, &grid);
             return IDOK;
         }},
        {"Telescope", IDD_TELESCOPE, IDC_TEL_EFFICIENCY, "80",
         [&] {
             EditTelescopesInDialog(doc);
             return IDOK;
         }},
        {"Eyepieces", IDD_EYEPIECES, IDC_EYE_FOCAL_LENGTH, "30",
         [&] { return RunPart(&CTelescope::m_eyepieces, &CEyepiecesDlg::m_pEyepieces); }},
        {"Filters", IDD_FILTERS, IDC_FIL_NUMBER, "29",
         [&] { return RunPart(&CTelescope::m_filters, &CFiltersDlg::m_pFilters); }},
        {"Accessories", IDD_ACCESSORIES, IDC_ACC_MAGNIFICATION, "3",
         [&] { return RunPart(&CTelescope::m_accessories, &CAccessoriesDlg::m_pAccessories); }},
        {"Mounting", IDD_MOUNTING, IDC_MNT_TYPE, "Fork",
         [&] { return RunPart(&CTelescope::m_mountings, &CMountingDlg::m_pMountings); }},
        {"Delta Time", IDD_DELTA_TIME, IDC_DT_VALUE, "65",
         [&] {
             CDeltaTimeDlg dlg(deltaTimes);
             // Opens at April 2000, the table's second entry, so the fields show that entry before
             // the typing.
             dlg.m_nOpenMonth = 4;
             dlg.m_nOpenYear = 2000;
             const int result = dlg.DoModal();
             // Cleared first because the row runs twice; only the last run's lines are left for
             // the check at the end.
             deltaTimeLines.clear();
             for (int i = 0; i < dlg.m_editor.GetCount(); ++i)
                 deltaTimeLines.push_back(dlg.m_editor.GetEntry(i).m_strLine);
             return result;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dialog);
        // The document before the row; neither answer may store the typed text.
        const std::vector<BYTE> before = Saved();
        ui.ExpectDialog(row.idd, [&](DialogDriver& d) {
            if (row.show)
                row.show(d);
            d.Type(row.field, row.text);
            // Yes to the question keeps the dialog open with the text as typed.
            ui.ExpectMessage(g_strMsgChangesNotStored, IDYES);
            d.Click(IDOK);
            EXPECT_FALSE(d.Ended());
            EXPECT_EQ(d.Text(row.field), row.text);
            // No closes the dialog, and the typed text is dropped.
            ui.ExpectMessage(g_strMsgChangesNotStored, IDNO);
            d.Click(IDOK);
            EXPECT_TRUE(d.Ended());
        });
        // These lambdas return IDOK after the editing helpers, the same result DoModal gives for
        // the other rows.
        EXPECT_EQ(row.run(), IDOK);
        EXPECT_FALSE(ui.Pending());
        EXPECT_TRUE(Saved() == before);

        // Opened again with nothing typed, OK closes at once and no question is expected.
        ui.ExpectDialog(row.idd, [](DialogDriver& d) {
            d.Click(IDOK);
            EXPECT_TRUE(d.Ended());
        });
        EXPECT_EQ(row.run(), IDOK);
        EXPECT_FALSE(ui.Pending());
    }
    // After the Delta Time dialog's last OK, its copy and the table hold the same lines.
    ASSERT_EQ(static_cast<int>(deltaTimeLines.size()), deltaTimes.GetCount());
    for (int i = 0; i < deltaTimes.GetCount(); ++i)
        EXPECT_EQ(deltaTimeLines[static_cast<std::size_t>(i)], deltaTimes.GetEntry(i)->m_strLine);
}

// Options that the document saves, whichever window opened their dialog:
// OK that changed one marks the document changed (closing it asks to save
// them); OK without a change and Cancel leave it unmarked.
TEST_F(DialogsOkTest, OptionsTheDocumentSavesMarkItChangedWhenOkChangedThem)
{
    struct Row {
        const char* dialog;
        UINT idd;
        UINT option;  // clicked to change one
        std::function<int()> run;
    };
    const Row rows[] = {
        {"Moon View Options", IDD_MOON_VIEW_OPTIONS, IDC_MVO_ROTATED,
         [&] {
             CMoonViewOptionsDlg dlg(&doc);
             return dlg.DoModal();
         }},
        {"Reaction Time Test Options", IDD_REACTION_TIME_OPTIONS, IDC_RTO_SEEING,
         [&] {
             CReactionTimeTestOptionsDlg dlg(&doc);
             return dlg.DoModal();
         }},
        {"Prediction Fields", IDD_PREDICTION_FIELDS, IDC_FIELDS_FIRST,
         [&] {
             CPredictionFieldsDlg dlg;
             dlg.m_pDoc = &doc;
             return dlg.DoModal();
         }},
    };
    // Three runs: OK with nothing changed, a change then Cancel, and a change then OK, each with
    // whether the document should end up marked.
    const struct {
        const char* how;
        bool change;
        UINT button;
        bool marked;
    } runs[] = {
        {"OK unchanged", false, IDOK, false},
        {"changed, Cancel", true, IDCANCEL, false},
        {"changed, OK", true, IDOK, true},
    };
    // Every dialog goes through every run, each one starting from an unmarked document.
    for (const Row& row : rows) {
        for (const auto& r : runs) {
            SCOPED_TRACE(std::string(row.dialog) + ": " + r.how);
            doc.SetModifiedFlag(FALSE);
            ui.ExpectDialog(row.idd, [&](DialogDriver& d) {
                if (r.change)
                    d.Click(row.option);
                d.Click(r.button);
            });
            // The dialog's result is the button that was clicked.
            EXPECT_EQ(row.run(), static_cast<int>(r.button));
            // IsModified returns a BOOL, so it is compared as not FALSE.
            EXPECT_EQ(doc.IsModified() != FALSE, r.marked);
        }
    }
}

// Other handlers that read the fields stop at a refused one too: selecting
// another line stays on the line being edited, a field rule keeps the text
// to be mended, and Filtering stores no period and opens nothing.
TEST_F(DialogsOkTest, HandlersThatReadTheFieldsStopAtARefusedField)
{
    CPredictionGridChoice grid;
    // The document's predictions, whose period the New Predictions row must leave as it is.
    const CPredictions& set = doc.m_predictions;
    // Read before any dialog opens and compared after all rows.
    const double fromJD = set.m_dFromJD;
    const double toJD = set.m_dToJD;
    struct Row {
        const char* dialog;
        UINT idd;
        UINT field;
        QString text;
        CString message;
        Script act;      // runs the handler
        UINT list = 0;   // whose selection stays on the first line
        std::function<int()> run;
    };
    // act is what would read the fields: selecting another row, moving focus to another field, or
    // clicking Filtering after a valid From day.
    const Row rows[] = {
        {"Station", IDD_STATION, IDC_STATION_LAT_DEGREES, "91",
         Refused("Latitude", "Please enter an integer between 0 and 90."),
         [](DialogDriver& d) { d.Select(IDC_STATION_LIST, 1); }, IDC_STATION_LIST,
         [&] {
             EditStationsWithDialog(doc, &grid);
             return IDCANCEL;
         }},
        {"Mounting", IDD_MOUNTING, IDC_MNT_TYPE, kGreek, WithoutForm("Mounting Type"),
         [](DialogDriver& d) { d.Select(IDC_MNT_LIST, 1); }, IDC_MNT_LIST,
         [&] { return RunPart(&CTelescope::m_mountings, &CMountingDlg::m_pMountings); }},
        {"Delta Time", IDD_DELTA_TIME, IDC_DT_VALUE, "abc", Refused("Delta Time", kNumber),
         [](DialogDriver& d) { d.Select(IDC_DT_LIST, 1); }, IDC_DT_LIST,
         [&] {
             CDeltaTimeDlg dlg(deltaTimes);
             dlg.m_nOpenMonth = 1;
             dlg.m_nOpenYear = 2000;
             return dlg.DoModal();
         }},
        {"Telescope", IDD_TELESCOPE, IDC_TEL_APERTURE, "abc", Refused("Aperture", kNumber),
         [](DialogDriver& d) { d.Focus(IDC_TEL_EFFICIENCY); }, 0,
         [&] {
             EditTelescopesInDialog(doc);
             return IDCANCEL;
         }},
        {"Eyepieces", IDD_EYEPIECES, IDC_EYE_FOCAL_LENGTH, "abc", Refused("Focal Length", kNumber),
         [](DialogDriver& d) { d.Focus(IDC_EYE_TYPE); }, 0,
         [&] { return RunPart(&CTelescope::m_eyepieces, &CEyepiecesDlg::m_pEyepieces); }},
        {"New Predictions", IDD_NEW_PREDICTIONS, IDC_NP_TO_DAY, "32",
         Refused("To", "Please enter an integer between 1 and 31."),
         [](DialogDriver& d) {
             d.Type(IDC_NP_FROM_DAY, "2");
             d.Click(IDC_NP_FILTERING);
         },
         0,
         [&] {
             CNewPredictionsDlg dlg;
             dlg.m_pDoc = &doc;
             return dlg.DoModal();
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dialog);
        const std::vector<BYTE> closed = OpenedAndClosed(row.idd, row.run);
        ui.ExpectDialog(row.idd, [&](DialogDriver& d) {
            // Row 0 is selected first, so selecting row 1 in act is a move the refusal has to
            // stop.
            if (row.list != 0)
                d.Select(row.list, 0);
            EnterText(d, row.field, row.text, Entry::Paste);
            ui.ExpectMessage(row.message);
            // The refusal comes from act itself, not from OK.
            row.act(d);
            // The field still shows the refused text for the user to mend.
            EXPECT_EQ(ShownText(d, row.field), row.text);
            EXPECT_EQ(d.FocusId(), row.field);
            if (row.list != 0) {
                // The list stays on the line being edited.
                EXPECT_EQ(d.CurSel(row.list), 0);
            }
            d.Escape();
            EXPECT_TRUE(d.Ended());
        });
        EXPECT_EQ(row.run(), IDCANCEL);
        EXPECT_FALSE(ui.Pending());
        EXPECT_TRUE(Saved() == closed);
    }
    // Filtering stored no period.
    EXPECT_EQ(set.m_dFromJD, fromJD);
    EXPECT_EQ(set.m_dToJD, toJD);
}

// The fields checked as the focus leaves them: a refusal is said once for
// each way of leaving (Tab, OK, another button or choice) and for Enter
// after it (which leaves nothing: OK checks), the field keeps
// its text and the focus, and the click or choice that took the focus does
// nothing (its mark or row stays). Cancel and Escape check nothing. For Edit
// Timing the personal equation is left while the hour holds the refusal.
TEST_F(DialogsOkTest, AFieldCheckedOnLeavingSaysItsRefusalOnceAndCancelChecksNothing)
{
    AppTestFolder folder;
    const CString limbFolder = theFiles.m_directories.m_strLimbProfilesDir;
    limb_test::LimbDataFolder limbData(folder.Path());
    limbData.Write(limb_test::LimbDataFolder::Constant(1.0), limb_test::LimbDataFolder::Constant(2.0));
    doc.m_animations.m_limbProfiles.m_nDataType = 0;
    doc.m_animations.m_limbProfiles.m_nDataSource = 0;
    observation->m_bIdentified = FALSE;  // its XZ number open
    // Graze is off, so clicking Graze Yes in the Edit Object row would change its mark, which must
    // stay as it was.
    observation->m_bGraze = FALSE;

    struct Other {
        UINT id;
        int select;  // a row or choice to select; -1: clicked
    };
    struct Row {
        const char* dialog;
        UINT idd;
        UINT field;  // holds the refused text
        const char* text;
        CString message;
        std::vector<Other> others;
        std::function<int()> run;
        UINT left = 0;  // the control whose leaving checks, when not the field
        // The Lunar Limb Profile Data row sets this to false, so it is closed only by Escape.
        bool cancel = true;  // has a Cancel button
    };
    const Row rows[] = {
        {"Telescope", IDD_TELESCOPE, IDC_TEL_APERTURE, "1O", Refused("Aperture", kNumber),
         {{IDC_LIST_ADD, -1}, {IDC_TEL_TYPE, 1}},
         [&] {
             EditTelescopesInDialog(doc);
             return IDCANCEL;
         }},
        {"Eyepieces", IDD_EYEPIECES, IDC_EYE_FOCAL_LENGTH, "1O", Refused("Focal Length", kNumber),
         {{IDC_LIST_UPDATE, -1}},
         [&] { return RunPart(&CTelescope::m_eyepieces, &CEyepiecesDlg::m_pEyepieces); }},
        {"Prediction Filtering", IDD_PREDICTION_FILTER, IDC_PF_AGE, "0",
         Refused("Age", "Please enter an integer between 1 and 100."),
         {{IDC_PF_MAXIMUM_APERTURE, -1}, {IDC_PF_DISTANCE_UNIT, 2}},
         [&] {
             CPredictionFilterDlg dlg;
             dlg.m_pDoc = &doc;
             dlg.HandOver(doc.m_predictions, doc.m_settings.GetCurrentCombination(), FALSE);
             return dlg.DoModal();
         }},
        {"Lunar Limb Profile Data", IDD_LIMB_PROFILE_DATA, IDC_LPD_LONGITUDE, "10",
         Refused("Longitude", "Please enter a number between -9 and 9."), {{IDC_LPD_MOONLIMB, -1}},
         [&] {
             CLimbProfileDataDlg dlg;
             dlg.m_pDoc = &doc;
             return dlg.DoModal();
         },
         0, false},
        {"Nederlandse XY Coordinaten", IDD_RD_COORDINATES, IDC_RD_Z, "abc", Refused("Z", kNumber),
         {{IDC_RD_OLD, -1}},
         [] {
             CRdCoordinatesDlg dlg;
             return dlg.DoModal();
         }},
        {"Edit Object", IDD_EDIT_OBJECT, IDC_OBJ_XZ_NUMBER, "1O", Refused("XZ Number", kPositiveInteger),
         {{IDC_OBJ_IDENTIFY_STAR, -1}, {IDC_OBJ_GRAZE_YES, -1}, {IDC_OBJ_POSITION, 1}},
         [&] {
             CEditObjectDlg dlg;
             dlg.m_pDoc = &doc;
             return dlg.DoModal();
         }},
        {"Edit Timing", IDD_EDIT_TIMING, IDC_ET_HOUR, "25",
         Refused("Time (hh mm ss.s)", "Please enter an integer between 0 and 23."),
         {{IDC_ET_CERTAINTY, 1}, {IDC_ET_METHODS, 0}},
         [&] {
             CEditTimingDlg dlg;
             dlg.m_pDoc = &doc;
             return dlg.DoModal();
         },
         IDC_ET_PERSONAL_EQUATION},
    };
    for (const Row& row : rows) {
        // Each row is closed once by Cancel and once by Escape.
        for (const bool cancel : {true, false}) {
            if (cancel && !row.cancel)
                continue;
            SCOPED_TRACE(std::string(row.dialog) + (cancel ? ", Cancel" : ", Escape"));
            doc.SetModifiedFlag(FALSE);
            const std::vector<BYTE> closed = OpenedAndClosed(row.idd, row.run);
            const BOOL modified = doc.IsModified();
            // For Edit Timing the check runs when the personal equation is left, so the focus goes
            // there while the hour holds the refused text.
            const UINT left = row.left != 0 ? row.left : row.field;

            ui.ExpectDialog(row.idd, [&](DialogDriver& d) {
                // The text is typed once; every way of leaving below finds it still there.
                d.Type(row.field, row.text);
                // Leaves the checked control one way, and wants the
                // refusal said once, the field as typed with the focus.
                const auto leave = [&](const char* how, const std::function<void()>& act) {
                    SCOPED_TRACE(how);
                    // Each way of leaving starts with the focus on the checked control.
                    d.Focus(left);
                    // The number of boxes shown so far, to show that exactly one more appears.
                    const std::size_t said = ui.m_messages.size();
                    ui.ExpectMessage(row.message);
                    act();
                    EXPECT_FALSE(ui.Pending()) << "no refusal";
                    EXPECT_EQ(ui.m_messages.size(), said + 1) << "boxes";
                    EXPECT_FALSE(d.Ended());
                    EXPECT_EQ(d.FocusId(), row.field);
                    EXPECT_EQ(d.Text(row.field), row.text);
                };
                leave("Tab", [&] { d.Tab(); });
                // Enter counts as one more way out and must also give exactly one refusal.
                leave("Enter", [&] { d.Enter(); });  // no field left: OK says it
                leave("OK", [&] { d.Click(IDOK); });
                for (const Other& other : row.others) {
                    // The control's mark and selection are noted before it is clicked or selected.
                    const int check = d.Check(other.id);
                    // Only rows or choices have a selection to compare; clicked controls store 0
                    // and skip that check.
                    const int shown = other.select >= 0 ? d.CurSel(other.id) : 0;
                    leave("another control", [&] {
                        if (other.select >= 0)
                            d.Select(other.id, other.select);
                        else
                            d.Click(other.id);
                    });
                    // The click or choice that took the focus had no effect: its mark and row are
                    // unchanged.
                    EXPECT_EQ(d.Check(other.id), check) << other.id;
                    if (other.select >= 0) {
                        EXPECT_EQ(d.CurSel(other.id), shown) << other.id;
                    }
                }
                // The focus goes back to the checked control, so Cancel or Escape is pressed while
                // it still holds the refused text.
                d.Focus(left);
                const std::size_t said = ui.m_messages.size();
                if (cancel)
                    d.Click(IDCANCEL);
                else
                    d.Escape();
                EXPECT_TRUE(d.Ended());
                EXPECT_EQ(ui.m_messages.size(), said) << "Cancel and Escape say nothing";
            });
            EXPECT_EQ(row.run(), IDCANCEL);
            EXPECT_FALSE(ui.Pending());
            EXPECT_TRUE(Saved() == closed);
            // Neither the document's bytes nor its mark differ from the baseline.
            EXPECT_EQ(doc.IsModified(), modified);
        }
    }
    // The shared limb-profile folder is put back.
    theFiles.m_directories.m_strLimbProfilesDir = limbFolder;
}

// Refusals name the field as the user reads it where the text before it on
// its line is a unit, a word between two fields or the start of a sentence,
// and tell apart two fields whose labels are the same.
TEST_F(DialogsOkTest, RefusalsNameTheirField)
{
    CWarning& warning = doc.m_observations.m_warning;
    OpenWarningAndSummerTimeFields();
    // Shared by the begin-hour and end-hour rows, whose refusals must name different fields.
    const auto timeZone = [&] {
        CTimeZoneDlg dlg;
        dlg.m_pDoc = &doc;
        dlg.m_pObservationsZone = &doc.m_observations.m_timeZone;
        return dlg.DoModal();
    };
    // Shared by the two limb-scale rows.
    const auto limbOptions = [&] {
        CLimbProfileOptionsDlg dlg;
        dlg.m_pDoc = &doc;
        return dlg.DoModal();
    };
    struct Row {
        const char* dialog;
        UINT idd;
        UINT field;
        const char* text;
        CString message;
        std::function<int()> run;
    };
    // Each text lies just outside its field's range, such as 5 below the Watts angle scale's 6 and
    // 0.9 below the limb scale's 1.
    const Row rows[] = {
        {"Find Star: minutes", IDD_FIND_STAR, IDC_FS_MINUTE, "60",
         "\"Minutes\": Please enter an integer between 0 and 59.",
         [] {
             CFindStarDlg dlg;
             return dlg.DoModal();
         }},
        {"Time Zone: begin hour", IDD_TIME_ZONE, IDC_TZD_BEGIN_HOUR, "24",
         "\"Begin hour\": Please enter an integer between 0 and 23.", timeZone},
        {"Time Zone: end hour", IDD_TIME_ZONE, IDC_TZD_END_HOUR, "24",
         "\"End hour\": Please enter an integer between 0 and 23.", timeZone},
        {"Occultation Warning: minutes", IDD_WARNING, IDC_WARN_MINUTES, "0",
         "\"Minutes\": Please enter a number between 0.1 and 100.",
         [&] {
             CWarningDlg dlg;
             dlg.m_pWarning = &warning;
             return dlg.DoModal();
         }},
        {"Filters: passband to", IDD_FILTERS, IDC_FIL_TO, "abc", "\"Passband to\": Please enter a number.",
         [&] { return RunPart(&CTelescope::m_filters, &CFiltersDlg::m_pFilters); }},
        {"Lunar Limb Profile Options: Watts angle scale", IDD_LIMB_PROFILE_OPTIONS, IDC_LPO_WATTS_SCALE, "5",
         "\"Watts Angle Scale\": Please enter an integer between 6 and 360.", limbOptions},
        {"Lunar Limb Profile Options: limb scale", IDD_LIMB_PROFILE_OPTIONS, IDC_LPO_LIMB_SCALE, "0.9",
         "\"Limb Scale\": Please enter a number between 1 and 500.", limbOptions},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.dialog);
        ui.ExpectDialog(row.idd, [&](DialogDriver& d) {
            d.Type(row.field, row.text);
            ui.ExpectMessage(row.message);
            // OK gives the refusal and the dialog stays open.
            d.Click(IDOK);
            EXPECT_FALSE(d.Ended());
            // Escape closes the dialog, so run returns IDCANCEL.
            d.Escape();
        });
        EXPECT_EQ(row.run(), IDCANCEL);
        EXPECT_FALSE(ui.Pending());
    }
}

}  // namespace
