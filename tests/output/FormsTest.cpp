#include <gtest/gtest.h>

#include "output/FormEntry.h"
#include "output/Forms.h"
#include "tests/support/DocumentFixture.h"

namespace {

using namespace doc_fixture;

// Checks how CForms groups a document's observations into print forms and export groups, and how
// CFormEntry writes set-up codes and station coordinates. Each test builds a CQelDoc with the
// doc_fixture helpers and then calls BuildPrintForms or BuildExportGroups. Each build replaces the
// entries of the same CForms object, so a test can rebuild it after changing the document and read
// the entries again. Counts, page lookup and the formatted texts are read from the entries after a
// build.
TEST(Forms, PrintPagesAndFileCountsByObservations)
{
    struct Case {
        int observations;
        int pages;
        int files;
    } cases[] = {{20, 2, 1}, {21, 4, 1}, {40, 4, 1}, {41, 6, 1}, {99, 10, 1}, {100, 10, 2}, {198, 20, 2}, {199, 20, 3}};
    for (const Case& c : cases) {
        CQelDoc doc;
        const ObserverSetup s = AddSetup(doc);
        AddObservations(doc, s, c.observations);
        CForms& forms = doc.m_files.m_reports.m_forms;
        forms.BuildPrintForms(&doc);
        ASSERT_EQ(forms.GetCount(), 1);
        EXPECT_EQ(forms.GetEntry(0)->m_nPages, c.pages) << c.observations;
        EXPECT_EQ(forms.m_nPagesTotal, c.pages);
        // This rebuild reuses the same object; m_nPages now holds the file count rather than the
        // page count.
        forms.BuildExportGroups(&doc);
        ASSERT_EQ(forms.GetCount(), 1);
        EXPECT_EQ(forms.GetEntry(0)->m_nPages, c.files) << c.observations;
        EXPECT_EQ(forms.GetEntry(0)->m_nObservations, c.observations);
    }
}

// Print groups by observer object (two observers of one name keep their own
// forms); at most three set-ups, the fourth counted but not listed. File
// groups by observer, telescope and station.
TEST(Forms, GroupsAndSetups)
{
    CQelDoc doc;
    const ObserverSetup jan = AddSetup(doc, "Jan Jansen", "Utrecht");
    ObserverSetup other = AddSetup(doc, "Jan Jansen", "Zwolle");
    // All four set-ups start as copies of Jan's. Set-up 1 moves to Leiden, set-up 2 gets a new
    // telescope and set-up 3 moves to Delft; with 2 observations each, Jan has 8.
    ObserverSetup setups[4] = {jan, jan, jan, jan};
    setups[1].station = AddStation(doc, jan.telescope, "Leiden");
    setups[2].telescope = AddTelescope(doc, jan.observer, "8 cm Refractor", "Achromat Refractor");
    setups[3].station = AddStation(doc, jan.telescope, "Delft");
    for (const ObserverSetup& s : setups)
        AddObservations(doc, s, 2);
    AddObservations(doc, other, 3);

    CForms& forms = doc.m_files.m_reports.m_forms;
    forms.BuildPrintForms(&doc);
    ASSERT_EQ(forms.GetCount(), 2);
    const CFormEntry* first = forms.GetEntry(0);
    EXPECT_EQ(first->m_pObserver, jan.observer);
    EXPECT_EQ(first->m_nObservations, 8);
    // Only the first three set-ups are listed, in the order they were added.
    EXPECT_EQ(first->m_nSetups, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(first->m_pTelescopes[i], setups[i].telescope) << i;
        EXPECT_EQ(first->m_pStations[i], setups[i].station) << i;
    }
    EXPECT_EQ(forms.GetEntry(1)->m_pObserver, other.observer);
    EXPECT_EQ(forms.GetEntry(1)->m_nObservations, 3);
    // Each group has fewer than 20 observations, so each takes 2 pages: 2 groups × 2 = 4.
    EXPECT_EQ(forms.m_nPagesTotal, 4);

    // Page lookup: 2 pages each; beyond the end the last group keeps the rest.
    for (const auto& [page, index, inside] :
         {std::tuple{1, 0, 1}, std::tuple{2, 0, 2}, std::tuple{3, 1, 1}, std::tuple{4, 1, 2}, std::tuple{6, 2, 2}}) {
        EXPECT_EQ(forms.FindEntryForPage(page), index) << page;
        // Each case reads the page inside the group from the found entry, or from entry 1 when the
        // index runs past the two groups.
        EXPECT_EQ(forms.GetEntry(index < 2 ? index : 1)->m_nPage, inside) << page;
    }

    // File groups: Jan's four set-ups and the other Jan at Zwolle.
    forms.BuildExportGroups(&doc);
    // Four distinct set-ups for Jan plus the other observer give five groups, each within one
    // file.
    ASSERT_EQ(forms.GetCount(), 5);
    EXPECT_EQ(forms.m_nFilesTotal, 5);
    EXPECT_EQ(forms.GetEntry(3)->m_pStations[0], setups[3].station);
    EXPECT_EQ(forms.GetEntry(4)->m_nObservations, 3);
    other.station->m_strLocation = "Utrecht";  // now the same texts as Jan's first set-up
    forms.BuildExportGroups(&doc);
    ASSERT_EQ(forms.GetCount(), 4);
    // The merged group holds Jan's 2 observations at Utrecht and the other observer's 3.
    EXPECT_EQ(forms.GetEntry(0)->m_nObservations, 5);

    CQelDoc empty;
    forms.BuildPrintForms(&empty);
    EXPECT_EQ(forms.GetCount(), 0);
    // With no entries, page lookup gives index 0.
    EXPECT_EQ(forms.FindEntryForPage(1), 0);
}

TEST(Forms, SetupCodesAndCoordinateTexts)
{
    CQelDoc doc;
    const ObserverSetup s = AddSetup(doc);
    CFormEntry entry;
    // These are the codes before any telescope has been chosen; a slot counts as empty until both
    // its telescope and its station are set.
    EXPECT_EQ(entry.m_strTelescopeCode, "O");
    EXPECT_EQ(entry.m_strMountingCode, "E");
    EXPECT_EQ(entry.m_strDriveCode, "D");
    EXPECT_TRUE(entry.IsSetupEmpty(0));
    entry.m_pTelescopes[0] = s.telescope;
    entry.m_pStations[0] = s.station;
    EXPECT_FALSE(entry.IsSetupEmpty(0));
    EXPECT_TRUE(entry.IsSetupEmpty(3));

    // A Newton on a Dobsonian with manual guiding: N, A, M.
    entry.SetTelescopeCode(0);
    entry.SelectMounting(0);
    // SetMountingCode and SetDriveCode take no index: they use the telescope picked by the last
    // SelectMounting, so SelectMounting has to be called first.
    entry.SetMountingCode();
    entry.SetDriveCode();
    EXPECT_EQ(entry.m_strTelescopeCode + entry.m_strMountingCode + entry.m_strDriveCode, "NAM");

    struct Codes {
        const char* telescope;
        const char* mounting;
        const char* guiding;
        const char* codes;
    } cases[] = {{"Apochromat Refractor", "German Equatorial", "Drive", "RED"},
                 {"Schmidt-Cassegrain", "Equatorial Fork", "Drive", "CED"},
                 {"Kutter", "Tripod", "Manual", "N M"},
                 {"Binoculars", nullptr, nullptr, "O  "}};
    for (const Codes& c : cases) {
        CTelescope* t = AddTelescope(doc, s.observer, "other", c.telescope, 10.0f, 100.0f, c.mounting, c.guiding);
        entry.m_pTelescopes[1] = t;
        entry.SetTelescopeCode(1);
        entry.SelectMounting(1);
        entry.SetMountingCode();
        entry.SetDriveCode();
        EXPECT_EQ(entry.m_strTelescopeCode + entry.m_strMountingCode + entry.m_strDriveCode, c.codes);
    }

    // The default station is at 5°12'3.4" E and 52°5'23.0" N. The printed form uses the
    // Windows-1252 degree sign and quote marks, while the export separates the fields with blanks.
    EXPECT_EQ(entry.FormatLongitude(0), "  5\xB0" "12' 3.4\" E");
    EXPECT_EQ(entry.FormatLatitude(0), "52\xB0 5'23.0\" N");
    EXPECT_EQ(entry.FormatLongitudeExport(0), "  5 12  3.4  E");
    // FormatLongitudeExport also stores its text in m_strLongitude.
    EXPECT_EQ(entry.m_strLongitude, "  5 12  3.4  E");
    EXPECT_EQ(entry.FormatLatitudeExport(0), "52  5  23.0  N");
    // The texts are built from the station at call time, so changing the seconds changes the next
    // result.
    s.station->m_fLonSeconds = 34.5f;
    s.station->m_fLatSeconds = 3.4f;
    EXPECT_EQ(entry.FormatLongitudeExport(0), "  5 12 34.5  E");
    EXPECT_EQ(entry.FormatLatitudeExport(0), "52  5   3.4  N");
    // Slot 2 has no station, so its export text is empty.
    EXPECT_EQ(entry.FormatLongitudeExport(2), "");
}

// The form shows seconds to the tenth; a rounding up to 60 carries into the
// minutes and degrees, on the printed form as in the export.
TEST(Forms, CoordinateSecondsCarryIntoTheMinutes)
{
    CQelDoc doc;
    const ObserverSetup s = AddSetup(doc);
    CFormEntry entry;
    entry.m_pStations[0] = s.station;
    const struct {
        int degrees, minutes;
        float seconds;
        const char* printed;
        const char* exported;
    } cases[] = {
        {52, 5, 0.0f, "52\xB0 5' 0.0\" N", "52  5   0.0  N"},
        {52, 5, 59.94f, "52\xB0 5'59.9\" N", "52  5  59.9  N"},
        {52, 5, 59.95f, "52\xB0 6' 0.0\" N", "52  6   0.0  N"},
        {52, 5, 59.99f, "52\xB0 6' 0.0\" N", "52  6   0.0  N"},
        {52, 59, 59.96f, "53\xB0 0' 0.0\" N", "53  0   0.0  N"},
    };
    // The seconds are rounded to tenths before carrying: 59.94 stays 59.9, but 59.95 becomes 60.0
    // and carries to 6'0.0". At 59'59.96" the carry goes on into the degrees, giving 53°0'0.0".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exported);
        s.station->m_nLatDegrees = c.degrees;
        s.station->m_nLatMinutes = c.minutes;
        s.station->m_fLatSeconds = c.seconds;
        EXPECT_EQ(entry.FormatLatitude(0), c.printed);
        EXPECT_EQ(entry.FormatLatitudeExport(0), c.exported);
    }
    // The carry works the same for longitude: 5°59'59.95" becomes 6°0'0.0" E.
    s.station->m_nLonMinutes = 59;
    s.station->m_fLonSeconds = 59.95f;
    EXPECT_EQ(entry.FormatLongitude(0), "  6\xB0 0' 0.0\" E");
    EXPECT_EQ(entry.FormatLongitudeExport(0), "  6  0  0.0  E");
}

}  // namespace
