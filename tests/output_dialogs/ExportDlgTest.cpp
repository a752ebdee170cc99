#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "GuiTestSupport.h"
#include "PastedNames.h"
#include "app/QelFiles.h"
#include "output/dialogs/ExportDlg.h"
#include "output/dialogs/OutputDialogIds.h"
#include "platform/core/SafeFile.h"
#include "platform/gui/detail/WndState.h"
#include "shared/Messages.h"
#include "tests/support/DocumentFixture.h"
#include "tests/support/OrganisationEntry.h"

using namespace doc_fixture;
using platform::gui::DialogDriver;
namespace fs = std::filesystem;

namespace {

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

std::vector<std::string> Lines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}

class ExportDlgTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        folder = fs::temp_directory_path() / ("qel_export_test_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "export");
        savedFolder = theFiles.m_directories.m_strExportDir;
        theFiles.m_directories.m_strExportDir = CString((folder / "export").string().c_str()) + "/";
        setup = AddSetup(doc);
    }
    void TearDown() override
    {
        theFiles.m_directories.m_strExportDir = savedFolder;
        fs::remove_all(folder);
        GuiTest::TearDown();
    }
    // Runs the dialog, pressing OK; the success message is expected unless
    // another box is given.
    int RunOk(const CString& box = g_strMsgExported)
    {
        ui.ExpectDialog(IDD_EXPORT, [](DialogDriver& d) { d.Click(IDOK); });
        ui.ExpectMessage(box);
        CExportDlg dlg;
        dlg.m_pDoc = &doc;
        return dlg.DoModal();
    }
    // The name typed into the field is refused with the message: the dialog
    // stays open with the focus on the field, and Cancel ends it.
    void ExpectNameRefused(UINT field, const std::string& name, const char* message)
    {
        ui.ExpectDialog(IDD_EXPORT, [&](DialogDriver& d) {
            d.Type(field, name.c_str());
            ui.ExpectMessage(message);
            d.Click(IDOK);
            EXPECT_FALSE(d.Ended()) << name;
            EXPECT_EQ(d.FocusId(), field);
            d.Click(IDCANCEL);
        });
        CExportDlg dlg;
        dlg.m_pDoc = &doc;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    std::vector<std::string> Files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder / "export"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path Export(const char* name) const { return folder / "export" / name; }

    fs::path folder;
    CString savedFolder;
    CQelDoc doc;
    ObserverSetup setup;
};

// Default names: PREDICTIONS (title, units and every prediction, hidden ones
// too) and ILOC1.txt (header lines with their blank lines, the events, a
// closing blank line; 76 bytes and a line feed each).
TEST_F(ExportDlgTest, DefaultsWriteThePredictionsTableAndOneIlocFile)
{
    AddPrediction(doc);
    PredictionSpec later;
    later.day = 16;
    AddPrediction(doc, later)->m_bSelected = 0;
    doc.m_predictions.m_selection.m_bShowAll = 0;
    doc.m_predictions.m_selection.m_nType = 2;
    ObservationSpec spec;
    spec.xzNumber = 0;
    CObservation* o = AddObservation(doc, setup, spec);
    o->m_strILOCComments = "gradual";
    ASSERT_EQ(RunOk(), IDOK);
    EXPECT_EQ(Files(), (std::vector<std::string>{"ILOC1.txt", "PREDICTIONS"}));

    const std::vector<std::string> table = Lines(Read(Export("PREDICTIONS")));
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0].size(), 152u);
    EXPECT_EQ(table[1].size(), 148u);
    EXPECT_EQ(table[1][table[1].find('\xB0')], '\xB0');
    EXPECT_EQ(table[3].substr(0, 11), " 16-03-2024");

    const std::string bytes = Read(Export("ILOC1.txt"));
    const std::vector<std::string> lines = Lines(bytes);
    ASSERT_EQ(lines.size(), 14u + 2u + 1u);
    EXPECT_EQ(bytes.size(), lines.size() * 77);
    const std::string blank(76, ' ');
    for (std::size_t i = 1; i < 14; i += 2)
        EXPECT_EQ(lines[i], blank) << i;
    EXPECT_EQ(lines[0], (std::string("PLACE NAME     UTRECHT, THE NETHERLANDS") + std::string(37, ' ')));
    EXPECT_EQ(lines[2].substr(0, 60), "ADDRESS        STERRENLAAN 12, 3511 AB  UTRECHT, THE NETHERL");
    EXPECT_EQ(lines[4].substr(0, 34), "E-MAIL ADDRESS JAN@EXAMPLE.INVALID");
    EXPECT_EQ(lines[6], "REPRESENTATIVE JAN JANSEN" + std::string(25, ' ') + "FORMS REQUIRED       NO   ");
    EXPECT_EQ(lines[8].substr(0, 19), "REPORTED TO    ILOC");
    // Fixed columns: codes, aperture, focal length, longitude, latitude,
    // height, datum and ID.
    EXPECT_EQ(lines[10], std::string("TANAM") + " 20   " + " 120  " + "  " + "  5 12  3.4  E" + "  " + "52  5  23.0  N" +
                             "  12  " + "WGS84       " + "NL01 " + "    ");
    EXPECT_EQ(lines[12], "OA  JAN JANSEN" + std::string(16, ' ') + "  NL01 " + std::string(39, ' '));
    EXPECT_EQ(lines[14], "0124 3152130123          NL01       1SERS3  1 1   11                     AA ");
    EXPECT_EQ(lines[15], "    GRADUAL" + std::string(65, ' '));
    EXPECT_EQ(lines[16], blank);
}

