#pragma once

// The New Predictions, Prediction Filtering and Computing Predictions
// dialogs on a document with one observer (born 12 May 1970, experience 3),
// a 20 cm telescope and a station at Utrecht, The Netherlands. The
// application's ephemeris folder is a fresh one of the test's own, and no
// limb data are found.

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "GuiTestSupport.h"
#include "app/QelDoc.h"
#include "app/QelFiles.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/gui/Afx.h"
#include "predictions/dialogs/NewPredictionsDialogIds.h"
#include "predictions/dialogs/PredictionDialogIds.h"
#include "shared/Messages.h"
#include "tests/support/DocumentFixture.h"

namespace new_predictions_test {

using platform::gui::DialogDriver;

// The document as its file stores it.
inline std::vector<BYTE> Saved(CQelDoc& doc)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    ar.Close();
    return file.GetData();
}

class NewPredictionsDialogTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = std::filesystem::temp_directory_path() /
                ("qel_newpred_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        m_oldEphemerisDir = theFiles.m_directories.m_strEphemerisDir;
        theFiles.m_directories.m_strEphemerisDir = (m_dir.string() + "/").c_str();
        NoLimbData();
        setup = doc_fixture::AddSetup(doc);
    }
    void TearDown() override
    {
        theFiles.m_directories.m_strEphemerisDir = m_oldEphemerisDir;
        NoLimbData();
        std::filesystem::remove_all(m_dir);
        GuiTest::TearDown();
    }
    static void NoLimbData()
    {
        CLimbProfileFiles& limb = theFiles.m_limbProfileFiles;
        limb.m_bWattsFull = limb.m_bWattsPartial = limb.m_bMoonLimb = FALSE;
        limb.m_bNoData = TRUE;
    }

    std::filesystem::path m_dir;
    CString m_oldEphemerisDir;
    CQelDoc doc;
    doc_fixture::ObserverSetup setup{};
};

}  // namespace new_predictions_test
