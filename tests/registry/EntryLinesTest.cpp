/*
 * Checks how the registry dialogs turn entry records into tab-separated list lines, and which
 * control gets focus when a required field is missing. Each test fills a record, calls a compose
 * or check function and compares the returned line or CEntryCheck (validity, message, focus id).
 * Some tests also cover helpers for derived texts such as magnification, true field, adapter
 * barrel, default organisation, calendar boxes and maximum-period questions. Each record is built
 * locally, except that the observer rename test shares one CSettings between its owners.
 */
#include <gtest/gtest.h>

#include "RegistryTestSupport.h"
#include "registry/MaximumPeriod.h"
#include "registry/ObserverEntry.h"
#include "registry/Organisation.h"
#include "registry/PartEntry.h"
#include "registry/PeriodEntry.h"
#include "registry/TelescopeEntry.h"
#include "registry/TimingMethodEntry.h"
#include "shared/SharedConstants.h"

using namespace registry_test;

namespace {

// Fills a telescope that passes every required-field check, with focal length 100 and secondary 5,
// so each case only changes what it tests. The focal ratio is derived from focal length and
// aperture, e.g. 100 / 20 gives the "f/5.0" seen in the expected lines.
void Newton(CTelescope& t, float aperture, const char* type)
{
    t.m_strObserver = "A";
    t.m_strType = type;
    t.m_fAperture = aperture;
    t.m_fFocalLength = 100.0f;
    t.m_strFocalRatio = FocalRatioText(t.m_fFocalLength, t.m_fAperture);
    t.m_fSecondary = 5.0f;
    t.m_fEfficiency = 100.0f;
    t.m_strBarrel = "31.5 mm";
    t.m_nRole = 0;
}

} // namespace

TEST(TelescopeEntry, LinesAndDescriptions)
{
    struct Case {
        float aperture;
        const char* type;
        const char* line;
        const char* description;
    };
    // A null line means only the description is checked. The rows with 19.5 and 19.4 show that the
    // description rounds the aperture to whole centimetres, with half rounding up: 19.5 gives 20
    // and 19.4 gives 19.
    const Case cases[] = {
        {20.0f, "Newton",
         "20 cm  Newton\tF = 100 cm (f/5.0) \tObsc = 5.0 cm\tQE = 100 % \t31.5 mm\tMain Telescope\tA",
         "20 cm Newton"},
        {20.0f, "Achromat Refractor",
         "20 cm  Achromat Refractor\tF = 100 cm (f/5.0) \tQE = 100 % \t31.5 mm\tMain Telescope\tA",
         "20 cm Achromat Refractor"},
        {19.5f, "Newton", nullptr, "20 cm Newton"},
        {19.4f, "Newton", nullptr, "19 cm Newton"},
    };
    for (const Case& c : cases) {
        CTelescope t;
        Newton(t, c.aperture, c.type);
        CString line;
        ASSERT_TRUE(ComposeTelescopeLine(t, line).bValid);
        // The Newton line has an "Obsc = 5.0 cm" column and the refractor line has none, although
        // both have a secondary of 5.
        if (c.line) {
            EXPECT_EQ(line, c.line);
        }
        EXPECT_EQ(TelescopeDescription(c.aperture, c.type), c.description) << c.aperture;
    }
    // With role 1, a blank barrel and zero efficiency, the role text becomes "Guidescope" and the
    // QE and barrel columns are left out entirely rather than shown empty.
    CTelescope guide;
    Newton(guide, 20.0f, "Kutter");
    guide.m_nRole = 1;
    guide.m_strBarrel = "";
    guide.m_fEfficiency = 0.0f;
    CString line;
    ASSERT_TRUE(ComposeTelescopeLine(guide, line).bValid);
    EXPECT_EQ(line, "20 cm  Kutter\tF = 100 cm (f/5.0) \tGuidescope\tA");
}