// A name typed in any script names the file by the same characters.
TEST_F(ExportDlgTest, NamesTypedInAnyScriptNameTheFiles)
{
    AddPrediction(doc);
    ui.ExpectDialog(IDD_EXPORT, [](DialogDriver& d) {
        auto* field = static_cast<QLineEdit*>(
            platform::gui::detail::FindChild(d.Dialog().GetState(), IDC_EXPORT_PREDICTIONS_FILE)->peer->Widget());
        field->setFocus();
        field->selectAll();
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("soirée 日"));
        QApplication::sendEvent(field, &typed);
        d.Click(IDOK);
    });
    ui.ExpectMessage(g_strMsgExported);
    CExportDlg dlg;
    dlg.m_pDoc = &doc;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(Files(), (std::vector<std::string>{"soirée 日"}));
}

// A second group goes to ILOC2.txt; a group of 100 to two files, events 1
// to 99 and then 1, under the same header.
TEST_F(ExportDlgTest, FilesAreNumberedOverTheWholeRun)
{
    AddObservations(doc, setup, 100);
    ObserverSetup other = AddSetup(doc, "Piet Pieters", "Zwolle");
    other.observer->m_strRecorder = "Marie";
    JoinOrganisation(other.observer, "Occultation Section");
    ObservationSpec late;
    late.year = 2025;
    AddObservation(doc, other, late);
    doc.m_files.m_exportOptions.m_bPredictions = 0;
    ASSERT_EQ(RunOk(), IDOK);
    EXPECT_EQ(Files(), (std::vector<std::string>{"ILOC1.txt", "ILOC2.txt", "ILOC3.txt"}));

    const std::vector<std::string> first = Lines(Read(Export("ILOC1.txt")));
    const std::vector<std::string> second = Lines(Read(Export("ILOC2.txt")));
    ASSERT_EQ(first.size(), 14u + 99u + 1u);
    ASSERT_EQ(second.size(), 14u + 1u + 1u);
    EXPECT_TRUE(std::equal(first.begin(), first.begin() + 14, second.begin()));
    EXPECT_EQ(first[14].substr(0, 2), "01");
    EXPECT_EQ(first[14 + 98].substr(0, 2), "99");
    EXPECT_EQ(second[14].substr(0, 2), "01");
    EXPECT_EQ(second[14].substr(2, 6), "24 622");  // the hundredth day: 22 June
    for (const auto& line : first)
        EXPECT_EQ(line.size(), 76u);

    // Through an organisation, with a recorder: its address, e-mail and name,
    // the representative still the observer, an OB line and letter B.
    const std::vector<std::string> third = Lines(Read(Export("ILOC3.txt")));
    ASSERT_EQ(third.size(), 16u + 1u + 1u);
    EXPECT_EQ(third[2].substr(0, 66), "ADDRESS        POSTBUS 1, 1000 AA AMSTERDAM, THE NETHERLANDS      ");
    EXPECT_EQ(third[4].substr(0, 34), "E-MAIL ADDRESS SECTION@EXAMPLE.ORG");
    EXPECT_EQ(third[6].substr(0, 27), "REPRESENTATIVE PIET PIETERS");
    EXPECT_EQ(third[8].substr(0, 34), "REPORTED TO    OCCULTATION SECTION");
    EXPECT_EQ(third[14].substr(0, 10), "OB  MARIE ");
    EXPECT_EQ(third[16].substr(73), "AAB");
}

