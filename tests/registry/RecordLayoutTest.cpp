/*
 * Checks the byte layout that registry records write to an archive. Each test compares Store
 * output with bytes built by hand in a Fixture, then reads them back through Load. Embedded
 * records such as the maximum period, calendar and organisation write only their own fields.
 * Records written through a list get a count word and a new-class tag with name and schema, and a
 * later pointer to an already written object is a word holding its index. Reading observers also
 * sets the global g_nFileSchema, and reads that fail must throw CArchiveException without leaking.
 */
#include <gtest/gtest.h>

#include "RegistryTestSupport.h"
#include "registry/Calendar.h"
#include "registry/FileSchema.h"
#include "registry/MaximumPeriod.h"
#include "registry/Organisation.h"

using namespace registry_test;

namespace {

// Appends, in stored order, the fields of the observer that MakeObserver builds: name and birth
// date, the address block, then recorder, experience and list line, then the embedded calendar and
// organisation. The caller writes the list count and class tag first.
Fixture& ObserverFields(Fixture& f)
{
    f.Str("Ann").Long(2).Long(3).Long(1961);
    f.Str("1 Road").Str("1234").Str("Town").Str("Belgium").Str("tel").Str("fax").Str("a@b");
    f.Str("Rec").Long(7).Str("Ann\tline");
    // The calendar's 43 flags as laid out in EmbeddedRecordsAreTheirFieldsOnly. Only index 5 is 0,
    // matching m_abHours[5] = 0 in MakeObserver, so the hour flags lead the block.
    for (int i = 0; i < 43; ++i) f.Long(i == 5 ? 0 : 1);
    // The calendar's m_bAlways, cleared in MakeObserver.
    f.Long(0);
    // The organisation's seven strings, the same order the organisation case checks on its own.
    f.Str("Org").Str("Contact").Str("A1").Str("A2").Str("A3").Str("Belgium").Str("o@b");
    return f;
}

// Returns a heap observer whose fields match ObserverFields byte for byte. Whoever adds it to a
// list must free it, here through DeleteRegistryItems.
CObserver* MakeObserver()
{
    CObserver* o = new CObserver;
    o->m_strName = "Ann";
    o->m_nBirthDay = 2;
    o->m_nBirthMonth = 3;
    o->m_nBirthYear = 1961;
    o->m_strStreet = "1 Road";
    o->m_strPostalCode = "1234";
    o->m_strCity = "Town";
    o->m_strCountry = "Belgium";
    o->m_strTelephone = "tel";
    o->m_strFax = "fax";
    o->m_strEmail = "a@b";
    o->m_strRecorder = "Rec";
    o->m_nExperience = 7;
    o->m_strLine = "Ann\tline";
    // One cleared hour and a cleared always flag keep the flag block from being uniform, so a flag
    // written in the wrong place shows as a byte mismatch.
    o->m_calendar.m_abHours[5] = 0;
    o->m_calendar.m_bAlways = 0;
    o->m_organisation.m_strName = "Org";
    o->m_organisation.m_strContact = "Contact";
    o->m_organisation.m_strAddress1 = "A1";
    o->m_organisation.m_strAddress2 = "A2";
    o->m_organisation.m_strAddress3 = "A3";
    o->m_organisation.m_strCountry = "Belgium";
    o->m_organisation.m_strEmail = "o@b";
    return o;
}

} // namespace