TEST(TelescopeEntry, RequiredFieldsAndFocus)
{
    struct Case {
        const char* observer;
        float aperture;
        const char* type;
        float focal;
        int focus;
    };
    // The last row leaves every field empty and still expects the observer focus, so the observer
    // is checked first, then aperture, type and focal length.
    const Case cases[] = {
        {"", 20, "Newton", 100, IDC_TELESCOPE_OBSERVER},
        {"A", 0, "Newton", 100, IDC_TELESCOPE_APERTURE},
        {"A", 20, "", 100, IDC_TELESCOPE_TYPE},
        {"A", 20, "Newton", 0, IDC_TELESCOPE_FOCAL_LENGTH},
        {"", 0, "", 0, IDC_TELESCOPE_OBSERVER},
    };
    for (const Case& c : cases) {
        CTelescope t;
        Newton(t, c.aperture, c.type);
        t.m_strObserver = c.observer;
        t.m_fFocalLength = c.focal;
        // The preset text shows that a failed check leaves the output line as it was.
        CString line = "unchanged";
        const CEntryCheck check = ComposeTelescopeLine(t, line);
        EXPECT_FALSE(check.bValid);
        EXPECT_STREQ(check.pszMessage, g_strMsgTelescopeIncomplete);
        EXPECT_EQ(check.nFocusId, c.focus);
        EXPECT_EQ(line, "unchanged");
    }
    // The blank observer entry passes.
    CTelescope t;
    Newton(t, 20, "Newton");
    // A single space counts as a filled observer here, unlike the timing-method check below.
    t.m_strObserver = " ";
    CString line;
    EXPECT_TRUE(ComposeTelescopeLine(t, line).bValid);
}

TEST(TelescopeEntry, EfficiencyBound)
{
    // 93.75 matches 100 × (1 − (5/20)²), and the cast shows truncation to 93. A zero secondary, a
    // secondary as large as the aperture, or a zero aperture all give 100.
    EXPECT_FLOAT_EQ(EfficiencyBound(20.0f, 5.0f), 93.75f);
    EXPECT_EQ(static_cast<int>(EfficiencyBound(20.0f, 5.0f)), 93);
    EXPECT_EQ(EfficiencyBound(20.0f, 0.0f), 100.0f);
    EXPECT_EQ(EfficiencyBound(20.0f, 20.0f), 100.0f);
    EXPECT_EQ(EfficiencyBound(0.0f, 5.0f), 100.0f);
}

TEST(EyepieceEntry, LineMagnificationAndField)
{
    CEyepiece e;
    e.m_strType = "Pl\xF6ssl";
    e.m_dFocalLength = 25.0;
    e.m_dFieldOfView = 50.0;
    e.m_strBarrel = "31.5 mm";
    CString line;
    ASSERT_TRUE(ComposeEyepieceLine(e, line).bValid);
    EXPECT_EQ(line, "25.0 mm Pl\xF6ssl\t 50\xB0\t31.5 mm   ");
    // A zero field of view still fills its column, padded to the same width as " 50".
    e.m_dFieldOfView = 0.0;
    ASSERT_TRUE(ComposeEyepieceLine(e, line).bValid);
    EXPECT_EQ(line, "25.0 mm Pl\xF6ssl\t  0\xB0\t31.5 mm   ");

    // The expected values fit a telescope focal length in centimetres and an eyepiece focal length
    // in millimetres: 1000 / 25 gives 40, and 1000 / 7 = 142.86 is shown truncated as 142. A zero
    // eyepiece focal length gives an empty text.
    EXPECT_EQ(EyepieceMagnificationText(100.0, 25.0), "(40 X)");
    EXPECT_EQ(EyepieceMagnificationText(100.0, 7.0), "(142 X)");
    EXPECT_EQ(EyepieceMagnificationText(100.0, 0.0), "");
    // The true field is apparent field divided by magnification: 52 / 40 = 1.3 is shown in
    // degrees, while 40 / 40 = 1.0 and 30 / 40 = 0.75 are shown in arcminutes as 60' and 45'. A
    // zero telescope focal length gives an empty text.
    EXPECT_EQ(EyepieceTrueFieldText(100.0, 25.0, 52.0), "(1.3\xB0)");
    EXPECT_EQ(EyepieceTrueFieldText(100.0, 25.0, 40.0), "(60')");
    EXPECT_EQ(EyepieceTrueFieldText(100.0, 25.0, 30.0), "(45')");
    EXPECT_EQ(EyepieceTrueFieldText(0.0, 25.0, 30.0), "");

    CEyepiece missing;
    missing.m_dFocalLength = 10;
    // The type is checked before the focal length, so with both missing the type control gets
    // focus.
    EXPECT_EQ(ComposeEyepieceLine(missing, line).nFocusId, IDC_EYEPIECE_TYPE);
    missing.m_strType = "Erfle";
    missing.m_dFocalLength = 0;
    EXPECT_EQ(ComposeEyepieceLine(missing, line).nFocusId, IDC_EYEPIECE_FOCAL_LENGTH);
}

