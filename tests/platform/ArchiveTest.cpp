// The archive against hand-built byte fixtures: layout, references, schema
// rules, and hostile data refused without leaks or double deletes.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <unistd.h>

#include "ArchiveFixtures.h"
#include "platform/core/CFile.h"

namespace {

// Loads the bytes into root; -1 on success, else the archive error's cause.
// On failure the root deletes what its owning lists hold, as the program does.
template <class Root>
int LoadInto(const std::vector<BYTE>& bytes, Root& root)
{
    // The archive lives inside the try block, so it is destroyed before the handler runs; the
    // handler then frees only what the root's owning lists hold.
    CMemFile file(bytes);
    try {
        CArchive ar(&file, CArchive::load);
        root.Serialize(ar);
        ar.Close();
        // Success is reported as -1 so that it can never be mistaken for a CArchiveException
        // cause.
        return -1;
    } catch (const CArchiveException& e) {
        root.DeleteAll();
        return e.m_cause;
    }
}

int LoadDocument(const std::vector<BYTE>& bytes)
{
    Document doc;
    return LoadInto(bytes, doc);
}

std::vector<BYTE> ItemRecordA()  // a new CItem "A" without link or children, as the first record
{
    // The record is a new-class header for CItem at schema 12, the name "A", a null link (0) and a
    // child count of 0.
    return Bytes().newClass("CItem", 12).str("A").u16(0).u16(0).data();
}

std::vector<BYTE> operator+(std::vector<BYTE> a, const std::vector<BYTE>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class Archive : public ::testing::Test {
protected:
    void SetUp() override { LiveCount::live = 0; }
    // Every fixture object counts itself in LiveCount::live, so any result other than 0 here means
    // a leak or a double delete somewhere in the test.
    void TearDown() override { EXPECT_EQ(LiveCount::live, 0) << "objects leaked or deleted twice"; }
};

}  // namespace

TEST_F(Archive, DeltaTimeFileMatchesTheByteLayout)
{
    const std::vector<BYTE> fixture = Bytes()
        .u16(2).u16(2)
        .newClass("CDeltaTime", 1).f64(2451544.5).u16(1).u16(2000).f32(63.83f).str("1-1-2000  \t63.83")
        .u16(0x8001).f64(2451575.5).u16(2).u16(2000).f32(63.9f).str("1-2-2000  \t63.90")
        .data();
    // Checks the builder itself: count 2, count 2, the 0xFFFF new-class tag, schema 1, name length
    // 10, then the ten name bytes.
    const BYTE head[] = {0x02, 0x00, 0x02, 0x00, 0xFF, 0xFF, 0x01, 0x00, 0x0A, 0x00, 'C', 'D', 'e', 'l', 't', 'a', 'T', 'i', 'm', 'e'};
    ASSERT_TRUE(std::equal(std::begin(head), std::end(head), fixture.begin()));

    DeltaTable table;
    ASSERT_EQ(LoadInto(fixture, table), -1);
    ASSERT_EQ(table.m_list.GetCount(), 2);
    EXPECT_EQ(table.m_nCount, 2);
    const CDeltaTime* second = table.m_list.GetTail();
    EXPECT_EQ(second->m_dJulianDate, 2451575.5);
    EXPECT_EQ(second->m_nMonth, 2);
    EXPECT_EQ(second->m_nYear, 2000);
    EXPECT_EQ(second->m_fDeltaT, 63.9f);
    EXPECT_EQ(second->m_strLine, "1-2-2000  \t63.90");

    // Storing what was loaded must reproduce the fixture byte for byte, with the second record
    // again referring to the class by 0x8001.
    EXPECT_EQ(Store([&](CArchive& ar) { table.Serialize(ar); }), fixture);  // round trip byte-identical
}

TEST_F(Archive, PrimitivesAreLittleEndian)
{
    const auto bytes = Store([](CArchive& ar) {
        // LONG -2 becomes FFFFFFFE; int and BOOL each take four bytes, char one and short two, all
        // low byte first.
        ar << static_cast<BYTE>(0xAB) << static_cast<WORD>(0x1234) << static_cast<LONG>(-2)
           << static_cast<DWORD>(0xDEADBEEF) << 7 << static_cast<BOOL>(TRUE) << 1.5f << -2.25 << 'z' << static_cast<short>(-1);
    });
    const std::vector<BYTE> expected = Bytes().u8(0xAB).u16(0x1234).u32(0xFFFFFFFE).u32(0xDEADBEEF).u32(7).u32(1)
        .f32(1.5f).f64(-2.25).u8('z').u16(0xFFFF).data();
    EXPECT_EQ(bytes, expected);

    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    BYTE b; WORD w; LONG l; DWORD d; int i; BOOL flag; float f; double x; char c; short s;
    ar >> b >> w >> l >> d >> i >> flag >> f >> x >> c >> s;
    EXPECT_EQ(b, 0xAB); EXPECT_EQ(w, 0x1234); EXPECT_EQ(l, -2); EXPECT_EQ(d, 0xDEADBEEFu); EXPECT_EQ(i, 7);
    EXPECT_EQ(flag, TRUE); EXPECT_EQ(f, 1.5f); EXPECT_EQ(x, -2.25); EXPECT_EQ(c, 'z'); EXPECT_EQ(s, -1);
    // Every value has been consumed, so one more read runs past the end and throws.
    EXPECT_THROW(ar >> b, CArchiveException);
}

TEST_F(Archive, StringLengthBoundaries)
{
    struct Case { std::size_t length; std::vector<BYTE> prefix; };
    // The string length prefix is one byte up to 254. Lengths 255 to 0xFFFD use 0xFF followed by a
    // WORD. From 0xFFFE up they use 0xFF, 0xFFFF and a DWORD; for example, 0x10000 is written as
    // FF FF FF 00 00 01 00.
    const Case cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {0x10000, {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        std::string text(c.length, 'x');
        if (c.length)
            text[c.length - 1] = '\xB0';
        const auto bytes = Store([&](CArchive& ar) { ar << CString(text); });
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length) << c.length;
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin())) << c.length;
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        CString back;
        ar >> back;
        EXPECT_EQ(back.Bytes(), text) << c.length;
    }
    // A longer prefix than needed is still read.
    CMemFile file(Bytes().u8(0xFF).u16(3).text("abc").data());
    CArchive ar(&file, CArchive::load);
    CString back;
    ar >> back;
    EXPECT_EQ(back, "abc");
}

