/*
 * Checks the observation record and the one-line text built for it. The tests cover a default
 * CObservation, CopyEventData, which takes a record's time, identity and setup while leaving the
 * event's own texts at their defaults, and CObservations::BuildListLine, which formats only the
 * list's current record into m_strListLine. Setup references are made-up addresses that are
 * compared but never followed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "observations/Observation.h"
#include "observations/Observations.h"
#include "predictions/Prediction.h"

namespace {

TEST(ObservationRecord, DefaultsAreTheEmptyUtcRecordOf1900)
{
    const CObservation o;
    EXPECT_EQ(o.m_dJulianDate, 0.0);
    EXPECT_EQ(o.m_nDay, 1);
    EXPECT_EQ(o.m_nMonth, 1);
    EXPECT_EQ(o.m_nYear, 1900);
    EXPECT_EQ(o.m_nHour, 0);
    EXPECT_EQ(o.m_nMinute, 0);
    EXPECT_EQ(o.m_dSecond, 0.0);
    // Zone 21 is the zone that the list tests get when no local zone is set.
    EXPECT_EQ(o.m_nTimeZone, 21);
    EXPECT_EQ(o.m_bGraze, FALSE);
    EXPECT_EQ(o.m_nCuspAngle, 0);
    EXPECT_EQ(o.m_nXZNumber, 0);
    EXPECT_EQ(o.m_bIdentified, TRUE);
    EXPECT_EQ(o.m_bPredicted, TRUE);
    EXPECT_EQ(o.m_fMagnitude, 0.0f);
    EXPECT_EQ(o.m_fReactionTime, 0.1f);
    EXPECT_EQ(o.m_fAccuracy, 0.1f);
    EXPECT_EQ(o.m_fSignalToNoise, 0.0f);
    // 1000 is the temperature a record has when none was entered or carried over.
    EXPECT_EQ(o.m_fTemperature, 1000.0f);
    EXPECT_EQ(o.m_nMagnitudeBin, 0);
    EXPECT_EQ(o.m_nAltitudeBin, 0);
    EXPECT_EQ(o.m_nPhaseBin, 0);
    EXPECT_EQ(o.m_nMagnification, 0);
    EXPECT_EQ(o.m_nFilters, 0);
    EXPECT_EQ(o.m_nAccessories, 0);

    EXPECT_EQ(o.m_strDoubleStar, CString("No"));
    EXPECT_EQ(o.m_strCertainty, CString("Sure of event"));
    const CString* empty[] = {&o.m_strDate, &o.m_strTime, &o.m_strGrazeEvent, &o.m_strPhenomenon,
                              &o.m_strLimb, &o.m_strCuspSide, &o.m_strName, &o.m_strPersonalEquation,
                              &o.m_strRemarks, &o.m_strSeeing, &o.m_strTransparency, &o.m_strILOCComments,
                              &o.m_strPersonalComments, &o.m_strListLine, &o.m_strSpare, &o.m_strEyepiece,
                              &o.m_strMounting, &o.m_strObserverNumber, &o.m_strRecorderNumber,
                              &o.m_strTelescopeNumber, &o.m_strGeneratedRemarks};
    // The index in the message names the text that failed.
    for (size_t i = 0; i < sizeof(empty) / sizeof(empty[0]); ++i)
        EXPECT_TRUE(empty[i]->IsEmpty()) << "text " << i << ": " << static_cast<const char*>(*empty[i]);
    for (const CString& text : o.m_strFilters) EXPECT_TRUE(text.IsEmpty());
    for (const CString& text : o.m_strAccessories) EXPECT_TRUE(text.IsEmpty());
    for (const CString& text : o.m_strFirstFilters) EXPECT_TRUE(text.IsEmpty());

    EXPECT_EQ(o.m_pObserver, nullptr);
    EXPECT_EQ(o.m_pTelescope, nullptr);
    EXPECT_EQ(o.m_pStation, nullptr);
    EXPECT_EQ(o.m_pTimingMethod, nullptr);
    EXPECT_EQ(o.m_pEyepiece, nullptr);
    EXPECT_EQ(o.m_pMounting, nullptr);
    EXPECT_EQ(o.m_pPrediction, nullptr);
    for (CFilter* filter : o.m_pFilters) EXPECT_EQ(filter, nullptr);
    for (CAccessory* accessory : o.m_pAccessories) EXPECT_EQ(accessory, nullptr);
}

// Stand-ins for registry objects: CopyEventData copies the references and
// never follows them.
template <class T>
T* Fake(int n)
{
    // Gives distinct addresses such as 0x1010 for n = 1 and 0x1020 for n = 2. They serve only for
    // equality checks and must never be dereferenced.
    return reinterpret_cast<T*>(static_cast<std::uintptr_t>(0x1000 + 0x10 * n));
}

// The copy takes the instant, zone, XZ number, magnitude, graze flag, date text, the setup
// references with their naming texts, and the prediction link. Everything else is left at its
// default.
TEST(ObservationRecord, CopyEventDataTakesTheEventPartOnly)
{
    CPrediction prediction;
    CObservation source;
    source.m_dJulianDate = 2461389.375;
    source.m_nDay = 14;
    source.m_nMonth = 12;
    source.m_nYear = 2026;
    source.m_nHour = 21;
    source.m_nMinute = 4;
    source.m_dSecond = 5.25;
    source.m_nTimeZone = 22;
    source.m_nXZNumber = 12345;
    source.m_fMagnitude = 6.2f;
    source.m_bGraze = TRUE;
    source.m_strDate = "14-12-2026";
    source.m_pObserver = Fake<CObserver>(1);
    source.m_pTelescope = Fake<CTelescope>(2);
    source.m_pEyepiece = Fake<CEyepiece>(3);
    source.m_pMounting = Fake<CMounting>(4);
    source.m_strEyepiece = "Ortho 9 mm";  // the texts that name those parts
    source.m_strMounting = "Dobson";
    source.m_pStation = Fake<CStation>(5);
    source.m_pTimingMethod = Fake<CTimingMethod>(6);
    source.m_pPrediction = &prediction;
    // The event part of a graze event; none of this may travel.
    source.m_strTime = "21:04:05.3";
    source.m_strGrazeEvent = "Missed";
    source.m_strPhenomenon = "Disappearence";
    source.m_strLimb = "Dark limb";
    source.m_nCuspAngle = 12;
    source.m_strCuspSide = "North";
    source.m_strCertainty = "Possibly spurious";
    source.m_strSeeing = "Bad (> 5\")";
    source.m_fTemperature = -3.0f;
    source.m_fReactionTime = 0.4f;
    source.m_nFilters = 1;
    source.m_strFilters[0] = "Red";
    source.m_pFilters[0] = Fake<CFilter>(7);
    source.m_strName = "Aldebaran";
    source.m_strListLine = "line";

    CObservation limit;
    // limit is a fresh record, so each field that is not copied must still equal the default
    // checked in the test above.
    limit.CopyEventData(source);

    EXPECT_EQ(limit.m_dJulianDate, 2461389.375);
    EXPECT_EQ(limit.m_nDay, 14);
    EXPECT_EQ(limit.m_nMonth, 12);
    EXPECT_EQ(limit.m_nYear, 2026);
    EXPECT_EQ(limit.m_nHour, 21);
    EXPECT_EQ(limit.m_nMinute, 4);
    EXPECT_EQ(limit.m_dSecond, 5.25);
    EXPECT_EQ(limit.m_nTimeZone, 22);
    EXPECT_EQ(limit.m_nXZNumber, 12345);
    EXPECT_EQ(limit.m_fMagnitude, 6.2f);
    EXPECT_EQ(limit.m_bGraze, TRUE);
    EXPECT_EQ(limit.m_strDate, CString("14-12-2026"));
    EXPECT_EQ(limit.m_pObserver, source.m_pObserver);
    EXPECT_EQ(limit.m_pTelescope, source.m_pTelescope);
    EXPECT_EQ(limit.m_pEyepiece, source.m_pEyepiece);
    EXPECT_EQ(limit.m_pMounting, source.m_pMounting);
    EXPECT_EQ(limit.m_strEyepiece, "Ortho 9 mm");
    EXPECT_EQ(limit.m_strMounting, "Dobson");
    EXPECT_EQ(limit.m_pStation, source.m_pStation);
    EXPECT_EQ(limit.m_pTimingMethod, source.m_pTimingMethod);
    EXPECT_EQ(limit.m_pPrediction, &prediction);
    // Only the copy's own pointer is set; the prediction's back link stays null.
    EXPECT_EQ(prediction.m_pObservation, nullptr); // the record leaves the other side alone

    EXPECT_TRUE(limit.m_strTime.IsEmpty());
    EXPECT_TRUE(limit.m_strGrazeEvent.IsEmpty());
    EXPECT_TRUE(limit.m_strPhenomenon.IsEmpty());
    EXPECT_TRUE(limit.m_strLimb.IsEmpty());
    EXPECT_EQ(limit.m_nCuspAngle, 0);
    EXPECT_TRUE(limit.m_strCuspSide.IsEmpty());
    // The certainty and the numbers below are back to their defaults, not emptied: "Sure of
    // event", 1000 degrees, 0.1 s reaction time.
    EXPECT_EQ(limit.m_strCertainty, CString("Sure of event"));
    EXPECT_TRUE(limit.m_strSeeing.IsEmpty());
    EXPECT_EQ(limit.m_fTemperature, 1000.0f);
    EXPECT_EQ(limit.m_fReactionTime, 0.1f);
    EXPECT_EQ(limit.m_nFilters, 0);
    EXPECT_TRUE(limit.m_strFilters[0].IsEmpty());
    EXPECT_EQ(limit.m_pFilters[0], nullptr);
    EXPECT_TRUE(limit.m_strName.IsEmpty());
    EXPECT_TRUE(limit.m_strListLine.IsEmpty());
}

// Holds the record fields that BuildListLine reads, plus the full line expected for them.
struct LineCase {
    const char* what;
    const char* date;
    const char* time;
    BOOL graze;
    const char* grazeEvent;
    float reaction;
    float accuracy;
    int xz;
    float magnitude;
    const char* phenomenon;
    const char* certainty;
    const char* expected;
};

// From these lines: the date is right-aligned to 10 characters, as in "  1-1-2000". Three spaces
// follow, then the time right-aligned to 8 characters. Neither text is cut, and two empty texts
// give 21 spaces. The XZ number is right-aligned to 5 characters. A zero XZ gives 5 spaces and a
// zero magnitude 3 spaces. The magnitude has one decimal, so 12.34 prints as 12.3.
const LineCase kLineCases[] = {
    {"accuracy 0.5", "14-12-2026", "21:04:05", FALSE, "", 0.3f, 0.5f, 12345, 6.2f, "Disappearence",
     "Sure of event", "14-12-2026   21:04:05\t0.3\t0.5\t12345\t6.2\tDisappearence\tSure of event"},
    {"accuracy 0.05, no XZ, no magnitude", "14-12-2026", "21:04:05", FALSE, "", 0.3f, 0.05f, 0, 0.0f,
     "Reappearence", "Sure of event",
     "14-12-2026   21:04:05\t0.30\t0.05\t     \t   \tReappearence\tSure of event"},
    {"accuracy 0", "14-12-2026", "21:04:05", FALSE, "", 0.3f, 0.0f, 7, 12.34f, "Blink", "Possibly spurious",
     "14-12-2026   21:04:05\t0.3\t0.0\t    7\t12.3\tBlink\tPossibly spurious"},
    {"accuracy 0.1 keeps one decimal", "1-1-2000", "0:00:00", FALSE, "", 0.1f, 0.1f, 54094, -1.5f, "Flash", "",
     "  1-1-2000    0:00:00\t0.1\t0.1\t54094\t-1.5\tFlash\t"},
    {"accuracy 10 s whole seconds", "14-12-2026", "21:04:05", FALSE, "", 0.5f, 10.0f, 0, 0.0f, "Miss", "",
     "14-12-2026   21:04:05\t0.5\t10\t     \t   \tMiss\t"},
    {"graze limit event", "14-12-2026", "20:54:00", TRUE, "Started", 0.1f, 0.1f, 123, 0.0f, "", " ",
     "14-12-2026   20:54:00\tGraze\tStarted\t  123\t   \t\t "},
    {"graze flag, no graze event", "14-12-2026", "21:04:05", TRUE, "", 0.3f, 0.05f, 123, 5.0f, "Disappearence",
     "Sure of event", "14-12-2026   21:04:05\t0.30\t0.05\t  123\t5.0\tDisappearence\tSure of event"},
    {"graze event without the flag", "14-12-2026", "21:04:05", FALSE, "Missed", 0.3f, 0.5f, 0, 0.0f, "Miss",
     "Sure of event", "14-12-2026   21:04:05\t0.3\t0.5\t     \t   \tMiss\tSure of event"},
    {"long texts are not cut", "31-12-19999", "23:59:59.95", FALSE, "", 0.3f, 0.5f, 0, 0.0f, "Other", "",
     "31-12-19999   23:59:59.95\t0.3\t0.5\t     \t   \tOther\t"},
    {"empty texts are padded", "", "", FALSE, "", 0.3f, 0.5f, 0, 0.0f, "", "",
     "                     \t0.3\t0.5\t     \t   \t\t"},
};

// Each case builds a fresh record and list, so no line depends on an earlier case.
TEST(ObservationListLine, BuildsTheCurrentObservationsLine)
{
    for (const LineCase& c : kLineCases) {
        CObservation o;
        o.m_strDate = c.date;
        o.m_strTime = c.time;
        o.m_bGraze = c.graze;
        o.m_strGrazeEvent = c.grazeEvent;
        o.m_fReactionTime = c.reaction;
        o.m_fAccuracy = c.accuracy;
        o.m_nXZNumber = c.xz;
        o.m_fMagnitude = c.magnitude;
        o.m_strPhenomenon = c.phenomenon;
        o.m_strCertainty = c.certainty;

        CObservations list;
        list.m_pCurrent = &o;
        list.BuildListLine();
        // Cleared before o goes out of scope, so the list keeps no pointer to the stack record.
        list.m_pCurrent = nullptr;
        EXPECT_EQ(std::string(static_cast<const char*>(o.m_strListLine)), std::string(c.expected)) << c.what;
    }
}

// The line is built only for m_pCurrent; other records in m_list keep their text.
TEST(ObservationListLine, OnlyTheCurrentObservationChanges)
{
    CObservations list;
    CObservation* first = new CObservation;
    CObservation* second = new CObservation;
    list.m_list.AddTail(first);
    list.m_list.AddTail(second);
    first->m_strListLine = "old";
    second->m_strListLine = "old";

    list.m_pCurrent = nullptr;
    list.BuildListLine(); // no current observation: nothing at all
    EXPECT_EQ(first->m_strListLine, CString("old"));
    EXPECT_EQ(second->m_strListLine, CString("old"));

    list.m_pCurrent = second;
    list.BuildListLine();
    EXPECT_EQ(first->m_strListLine, CString("old"));
    // A default record gives 21 blanks for the empty date and time, 0.1 and 0.1 with one decimal,
    // blank XZ and magnitude, an empty phenomenon, and the default certainty.
    EXPECT_EQ(second->m_strListLine,
              CString((std::string(21, ' ') + "\t0.1\t0.1\t     \t   \t\tSure of event").c_str()));
}

}  // namespace