TEST(PartEntry, FilterAccessoryAndMountingLines)
{
    CFilter f;
    f.m_strName = "Lumicon";
    f.m_strNumber = "15";
    f.m_strColour = "Yellow";
    f.m_dPassbandFrom = 500;
    f.m_dPassbandTo = 700;
    f.m_strBarrel = "31.5 mm";
    CString line;
    ASSERT_TRUE(ComposeFilterLine(f, line).bValid);
    EXPECT_EQ(line, "Lumicon\t15\tYellow\t 500 -  700 nm\t31.5 mm");
    // With no upper passband bound, the FWHM column takes the place of the passband column.
    f.m_dPassbandTo = 0; // only the lower end: no passband part
    f.m_dFwhm = 12;
    ASSERT_TRUE(ComposeFilterLine(f, line).bValid);
    EXPECT_EQ(line, "Lumicon\t15\tYellow\tFWHM =   12 nm\t31.5 mm");
    EXPECT_STREQ(ComposeFilterLine(CFilter(), line).pszMessage, g_strMsgFilterIncomplete);

    CAccessory a;
    a.m_strType = "Barlow";
    a.m_dMagnification = 2.0;
    a.m_strBarrel = "31.5 mm";
    ASSERT_TRUE(ComposeAccessoryLine(a, line).bValid);
    // The accessory type is padded to 25 characters.
    EXPECT_EQ(line, "Barlow                   \t 2.0 X\t 31.5 mm   ");
    a.m_dFieldOfView = 45;
    ASSERT_TRUE(ComposeAccessoryLine(a, line).bValid);
    EXPECT_EQ(line, "Barlow                   \t 2.0 X\t 45 deg\t 31.5 mm   ");
    a.m_strType = "Adapter 24.5 to 31.5 mm";
    ASSERT_TRUE(ComposeAccessoryLine(a, line).bValid);
    // For an adapter type the line holds only the padded type and "\t ", without magnification,
    // field or barrel.
    EXPECT_EQ(line, "Adapter 24.5 to 31.5 mm  \t ");
    a.m_strType = "";
    EXPECT_EQ(ComposeAccessoryLine(a, line).nFocusId, IDC_ACCESSORY_TYPE);
    // The expected results are always the first size in the text, whether it is the smaller or the
    // larger, and a type that is not an adapter gives an empty string.
    EXPECT_EQ(AdapterBarrel("Adapter 24.5 to 31.5 mm"), "24.5 mm");
    EXPECT_EQ(AdapterBarrel("Adapter 31.5 to 50.0 mm"), "31.5 mm");
    EXPECT_EQ(AdapterBarrel("Adapter 31.5 to 24.5 mm"), "31.5 mm");
    EXPECT_EQ(AdapterBarrel("Adapter 50.0 to 31.5 mm"), "50.0 mm");
    EXPECT_EQ(AdapterBarrel("Barlow"), "");

    CMounting m;
    m.m_strType = "German Equatorial";
    m.m_strGuiding = "Drive";
    m.m_nPortable = 0;
    ASSERT_TRUE(ComposeMountingLine(m, "20 cm Newton", line).bValid);
    // m_nPortable 0 shows "Permanent" and 1 shows "Portable"; the telescope description passed in
    // ends the line.
    EXPECT_EQ(line, "German Equatorial\t Drive        Permanent \t\t\t\t\t20 cm Newton");
    m.m_strType = "Dobsonian";
    m.m_strGuiding = "Manual";
    m.m_nPortable = 1;
    ASSERT_TRUE(ComposeMountingLine(m, "25 cm Newton", line).bValid);
    EXPECT_EQ(line, "Dobsonian      \t Manual       Portable \t\t\t\t\t25 cm Newton");
    m.m_strGuiding = "";
    // With both guiding and type blank, the type focus wins, so the type is checked first.
    EXPECT_EQ(ComposeMountingLine(m, "x", line).nFocusId, IDC_MOUNTING_GUIDING);
    m.m_strType = "";
    EXPECT_EQ(ComposeMountingLine(m, "x", line).nFocusId, IDC_MOUNTING_TYPE);
}