// The address line leaves out parts of blanks and names the country once,
// also for the report address table's entries completed as the
// Organisation dialog asks (their third line the country).
TEST_F(ExportDlgTest, AddressLineLeavesOutBlankPartsAndNamesTheCountryOnce)
{
    AddObservation(doc, setup);
    doc.m_files.m_exportOptions.m_bPredictions = 0;
    COrganisation& organisation = setup.observer->m_organisation;
    const COrganisation direct = organisation;
    const struct {
        const char* country;  // the table entry's, or none for a direct report
        const char* street;
        const char* address;
    } cases[] = {
        {"The Netherlands", "", "POSTBUS 1, 1000 AA AMSTERDAM, THE NETHERLANDS"},
        {"Chad", "", "POSTBUS 1, 1000 AA AMSTERDAM, JAPAN"},  // the international entry
        {nullptr, "", "3511 AB  UTRECHT, THE NETHERLANDS"},
        {nullptr, " ", "3511 AB  UTRECHT, THE NETHERLANDS"},
    };
    for (const auto& c : cases) {
        organisation = direct;
        if (c.country != nullptr) {
            organisation.m_strCountry = c.country;
            SetDefaultOrganisation(organisation, c.country);
            organisation_entry::Complete(organisation);
        }
        setup.observer->m_strStreet = c.street;
        ASSERT_EQ(RunOk(), IDOK);
        const std::vector<std::string> lines = Lines(Read(Export("ILOC1.txt")));
        ASSERT_GT(lines.size(), 2u);
        EXPECT_EQ(lines[2], ("ADDRESS        " + std::string(c.address)).append(76 - 15 - strlen(c.address), ' '))
            << (c.country ? c.country : "direct");
    }
}

// One observer reporting through an organisation that the Organisation
// dialog would refuse stops every ILOC file of the run (the other reports
// directly); the box names the observer and says what to fill in. The
// predictions table needs no organisation and is written; without it,
// nothing is.
TEST_F(ExportDlgTest, IncompleteOrganisationWritesNoIlocFile)
{
    AddPrediction(doc);
    AddObservation(doc, setup);
    ObserverSetup piet = AddSetup(doc, "Piet Pieters", "Zwolle");
    AddObservation(doc, piet);
    COrganisation& organisation = piet.observer->m_organisation;
    const struct {
        CString COrganisation::*field;
        const char* text;
        const char* problem;
    } cases[] = {
        {&COrganisation::m_strAddress1, " ", g_strMsgOrganisationIncomplete},
        {&COrganisation::m_strContact, "\t", g_strMsgOrganisationIncomplete},
        {&COrganisation::m_strCountry, "", g_strMsgOrganisationIncomplete},
        {&COrganisation::m_strEmail, "section@netherlands.invalid", g_strMsgOrganisationEmailPlaceholder},
    };
    for (const auto& c : cases) {
        JoinOrganisation(piet.observer, "Occultation Section");
        organisation.*c.field = c.text;
        CString refused;
        refused.Format(g_strMsgReportOrganisation, "Piet Pieters");
        refused += CString("\n") + c.problem;
        ASSERT_EQ(RunOk(refused + "\n\n" + g_strMsgExportedPredictionsTable), IDOK);
        EXPECT_EQ(Files(), std::vector<std::string>{"PREDICTIONS"}) << c.text;
        fs::remove(Export("PREDICTIONS"));
        if (c.field == &COrganisation::m_strEmail) {
            doc.m_files.m_exportOptions.m_bPredictions = 0;
            ASSERT_EQ(RunOk(refused), IDOK);
            EXPECT_TRUE(Files().empty());
        }
    }
}

TEST_F(ExportDlgTest, UnplainOrEmptyNamesAreRefusedAndNothingIsWritten)
{
    AddPrediction(doc);
    AddObservation(doc, setup);
    const std::string tooLong(201, 'x');
    struct Case {
        UINT field;
        const char* name;
        const char* message;
    } cases[] = {
        {IDC_EXPORT_PREDICTIONS_FILE, "", g_strMsgFileNameEmpty},
        {IDC_EXPORT_ILOC_FILE, "", g_strMsgFileNameEmpty},
        {IDC_EXPORT_PREDICTIONS_FILE, "../x", g_strMsgFileNameNotPlain},
        {IDC_EXPORT_ILOC_FILE, "a/b", g_strMsgFileNameNotPlain},
        {IDC_EXPORT_ILOC_FILE, "a\\b", g_strMsgFileNameNotPlain},
        {IDC_EXPORT_PREDICTIONS_FILE, "new\nline", g_strMsgFileNameControlCharacter},
        {IDC_EXPORT_ILOC_FILE, "tab\tname", g_strMsgFileNameControlCharacter},
        {IDC_EXPORT_PREDICTIONS_FILE, tooLong.c_str(), g_strMsgFileNameTooLong},
    };
    for (const Case& c : cases)
        ExpectNameRefused(c.field, c.name, c.message);
    EXPECT_TRUE(Files().empty());
    EXPECT_FALSE(fs::exists(folder / "x"));
    EXPECT_EQ(doc.m_files.m_directories.m_strPredictionsName, "PREDICTIONS");
}