// Embedded records are serialized by direct calls, so no count word or class tag comes before
// their fields.
TEST(RecordLayout, EmbeddedRecordsAreTheirFieldsOnly)
{
    CMaximumPeriod period;
    period.m_nGrazes = 30;
    period.m_nGrazesUnit = 1;
    Fixture expected;
    // Six longs. Only m_nGrazes (30) and m_nGrazesUnit (1) were set; the other values are whatever
    // a default CMaximumPeriod holds.
    expected.Long(1).Long(1).Long(30).Long(2).Long(2).Long(1);
    EXPECT_EQ(Store([&](CArchive& ar) { period.Serialize(ar); }), expected.bytes);

    CCalendar calendar;
    calendar.m_abWeekdays[0] = 0;
    calendar.m_bAlways = 0;
    Fixture cal;
    // 24 flags, then the one cleared weekday, then 18 more flags, then the cleared m_bAlways: 44
    // longs in all.
    for (int i = 0; i < 24; ++i) cal.Long(1);
    cal.Long(0);
    for (int i = 0; i < 6 + 12; ++i) cal.Long(1);
    cal.Long(0);
    EXPECT_EQ(Store([&](CArchive& ar) { calendar.Serialize(ar); }), cal.bytes);
    // Reading back shows that the first 0, at flag index 24, lands in m_abWeekdays[0] and the flag
    // after it in m_abWeekdays[1].
    CCalendar read;
    Load(cal.bytes, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.m_abWeekdays[0], 0);
    EXPECT_EQ(read.m_abWeekdays[1], 1);
    EXPECT_EQ(read.m_bAlways, 0);

    COrganisation organisation;
    organisation.m_strName = "N";
    organisation.m_strEmail = "e";
    Fixture org;
    // Strings never set are still written, each as a zero length byte, so the organisation always
    // occupies seven length-prefixed strings.
    org.Str("N").Str("").Str("").Str("").Str("").Str("").Str("e");
    EXPECT_EQ(Store([&](CArchive& ar) { organisation.Serialize(ar); }), org.bytes);
}

TEST(RecordLayout, ObserverRecordPutsRecorderBeforeExperienceAndSetsFileSchema)
{
    CObList list;
    list.AddTail(MakeObserver());
    Fixture expected;
    // List count 1, then the class tag carrying schema 14, the schema an observer is written with.
    expected.Word(1).NewClass("CObserver", 14);
    ObserverFields(expected);
    EXPECT_EQ(Store([&](CArchive& ar) { list.Serialize(ar); }), expected.bytes);
    // Frees the heap observer held by the plain CObList.
    DeleteRegistryItems(list);

    // A file whose observers carry schema 12 reads with the same fields and
    // tells the rest of the document so.
    Fixture old;
    old.Word(1).NewClass("CObserver", 12);
    ObserverFields(old);
    // Preset to 14 so that a 12 after the load can only come from reading the tag.
    g_nFileSchema = 14;
    CTypedObList<CObserver> read;
    // SerializeOwned lets the list take each object it reads, so Load's Close finds an owner for
    // every object.
    Load(old.bytes, [&](CArchive& ar) { read.SerializeOwned(ar); });
    EXPECT_EQ(g_nFileSchema, 12);
    ASSERT_EQ(read.GetCount(), 1);
    const CObserver* o = static_cast<CObserver*>(read.GetHead());
    EXPECT_EQ(o->m_strRecorder, "Rec");
    EXPECT_EQ(o->m_nExperience, 7);
    // Nothing in the bytes sets m_nAge, so 30 is what a newly created observer holds.
    EXPECT_EQ(o->m_nAge, 30); // not stored
    EXPECT_EQ(o->m_calendar.m_abHours[5], 0);
    EXPECT_EQ(o->m_organisation.m_strEmail, "o@b");
    DeleteRegistryItems(read);
    // g_nFileSchema is global; restoring it keeps this read from affecting later tests.
    g_nFileSchema = 14;
}

