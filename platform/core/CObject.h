#pragma once

// Runtime classes and the root object class. A CRuntimeClass record names a
// class, gives its schema and factory and links to its base; serializable
// classes are registered by name so that an archive can create them when
// reading. The registry is one per process (platform_core is one shared
// library for all modules).
//
//   class CDeltaTime : public CObject {
//       DECLARE_SERIAL(CDeltaTime)
//   public:
//       void Serialize(CArchive& ar) override;
//   };
//   IMPLEMENT_SERIAL(CDeltaTime, CObject, 1)                      // in one .cpp
//   IMPLEMENT_SERIAL(CObserver, CObject, VERSIONABLE_SCHEMA | 14)

#include "platform/core/Export.h"
#include "platform/core/WinTypes.h"

class CArchive;
class CObject;

// Or'ed into a schema: a stored object of another schema may still be read;
// its Serialize asks the archive's GetObjectSchema which one it holds.
constexpr UINT VERSIONABLE_SCHEMA = 0x80000000u;
// Schema of classes that cannot be stored.
constexpr UINT NOT_SERIALIZABLE_SCHEMA = 0xFFFFu;

struct PLATFORM_API CRuntimeClass {
    const char* m_lpszClassName;
    UINT m_wSchema;                      // schema number, maybe with VERSIONABLE_SCHEMA
    CObject* (*m_pfnCreateObject)();     // null for classes that cannot be created by name
    const CRuntimeClass* m_pBaseClass;   // null for CObject

    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
    // The schema number without the versionable flag.
    UINT SchemaNumber() const { return m_wSchema & ~VERSIONABLE_SCHEMA; }
    BOOL IsSerializable() const { return m_pfnCreateObject && m_wSchema != NOT_SERIALIZABLE_SCHEMA; }

    // The registered class of that exact name, or null.
    static const CRuntimeClass* FromName(const char* className);
};

class PLATFORM_API CObject {
public:
    virtual ~CObject() = default;

    static const CRuntimeClass* GetThisClass();
    virtual const CRuntimeClass* GetRuntimeClass() const;
    // Embedded objects and records override this; the default stores nothing.
    virtual void Serialize(CArchive& ar);

    BOOL IsKindOf(const CRuntimeClass* pClass) const;
    BOOL IsSerializable() const;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

namespace platform {

// Adds a class to the registry by name (the first of a name stays) and takes
// it out again, e.g. when a library that defines classes is unloaded.
PLATFORM_API void RegisterRuntimeClass(const CRuntimeClass* pClass);
PLATFORM_API void UnregisterRuntimeClass(const CRuntimeClass* pClass);

// One file-scope object per serializable class: registers it at load time.
class ClassRegistration {
public:
    explicit ClassRegistration(const CRuntimeClass* pClass) : m_pClass(pClass) { RegisterRuntimeClass(pClass); }
    ~ClassRegistration() { UnregisterRuntimeClass(m_pClass); }
    ClassRegistration(const ClassRegistration&) = delete;
    ClassRegistration& operator=(const ClassRegistration&) = delete;

private:
    const CRuntimeClass* m_pClass;
};

}  // namespace platform

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)                         \
public:                                                     \
    static const CRuntimeClass* GetThisClass();             \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, factory)                     \
    const CRuntimeClass* class_name::GetThisClass()                                             \
    {                                                                                            \
        static const CRuntimeClass runtimeClass{#class_name, schema, factory,                    \
                                                base_class_name::GetThisClass()};               \
        return &runtimeClass;                                                                    \
    }                                                                                            \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return class_name::GetThisClass(); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, NOT_SERIALIZABLE_SCHEMA, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)       \
    CObject* class_name::CreateObject() { return new class_name; } \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, NOT_SERIALIZABLE_SCHEMA, &class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, schema)                   \
    CObject* class_name::CreateObject() { return new class_name; }              \
    IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, &class_name::CreateObject) \
    static const platform::ClassRegistration class_name##Registration(class_name::GetThisClass());
