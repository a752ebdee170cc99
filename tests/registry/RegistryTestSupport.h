/*
 * Helpers shared by the registry tests. Store and Load run a serialize callback against an
 * in-memory archive. Fixture builds expected bytes by hand in the archive's format, and
 * TestDocument is a registry document backed by plain members. The Add functions create heap items
 * linked the way the dialogs link them, and the settings list each joins owns it from then on.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "observations/Observation.h"
#include "observations/Observations.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "registry/Accessory.h"
#include "registry/Eyepiece.h"
#include "registry/Filter.h"
#include "registry/Mounting.h"
#include "registry/ObsTelSta.h"
#include "registry/Observer.h"
#include "registry/RegistryDocument.h"
#include "registry/RegistryLists.h"
#include "registry/Settings.h"
#include "registry/Station.h"
#include "registry/Telescope.h"
#include "registry/TimingMethod.h"

namespace registry_test {

using Bytes = std::vector<BYTE>;

// Closes the archive before taking the data so everything it buffered reaches the memory file.
inline Bytes Store(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    write(ar);
    ar.Close();
    return file.GetData();
}

// The reader takes what it keeps; Close checks that every object has an owner.
inline void Load(const Bytes& bytes, const std::function<void(CArchive&)>& read)
{
    // The memory file reads over the caller's bytes, which must outlive the call.
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    read(ar);
    // Close runs after the callback, so every object the read creates must be owned by then.
    ar.Close();
}

// Byte builders for hand-made fixtures in the archive's format.
struct Fixture {
    Bytes bytes;
    // Each value is appended as its in-memory bytes at the given width: 4 for LONG and float, 2
    // for WORD, 8 for double.
    Fixture& Long(LONG v) { return Raw(&v, 4); }
    Fixture& Word(WORD v) { return Raw(&v, 2); }
    Fixture& Float(float v) { return Raw(&v, 4); }
    Fixture& Double(double v) { return Raw(&v, 8); }
    Fixture& Str(const std::string& s)
    {
        // The length is a single byte, so a string is described correctly only when it is shorter
        // than 256 bytes.
        BYTE len = static_cast<BYTE>(s.size());
        Raw(&len, 1);
        return Raw(s.data(), s.size());
    }
    Fixture& NewClass(const std::string& name, WORD schema)
    {
        // A new class appears as the word 0xFFFF, then the schema, the name length as a word, and
        // the name. For example NewClass("CObserver", 14) adds 6 + 9 bytes.
        Word(0xFFFF).Word(schema).Word(static_cast<WORD>(name.size()));
        return Raw(name.data(), name.size());
    }
    Fixture& Raw(const void* p, size_t n)
    {
        const BYTE* b = static_cast<const BYTE*>(p);
        bytes.insert(bytes.end(), b, b + n);
        return *this;
    }
};

// The document as the registry editors see it.
class TestDocument : public CRegistryDocument {
public:
    CSettings& RegistrySettings() override { return m_settings; }
    CObservations& RegistryObservations() override { return m_observations; }
    // These return references so that editors can reset the prediction and moon pointers, for
    // example when the item they point at is deleted.
    CObserver*& PredictionObserver() override { return m_pPredictionObserver; }
    CTelescope*& PredictionTelescope() override { return m_pPredictionTelescope; }
    CStation*& PredictionStation() override { return m_pPredictionStation; }
    CTelescope*& MoonTelescope() override { return m_pMoonTelescope; }
    CEyepiece*& MoonEyepiece() override { return m_pMoonEyepiece; }
    // Lets tests check whether an edit that was committed marked the document as modified.
    void MarkRegistryModified() override { m_bModified = true; }

    CSettings m_settings;
    CObservations m_observations;
    CObserver* m_pPredictionObserver = nullptr;
    CTelescope* m_pPredictionTelescope = nullptr;
    CStation* m_pPredictionStation = nullptr;
    CTelescope* m_pMoonTelescope = nullptr;
    CEyepiece* m_pMoonEyepiece = nullptr;
    bool m_bModified = false;
};

inline CObserver* AddObserver(CSettings& s, const char* name)
{
    CObserver* o = new CObserver;
    o->m_strName = name;
    o->m_strLine = CString(name) + "\tline";
    s.m_observers.AddTail(o);
    return o;
}

inline CTelescope* AddTelescope(CSettings& s, CObserver* owner, const char* description)
{
    CTelescope* t = new CTelescope;
    t->m_pObserver = owner;
    // A telescope without an owner gets the observer name " ", the blank that ownerless records
    // store.
    t->m_strObserver = owner ? owner->m_strName : CString(" ");
    t->m_strDescription = description;
    // For example, "20 cm Newton" with owner Ann gives "20 cm Newton\tAnn".
    t->m_strLine = CString(description) + "\t" + t->m_strObserver;
    s.m_telescopes.AddTail(t);
    return t;
}

inline CStation* AddStation(CSettings& s, CTelescope* telescope, const char* location)
{
    CStation* st = new CStation;
    st->m_pTelescope = telescope;
    // A station without a telescope stores " " as its telescope text.
    st->m_strTelescope = telescope ? telescope->m_strDescription : CString(" ");
    st->m_strLocation = location;
    st->m_strLine = location;
    s.m_stations.AddTail(st);
    return st;
}

// The owner must not be null: its name is read for both the observer text and the line.
inline CTimingMethod* AddTimingMethod(CSettings& s, CObserver* owner, const char* method1)
{
    CTimingMethod* m = new CTimingMethod;
    m->m_pObserver = owner;
    m->m_strObserver = owner->m_strName;
    m->m_strMethod1 = method1;
    m->m_strLine = CString(method1) + "\t" + owner->m_strName;
    s.m_timingMethods.AddTail(m);
    return m;
}

// A station whose list line ends in its telescope's description, as the
// Station dialog writes it.
inline CStation* AddListedStation(CSettings& s, CTelescope* telescope, const char* location)
{
    CStation* st = AddStation(s, telescope, location);
    // Turns the plain location line of AddStation into "location\ttelescope text", the form the
    // Station dialog writes.
    st->m_strLine = CString(location) + "\t" + st->m_strTelescope;
    return st;
}

template <class Part>
Part* AddPart(CObList& list, const char* line)
{
    // The part's list line is the only field set; everything else keeps its defaults.
    Part* p = new Part;
    p->m_strLine = line;
    list.AddTail(p);
    return p;
}

template <class Item>
std::vector<Item*> Items(const CObList& list)
{
    // Copies the pointers in list order; the list keeps ownership.
    std::vector<Item*> items;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) items.push_back(static_cast<Item*>(list.GetNext(pos)));
    return items;
}

} // namespace registry_test