TEST(RecordLayout, TelescopeWithOnePartOfEachKind)
{
    // The telescope is a stack object while its parts are heap objects made by AddPart, so cleanup
    // further down is split.
    CTelescope telescope;
    telescope.m_strType = "Newton";
    telescope.m_fAperture = 20.0f;
    telescope.m_fFocalLength = 100.0f;
    telescope.m_strFocalRatio = "f/5.0";
    telescope.m_fSecondary = 5.0f;
    telescope.m_fEfficiency = 93.0f;
    telescope.m_strBarrel = "31.5 mm";
    telescope.m_nRole = 1;
    telescope.m_strLine = "L";
    telescope.m_strDescription = "20 cm Newton";
    CEyepiece* e = AddPart<CEyepiece>(telescope.m_eyepieces, "E");
    e->m_strType = "Kellner";
    e->m_dFocalLength = 25.0;
    e->m_dFieldOfView = 50.0;
    CFilter* f = AddPart<CFilter>(telescope.m_filters, "F");
    f->m_strName = "Lumicon";
    f->m_dPassbandFrom = 500;
    f->m_dPassbandTo = 700;
    f->m_dFwhm = 3;
    CAccessory* a = AddPart<CAccessory>(telescope.m_accessories, "A");
    a->m_dMagnification = 2.0;
    CMounting* m = AddPart<CMounting>(telescope.m_mountings, "M");
    m->m_strType = "Dobsonian";
    m->m_strGuiding = "Manual";
    m->m_nPortable = 1;

    CObList list;
    list.AddTail(&telescope);
    Fixture x;
    // The telescope fields run as follows: observer name (still " ", as nothing set it), type,
    // aperture, focal length, focal ratio, secondary, efficiency, barrel and role.
    x.Word(1).NewClass("CTelescope", 12);
    x.Str(" ").Str("Newton").Float(20).Float(100).Str("f/5.0").Float(5).Float(93).Str("31.5 mm").Long(1);
    // After the list line and description, Word(0) is the null observer pointer. Each of the four
    // part lists then follows as a count word and its items.
    x.Str("L").Str("20 cm Newton").Word(0);
    // The eyepiece stores its focal length before its field of view.
    x.Word(1).NewClass("CEyepiece", 14).Str("Kellner").Double(25).Double(50).Str("").Str("E");
    // The two empty strings between name and passband are filter fields the test leaves unset.
    x.Word(1).NewClass("CFilter", 12).Str("Lumicon").Str("").Str("").Double(500).Double(700).Double(3).Str("").Str(
        "F");
    // The accessory's first string is " " as built, and its second double, never set, is 0.
    x.Word(1).NewClass("CAccessory", 12).Str(" ").Double(2).Double(0).Str("").Str("A");
    x.Word(1).NewClass("CMounting", 12).Str("Dobsonian").Str("Manual").Long(1).Str("M");
    EXPECT_EQ(Store([&](CArchive& ar) { list.Serialize(ar); }), x.bytes);
    // RemoveAll drops the stack telescope from the list without deleting it. DeleteParts then
    // frees the four heap parts.
    list.RemoveAll();
    telescope.DeleteParts();

    // Read back: every part in its own list, and the same bytes again.
    CTypedObList<CTelescope> read;
    Load(x.bytes, [&](CArchive& ar) { read.SerializeOwned(ar); });
    ASSERT_EQ(read.GetCount(), 1);
    CTelescope* t = static_cast<CTelescope*>(read.GetHead());
    EXPECT_EQ(t->m_eyepieces.GetCount(), 1);
    // Field of view 50 after focal length 25 confirms the two doubles are read in the order they
    // were written.
    EXPECT_EQ(static_cast<CEyepiece*>(t->m_eyepieces.GetHead())->m_dFieldOfView, 50.0);
    EXPECT_EQ(static_cast<CMounting*>(t->m_mountings.GetHead())->m_nPortable, 1);
    // Storing what was read gives the same bytes, so reading neither loses nor reorders any field.
    EXPECT_EQ(Store([&](CArchive& ar) { read.Serialize(ar); }), x.bytes);
    DeleteRegistryItems(read);
}