// A line break or another control character beyond ASCII, pasted into a
// name, is refused as a tab is, and no file is written; the printable
// characters next to them are taken. A name the document kept from a
// one-byte encoding, its 0x80 a letter, is taken as it is.
TEST_F(ExportDlgTest, PastedControlCharactersBeyondAsciiAreRefused)
{
    AddPrediction(doc);
    for (const PastedCharacter& c : g_aPastedCharacters) {
        SCOPED_TRACE(c.what);
        const QString pasted = QString("pre") + QChar(c.character) + "dictions";
        ui.ExpectDialog(IDD_EXPORT, [&](DialogDriver& d) {
            PasteInto(d, IDC_EXPORT_PREDICTIONS_FILE, pasted);
            ui.ExpectMessage(c.refused ? g_strMsgFileNameControlCharacter : g_strMsgExported);
            d.Click(IDOK);
            EXPECT_EQ(d.Ended(), !c.refused);
            if (c.refused) {
                EXPECT_EQ(d.FocusId(), static_cast<UINT>(IDC_EXPORT_PREDICTIONS_FILE));
                d.Click(IDCANCEL);
            }
        });
        CExportDlg dlg;
        dlg.m_pDoc = &doc;
        EXPECT_EQ(dlg.DoModal(), c.refused ? IDCANCEL : IDOK);
        const std::string name = pasted.toUtf8().toStdString();
        EXPECT_EQ(Files(), c.refused ? std::vector<std::string>{} : std::vector<std::string>{name});
        fs::remove_all(folder / "export");
        fs::create_directories(folder / "export");
    }
    doc.m_files.m_directories.m_strPredictionsName = "Pr\x80" "ces";
    ASSERT_EQ(RunOk(), IDOK);
    EXPECT_EQ(Files(), std::vector<std::string>{"Pr\x80" "ces"});
}

// ".." without a slash names the folder above the export folder and "." the
// export folder itself: both refused before anything is written.
TEST_F(ExportDlgTest, DotNamesAreRefusedWithoutASlash)
{
    AddPrediction(doc);
    AddObservation(doc, setup);
    for (const char* name : {"..", "."})
        for (UINT field : {IDC_EXPORT_PREDICTIONS_FILE, IDC_EXPORT_ILOC_FILE})
            ExpectNameRefused(field, name, g_strMsgFileNameNotPlain);
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);  // only export/
    ui.ExpectDialog(IDD_EXPORT, [](DialogDriver& d) {
        d.Type(IDC_EXPORT_PREDICTIONS_FILE, "january.txt");
        d.Click(IDOK);
    });
    ui.ExpectMessage(g_strMsgExported);
    CExportDlg plain;
    plain.m_pDoc = &doc;
    EXPECT_EQ(plain.DoModal(), IDOK);
    EXPECT_TRUE(fs::exists(Export("january.txt")));
}

// Without predictions the table's choice is greyed: it keeps its tick but
// writes nothing, so an earlier full table stays as it was, whatever its
// greyed name; without numbered observations no ILOC file; both cleared:
// nothing written, the closing message all the same.
TEST_F(ExportDlgTest, EmptyOrClearedKinds)
{
    const std::string earlier = "    Date   \n\n 15-03-2024 a full table\n";
    std::ofstream(Export("PREDICTIONS"), std::ios::binary) << earlier;
    doc.m_files.m_directories.m_strPredictionsName = "";
    ui.ExpectDialog(IDD_EXPORT, [](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_EXPORT_PREDICTIONS));
        EXPECT_FALSE(d.Enabled(IDC_EXPORT_ILOC_FILE));
        EXPECT_EQ(d.Check(IDC_EXPORT_PREDICTIONS), BST_CHECKED);
        d.Click(IDOK);
    });
    ui.ExpectMessage(g_strMsgExported);
    CExportDlg empty;
    empty.m_pDoc = &doc;
    EXPECT_EQ(empty.DoModal(), IDOK);
    EXPECT_EQ(Files(), std::vector<std::string>{"PREDICTIONS"});
    EXPECT_EQ(Read(Export("PREDICTIONS")), earlier);
    EXPECT_EQ(doc.m_files.m_exportOptions.m_bPredictions, 1);
    doc.m_files.m_directories.m_strPredictionsName = g_strDefaultPredictionsFile;
    fs::remove(Export("PREDICTIONS"));

    // Only a graze limit event: not numbered, so no ILOC files.
    ObservationSpec limit;
    limit.graze = true;
    limit.grazeEvent = "Started";
    AddObservation(doc, setup, limit);
    AddPrediction(doc);
    ui.ExpectDialog(IDD_EXPORT, [](DialogDriver& d) {
        EXPECT_FALSE(d.Enabled(IDC_EXPORT_ILOC));
        d.Click(IDC_EXPORT_PREDICTIONS);
        d.Click(IDOK);
    });
    ui.ExpectMessage(g_strMsgExported);
    CExportDlg cleared;
    cleared.m_pDoc = &doc;
    EXPECT_EQ(cleared.DoModal(), IDOK);
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(doc.m_files.m_exportOptions.m_bPredictions, 0);
    EXPECT_EQ(doc.m_files.m_exportOptions.m_bIloc, 1);
}