TEST(ObserverEntry, LineCheckAndRename)
{
    CObserver entries;
    entries.m_strName = "Ann";
    entries.m_nBirthDay = 2;
    entries.m_nBirthMonth = 3;
    entries.m_nBirthYear = 1961;
    entries.m_nExperience = 5;
    entries.m_strStreet = "Road";
    entries.m_strCity = "Town";
    entries.m_strCountry = "Belgium";
    entries.m_strRecorder = "Rec";
    // The birth date is written day-month-year with two-digit day and month.
    EXPECT_EQ(BuildObserverLine(entries), "Ann\t02-03-1961\tExp = 5\tRoad\t\tTown\tBelgium\t\t\t\tRec");
    EXPECT_TRUE(CheckObserverEntries(entries).bValid);

    // Each row blanks one required field through a member pointer on a fresh copy, so exactly one
    // field is missing per check.
    const struct {
        CString CObserver::*field;
        int focus;
    } missing[] = {{&CObserver::m_strName, IDC_OBSERVER_NAME},
                   {&CObserver::m_strStreet, IDC_OBSERVER_STREET},
                   {&CObserver::m_strCity, IDC_OBSERVER_CITY},
                   {&CObserver::m_strCountry, IDC_OBSERVER_COUNTRY}};
    for (const auto& m : missing) {
        CObserver e = entries;
        e.*(m.field) = "";
        const CEntryCheck check = CheckObserverEntries(e);
        EXPECT_STREQ(check.pszMessage, g_strMsgObserverIncomplete);
        EXPECT_EQ(check.nFocusId, m.focus);
    }

    CObserver postal;
    postal.m_strPostalCode = "1234";
    // A postal code alone is not enough to keep the entries, while a name is.
    EXPECT_FALSE(ObserverEntriesWorthSaving(postal));
    postal.m_strName = "X";
    EXPECT_TRUE(ObserverEntriesWorthSaving(postal));

    // Update with a new name carries it into the owners at once.
    CSettings settings;
    CObserver* ann = AddObserver(settings, "Ann");
    CTelescope* t = AddTelescope(settings, ann, "20 cm Newton");
    CTimingMethod* m = AddTimingMethod(settings, ann, "CCD");
    CObserver working = *ann;
    CObserver renamed = entries;
    renamed.m_strName = "Anna";
    // The age comes from the year passed in: 2026 − 1961 gives 65. Renaming rewrites the observer
    // name in the telescope and timing method already in the settings, and points them at the
    // working copy rather than the stored observer.
    ApplyObserverEntries(working, renamed, settings, 2026);
    EXPECT_EQ(working.m_nAge, 65);
    EXPECT_EQ(t->m_strObserver, "Anna");
    EXPECT_EQ(t->m_pObserver, &working);
    EXPECT_EQ(m->m_strObserver, "Anna");
    EXPECT_EQ(m->m_pObserver, &working);
    // Empties the settings that the Add helpers filled.
    settings.DeleteContents();
}