TEST_F(Archive, CountBoundaries)
{
    struct Case { DWORD count; std::vector<BYTE> bytes; };
    // Counts below 0xFFFF take one WORD; 0xFFFF and above take 0xFFFF followed by a DWORD.
    const Case cases[] = {
        {0, {0x00, 0x00}},
        {0xFFFE, {0xFE, 0xFF}},
        {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {0x10000, {0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Store([&](CArchive& ar) { ar.WriteCount(c.count); }), c.bytes) << c.count;
        CMemFile file(c.bytes);
        CArchive ar(&file, CArchive::load);
        EXPECT_EQ(ar.ReadCount(), c.count);
    }
}

TEST_F(Archive, ClassTagsAndObjectBackReferencesAcrossLists)
{
    // Two items in the owning list, then references to both in the other list.
    const std::vector<BYTE> fixture = Bytes()
        .u16(2)
        .newClass("CItem", 12).str("A").u16(0).u16(0)   // class 1, object 2
        .u16(0x8001).str("B").u16(0).u16(0)             // object 3
        .u16(0)                                         // second owning list: empty
        .u16(3).u16(3).u16(2).u16(0)                    // references: B, A, null
        .data();
    Document doc;
    ASSERT_EQ(LoadInto(fixture, doc), -1);
    ASSERT_EQ(doc.m_owned.GetCount(), 2);
    ASSERT_EQ(doc.m_refs.GetCount(), 3);
    POSITION pos = doc.m_refs.GetHeadPosition();
    // The first reference is tag 3, which is B at the owning list's tail, and the second is tag 2,
    // which is A at its head; tag 0 reads as null.
    EXPECT_EQ(doc.m_refs.GetNext(pos), doc.m_owned.GetTail());
    EXPECT_EQ(doc.m_refs.GetNext(pos), doc.m_owned.GetHead());
    EXPECT_EQ(doc.m_refs.GetNext(pos), nullptr);
    EXPECT_EQ(doc.m_owned.GetHead()->m_strName, "A");
    EXPECT_EQ(doc.m_owned.GetHead()->m_nSchemaRead, 12u);
    EXPECT_EQ(Store([&](CArchive& ar) { doc.Serialize(ar); }), fixture);
}

TEST_F(Archive, LinkedObjectWrittenInFullWhereItIsFirstMet)
{
    // P's link is the first time O is met, so O is written in full inside P;
    // the second owning list then holds only a reference to O.
    const std::vector<BYTE> fixture = Bytes()
        .u16(1)
        .newClass("CItem", 12).str("P")                 // class 1, P = 2
        .u16(0x8001).str("O").u16(2).u16(0)             // O = 3, linking back to P
        .u16(0)                                         // P's children
        .u16(1).u16(3)                                  // second owning list: O
        .u16(0)
        .data();
    Document doc;
    ASSERT_EQ(LoadInto(fixture, doc), -1);
    CItem* p = doc.m_owned.GetHead();
    CItem* o = doc.m_owned2.GetHead();
    EXPECT_EQ(p->m_pLink, o);
    EXPECT_EQ(o->m_pLink, p);
    EXPECT_EQ(Store([&](CArchive& ar) { doc.Serialize(ar); }), fixture);
}

TEST_F(Archive, ObjectTakesItsIndexBeforeItsFields)
{
    // S's link is tag 2, which is S itself, so the index must be assigned before S's fields are
    // read.
    const std::vector<BYTE> fixture = Bytes().u16(1).newClass("CItem", 12).str("S").u16(2).u16(0).u16(0).u16(0).data();
    Document doc;
    ASSERT_EQ(LoadInto(fixture, doc), -1);
    EXPECT_EQ(doc.m_owned.GetHead()->m_pLink, doc.m_owned.GetHead());
    EXPECT_EQ(Store([&](CArchive& ar) { doc.Serialize(ar); }), fixture);
}

TEST_F(Archive, BigIndexesUseTheEscape)
{
    // 0x7FFF objects fill the small index range; the next class and object
    // references need the 7FFF + DWORD form.
    CObList all;
    for (int i = 0; i < 0x7FFF; ++i)
        all.AddTail(new CVersioned);
    CDeltaTime* d1 = new CDeltaTime;
    CDeltaTime* d2 = new CDeltaTime;
    all.AddTail(d1);
    all.AddTail(d2);
    const auto bytes = Store([&](CArchive& ar) {
        all.Serialize(ar);
        ar << d2;
    });
    // CVersioned is class 1, its objects 2..0x8000; CDeltaTime class 0x8001, d1 0x8002, d2 0x8003.
    const std::size_t d2Start = 2 + (6 + 10) + 4 + (0x7FFE * (2 + 4)) + (6 + 10) + (8 + 2 + 2 + 4 + 1);
    // Class index 0x8001 no longer fits in the small form, so d2's class tag becomes 0x7FFF
    // followed by the DWORD with the class flag, 0x80008001.
    const std::vector<BYTE> d2Tag = Bytes().u16(0x7FFF).u32(0x80008001).data();
    EXPECT_TRUE(std::equal(d2Tag.begin(), d2Tag.end(), bytes.begin() + static_cast<long>(d2Start)));
    const std::vector<BYTE> tail = Bytes().u16(0x7FFF).u32(0x8003).data();
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - 6));

    CObList back;
    CObject* last = nullptr;
    {
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        back.SerializeOwned(ar);
        ar >> last;
        ar.Close();
    }
    // 0x7FFF CVersioned objects plus d1 and d2 give 0x8001 elements.
    EXPECT_EQ(back.GetCount(), 0x8001);
    EXPECT_EQ(last, back.GetTail());
    EXPECT_TRUE(last->IsKindOf(RUNTIME_CLASS(CDeltaTime)));
    EXPECT_EQ(Store([&](CArchive& ar) { back.Serialize(ar); ar << last; }), bytes);
    // Neither plain list deletes its elements, so the test frees them here to keep the live count
    // at zero.
    for (CObList* list : {&all, &back})
        while (!list->IsEmpty())
            delete list->RemoveHead();
}

