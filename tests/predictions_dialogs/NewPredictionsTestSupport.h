#pragma once

// The New Predictions, Prediction Filtering and Computing Predictions
// dialogs on a document with one observer (born 12 May 1970, experience 3),
// a 20 cm telescope and a station at Utrecht, The Netherlands. The
// application's ephemeris folder is a fresh one of the test's own, and no
// limb data are found.

#include <cmath>
#include <filesystem>
#include <map>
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
#include "predictions/Predictions.h"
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

// The filter values of a run by name, as numbers: radios by their index
// (0 the first; a source with no radio on is 2), the switches 1 for Yes.
using FilterValues = std::map<std::string, double>;

// What the prediction set holds, which a run applies.
inline FilterValues SetFilter(const CPredictions& set)
{
    return {{"algorithm", set.m_nFilterAlgorithm},
            {"favour", set.m_bFavorCompleteness},
            {"age", set.m_nObserverAge},
            {"experience", set.m_nExperience},
            {"aperture", set.m_dAperture},
            {"efficiency", set.m_dOpticalEfficiency},
            {"local horizon", set.m_nLocalHorizon},
            {"Sun altitude", set.m_dMaxSunAltitude},
            {"elongation", set.m_dMinElongation},
            {"lunar eclipses only", set.m_bLunarEclipsesOnly},
            {"limb data", set.m_nUseLimbData},
            {"limb source", set.m_nLimbDataSource},
            {"dark limb", set.m_dDarkLimbLimit},
            {"bright limb", set.m_dBrightLimbLimit},
            {"daytime", set.m_dDaytimeLimit},
            {"grazes only", set.m_bGrazesOnly},
            {"graze distance", set.m_dGrazeDistance},
            {"graze interval", set.m_dGrazeInterval},
            {"graze unit", set.m_nGrazeIntervalUnit},
            {"graze points", set.m_nGrazePointCount}};
}

// What Prediction Filtering shows; the graze points are those its OK counts.
inline FilterValues ShownFilter(const DialogDriver& f)
{
    auto number = [&f](UINT id) { return std::stod(std::string(f.Text(id).c_str())); };
    auto radio = [&f](UINT first, int count) {
        int i = 0;
        while (i < count && f.Check(first + static_cast<UINT>(i)) != BST_CHECKED)
            ++i;
        return i;
    };
    FilterValues shown{{"algorithm", radio(IDC_PF_ALGORITHM, 4)},
                       {"favour", radio(IDC_PF_SPEED, 2)},
                       {"age", number(IDC_PF_AGE)},
                       {"experience", number(IDC_PF_EXPERIENCE)},
                       {"aperture", number(IDC_PF_APERTURE)},
                       {"efficiency", number(IDC_PF_EFFICIENCY)},
                       {"local horizon", radio(IDC_PF_HORIZON_ON, 2)},
                       {"Sun altitude", number(IDC_PF_SUN_ALTITUDE)},
                       {"elongation", number(IDC_PF_ELONGATION)},
                       {"lunar eclipses only", 1 - radio(IDC_PF_ECLIPSES_YES, 2)},
                       {"limb data", radio(IDC_PF_LIMB_YES, 2)},
                       {"limb source", radio(IDC_PF_WATTS, 2)},
                       {"dark limb", number(IDC_PF_DARK_LIMB)},
                       {"bright limb", number(IDC_PF_BRIGHT_LIMB)},
                       {"daytime", number(IDC_PF_DAYTIME)},
                       {"grazes only", 1 - radio(IDC_PF_GRAZES_YES, 2)},
                       {"graze distance", number(IDC_PF_GRAZE_DISTANCE)},
                       {"graze interval", number(IDC_PF_GRAZE_INTERVAL)},
                       {"graze unit", f.CurSel(IDC_PF_DISTANCE_UNIT)}};
    shown["graze points"] = std::trunc(shown["graze distance"] * 2.0 / shown["graze interval"]);
    return shown;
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
