#include <gtest/gtest.h>

#include "output/GrazePointLine.h"
#include "registry/DutchGrid.h"
#include "tests/support/DocumentFixture.h"

namespace {

using namespace doc_fixture;

class GrazePointLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PredictionSpec spec;
        spec.graze = true;
        graze = AddPrediction(doc, spec);
        AddGrazePoints(graze, 3, 5.2, 52.1);
    }
    CString Line(int index)
    {
        CString line = "old";
        FormatGrazePointLine(line, doc.m_predictions, index);
        return line;
    }
    // Moves point 0 to the grid position X, Y (km).
    void PlaceOnGrid(double x, double y)
    {
        CGrazePoint* point = graze->m_grazePoints.GetHead();
        double height = 0.0;
        GridToGeographic(&point->m_dLongitude, &point->m_dLatitude, &height, x, y, 0.0, 0);
    }
    CQelDoc doc;
    CPrediction* graze = nullptr;
};

TEST_F(GrazePointLineTest, GeographicPointsShowDateTimeLongitudeAndLatitude)
{
    ASSERT_EQ(doc.m_predictions.m_pGrazePrediction, graze);
    EXPECT_EQ(Line(0), " 15-03-2024  21:30:12     5\xB0" "12'00\".0 E   52\xB0" "06'00\".0 N");
    EXPECT_EQ(Line(2), " 15-03-2024  21:32:12     5\xB0" "13'12\".0 E   52\xB0" "06'14\".4 N");
    for (int index : {-1, 3, 1000})
        EXPECT_EQ(Line(index), "");
    doc.m_predictions.m_pGrazePrediction = nullptr;
    EXPECT_EQ(Line(0), "");
}

// Off the grid nothing; below 9.5 km two blanks, below 99.5 one, then none,
// so the decimals of 9.6 stand one column left of those of 10.0 and up.
TEST_F(GrazePointLineTest, DutchGridPointsShowXAndY)
{
    doc.m_predictions.m_bDutchGrid = 1;
    const CString dateTime = " 15-03-2024  21:30:12";
    struct Case {
        double x, y;
        const char* tail;  // after the date and time; null: empty line
    } cases[] = {
        {155.0, 463.0, "     155.00     463.00"},
        {50.0, 463.0, "      50.00     463.00"},
        {9.6, 463.0, "      9.60     463.00"},
        {0.2, 463.0, "       0.20     463.00"},
        {280.6, 463.0, nullptr},
        {-0.7, 463.0, nullptr},
    };
    for (const Case& c : cases) {
        PlaceOnGrid(c.x, c.y);
        if (c.tail == nullptr)
            EXPECT_EQ(Line(0), "") << c.x;
        else
            EXPECT_EQ(Line(0), dateTime + c.tail) << c.x;
    }
}

}  // namespace