TEST_F(Archive, SchemaRules)
{
    // Not versionable: the stored schema must match.
    DeltaTable table;
    // CDeltaTime's class schema is 1, so a stored schema of 2 is refused as badSchema.
    EXPECT_EQ(LoadInto(Bytes().u16(1).u16(1).newClass("CDeltaTime", 2).data(), table), CArchiveException::badSchema);

    // Versionable: an older record is read, and its schema reported once.
    for (unsigned stored : {12u, 14u}) {
        CMemFile file(Bytes().newClass("CVersioned", stored).u32(99).u16(0x8001).u32(7).data());
        CArchive ar(&file, CArchive::load);
        CVersioned* first = nullptr;
        CVersioned* second = nullptr;
        ar >> first;
        // Claims the loose object as owned, as an owning list would; the test then deletes it
        // itself.
        ar.TakeOwnership(first);
        // Once Serialize has taken the schema, the archive reports -1.
        EXPECT_EQ(ar.GetObjectSchema(), static_cast<UINT>(-1));
        EXPECT_EQ(first->m_nSchemaRead, stored);
        // The schema-12 record skips its value, leaving 0; the schema-14 record reads 99.
        EXPECT_EQ(first->m_nValue, stored == 14 ? 99 : 0);
        if (stored == 14) {
            // The second record refers to the class through 0x8001 and still loads with the stored
            // schema 14, not the class's own.
            ar >> second;  // the class back-reference keeps the stored schema
            ar.TakeOwnership(second);
            EXPECT_EQ(second->m_nSchemaRead, 14u);
            EXPECT_EQ(second->m_nValue, 7);
        }
        ar.Close();
        delete first;
        delete second;
    }
}