TEST(RecordLayout, EyepieceOfAnOlderSchemaReadsTheSameLayout)
{
    Fixture x;
    // A schema 12 eyepiece tag followed by the same field order as schema 14: focal length, field
    // of view, barrel, list line.
    x.Word(1).NewClass("CEyepiece", 12).Str("Erfle").Double(32).Double(65).Str("50.0 mm").Str("line");
    CTypedObList<CEyepiece> read;
    Load(x.bytes, [&](CArchive& ar) { read.SerializeOwned(ar); });
    ASSERT_EQ(read.GetCount(), 1);
    const CEyepiece* e = static_cast<CEyepiece*>(read.GetHead());
    EXPECT_EQ(e->m_dFocalLength, 32.0);
    EXPECT_EQ(e->m_dFieldOfView, 65.0);
    EXPECT_EQ(e->m_strBarrel, "50.0 mm");
    DeleteRegistryItems(read);
}

TEST(RecordLayout, SettingsWithBackReferences)
{
    CSettings settings;
    CObserver* ann = MakeObserver();
    settings.m_observers.AddTail(ann);
    // AddTelescope links the telescope to ann, so its stored record ends its observer block with a
    // reference to her rather than a new object.
    CTelescope* t = AddTelescope(settings, ann, "20 cm Newton");
    CTimingMethod* m = AddTimingMethod(settings, ann, "CCD");
    m->m_fSignalToNoise = 12.5f;
    // The combination links the observer and the telescope but no station; that null pointer is
    // the last Word(0) of its record.
    CObsTelSta* c = new CObsTelSta;
    c->m_strLine = "combination";
    c->m_pObserver = ann;
    c->m_pTelescope = t;
    settings.m_combinations.AddTail(c);
    settings.m_nCombinations = 1;
    settings.m_nCurrentCombination = 0;

    Fixture x;
    // The two longs before the observer list carry the values 1 and 0 set just above.
    x.Long(1).Long(0);
    x.Word(1).NewClass("CObserver", 14); // class 1, object 2
    ObserverFields(x);
    x.Word(1).NewClass("CTelescope", 12); // class 3, object 4
    // The telescope as AddTelescope leaves it: observer name "Ann", numbers at their defaults
    // (role -1), and list line "description\tobserver".
    x.Str("Ann").Str("").Float(0).Float(0).Str("").Float(0).Float(100).Str("").Long(-1);
    // Word(2) refers back to object 2, the observer written above. The four Word(0) are the empty
    // eyepiece, filter, accessory and mounting lists.
    x.Str("20 cm Newton\tAnn").Str("20 cm Newton").Word(2).Word(0).Word(0).Word(0).Word(0);
    x.Word(0); // stations
    x.Word(1).NewClass("CTimingMethod", 12); // class 5, object 6
    // The timing method ends with the same back reference, Word(2), to its observer.
    x.Str("Ann").Str(" ").Str("CCD").Str("  ").Float(12.5f).Str("CCD\tAnn").Word(2);
    // Word(2) and Word(4) are the observer and telescope already written; Word(0) is the null
    // station.
    x.Word(1).NewClass("CObsTelSta", 12).Str("combination").Word(2).Word(4).Word(0);
    EXPECT_EQ(Store([&](CArchive& ar) { settings.Serialize(ar); }), x.bytes);
    // DeleteContents frees every item the settings lists hold, including the combination.
    settings.DeleteContents();

    CSettings read;
    Load(x.bytes, [&](CArchive& ar) { read.Serialize(ar); });
    ASSERT_EQ(read.m_combinations.GetCount(), 1);
    CObsTelSta* rc = static_cast<CObsTelSta*>(read.m_combinations.GetHead());
    // Back references must resolve to the very objects read earlier in the stream, not to copies.
    EXPECT_EQ(rc->m_pObserver, read.m_observers.GetHead());
    EXPECT_EQ(rc->m_pTelescope, read.m_telescopes.GetHead());
    EXPECT_EQ(static_cast<CTimingMethod*>(read.m_timingMethods.GetHead())->m_pObserver, read.m_observers.GetHead());
    // A freshly read registry keeps its stored combinations instead of marking them for
    // rebuilding.
    EXPECT_FALSE(read.m_bCombinationsDirty);
    EXPECT_EQ(Store([&](CArchive& ar) { read.Serialize(ar); }), x.bytes);
    read.DeleteContents();
}

