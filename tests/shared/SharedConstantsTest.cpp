/*
 * Pins the shared numeric and text constants. It checks exact relations and derived values of the
 * astronomical numbers, byte-for-byte texts of labels, messages, file names and report captions,
 * and the sizes and chosen entries of the text tables. The constinit copies at file scope only
 * compile if those constants need no constructor. ZoneOf finds a country's zone through the main
 * country table and then the alternative spellings, and the country test combines it with checks
 * on uniqueness and zone order. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "platform/core/CString.h"
#include "shared/SharedConstants.h"

namespace {

// Constant initialisation: these compile only if no constructor has to run,
// so the constants are ready for every file-scope object of every module.
constinit const char* g_earlyLabel = g_strDisappearence;
constinit double g_earlyTurn = g_dTwoPi;
static_assert(g_strEmpty[0] == '\0');

TEST(SharedNumbers, ExactRelations)
{
    // Exact equality works because pi is stored as the rounded literal 3.14159265359, and doubling
    // it gives exactly 6.28318530718.
    EXPECT_EQ(2.0 * g_dPi, g_dTwoPi);
    EXPECT_EQ(g_dDegToRad * 180.0, g_dPi);
    // One step is an eighth of a day, so three hours.
    EXPECT_EQ(g_dStepDays * 8.0, 1.0);
    EXPECT_EQ(g_dStepHours * 8.0, 24.0);
    EXPECT_EQ(g_dPi, 3.14159265359);
    EXPECT_EQ(g_dDaysPerCentury, 36525.0);
    // The copy made during constant initialisation must hold the same value as the constant read
    // at run time.
    EXPECT_EQ(g_earlyTurn, g_dTwoPi);
}

TEST(SharedNumbers, DerivedValues)
{
    EXPECT_NEAR(g_dTwoPi, 6.28318530718, 1e-11);
    EXPECT_NEAR(g_dDegToRad, 0.0174532925199444, 1e-16);
    EXPECT_NEAR(g_dMoonRadius, 1738091.623864, 1e-6);                // metres
    EXPECT_NEAR(g_dEarthCircumference, 40075.03553514, 1e-8);        // km
    EXPECT_NEAR(g_dMoonMeanMotion, 0.229970834522, 1e-12);           // radians per day
}

TEST(SharedTexts, BlanksAndLabelsByteForByte)
{
    EXPECT_STREQ(g_strBlank, " ");
    EXPECT_STREQ(g_strTwoBlanks, "  ");
    EXPECT_STREQ(g_strThreeBlanks, "   ");
    // Together with the strspn check below, all 14 characters must be blanks.
    EXPECT_EQ(std::strlen(g_strFourteenBlanks), 14u);
    EXPECT_EQ(std::strspn(g_strFourteenBlanks, " "), 14u);

    // Stored spellings, typos included; only the exact text is recognised.
    EXPECT_STREQ(g_earlyLabel, "Disappearence");
    // CString comparison is exact and case-sensitive, so the corrected spelling and the lower-case
    // form both fail.
    EXPECT_TRUE(CString("Disappearence") == g_strDisappearence);
    EXPECT_FALSE(CString("Disappearance") == g_strDisappearence);
    EXPECT_FALSE(CString("disappearence") == g_strDisappearence);
    EXPECT_STREQ(g_strReappearence, "Reappearence");
    EXPECT_STREQ(g_strSeeingGood, "Good (1\"-2\")");
    EXPECT_STREQ(g_strSeeingBad, "Bad (> 5\")");
    EXPECT_STREQ(g_strTransparencyFair, "Fair (4 <= m < 6)");
    EXPECT_STREQ(g_strTimerResume, "R&esume");
    EXPECT_STREQ(g_strNorthComponent, "North component");
    EXPECT_STREQ(g_strAdapter315To245, "Adapter 31.5 to 24.5 mm");
    EXPECT_STREQ(g_strDirectoriesSection, "[Directories]");

    // The groups that repeat a text keep their own constants.
    EXPECT_STREQ(g_strRefractorAchromat, g_strTypeAchromatRefractor);
    EXPECT_STREQ(g_strNo, g_strEclipseNo);
    EXPECT_STREQ(g_strSummaryXZNumber, g_strObservationXZNumber);

    // Each table's size and the entries picked by index fix the order that the user interface and
    // files rely on.
    EXPECT_EQ(std::size(BarrelTexts), 7u);
    EXPECT_EQ(std::size(TimingMethodTexts), 7u);
    EXPECT_EQ(std::size(RemarkTexts), 8u);
    EXPECT_EQ(std::size(DoubleStarComponentTexts), 6u);
    EXPECT_STREQ(MountingTypeTexts[4], "Springfield");
    EXPECT_STREQ(TelescopeTypeTexts[5], "Schmidt-Cassegrain");
    EXPECT_STREQ(EclipseStateTexts[3], "Penumbra");
}

// Looks for an exact match in CountryNames and maps a negative zone to 21. If there is none, it
// finds the listed spelling in CountryVariants and repeats the lookup with that entry's name. Any
// other text also gives 21.
int ZoneOf(const char* country)
{
    for (const CountryZone& c : CountryNames)
        if (std::strcmp(c.name, country) == 0)
            return c.zone < 0 ? 21 : c.zone;
    for (const CountryVariant& v : CountryVariants)
        if (std::strcmp(v.listed, country) == 0)
            return ZoneOf(v.name);
    return 21;
}

TEST(SharedTexts, Countries)
{
    EXPECT_EQ(g_nCountryCount, 221);
    std::set<std::string> names;
    for (const CountryZone& c : CountryNames)
        EXPECT_TRUE(names.insert(c.name).second) << c.name;

    EXPECT_EQ(ZoneOf("The Netherlands"), 20);
    EXPECT_EQ(ZoneOf("Netherlands Antilles"), 26);
    EXPECT_EQ(ZoneOf("United States (Mid-West)"), 28);
    EXPECT_EQ(ZoneOf("United States"), 21);
    // strcmp is case-sensitive, so the lower-case name is not found and falls back to 21.
    EXPECT_EQ(ZoneOf("the netherlands"), 21);
    EXPECT_EQ(ZoneOf("Chatham Islands"), 1);
    EXPECT_EQ(ZoneOf("Micronesia"), 35);
    EXPECT_EQ(ZoneOf("Faroe Islands"), 22);
    EXPECT_EQ(ZoneOf("French Guiana"), 24);
    EXPECT_EQ(ZoneOf("Loas"), 9);
    // The stored name ends with a blank, and lookups must use it exactly as stored.
    EXPECT_STREQ(g_strCountryFrenchGuiana, "French Guiana ");

    // Header order: zones never go back, except the United States entries
    // that stand together after Peru.
    int previous = 0;
    for (const CountryZone& c : CountryNames) {
        // 13 is the length of "United States", so every entry that begins with it is skipped, for
        // example "United States (Mid-West)" with zone 28.
        if (std::strncmp(c.name, "United States", 13) == 0)
            continue;
        EXPECT_GE(c.zone, previous) << c.name;
        previous = c.zone;
    }
    EXPECT_STREQ(CountryNames[0].name, "American Samoa");
    EXPECT_STREQ(CountryNames[220].name, "Micronesia");
}

TEST(SharedTexts, FilesMessagesAndTour)
{
    EXPECT_STREQ(g_strSettingsFile, "Qel.INI");
    EXPECT_STREQ(g_strDeltaTimeFile, "DeltaTime.dat");
    EXPECT_STREQ(g_strWattsFile, "WATTS.DAT");
    EXPECT_STREQ(g_strMoonLimbFile, "MOONLIMB.DAT");
    EXPECT_STREQ(g_strDefaultDataFolder, "Data/");
    EXPECT_STREQ(g_strDefaultExportFolder, "Export/");
    EXPECT_STREQ(g_strDefaultEphemerisFolder, "Ephemeris/");

    EXPECT_STREQ(g_strMsgCommonNotFound, "Common DLL not found.");
    EXPECT_STREQ(g_strMsgNoPredictionsFound, "No occultation predictions were found !");
    EXPECT_STREQ(g_strMsgTelescopeNoMounting, "One or more telescopes have no specification of thier mounting.");
    EXPECT_STREQ(g_strMsgObservationsIncomplete,
                 "One or more observaitons have not been specified completely. Please check them.");
    EXPECT_STREQ(g_strMsgPeriodOrder, "The 'prediction period from' must lie before the 'prediction period to'.");
    // The begin and end fragments carry the spaces around the star name.
    const CString starMessage = CString(g_strMsgStarNotFoundBegin) + "XZ 123" + g_strMsgStarNotFoundEnd;
    EXPECT_STREQ(starMessage.c_str(), "The star XZ 123 could not be found.");

    // The three maximum-period warnings differ only in the number of years.
    CString ten = g_strMsgMaxPeriod10Years;
    CString thousand = g_strMsgMaxPeriod1000Years;
    // Replace must find exactly one occurrence, and the result must then match the 1000-year text
    // as a whole.
    EXPECT_EQ(ten.Replace("10 years", "1000 years"), 1);
    EXPECT_TRUE(ten == thousand);

    EXPECT_EQ(std::size(WizardTexts), 9u);
    EXPECT_EQ(std::strncmp(WizardTexts[0], "The Qel Wizard helps", 20), 0);
    EXPECT_NE(std::strstr(WizardTexts[6], "algortithm"), nullptr);
    EXPECT_STREQ(g_strGrazeHeadingGrid, "Date        Time               X             Y");
}

TEST(SharedTexts, Reports)
{
    // Every caption has 15 characters, so the address fields after them start in the same column.
    for (const char* caption : AddressCaptionTexts)
        EXPECT_EQ(std::strlen(caption), 15u) << caption;
    EXPECT_STREQ(g_strObservationGraze, "Graze:  ");
    EXPECT_STREQ(ReportAddressTable[7].organisation, "ILOC");
    EXPECT_STREQ(ReportAddressTable[8].organisation, "IOTA-ES");
    EXPECT_STREQ(ReportAddressTable[15].organisation, "IOTA");
    // The index picks the entry in ReportAddressCountries whose text is "Japan".
    EXPECT_STREQ(ReportAddressCountries[g_nInternationalAddressIndex], "Japan");
    for (const ReportAddress& a : ReportAddressTable) {
        // Every address entry needs both a contact and an e-mail.
        EXPECT_GT(std::strlen(a.contact), 0u);
        EXPECT_GT(std::strlen(a.email), 0u);
    }
}

}  // namespace
