// A document built in code and kept as test data: it is written byte for
// byte as stored, read back and written again unchanged, and gives the same
// reports as the document it was built from.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "output/ReportFiles.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "tests/support/DocumentFixture.h"

namespace {

using namespace doc_fixture;

const char* const kDataFile = QEL_TEST_DATA_DIR "/ReportDocument.qel";

// Two observers (one through an organisation, with a recorder), a graze
// with points and its pair, a planet, observations of both observers with a
// graze limit event, linked to their predictions as a run links them.
void BuildReportDocument(CQelDoc& doc)
{
    const ObserverSetup jan = AddSetup(doc);
    const ObserverSetup piet = AddSetup(doc, "Piet Pieters", "Zwolle");
    piet.observer->m_strRecorder = "Marie Pieters";
    JoinOrganisation(piet.observer, "Occultation Section");
    SpecifyPredictions(doc, jan);

    PredictionSpec graze;
    graze.graze = true;
    graze.xzNumber = 1234;
    graze.name = "Graze star";
    CPrediction* first = AddPrediction(doc, graze);
    AddGrazePoints(first, 12);
    graze.phenomenon = "Reappearence";
    graze.minute = 34;
    AddGrazePoints(AddPrediction(doc, graze), 12);
    PredictionSpec planet;
    planet.day = 18;
    planet.name = "Mars";
    planet.limb = "Bright limb";
    CPrediction* mars = AddPrediction(doc, planet);

    ObservationSpec spec;
    spec.day = 18;
    CObservation* seen = AddObservation(doc, jan, spec);
    seen->m_strILOCComments = "gradual";
    seen->m_pPrediction = mars;
    mars->m_pObservation = seen;
    ObservationSpec limit;
    limit.graze = true;
    limit.grazeEvent = "Started";
    limit.limb = "";
    limit.phenomenon = "";
    AddObservation(doc, jan, limit);
    AddObservations(doc, piet, 3);
}

std::string Store(CQelDoc& doc)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    return std::string(file.GetData().begin(), file.GetData().end());
}

std::string ReadFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(ReportDocument, StoredFormRoundTripsByteForByte)
{
    CQelDoc built;
    BuildReportDocument(built);
    const std::string bytes = Store(built);
    if (std::getenv("QEL_WRITE_TEST_DATA") != nullptr)
        std::ofstream(kDataFile, std::ios::binary) << bytes;
    const std::string stored = ReadFile(kDataFile);
    ASSERT_FALSE(stored.empty()) << kDataFile;
    EXPECT_EQ(bytes, stored) << "the document built in code no longer writes the stored test data";

    CQelDoc read;
    CMemFile file(reinterpret_cast<const BYTE*>(stored.data()), stored.size());
    ASSERT_TRUE(read.LoadFrom(file));
    EXPECT_EQ(Store(read), stored);
    EXPECT_EQ(read.m_predictions.m_nCount, 3);
    EXPECT_EQ(read.m_observations.m_nNumbered, 4);
    ASSERT_NE(read.m_predictions.m_pGrazePrediction, nullptr);
    EXPECT_EQ(read.m_predictions.m_pGrazePrediction->m_grazePoints.GetCount(), 12);

    EXPECT_EQ(PredictionsTableBytes(read), PredictionsTableBytes(built));
    const std::vector<CReportFile> fromBuilt = ILOCReportFiles(built, "ILOC");
    const std::vector<CReportFile> fromRead = ILOCReportFiles(read, "ILOC");
    ASSERT_EQ(fromRead.size(), 2u);
    ASSERT_EQ(fromBuilt.size(), 2u);
    for (std::size_t i = 0; i < fromRead.size(); ++i) {
        EXPECT_EQ(fromRead[i].name, fromBuilt[i].name);
        EXPECT_EQ(fromRead[i].bytes, fromBuilt[i].bytes) << i;
    }
}

}  // namespace
