// Documents through the program's own load path (CQelDoc::LoadFrom: the
// archive, the registry, predictions, observations, view settings and the
// checks after reading). A document that loads must then survive what a
// user does next:
//   - saved, it reads again, and saved again it gives the same bytes;
//   - each registry editor opened and cancelled leaves the same bytes;
//   - the report lines, ILOC records, statistics, export files and printed
//     pages are made from it (DocumentOutputs.cpp), and it still saves and
//     reads again;
//   - each registry editor opened and closed with OK (the commit, relinking
//     and rebuilt combinations) leaves a document that saves and reads again.

#include <limits>
#include <memory>

#include "FuzzReaders.h"
#include "app/QelDoc.h"
#include "common/Common.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "tests/observations/RecordsTestSupport.h"
#include "tests/registry/RegistryTestSupport.h"

namespace {

// Writes the whole document through its own Serialize into a memory file and returns those bytes,
// which every round-trip and Cancel check below compares.
std::vector<BYTE> Store(CQelDoc& doc)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    // Closed before the bytes are taken, so that whatever the archive still holds reaches the
    // memory file and the returned bytes are complete.
    ar.Close();
    return file.GetData();
}

// Returns null when LoadFrom refuses the file. The parameter is taken by value and moved into the
// file, so a call such as Load(saved) reads a copy and leaves the caller's bytes intact.
std::unique_ptr<CQelDoc> Load(std::vector<BYTE> bytes)
{
    auto doc = std::make_unique<CQelDoc>();
    CMemFile file(std::move(bytes));
    if (!doc->LoadFrom(file))
        return nullptr;
    return doc;
}

using Editor = void (CSettings::*)(CRegistryDocument&, const CSettings::CDialogRunner&);
// The four editors as member pointers on CSettings, paired by index with s_editorNames; both loops
// index the two arrays with the same i, so they must keep the same order and length.
const Editor s_editors[] = {&CSettings::EditObservers, &CSettings::EditTelescopes, &CSettings::EditStations,
                            &CSettings::EditTimingMethods};
const char* const s_editorNames[] = {"observer", "telescope", "station", "timing method"};

}  // namespace

// An input the program refuses just returns, since a clean refusal is the expected outcome;
// everything below runs only on a document that loaded.
void ReadDocument(const std::uint8_t* data, std::size_t size)
{
    std::unique_ptr<CQelDoc> doc = Load(std::vector<BYTE>(data, data + size));
    if (!doc)
        return;

    // The baseline bytes: the reloaded copy must give them again, and so must the document after
    // each editor is cancelled.
    const std::vector<BYTE> saved = Store(*doc);
    {
        // again lives only in this block; the checks that follow run on the first document alone.
        std::unique_ptr<CQelDoc> again = Load(saved);
        // FuzzFailure never returns, so Store is never called through a null again.
        if (!again)
            FuzzFailure("document", "a document that loaded is refused once saved");
        if (Store(*again) != saved)
            FuzzFailure("document", "a saved document read and saved again gives other bytes");
    }

    // The dialog runner answers IDCANCEL to every dialog, so each editor only takes and drops its
    // snapshot, and the stored bytes must still equal saved.
    for (std::size_t i = 0; i < std::size(s_editors); ++i) {
        (doc->m_settings.*s_editors[i])(*doc, [](CObList&) { return IDCANCEL; });
        if (Store(*doc) != saved)
            FuzzFailure("document", std::string("Cancel of the ") + s_editorNames[i] + " editor changed the document");
    }
    // Runs after the Cancel checks, on a document that still stores as saved. From here on only
    // reloading is checked, not equal bytes.
    RunDocumentOutputs(*doc);
    if (!Load(Store(*doc)))
        FuzzFailure("document", "after the reports and the export the saved document is refused");

    // The runner now answers IDOK, so each editor commits. The editors run one after another on
    // the same document, so the effects of earlier commits are still there when the next editor
    // opens.
    for (std::size_t i = 0; i < std::size(s_editors); ++i) {
        (doc->m_settings.*s_editors[i])(*doc, [](CObList&) { return IDOK; });
        if (!Load(Store(*doc)))
            FuzzFailure("document", std::string("after OK of the ") + s_editorNames[i] +
                                        " editor the saved document is refused");
    }
}

