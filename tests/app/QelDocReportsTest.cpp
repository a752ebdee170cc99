// File, Export and File, Print of a document saved while the Organisation
// dialog still took the report address table's placeholders: the observer's
// organisation has blank address lines and an e-mail address in the
// ".invalid" domain. No ILOC report goes out until the organisation is
// completed in that dialog; what needs no organisation still does.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "QelDocTestSupport.h"
#include "app/Resource.h"
#include "output/dialogs/OutputDialogIds.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/gui/DrawRecorder.h"
#include "registry/ObserverEntry.h"
#include "registry/dialogs/settings/SettingsDialogIds.h"
#include "tests/support/DocumentFixture.h"
#include "tests/support/OrganisationEntry.h"

using namespace doc_fixture;
using platform::gui::DialogDriver;
namespace fs = std::filesystem;

namespace {

const char* const kFixture = QEL_TEST_DATA_DIR "/IncompleteOrganisation.qel";

// The fixture as it was made (written again with QEL_WRITE_TEST_DATA set):
// Jan Jansen, added in the Observer dialog with the default organisation of
// The Netherlands taken as it came, one prediction and one observation.
void WriteFixture()
{
    CQelDoc doc;
    const ObserverSetup jan = AddSetup(doc);
    SetNewObserverOrganisation(*jan.observer);
    SpecifyPredictions(doc, jan);
    doc_fixture::AddPrediction(doc);
    AddObservation(doc, jan);
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    std::ofstream(kFixture, std::ios::binary) << std::string(file.GetData().begin(), file.GetData().end());
}

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

class QelDocReportsTest : public QelAppTest {
protected:
    void SetUp() override
    {
        QelAppTest::SetUp();
        if (std::getenv("QEL_WRITE_TEST_DATA") != nullptr)
            WriteFixture();
        Start();
        doc = dynamic_cast<CQelDoc*>(app.OpenDocumentFile(kFixture));
        ASSERT_NE(doc, nullptr);
        exportFolder = theFiles.m_directories.m_strExportDir.c_str();
    }
    void ExportWithBox(const CString& box)
    {
        ui.ExpectDialog(IDD_EXPORT, [](DialogDriver& d) { d.Click(IDOK); });
        ui.ExpectMessage(box);
        EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_EXPORT));
    }
    // Prints to a recorder; the number of pages drawn.
    int Print()
    {
        CDrawRecorder recorder;
        platform::gui::PrintDestination dest;
        dest.kind = platform::gui::PrintDestination::Kind::Recorder;
        dest.recorder = &recorder;
        ui.ExpectPrint(dest);
        EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_PRINT));
        int pages = 0;
        while (!recorder.TextsOfPage(pages + 1).empty())
            ++pages;
        return pages;
    }

    CQelDoc* doc = nullptr;
    fs::path exportFolder;
};

TEST_F(QelDocReportsTest, NoIlocReportUntilTheOrganisationIsComplete)
{
    const COrganisation& organisation = doc->m_settings.m_observers.GetHead()->m_organisation;
    ASSERT_EQ(organisation.m_strAddress1, " ");
    ASSERT_EQ(organisation.m_strEmail, "occultations@netherlands.invalid");
    CString refused;
    refused.Format(g_strMsgReportOrganisation, "Jan Jansen");
    refused += CString("\n") + g_strMsgOrganisationIncomplete;

    // Export: the box says what to fill in; the predictions table is written,
    // no ILOC file.
    ExportWithBox(refused + "\n\n" + g_strMsgExportedPredictionsTable);
    EXPECT_TRUE(fs::exists(exportFolder / "PREDICTIONS"));
    EXPECT_FALSE(fs::exists(exportFolder / "ILOC1.txt"));

    // Print: the same box, then the prediction page without the two form
    // pages; with the forms alone, the box and nothing else.
    ui.ExpectMessage(refused);
    EXPECT_EQ(Print(), 1);
    CReports& reports = doc->m_files.m_reports;
    reports.m_bPredictions = reports.m_bGrazes = 0;
    ui.ExpectMessage(refused);
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_PRINT));
    ui.ExpectMessage(refused);
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_PRINT_PREVIEW));

    // The address completed, the e-mail address is asked for next.
    doc->m_settings.m_observers.GetHead()->m_organisation.m_strAddress1 = "Postbus 1";
    doc->m_settings.m_observers.GetHead()->m_organisation.m_strAddress2 = "1000 AA Amsterdam";
    refused.Format(g_strMsgReportOrganisation, "Jan Jansen");
    refused += CString("\n") + g_strMsgOrganisationEmailPlaceholder;
    ui.ExpectMessage(refused);
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_PRINT));

    // Completed in the Organisation dialog: the report goes out as before.
    ui.ExpectDialog(IDD_OBSERVER, [this](DialogDriver& d) {
        ui.ExpectDialog(IDD_ORGANISATION, [](DialogDriver& o) { organisation_entry::CompleteAndOk(o); });
        d.Click(IDC_OBS_ORGANISATION);
        d.Click(IDOK);
    });
    EXPECT_TRUE(frame->ExecuteCommand(ID_SETTINGS_OBSERVER));
    ExportWithBox(g_strMsgExported);
    const std::string iloc = Read(exportFolder / "ILOC1.txt");
    EXPECT_EQ(iloc.substr(2 * 77, 76).substr(0, 60), "ADDRESS        POSTBUS 1, 1000 AA AMSTERDAM, THE NETHERLANDS");
    EXPECT_EQ(iloc.substr(4 * 77, 76).substr(0, 34), "E-MAIL ADDRESS SECTION@EXAMPLE.ORG");
    EXPECT_EQ(Print(), 2);
}

}  // namespace