// An event whose numbers or comment line the file lines cannot hold is
// named in the closing box with what it loses; the lines keep the format.
// Ten events are named, then the count of the others.
TEST_F(ExportDlgTest, EventsWrittenInPartAreNamed)
{
    CObservation* cut = AddObservation(doc, setup);
    cut->m_fReactionTime = 1.2f;
    cut->m_fTemperature = -12.0f;
    cut->m_strILOCComments = CString('c', 72) + "fits no more";
    cut->m_strObserverNumber = "123";
    ObservationSpec later;
    later.day = 16;
    AddObservation(doc, setup, later)->m_strILOCComments = "short";
    doc.m_files.m_exportOptions.m_bPredictions = 0;
    CString expected = CString(g_strMsgExported) + "\n\n" + g_strMsgExportLosses + "\nILOC1.txt, event 1, " +
                       cut->m_strDate + " " + cut->m_strTime +
                       ": observer number \"123\" written as \"12\"; comment line without \"" + CString('c', 40) +
                       "...\"";
    ASSERT_EQ(RunOk(expected), IDOK);
    EXPECT_EQ(ui.m_messages.size(), 1u);
    const std::vector<std::string> lines = Lines(Read(Export("ILOC1.txt")));
    ASSERT_EQ(lines.size(), 14u + 4u + 1u);
    for (const auto& line : lines)
        EXPECT_EQ(line.size(), 76u);
    EXPECT_EQ(lines[14].substr(30, 6), "  12  ");
    EXPECT_EQ(lines[15].substr(0, 49), "    REACTION TIME = 1.2 S. TEMPERATURE = -12 C. C");
    EXPECT_EQ(lines[17], "    SHORT" + std::string(67, ' '));

    AddObservations(doc, setup, 11, later);
    CString many = CString(g_strMsgExported) + "\n\n" + g_strMsgExportLosses;
    int event = 0;
    for (POSITION pos = doc.m_observations.m_list.GetHeadPosition(); pos != nullptr;) {
        CObservation* o = doc.m_observations.m_list.GetNext(pos);
        o->m_strObserverNumber = "123";
        o->m_strILOCComments = "";
        if (++event <= 10)
            many.AppendFormat("\nILOC1.txt, event %d, %s %s: observer number \"123\" written as \"12\"", event,
                              o->m_strDate.c_str(), o->m_strTime.c_str());
    }
    ASSERT_EQ(event, 13);
    ASSERT_EQ(RunOk(many + "\nand 3 more events"), IDOK);
}

// A station ID longer than its five columns (older documents) is written as
// its first five on every line, the records, the T line and the OA line
// alike, and the closing box names it once for each file; a signal-to-noise
// ratio the record's two columns cannot hold is left blank and named with
// its event, never written clipped.
TEST_F(ExportDlgTest, CutStationIdsAndUnwrittenRatiosAreNamed)
{
    setup.station->m_strId = "ABCDEFG";
    const struct {
        float ratio;
        const char* columns;  // 48-49
        const char* named;    // empty: not named
    } cases[] = {
        {150.0f, "  ", "150.0"},
        {-4.0f, "  ", "-4.0"},
        {0.4f, "  ", "0.4"},
        {99.4f, "99", ""},
        {0.5f, " 1", ""},
        {0.0f, "  ", ""},
    };
    doc.m_files.m_exportOptions.m_bPredictions = 0;
    CString losses;
    int event = 0;
    for (const auto& c : cases) {
        ObservationSpec spec;
        spec.day = 10 + event;
        CObservation* o = AddObservation(doc, setup, spec);
        o->m_fSignalToNoise = c.ratio;
        ++event;
        if (*c.named != '\0')
            losses.AppendFormat("\nILOC1.txt, event %d, %s %s: signal-to-noise ratio %s dB left blank (its two "
                                "columns hold 1 to 99 dB)",
                                event, o->m_strDate.c_str(), o->m_strTime.c_str(), c.named);
    }
    ASSERT_EQ(RunOk(CString(g_strMsgExported) + "\n\n" + g_strMsgExportHeaderCuts +
                    "\nILOC1.txt, station ID \"ABCDEFG\" written as \"ABCDE\"\n\n" + g_strMsgExportLosses + losses),
              IDOK);
    const std::vector<std::string> lines = Lines(Read(Export("ILOC1.txt")));
    ASSERT_EQ(lines.size(), 14u + std::size(cases) + 1u);
    EXPECT_EQ(lines[10].substr(67), "ABCDE    ") << lines[10];
    EXPECT_EQ(lines[12].substr(0, 4), "OA  ");
    EXPECT_EQ(lines[12].substr(30, 8), "  ABCDE ") << lines[12];
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string& record = lines[14 + i];
        EXPECT_EQ(record.size(), 76u);
        EXPECT_EQ(record.substr(25, 6), "ABCDE ") << record;
        EXPECT_EQ(record.substr(47, 2), cases[i].columns) << cases[i].ratio;
    }
}