// A new document, one with something in every list the file holds, that
// one with numbers out of the ranges the program lives with, and that one
// with each time, date, graze setting and observation value the program
// must refuse.
std::vector<std::string> DocumentSeeds()
{
    // A seed the program refuses fuzzes little but the refusal: the few
    // that must be refused lead the fuzzer to the checks and past them.
    auto bytes = [](CQelDoc& doc) {
        // A sound seed: what is stored must load again, otherwise the seed itself is reported.
        const std::vector<BYTE> stored = Store(doc);
        if (!Load(stored))
            FuzzFailure("document", "a seed document is refused");
        return std::string(stored.begin(), stored.end());
    };
    // The opposite demand: the stored file must be refused. Its bytes are still returned and kept
    // as a seed.
    auto refused = [](CQelDoc& doc, const char* what) {
        const std::vector<BYTE> stored = Store(doc);
        if (Load(stored))
            FuzzFailure("document", std::string("a seed document with ") + what + " is not refused");
        return std::string(stored.begin(), stored.end());
    };
    std::vector<std::string> seeds;
    {
        // First seed: a document with nothing added to it.
        CQelDoc doc;
        seeds.push_back(bytes(doc));
    }

    // One document reused by every later seed; each block changes it further, so the seeds build
    // on one another in this order.
    CQelDoc doc;
    CSettings& s = doc.m_settings;
    // Anna becomes the owner of the telescope and the timing method below, and the prediction set
    // and the first observation point at her.
    CObserver* anna = registry_test::AddObserver(s, "Anna Example");
    anna->m_strStreet = "Dorpsstraat 1";
    anna->m_strEmail = "anna@example.org";
    anna->m_strTelephone = "+31 30 1234567";
    registry_test::AddObserver(s, "Bram Sample");
    CTelescope* telescope = registry_test::AddTelescope(s, anna, "Refractor 10 cm");
    CEyepiece* eyepiece = registry_test::AddPart<CEyepiece>(telescope->m_eyepieces, "Ortho 9 mm");
    CFilter* filter = registry_test::AddPart<CFilter>(telescope->m_filters, "Neutral");
    CAccessory* accessory = registry_test::AddPart<CAccessory>(telescope->m_accessories, "Barlow");
    CMounting* mounting = registry_test::AddPart<CMounting>(telescope->m_mountings, "Dobson");
    CStation* station = registry_test::AddStation(s, telescope, "Utrecht");
    station->m_nLatDegrees = 52;
    station->m_nLatMinutes = 5;
    station->m_fLatSeconds = 10.12f;
    station->m_dLatitude = 0.9090;
    station->m_nLonDegrees = 5;
    station->m_dLongitude = -0.0894;
    for (int i = 0; i < g_nHorizonPoints; ++i)
        station->m_horizon.m_adAltitude[i] = i % 4 * 7.5;
    CTimingMethod* method = registry_test::AddTimingMethod(s, anna, "Stopwatch");
    // Marked dirty first so that the rebuild recomputes the combinations from the observers,
    // telescopes and stations just added.
    s.m_bCombinationsDirty = TRUE;
    RebuildObsTelStaList(s);

    CPredictions& predictions = doc.m_predictions;
    predictions.m_pObserver = anna;
    predictions.m_pTelescope = telescope;
    predictions.m_pStation = station;
    // The counts are set by hand to the number of items added to each list.
    predictions.m_stars.m_list.AddTail(new CStarList(17));
    predictions.m_stars.m_list.AddTail(new CStarList(53920));
    predictions.m_stars.m_nCount = 2;
    CPrediction* first = records_test::MakePrediction(2460000.5, 1);
    CPrediction* graze = records_test::MakePrediction(2460001.5, 2, 3);
    predictions.m_list.AddTail(first);
    predictions.m_list.AddTail(graze);
    predictions.m_nCount = 2;
    predictions.m_pCurrent = first;
    predictions.m_pGrazePrediction = graze;

    CObservation* observation = records_test::MakeObservation(2460000.5, 1);
    observation->m_pObserver = anna;
    observation->m_pTelescope = telescope;
    observation->m_pStation = station;
    observation->m_pTimingMethod = method;
    observation->m_pEyepiece = eyepiece;
    observation->m_pFilters[0] = filter;
    observation->m_pAccessories[0] = accessory;
    observation->m_pMounting = mounting;
    // Links the first prediction with the observation that uses every kind of registry part.
    records_test::Link(first, observation);
    doc.m_observations.m_list.AddTail(observation);
    doc.m_observations.m_list.AddTail(records_test::MakeObservation(2460002.5, 2, "Started"));
    doc.m_observations.m_nNumbered = 1;
    doc.m_observations.m_pCurrent = observation;

    doc.m_animations.m_moon.m_pTelescope = telescope;
    doc.m_animations.m_moon.m_pEyepiece = eyepiece;
    // Second seed: every list holds something and every registry link is set.
    seeds.push_back(bytes(doc));

    // The same with values no dialog lets through but a file may hold.
    telescope->m_fAperture = 3.5e13f;
    // These out-of-range values still go through bytes(), so the program must accept them, and the
    // sanitizers watch how they are used.
    telescope->m_fFocalLength = std::numeric_limits<float>::infinity();
    station->m_fHeight = -1.0e20f;
    observation->m_strPersonalEquation = "Subtracted";
    observation->m_fReactionTime = -1.0e30f;
    observation->m_fAccuracy = 1.0e30f;
    observation->m_fMagnitude = -1.0e30f;
    observation->m_fSignalToNoise = 1.0e30f;
    first->m_fMagnitude = std::numeric_limits<float>::quiet_NaN();
    seeds.push_back(bytes(doc));

    // The set in local time with summer time, as the values below need it
    // to reach the conversions.
    CTimeZone& zone = predictions.m_timeZone;
    // Fourth seed: the prediction set in local time with summer time, which the hour and window
    // values below need in order to be checked at all.
    zone.m_nZone = 20;
    zone.m_nPredictionsIn = 1;
    zone.m_nDst = 0;
    zone.m_nDstBeginMonth = 3;
    zone.m_nDstEndMonth = 10;
    seeds.push_back(bytes(doc));
    // Each value on its own, the rest as above.
    auto refuse = [&](auto& field, auto value, const char* what) {
        const auto kept = field;
        field = value;
        seeds.push_back(refused(doc, what));
        field = kept;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // INT_MIN, the hour -2147483648 named in the messages.
    const int lowest = std::numeric_limits<int>::min();
    // The first graze point of the graze prediction; the graze-point refusals below change it.
    CGrazePoint* point = graze->m_grazePoints.GetHead();
    refuse(zone.m_nDstEndHour, lowest, "a summer time ending at hour -2147483648");
    refuse(zone.m_nDstBeginHour, 24, "a summer time beginning at hour 24");
    refuse(station->m_timeZone.m_nDstEndHour, -1, "a station's summer time ending at hour -1");
    refuse(doc.m_observations.m_timeZone.m_dOffset, nan, "a zone offset of NaN");
    refuse(station->m_timeZone.m_dOffset, 13.0 / 24.0, "a zone offset of 13 hours");
    refuse(zone.m_dDstEnd, 1.0e300, "a summer-time window date of 1e300");
    refuse(first->m_dJD, nan, "a prediction's Julian date of NaN");
    refuse(first->m_dJD, 1.0e300, "a prediction's Julian date of 1e300");
    refuse(first->m_nHour, 24, "a prediction at hour 24");
    refuse(first->m_nDay, 0, "a prediction on day 0");
    refuse(first->m_nMonth, 13, "a prediction in month 13");
    refuse(first->m_nEra, 2, "a prediction in era 2");
    refuse(point->m_dJD, infinity, "a graze point's Julian date of infinity");
    refuse(point->m_nMinute, 60, "a graze point at minute 60");
    refuse(point->m_dSeconds, nan, "a graze point at second NaN");
    refuse(observation->m_dJulianDate, nan, "an observation's Julian date of NaN");
    refuse(observation->m_dJulianDate, infinity, "an observation's Julian date of infinity");
    refuse(observation->m_dJulianDate, 1.0e300, "an observation's Julian date of 1e300");
    refuse(observation->m_dSecond, nan, "an observation at second NaN");
    refuse(observation->m_nHour, lowest, "an observation at hour -2147483648");
    const float nanFloat = std::numeric_limits<float>::quiet_NaN();
    const float infiniteFloat = std::numeric_limits<float>::infinity();
    refuse(observation->m_fAccuracy, nanFloat, "an observation's accuracy of NaN");
    refuse(observation->m_fReactionTime, nanFloat, "an observation's reaction time of NaN");
    refuse(observation->m_fMagnitude, infiniteFloat, "an observation's magnitude of infinity");
    refuse(observation->m_fSignalToNoise, nanFloat, "an observation's S/N of NaN");
    refuse(observation->m_fTemperature, -infiniteFloat, "an observation's temperature of -infinity");
    // The observation's own Julian date; the three refusals that follow move it away from its date
    // and time fields and keep the fields as they are.
    const double instant = observation->m_dJulianDate;
    refuse(observation->m_dJulianDate, instant - 1.0, "an observation's instant a day before its fields");
    refuse(observation->m_dJulianDate, instant + 3.0, "an observation's instant three days after its fields");
    // 365242.5 days is 1000 years of 365.2425 days each.
    refuse(observation->m_dJulianDate, instant - 365242.5,
           "an observation's instant a thousand years before its fields");
    {
        // Year 0 in the fields, the instant theirs.
        const int year = observation->m_nYear;
        // Year 0 goes into the fields, and the instant is recomputed from those same fields, so
        // the year is the only value at fault; both are put back afterwards.
        observation->m_nYear = 0;
        ConvertDateToJulianDate(0, 0, observation->m_nMonth, observation->m_nDay, observation->m_nHour,
                                observation->m_nMinute, observation->m_dSecond, &observation->m_dJulianDate);
        seeds.push_back(refused(doc, "an observation in year 0"));
        observation->m_nYear = year;
        observation->m_dJulianDate = instant;
    }
    refuse(first->m_nYear, 0, "a prediction in year 0");
    refuse(point->m_nYear, 0, "a graze point in year 0");
    refuse(predictions.m_nFromYear, 0, "a period from year 0");
    refuse(predictions.m_nFromHour, 25, "a period from hour 25");
    refuse(predictions.m_dToJD, nan, "a period ending at Julian date NaN");
    refuse(predictions.m_dGrazeDistance, nan, "a graze distance of NaN");
    refuse(predictions.m_dGrazeDistance, -1.0e300, "a graze distance of -1e300");
    refuse(predictions.m_dGrazeInterval, 0.0, "a graze interval of 0");
    // INT_MAX as the graze point count.
    refuse(predictions.m_nGrazePointCount, std::numeric_limits<int>::max(), "a graze point count of 2147483647");
    refuse(predictions.m_nGrazeIntervalUnit, 4, "a graze unit of 4");
    refuse(anna->m_nBirthMonth, 13, "an observer born in month 13");
    return seeds;
}