TEST_F(Archive, WrongOrUnknownClassesAreRefused)
{
    DeltaTable table;
    // A typed list meets another class, as a new record and as a reference.
    EXPECT_EQ(LoadInto(Bytes().u16(1).u16(1).newClass("CItem", 12).data(), table), CArchiveException::badClass);
    Document doc;
    EXPECT_EQ(LoadInto(Bytes().u16(1).newClass("CDeltaTime", 1).data(), doc), CArchiveException::badClass);
    EXPECT_EQ(LoadDocument(Bytes().u16(1).newClass("CNope", 1).data()), CArchiveException::badClass);
    // The declared name length is 7 and the name has a NUL inside it, so the lookup fails.
    EXPECT_EQ(LoadDocument(Bytes().u16(1).u16(0xFFFF).u16(12).u16(7).text(std::string("CItem\0x", 7)).data()), CArchiveException::badClass);
    // CObList cannot be serialized, so naming it in a record is refused as well.
    EXPECT_EQ(LoadDocument(Bytes().u16(1).newClass("CObList", 0).data()), CArchiveException::badClass);
}

TEST_F(Archive, BadIndexesAreRefused)
{
    const auto A = ItemRecordA();  // class 1, object 2
    // Tag 5 names an index that has not been assigned yet.
    EXPECT_EQ(LoadDocument(Bytes().u16(1).u16(5).data()), CArchiveException::badIndex);
    // 0x8000 is a class tag for index 0, which names no class.
    EXPECT_EQ(LoadDocument(Bytes().u16(1).u16(0x8000).data()), CArchiveException::badIndex);
    EXPECT_EQ(LoadDocument(Bytes().u16(1).data() + A + Bytes().u16(1).u16(1).data()), CArchiveException::badIndex);       // a class used as object
    EXPECT_EQ(LoadDocument(Bytes().u16(2).data() + A + Bytes().u16(0x8002).data()), CArchiveException::badIndex);         // an object used as class
    // The escaped form names class 9, which has never been defined.
    EXPECT_EQ(LoadDocument(Bytes().u16(1).u16(0x7FFF).u32(0x80000009).data()), CArchiveException::badIndex);
    // The escaped form of a small index is accepted.
    EXPECT_EQ(LoadDocument(Bytes().u16(2).data() + A + Bytes().u16(0x7FFF).u32(0x80000001).str("B").u16(0).u16(0).u16(0).u16(0).data()), -1);
}