// Writes that fail leave the older file whole and no temporary file, and
// end with a box naming the files and the causes instead of the success
// text; a folder of the table's name is told as such, and the ILOC file
// beside it is written.
TEST_F(ExportDlgTest, FailedWritesKeepOlderFilesAndAreReported)
{
    AddPrediction(doc);
    AddObservation(doc, setup);
    const std::string older = "older table\n";
    std::ofstream(Export("PREDICTIONS"), std::ios::binary) << older;
    const CString folderText = theFiles.m_directories.m_strExportDir;
    const CString full = CString(": ") + std::strerror(ENOSPC);
    const CString expected = CString(g_strMsgExportFailed) + "\n" + folderText + "PREDICTIONS" + full + "\n" +
                             folderText + "ILOC1.txt" + full;

    // Every write fails after 8 bytes, as on a full disk.
    ui.ExpectDialog(IDD_EXPORT, [](DialogDriver& d) { d.Click(IDOK); });
    ui.ExpectMessage(expected);
    CExportDlg dlg;
    dlg.m_pDoc = &doc;
    int result = 0;
    {
        platform::ScopedSafeFileFault full(8);
        result = dlg.DoModal();
    }

    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Read(Export("PREDICTIONS")), older);
    EXPECT_EQ(Files(), std::vector<std::string>{"PREDICTIONS"});
    for (const CString& box : ui.m_messages)
        EXPECT_NE(box, g_strMsgExported);

    fs::remove(Export("PREDICTIONS"));
    fs::create_directory(Export("PREDICTIONS"));
    ASSERT_EQ(RunOk(CString(g_strMsgExportFailed) + "\n" + folderText + "PREDICTIONS: " + std::strerror(EISDIR)),
              IDOK);
    EXPECT_TRUE(fs::is_directory(Export("PREDICTIONS")));
    EXPECT_EQ(Files(), (std::vector<std::string>{"ILOC1.txt", "PREDICTIONS"}));
}

// A predictions table named as one of the run's ILOC files, also in other
// letter case or with the number a later file adds, is refused before
// anything is written: the box names both, and the dialog stays open on the
// table's name. A number the run does not reach meets nothing.
TEST_F(ExportDlgTest, NamesThatWouldMeetAreRefusedBeforeAnythingIsWritten)
{
    AddPrediction(doc);
    AddObservations(doc, setup, 100);  // ILOC1.txt and ILOC2.txt
    const struct {
        const char* table;
        const char* iloc;
        const char* meets;  // the ILOC file refused, or none
    } cases[] = {
        {"ILOC1.txt", "ILOC", "ILOC1.txt"},
        {"iloc2.TXT", "ILOC", "ILOC2.txt"},
        {"r\xC3\xA9sultat1.txt", "R\xC3\x89SULTAT", "R\xC3\x89SULTAT1.txt"},  // é and É in UTF-8
        {"ILOC3.txt", "ILOC", nullptr},
        {"ILOC1.txt", "ILOC1", nullptr},  // ILOC11.txt and ILOC12.txt
        {"ILOC1.txt", "ILOC", nullptr},   // ILOC files not ticked
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + c.iloc);
        const bool unticked = &c == &cases[std::size(cases) - 1];
        doc.m_files.m_directories.m_strPredictionsName = "PREDICTIONS";
        doc.m_files.m_directories.m_strIlocName = "ILOC";
        doc.m_files.m_exportOptions.m_bIloc = unticked ? 0 : 1;
        CString refused;
        if (c.meets != nullptr)
            refused.Format(g_strMsgExportNamesMeet, c.table, c.meets);
        ui.ExpectDialog(IDD_EXPORT, [&](DialogDriver& d) {
            d.Type(IDC_EXPORT_PREDICTIONS_FILE, c.table);
            d.Type(IDC_EXPORT_ILOC_FILE, c.iloc);
            ui.ExpectMessage(c.meets != nullptr ? refused : CString(g_strMsgExported));
            d.Click(IDOK);
            if (c.meets == nullptr)
                return;
            EXPECT_FALSE(d.Ended());
            EXPECT_EQ(d.FocusId(), static_cast<UINT>(IDC_EXPORT_PREDICTIONS_FILE));
            d.Click(IDCANCEL);
        });
        CExportDlg dlg;
        dlg.m_pDoc = &doc;
        EXPECT_EQ(dlg.DoModal(), c.meets != nullptr ? IDCANCEL : IDOK);
        if (c.meets != nullptr) {
            EXPECT_TRUE(Files().empty());
            EXPECT_EQ(doc.m_files.m_directories.m_strPredictionsName, "PREDICTIONS");
            continue;
        }
        std::vector<std::string> written = {c.table};
        if (!unticked)
            for (int n : {1, 2})
                written.push_back(c.iloc + std::to_string(n) + ".txt");
        std::sort(written.begin(), written.end());
        EXPECT_EQ(Files(), written);
        EXPECT_EQ(Lines(Read(Export(c.table))).size(), 3u);  // the table, not an ILOC file
        fs::remove_all(folder / "export");
        fs::create_directories(folder / "export");
    }
}