TEST(TimingMethodEntry, ChecksAndLines)
{
    CTimingMethod e;
    e.m_strObserver = "Ann";
    e.m_strTimekeeping = "Radio signal";
    e.m_strMethod1 = "CCD";
    e.m_fSignalToNoise = 12.5f;
    CString line;
    ASSERT_TRUE(CheckTimingMethodEntries(e, line).bValid);
    // The method columns are padded to 17 characters and the timekeeping column to 21. The
    // signal-to-noise column appears for "CCD" but not for "Stopwatch".
    EXPECT_EQ(line, "CCD              \t                 \tRadio signal         \t 12.5");
    e.m_strMethod1 = "Stopwatch";
    ASSERT_TRUE(CheckTimingMethodEntries(e, line).bValid);
    EXPECT_EQ(line, "Stopwatch        \t                 \tRadio signal         ");

    e.m_strMethod2 = "Stopwatch";
    EXPECT_STREQ(CheckTimingMethodEntries(e, line).pszMessage, g_strMsgTimingMethodsIdentical);

    // The default methods are blank strings of different lengths, so the identity check does not
    // fire and the incomplete message is given instead.
    CTimingMethod unchosen; // method 1 " ", method 2 "  ": not identical
    unchosen.m_strObserver = "Ann";
    const CEntryCheck check = CheckTimingMethodEntries(unchosen, line);
    EXPECT_STREQ(check.pszMessage, g_strMsgTimingMethodIncomplete);
    EXPECT_EQ(check.nFocusId, IDC_TIMING_METHOD1);
    unchosen.m_strMethod1 = "Clock";
    // The focus order shows that the observer is checked before the first method and the first
    // method before timekeeping. A single-space observer counts as missing here.
    EXPECT_EQ(CheckTimingMethodEntries(unchosen, line).nFocusId, IDC_TIMING_TIMEKEEPING);
    unchosen.m_strObserver = " ";
    EXPECT_EQ(CheckTimingMethodEntries(unchosen, line).nFocusId, IDC_TIMING_OBSERVER);

    EXPECT_FALSE(TimingMethodEntriesWorthSaving(CTimingMethod()));
    CTimingMethod second;
    second.m_strMethod2 = "CCD";
    // A second method alone is enough to make the entries worth saving.
    EXPECT_TRUE(TimingMethodEntriesWorthSaving(second));
}

TEST(Organisation, DefaultsByCountry)
{
    // The expected results show that a country with no entry of its own, and a country whose name
    // differs only in case, both get the same fallback organisation with the country changed to
    // "Japan".
    const struct {
        const char* country;
        const char* organisation;
        const char* resultCountry;
    } cases[] = {
        {"Germany", "IOTA-ES", "Germany"},
        {"United States", "IOTA", "United States"},
        {"Mongolia", "ILOC", "Japan"},
        {"United States (East)", "ILOC", "Japan"},
        {"United States (Mid-West)", "ILOC", "Japan"},
        {"United States (Mountain)", "ILOC", "Japan"},
        {"United States (West)", "ILOC", "Japan"},
        {"germany", "ILOC", "Japan"},
    };
    for (const auto& c : cases) {
        COrganisation organisation;
        organisation.m_strCountry = c.country;
        SetDefaultOrganisation(organisation, c.country);
        EXPECT_EQ(organisation.m_strName, c.organisation) << c.country;
        EXPECT_EQ(organisation.m_strCountry, c.resultCountry) << c.country;
        // The table's shape: contact, two address lines and e-mail given;
        // but its blank lines and ".invalid" address are placeholders.
        for (const CString* field : {&organisation.m_strContact, &organisation.m_strAddress1,
                                     &organisation.m_strAddress2, &organisation.m_strEmail})
            EXPECT_FALSE(field->IsEmpty()) << c.country;
        // The default fields are filled with placeholder text, so IsComplete is false and the
        // e-mail is reported as a placeholder.
        EXPECT_FALSE(organisation.IsComplete()) << c.country;
        EXPECT_TRUE(organisation.HasPlaceholderEmail()) << c.country;
    }
    COrganisation japan;
    japan.m_strCountry = "Japan";
    SetDefaultOrganisation(japan, "Japan");
    EXPECT_STRNE(japan.m_strName, "ILOC");
    japan.m_strAddress1 = "Mitaka";
    japan.m_strAddress2 = "Tokyo";
    EXPECT_TRUE(japan.IsComplete());
    // A contact of only spaces makes the organisation incomplete again.
    japan.m_strContact = " ";
    EXPECT_FALSE(japan.IsComplete());
    // Only a domain ending in the label "invalid" counts as a placeholder. The match ignores case
    // and surrounding spaces, an "invalid" user name or inner label does not count, and an empty
    // address is not a placeholder.
    for (const char* real : {"iloc@example.org", "invalid@example.org", "x@invalid.example.org", ""}) {
        japan.m_strEmail = real;
        EXPECT_FALSE(japan.HasPlaceholderEmail()) << real;
    }
    for (const char* placeholder : {"a@b.invalid", "A@B.INVALID", " a@b.invalid ", "a@invalid"}) {
        japan.m_strEmail = placeholder;
        EXPECT_TRUE(japan.HasPlaceholderEmail()) << placeholder;
    }
}

