/*
 * Gives each class a CRuntimeClass record holding its name, schema, factory and base class.
 * IsKindOf asks whether the object's record derives from the class given, following the base
 * links. DECLARE_SERIAL declares a class's record, its GetRuntimeClass and CreateObject.
 * IMPLEMENT_SERIAL defines the record, registers it while static objects are initialised (so
 * FromName can later find the class by name), and defines operator>>, which reads the object back
 * through ReadObject with the class it expects.
 */
#pragma once

// Interim stand-in for the platform's object model, used only until the
// platform core carries its own (the registry's CMake picks it then).

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

class CArchive;
class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    UINT m_wSchema;
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    // A record without a factory yields null.
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
    static const CRuntimeClass* FromName(const char* name);
    static void Register(const CRuntimeClass* cls);
};

class CObject {
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive&) {}
    BOOL IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }
    static const CRuntimeClass classCObject;

protected:
    // Construction and copying are protected, so only derived classes create or copy a CObject.
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

// The top bit of a schema value.
constexpr UINT VERSIONABLE_SCHEMA = 0x80000000u;

#define RUNTIME_CLASS(name) (&name::class##name)

// The macro ends with private:, so members written after it are private unless another access
// label follows.
#define DECLARE_SERIAL(name)                                                                                          \
public:                                                                                                               \
    static const CRuntimeClass class##name;                                                                           \
    const CRuntimeClass* GetRuntimeClass() const override { return &class##name; }                                   \
    static CObject* CreateObject() { return new name; }                                                               \
    friend CArchive& operator>>(CArchive& ar, name*& pOb);                                                            \
                                                                                                                      \
private:

#define IMPLEMENT_SERIAL(name, base, schema)                                                                          \
    const CRuntimeClass name::class##name = {#name, (schema), &name::CreateObject, RUNTIME_CLASS(base)};             \
    static const bool g_registered##name = (CRuntimeClass::Register(RUNTIME_CLASS(name)), true);                     \
    CArchive& operator>>(CArchive& ar, name*& pOb)                                                                    \
    {                                                                                                                 \
        pOb = static_cast<name*>(ar.ReadObject(RUNTIME_CLASS(name)));                                                 \
        return ar;                                                                                                    \
    }