// Names that meet only through a link in the export folder (a symbolic link
// to a file there or to a name not there yet, a hard link) are refused before
// anything is written, ILOC files among themselves too (also a link to a
// name that differs in letter case only); the folder keeps its files and
// links as they were. A link to a file no other name reaches is
// written through.
TEST_F(ExportDlgTest, NamesThatMeetThroughALinkAreRefusedBeforeAnythingIsWritten)
{
    AddPrediction(doc);
    AddObservations(doc, setup, 100);  // ILOC1.txt and ILOC2.txt
    const std::string old = "old ILOC file\n";
    enum Link { Symbolic, Hard };
    const struct {
        const char* name;     // the link made in the folder
        const char* target;   // what it leads to
        bool targetExists;
        Link link;
        const char* refused;  // the other name of the message, or none
        UINT field;
    } cases[] = {
        {"table.txt", "ILOC1.txt", true, Symbolic, "ILOC1.txt", IDC_EXPORT_PREDICTIONS_FILE},
        {"table.txt", "ILOC2.txt", false, Symbolic, "ILOC2.txt", IDC_EXPORT_PREDICTIONS_FILE},
        {"table.txt", "ILOC1.txt", true, Hard, "ILOC1.txt", IDC_EXPORT_PREDICTIONS_FILE},
        {"ILOC2.txt", "ILOC1.txt", true, Symbolic, "ILOC2.txt", IDC_EXPORT_ILOC_FILE},
        {"ILOC2.txt", "iloc1.txt", false, Symbolic, "ILOC2.txt", IDC_EXPORT_ILOC_FILE},  // one on many disks
        {"table.txt", "kept.txt", false, Symbolic, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " -> " + c.target);
        fs::remove_all(folder / "export");
        fs::create_directories(folder / "export");
        if (c.targetExists)
            std::ofstream(Export(c.target), std::ios::binary) << old;
        if (c.link == Symbolic)
            fs::create_symlink(c.target, Export(c.name));
        else
            fs::create_hard_link(Export(c.target), Export(c.name));
        std::vector<std::string> before = Files();
        doc.m_files.m_directories.m_strPredictionsName = "PREDICTIONS";
        CString refused;
        if (c.refused != nullptr)
            refused.Format(c.field == IDC_EXPORT_PREDICTIONS_FILE ? g_strMsgExportNamesMeet : g_strMsgExportIlocNamesMeet,
                           c.field == IDC_EXPORT_PREDICTIONS_FILE ? "table.txt" : "ILOC1.txt", c.refused);
        ui.ExpectDialog(IDD_EXPORT, [&](DialogDriver& d) {
            d.Type(IDC_EXPORT_PREDICTIONS_FILE, "table.txt");
            d.Type(IDC_EXPORT_ILOC_FILE, "ILOC");
            ui.ExpectMessage(c.refused != nullptr ? refused : CString(g_strMsgExported));
            d.Click(IDOK);
            if (c.refused == nullptr)
                return;
            EXPECT_FALSE(d.Ended());
            EXPECT_EQ(d.FocusId(), c.field);
            d.Click(IDCANCEL);
        });
        CExportDlg dlg;
        dlg.m_pDoc = &doc;
        EXPECT_EQ(dlg.DoModal(), c.refused != nullptr ? IDCANCEL : IDOK);
        EXPECT_EQ(fs::is_symlink(Export(c.name)), c.link == Symbolic);
        if (c.refused != nullptr) {
            EXPECT_EQ(Files(), before);
            if (c.targetExists) {
                EXPECT_EQ(Read(Export(c.target)), old);
            }
            EXPECT_EQ(doc.m_files.m_directories.m_strPredictionsName, "PREDICTIONS");
            continue;
        }
        EXPECT_EQ(Lines(Read(Export("table.txt"))).size(), 3u);
        EXPECT_EQ(Lines(Read(Export("ILOC1.txt"))).front().size(), 76u);
        EXPECT_EQ(Lines(Read(Export("ILOC2.txt"))).front().size(), 76u);
    }
}