TEST(PeriodEntry, CalendarBoxesAndMaximumPeriodQuestions)
{
    CCalendar boxes;
    for (int& h : boxes.m_abHours) h = 0;
    // The hours are checked before the weekdays and the weekdays before the months, each group
    // failing when none of its boxes is set.
    EXPECT_EQ(CheckCalendarBoxes(boxes).nFocusId, IDC_CALENDAR_FIRST_HOUR);
    boxes.m_abHours[22] = 1;
    for (int& d : boxes.m_abWeekdays) d = 0;
    EXPECT_STREQ(CheckCalendarBoxes(boxes).pszMessage, g_strMsgCalendarNoDay);
    boxes.m_abWeekdays[1] = 1;
    for (int& m : boxes.m_abMonths) m = 0;
    EXPECT_EQ(CheckCalendarBoxes(boxes).nFocusId, IDC_CALENDAR_JANUARY);
    boxes.m_abMonths[0] = 1;
    // After a partial selection m_bAlways is cleared to 0, while a default calendar with every box
    // set turns it on, even from 0.
    EXPECT_TRUE(CheckCalendarBoxes(boxes).bValid);
    EXPECT_EQ(boxes.m_bAlways, 0);
    CCalendar all;
    all.m_bAlways = 0;
    EXPECT_TRUE(CheckCalendarBoxes(all).bValid);
    EXPECT_EQ(all.m_bAlways, 1);

    // In unit 2 the catalogue limit is 10, the selected limit 1000 and the grazes limit 100. The
    // row with catalogue 20 and grazes 200 shows the catalogue question is asked first. A
    // catalogue of 50000 in unit 1 raises no question.
    const struct {
        long catalogue, selected, grazes;
        int catalogueUnit;
        const char* question;
        int focus;
    } cases[] = {
        {10, 1, 1, 2, nullptr, 0},
        {11, 1, 1, 2, g_strMsgMaxPeriod10Years, IDC_PERIOD_CATALOGUE},
        {20, 1, 200, 2, g_strMsgMaxPeriod10Years, IDC_PERIOD_CATALOGUE},
        {1, 1001, 1, 2, g_strMsgMaxPeriod1000Years, IDC_PERIOD_SELECTED},
        {1, 1, 101, 2, g_strMsgMaxPeriod100Years, IDC_PERIOD_GRAZES},
        {50000, 1, 1, 1, nullptr, 0},
    };
    for (const auto& c : cases) {
        CMaximumPeriod period;
        period.m_nCatalogue = c.catalogue;
        period.m_nSelected = c.selected;
        period.m_nGrazes = c.grazes;
        period.m_nCatalogueUnit = c.catalogueUnit;
        const CEntryCheck check = MaximumPeriodQuestion(period);
        EXPECT_EQ(check.pszMessage == nullptr, c.question == nullptr) << c.catalogue;
        if (c.question) {
            EXPECT_STREQ(check.pszMessage, c.question);
            EXPECT_EQ(check.nFocusId, c.focus);
        }
    }
    // Unit 0 counts hours (48 gives 2 days), unit 1 counts days, and unit 2 counts years of 366.25
    // days.
    EXPECT_DOUBLE_EQ(CMaximumPeriod::ToDays(48, 0), 2.0);
    EXPECT_DOUBLE_EQ(CMaximumPeriod::ToDays(3, 1), 3.0);
    EXPECT_DOUBLE_EQ(CMaximumPeriod::ToDays(1, 2), 366.25);
}
