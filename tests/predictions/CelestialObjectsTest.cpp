// One occultable object of any kind through the catalogue and ephemeris
// libraries.

#include <gtest/gtest.h>

#include "catalogue/Astrolex.h"
#include "ephemeris/Ephemeris.h"
#include "predictions/CelestialObjects.h"

namespace {

// Sets only kind and index; every answer below comes from the libraries through these two.
CCelestialObjects Object(int kind, int index)
{
    CCelestialObjects object;
    object.m_nKind = kind;
    object.m_nIndex = index;
    return object;
}

TEST(CelestialObjects, StarsAnswerFromTheCatalogueAndAMissingMagnitudeIsNine)
{
    // Every star of the shipped catalogue has a magnitude: the rule alone.
    EXPECT_EQ(CCelestialObjects::StarMagnitude(0.0), 9.0);
    // StarMagnitude changes only 0.0, to 9.0; any other value, negative ones included, passes
    // through.
    EXPECT_EQ(CCelestialObjects::StarMagnitude(-1.5), -1.5);

    // The index g_nXZStarCount is the top of the valid star range 1..count.
    const CCelestialObjects star = Object(0, g_nXZStarCount);
    EXPECT_EQ(star.GetMagnitude(), GetStarMagnitude(g_nXZStarCount));
    EXPECT_EQ(star.GetMagnitudeType(), GetStarMagnitudeType(g_nXZStarCount));
    CString number;
    number.Format("%u", static_cast<unsigned>(GetXZNumber(g_nXZStarCount)));
    EXPECT_EQ(star.GetNumberText(), number);
    EXPECT_EQ(star.GetName(), GetStarNameFromIndex(g_nXZStarCount));
    EXPECT_EQ(star.GetRightAscension(), GetStarRightAscension(g_nXZStarCount));
    EXPECT_EQ(star.GetProperMotionDec(), GetStarDeclinationProperMotion(g_nXZStarCount));
    // A star answers 0 for its distance from the Earth.
    EXPECT_EQ(star.GetEarthDistance(), 0.0);
}

TEST(CelestialObjects, PlanetsAndSatellitesAnswerFromTheEphemeris)
{
    // The magnitude goes to whole tenths toward zero and is divided by 9.99: -2.46 gives -24, so
    // -24 / 9.99, about -2.402; 1.0 gives 10 / 9.99.
    EXPECT_EQ(CCelestialObjects::PlanetMagnitude(-2.46), -24 / 9.99);
    EXPECT_EQ(CCelestialObjects::PlanetMagnitude(1.0), 10 / 9.99);

    const double jd = 2460000.5;
    // Jupiter's answers below read what these two calls left in the ephemeris for jd.
    GetTimeFactorsAndEarth(jd);
    GetPositionPlanet(3, jd);
    const CCelestialObjects jupiter = Object(1, 3);
    EXPECT_EQ(jupiter.GetName(), "Jupiter");
    EXPECT_EQ(jupiter.GetMagnitude(), CCelestialObjects::PlanetMagnitude(GetPlanetMagnitude(3)));
    EXPECT_LT(jupiter.GetMagnitude(), -1.5);
    EXPECT_EQ(jupiter.GetMagnitudeType(), 0);
    EXPECT_EQ(jupiter.GetNumberText(), "");
    EXPECT_EQ(jupiter.GetDeclination(), GetPlanetDeclination(3));
    EXPECT_GT(jupiter.GetEarthDistance(), 3.9);
    EXPECT_EQ(jupiter.GetProperMotionRA(), 0.0);

    const CCelestialObjects io = Object(2, 1);
    EXPECT_EQ(io.GetName(), GetSatelliteName(1));
    // For a satellite the number text is the name of its planet, and its RA and Dec answer 0.
    EXPECT_EQ(io.GetNumberText(), GetPlanetofSatelliteName(1));
    EXPECT_EQ(io.GetMagnitude(), GetSatelliteMagnitude(1));
    EXPECT_EQ(io.GetRightAscension(), 0.0);
    EXPECT_EQ(io.GetDeclination(), 0.0);
}

// Another kind, or an index outside its kind's range (from a damaged file),
// is none; AddressSanitizer would see a library table read out of range.
TEST(CelestialObjects, NoneAnswersEmptyTwentyAndZero)
{
    // Covers kinds outside 0..2, star indices 0, count + 1 and negative, planet indices 8 and -1,
    // and satellite index 11.
    const CCelestialObjects nones[] = {Object(3, 5),  Object(-1, 1),  Object(0, 0), Object(0, g_nXZStarCount + 1),
                                       Object(0, -7), Object(1, 8),   Object(1, -1), Object(2, 11)};
    for (const CCelestialObjects& none : nones) {
        SCOPED_TRACE(testing::Message() << "kind " << none.m_nKind << " index " << none.m_nIndex);
        EXPECT_EQ(none.GetName(), "");
        EXPECT_EQ(none.GetMagnitude(), 20.0);
        EXPECT_EQ(none.GetMagnitudeType(), 0);
        EXPECT_EQ(none.GetNumberText(), "");
        EXPECT_EQ(none.GetRightAscension(), 0.0);
        EXPECT_EQ(none.GetDeclination(), 0.0);
        EXPECT_EQ(none.GetProperMotionRA(), 0.0);
        EXPECT_EQ(none.GetProperMotionDec(), 0.0);
        EXPECT_EQ(none.GetEarthDistance(), 0.0);
    }
}

}  // namespace