// The header lines keep the names whole: the OA line pads the observer's
// name to its 26 columns and the REPRESENTATIVE line to its 35, neither cuts
// it. A line longer than 76 characters is cut as the format asks, and the
// closing box names each such line of each file with what it loses.
// Windows-1252 letters are upper-cased as a to z are.
TEST_F(ExportDlgTest, HeaderLinesCutAtTheLineAreNamed)
{
    AddObservation(doc, setup);
    doc.m_files.m_exportOptions.m_bPredictions = 0;
    CObserver& observer = *setup.observer;
    observer.m_strName = "J\xE9r\xF4me M\xFCller-S\xF8rensen van Hoogenband";  // 37 characters
    observer.m_strEmail = "jerome.mueller-sorensen-vanden-hoogenband@observatory.example.org";
    observer.m_strStreet = "Sterrenwachtlaan 1234, achter de grote koepel";
    const CString expected = CString(g_strMsgExported) + "\n\n" + g_strMsgExportHeaderCuts +
                             "\nILOC1.txt, ADDRESS line without \"ht, The Netherlands\"" +
                             "\nILOC1.txt, E-MAIL ADDRESS line without \".org\"";
    ASSERT_EQ(RunOk(expected), IDOK);
    const std::vector<std::string> lines = Lines(Read(Export("ILOC1.txt")));
    ASSERT_EQ(lines.size(), 14u + 1u + 1u);
    for (const auto& line : lines)
        EXPECT_EQ(line.size(), 76u);
    const std::string name = "J\xC9R\xD4ME M\xDCLLER-S\xD8RENSEN VAN HOOGENBAND";
    EXPECT_EQ(lines[2], "ADDRESS        STERRENWACHTLAAN 1234, ACHTER DE GROTE KOEPEL, 3511 AB  UTREC");
    EXPECT_EQ(lines[4], "E-MAIL ADDRESS JEROME.MUELLER-SORENSEN-VANDEN-HOOGENBAND@OBSERVATORY.EXAMPLE");
    EXPECT_EQ(lines[6], "REPRESENTATIVE " + name + " FORMS REQUIRED       NO");
    EXPECT_EQ(lines[12], "OA  " + name + "  NL01 " + std::string(28, ' '));

    // One more line's worth of name: the forms answer no longer fits, and
    // that is said too.
    observer.m_strName += "-Smit";
    observer.m_strEmail = "jan@example.invalid";
    observer.m_strStreet = "Sterrenlaan 12";
    ASSERT_EQ(RunOk(CString(g_strMsgExported) + "\n\n" + g_strMsgExportHeaderCuts +
                    "\nILOC1.txt, REPRESENTATIVE line without \"NO\""),
              IDOK);
    EXPECT_EQ(Lines(Read(Export("ILOC1.txt")))[12].substr(0, 53), "OA  " + name + "-SMIT  NL01 ");
}

// The column switches changed through "&Fields" stay, also after Cancel.
TEST_F(ExportDlgTest, FieldsChangesStayAfterCancel)
{
    AddPrediction(doc);
    AddObservation(doc, setup);
    ui.ExpectDialog(IDD_EXPORT, [this](DialogDriver& d) {
        ui.ExpectDialog(IDD_PREDICTION_FIELDS, [](DialogDriver& f) {
            f.Click(IDC_FIELDS_FIRST + 35);  // ZC Number
            f.Click(IDOK);
        });
        d.Click(IDC_EXPORT_FIELDS);
        d.Click(IDC_EXPORT_ILOC);
        d.Click(IDCANCEL);
    });
    CExportDlg dlg;
    dlg.m_pDoc = &doc;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(doc.m_files.m_reports.m_fields.m_bZCNumber, 1);
    EXPECT_EQ(doc.m_files.m_exportOptions.m_bIloc, 1);
}

}  // namespace