TEST_F(Archive, OwnershipFaultsAreRefused)
{
    const auto A = ItemRecordA();
    // One object in two owning lists, or twice in one.
    EXPECT_EQ(LoadDocument(Bytes().u16(1).data() + A + Bytes().u16(1).u16(2).u16(0).data()), CArchiveException::generic);
    EXPECT_EQ(LoadDocument(Bytes().u16(2).data() + A + Bytes().u16(2).data()), CArchiveException::generic);
    // An object among its own children.
    EXPECT_EQ(LoadDocument(Bytes().u16(1).newClass("CItem", 12).str("S").u16(0).u16(1).u16(2).data()), CArchiveException::generic);
    // An object that only a reference names: nobody would delete it.
    EXPECT_EQ(LoadDocument(Bytes().u16(0).u16(0).u16(1).data() + A), CArchiveException::generic);
    // A null element in an owning list, first or after a real one; a list of
    // references may hold one.
    EXPECT_EQ(LoadDocument(Bytes().u16(1).u16(0).data()), CArchiveException::generic);
    EXPECT_EQ(LoadDocument(Bytes().u16(2).data() + A + Bytes().u16(0).data()), CArchiveException::generic);
    // A null in the reference list is accepted.
    EXPECT_EQ(LoadDocument(Bytes().u16(0).u16(0).u16(1).u16(0).data()), -1);
}

TEST_F(Archive, HostileLengthsAndCountsEndAtTheData)
{
    // Huge string length with three bytes behind it.
    EXPECT_EQ(LoadDocument(Bytes().u16(1).newClass("CItem", 12).u8(0xFF).u16(0xFFFF).u32(0x7FFFFFFF).text("abc").data()), CArchiveException::endOfFile);
    // A DWORD length with the top bit set is refused as generic.
    EXPECT_EQ(LoadDocument(Bytes().u16(1).newClass("CItem", 12).u8(0xFF).u16(0xFFFF).u32(0x80000000).data()), CArchiveException::generic);
    // The marker of a UTF-16 text.
    EXPECT_EQ(LoadDocument(Bytes().u16(1).newClass("CItem", 12).u8(0xFF).u16(0xFFFE).u8(1).u16('A').data()), CArchiveException::generic);
    // Huge counts.
    EXPECT_EQ(LoadDocument(Bytes().u16(0xFFFF).u32(0xFFFFFFFF).data() + ItemRecordA()), CArchiveException::endOfFile);
    // Once A is read, the next element is tag 2, A again, so the load fails as an ownership fault
    // before it runs out of data.
    EXPECT_EQ(LoadDocument(Bytes().u16(0xFFFF).u32(0xFFFFFFFF).data() + ItemRecordA() + Bytes().u16(2).data()), CArchiveException::generic);
}

// Object records nest up to 256 deep; one more is refused before the stack
// could run out, and everything read so far is freed.
TEST_F(Archive, NestingDepthIsBounded)
{
    for (const int depth : {256, 257}) {
        std::vector<BYTE> bytes;
        {
            Document doc;
            CItem* parent = new CItem("0");
            doc.m_owned.AddTail(parent);
            for (int level = 1; level < depth; ++level) {
                CItem* child = new CItem("c");
                parent->m_children.AddTail(child);
                parent = child;
            }
            bytes = Store([&](CArchive& ar) { doc.Serialize(ar); });
        }
        // A chain of 256 levels loads; one more level is refused, and the check after it shows
        // every object read so far was freed.
        EXPECT_EQ(LoadDocument(bytes), depth == 256 ? -1 : CArchiveException::generic) << depth;
        EXPECT_EQ(LiveCount::live, 0);
    }
}

