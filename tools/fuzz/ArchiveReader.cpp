// The archive reader on its own, through look-alike classes that use every
// feature the program's files may hold: owning lists nested in their items,
// lists of references of any class, object links in both directions, and
// the Delta T entry class. Checks that
//   - a bad file ends in CArchiveException, never in a crash,
//   - every object the read created is destroyed exactly once (live count,
//     and AddressSanitizer for double deletes and leaks),
//   - a file that reads well stores again and reads back to the same bytes.

#include "FuzzReaders.h"
#include "app/DeltaTime.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/CObList.h"
#include "platform/core/CObject.h"

namespace {
int g_live = 0;
}  // namespace

class CItem : public CObject {
    DECLARE_SERIAL(CItem)
public:
    CItem() { ++g_live; }
    ~CItem() override
    {
        --g_live;
        while (!m_children.IsEmpty())
            delete m_children.RemoveHead();
    }
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_strName << m_pLink << m_nValue;
        } else {
            ar.GetObjectSchema();
            ar >> m_strName >> m_pLink >> m_nValue;
        }
        m_children.SerializeOwned(ar);
        m_any.Serialize(ar);
    }
    CString m_strName;
    CItem* m_pLink = nullptr;
    LONG m_nValue = 0;
    CTypedObList<CItem> m_children;  // owned
    CObList m_any;                   // references of any class
};
IMPLEMENT_SERIAL(CItem, CObject, VERSIONABLE_SCHEMA | 12)

namespace {

struct Root {
    ~Root() { DeleteAll(); }
    void DeleteAll()
    {
        for (CObList* list : {static_cast<CObList*>(&m_owned), static_cast<CObList*>(&m_owned2), static_cast<CObList*>(&m_table)})
            while (!list->IsEmpty())
                delete list->RemoveHead();
        m_refs.RemoveAll();
    }
    void Serialize(CArchive& ar)
    {
        m_owned.SerializeOwned(ar);
        m_owned2.SerializeOwned(ar);
        m_refs.Serialize(ar);
        if (ar.IsStoring()) {
            ar << m_wCount;
        } else {
            ar >> m_wCount;
        }
        m_table.SerializeOwned(ar);
    }
    CTypedObList<CItem> m_owned;
    CTypedObList<CItem> m_owned2;
    CObList m_refs;
    WORD m_wCount = 0;
    CTypedObList<CDeltaTime> m_table;
};

bool Load(const std::vector<BYTE>& bytes, Root& root)
{
    CMemFile file(bytes);
    try {
        CArchive ar(&file, CArchive::load, 64);
        root.Serialize(ar);
        ar.Close();
        return true;
    } catch (const CArchiveException&) {
        root.DeleteAll();
        return false;
    }
}

std::vector<BYTE> Store(Root& root)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store, 64);
    root.Serialize(ar);
    ar.Close();
    return file.GetData();
}

}  // namespace

void ReadArchive(const std::uint8_t* data, std::size_t size)
{
    {
        Root root;
        if (Load(std::vector<BYTE>(data, data + size), root)) {
            const std::vector<BYTE> once = Store(root);
            Root again;
            if (!Load(once, again) || Store(again) != once)
                FuzzFailure("archive", "what was stored does not read back to the same bytes");
        }
    }
    if (g_live != 0)
        FuzzFailure("archive", "an object leaked or was deleted twice");
}

// The committed hand-made files of tools/fuzz/corpus.
std::vector<std::string> ArchiveSeeds() { return FuzzSeedFiles("corpus"); }