TEST(RecordLayout, FullRegistryRoundTripsByteIdentically)
{
    TestDocument doc;
    CSettings& s = doc.m_settings;
    CObserver* ann = AddObserver(s, "Ann");
    CObserver* bob = AddObserver(s, "Bob");
    CTelescope* t1 = AddTelescope(s, ann, "20 cm Newton");
    CTelescope* t2 = AddTelescope(s, bob, "20 cm Newton");
    AddPart<CEyepiece>(t1->m_eyepieces, "e1");
    AddPart<CEyepiece>(t1->m_eyepieces, "e2");
    AddPart<CMounting>(t2->m_mountings, "m");
    AddStation(s, t1, "Home");
    AddStation(s, t2, "Field");
    AddTimingMethod(s, ann, "Stopwatch");
    AddTimingMethod(s, bob, "CCD");
    // Marking the combinations dirty makes RebuildObsTelStaList build them from the observers,
    // telescopes and stations above. After reading, their count is 2.
    s.m_bCombinationsDirty = TRUE;
    RebuildObsTelStaList(s);
    s.m_nCurrentCombination = 1;

    const Bytes first = Store([&](CArchive& ar) { s.Serialize(ar); });
    CSettings read;
    Load(first, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.m_nCombinations, 2);
    EXPECT_EQ(read.m_nCurrentCombination, 1);
    // Byte-identical re-storing shows that every field, link and combination survives the round
    // trip.
    EXPECT_EQ(Store([&](CArchive& ar) { read.Serialize(ar); }), first);
    read.DeleteContents();
}

TEST(RecordLayout, TruncatedOrForeignSettingsAreRefusedWithoutLeaks)
{
    CSettings settings;
    CObserver* ann = AddObserver(settings, "Ann");
    CTelescope* t = AddTelescope(settings, ann, "20 cm Newton");
    AddPart<CEyepiece>(t->m_eyepieces, "e");
    AddPart<CMounting>(t->m_mountings, "m");
    AddStation(settings, t, "Home");
    AddTimingMethod(settings, ann, "CCD");
    settings.m_bCombinationsDirty = TRUE;
    RebuildObsTelStaList(settings);
    const Bytes whole = Store([&](CArchive& ar) { settings.Serialize(ar); });

    // Every truncation fails; what the lists took is freed with the settings,
    // the rest by the archive (the sanitizer build checks both).
    for (size_t length = 0; length < whole.size(); ++length) {
        CSettings read;
        const Bytes part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length));
        // Streaming the length labels a failure with the prefix that caused it.
        EXPECT_THROW(Load(part, [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException) << length;
    }

    // A combination whose observer reference is a telescope is refused.
    Fixture x;
    // No observers, so the telescope below becomes object 2 (its class tag takes index 1).
    x.Long(1).Long(0).Word(0); // no observers
    x.Word(1).NewClass("CTelescope", 12);
    // A telescope with blank fields, no observer (Word(0)) and list line "".
    x.Str(" ").Str("").Float(0).Float(0).Str("").Float(0).Float(100).Str("").Long(-1).Str("").Str(" ").Word(0);
    x.Word(0).Word(0).Word(0).Word(0);
    x.Word(0).Word(0);                                          // stations, timing methods
    x.Word(1).NewClass("CObsTelSta", 12).Str("c").Word(2).Word(0).Word(0); // object 2 is the telescope
    // The read must reject the reference itself with badClass, not fail later on some other error.
    CSettings read;
    try {
        Load(x.bytes, [&](CArchive& ar) { read.Serialize(ar); });
        ADD_FAILURE() << "a telescope was accepted as an observer";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badClass);
    }
}