TEST_F(Archive, EveryTruncationIsRefusedWithoutALeak)
{
    std::vector<BYTE> full;
    {
        Document doc;
        CItem* p = new CItem("Prediction");
        CItem* o = new CItem("Observation \xB0");
        CItem* c1 = new CItem("child 1");
        CItem* c2 = new CItem("child 2");
        p->m_children.AddTail(c1);
        p->m_children.AddTail(c2);
        p->m_pLink = o;
        o->m_pLink = p;
        c2->m_pLink = c1;
        doc.m_owned.AddTail(p);
        // The 300-character name forces the long string prefix, so truncations also cut inside
        // that prefix form.
        doc.m_owned.AddTail(new CItem(std::string(300, 'x').c_str()));
        doc.m_owned2.AddTail(o);
        doc.m_refs.AddTail(c1);
        doc.m_refs.AddTail(nullptr);
        doc.m_refs.AddTail(p);
        full = Store([&](CArchive& ar) { doc.Serialize(ar); });
    }
    ASSERT_EQ(LiveCount::live, 0);
    ASSERT_EQ(LoadDocument(full), -1);
    // Every proper prefix of the full bytes must fail as endOfFile with both owning lists emptied
    // and no object left alive.
    for (std::size_t length = 0; length < full.size(); ++length) {
        Document doc;
        const int cause = LoadInto(std::vector<BYTE>(full.begin(), full.begin() + static_cast<long>(length)), doc);
        EXPECT_EQ(cause, CArchiveException::endOfFile) << "length " << length;
        EXPECT_TRUE(doc.m_owned.IsEmpty() && doc.m_owned2.IsEmpty());
        EXPECT_EQ(LiveCount::live, 0) << "length " << length;
    }
}

TEST_F(Archive, AfterAFaultEveryCallFails)
{
    CMemFile file(Bytes().u16(5).u16(1).data());
    CArchive ar(&file, CArchive::load);
    CObject* p = nullptr;
    // Tag 5 is undefined, which faults the archive.
    EXPECT_THROW(ar >> p, CArchiveException);
    WORD w;
    // After the fault even a plain read throws, and so does Close.
    EXPECT_THROW(ar >> w, CArchiveException);
    EXPECT_THROW(ar.Close(), CArchiveException);
}

TEST_F(Archive, ModeAndClassMisuse)
{
    CMemFile file;
    CArchive ar(&file, CArchive::load);
    EXPECT_THROW(ar << 1, CArchiveException);
    CArchive out(&file, CArchive::store);
    CObList notStorable;
    // Storing an object that cannot be serialized throws logic_error rather than an archive
    // exception.
    EXPECT_THROW(out << &notStorable, std::logic_error);
}

TEST_F(Archive, OverARealFile)
{
    char folder[] = "/tmp/qel-archive-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/DeltaTime.dat";
    {
        DeltaTable table;
        for (int month = 1; month <= 45; ++month) {
            CDeltaTime* entry = new CDeltaTime;
            entry->m_nMonth = month;
            entry->m_strLine.Format("1-%d-%d  \t%5.2f", month, 2000, 63.5);
            table.m_list.AddTail(entry);
        }
        table.m_nCount = 45;
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        // A 64-byte buffer is small enough that 45 entries force the store and the later load to
        // cross buffer boundaries many times.
        CArchive ar(&file, CArchive::store, 64);  // a small buffer: many flushes
        table.Serialize(ar);
        ar.Close();
        file.Close();
    }
    DeltaTable back;
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead));
    {
        CArchive ar(&file, CArchive::load, 64);
        back.Serialize(ar);
        ar.Close();
    }
    EXPECT_EQ(back.m_list.GetCount(), 45);
    EXPECT_EQ(back.m_list.GetTail()->m_strLine, "1-45-2000  \t63.50");
    file.Close();
    std::remove(path.c_str());
    rmdir(folder);
}

TEST(RuntimeClass, RegistryAndKinds)
{
    EXPECT_EQ(CRuntimeClass::FromName("CDeltaTime"), RUNTIME_CLASS(CDeltaTime));
    // The lookup needs an exact name match, and CObject itself is not in the registry.
    EXPECT_EQ(CRuntimeClass::FromName("CDeltaTimeX"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName("CObject"), nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CItem)->m_wSchema, VERSIONABLE_SCHEMA | 12);
    // m_wSchema keeps the VERSIONABLE_SCHEMA flag, while SchemaNumber returns only the 12.
    EXPECT_EQ(RUNTIME_CLASS(CItem)->SchemaNumber(), 12u);
    CObject* p = RUNTIME_CLASS(CDeltaTime)->CreateObject();
    EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CDeltaTime)));
    EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(p->IsKindOf(RUNTIME_CLASS(CItem)));
    EXPECT_TRUE(p->IsSerializable());
    EXPECT_STREQ(p->GetRuntimeClass()->m_lpszClassName, "CDeltaTime");
    delete p;
    EXPECT_FALSE(CObList().IsSerializable());
}
