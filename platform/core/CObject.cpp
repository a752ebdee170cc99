// The class registry and CObject's runtime class.

#include "platform/core/CObject.h"

#include <cstring>
#include <map>
#include <string>

namespace {

// The map is a function-local static, so it is built on first use. Registration objects in other
// source files can then run at load time, in any order, without touching a map that is not yet
// constructed.
std::map<std::string, const CRuntimeClass*>& Registry()
{
    static std::map<std::string, const CRuntimeClass*> registry;
    return registry;
}

}  // namespace

namespace platform {

void RegisterRuntimeClass(const CRuntimeClass* pClass)
{
    // emplace leaves an existing entry in place, so the first class registered under a name keeps
    // it. A null class or a nameless one is skipped.
    if (pClass && pClass->m_lpszClassName)
        Registry().emplace(pClass->m_lpszClassName, pClass);
}

void UnregisterRuntimeClass(const CRuntimeClass* pClass)
{
    if (!pClass || !pClass->m_lpszClassName)
        return;
    const auto it = Registry().find(pClass->m_lpszClassName);
    // The entry is erased only when it is this very record. Unregistering a class that lost the
    // name to an earlier one leaves that other class registered.
    if (it != Registry().end() && it->second == pClass)
        Registry().erase(it);
}

}  // namespace platform

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    // The walk starts with this class itself, so a class counts as derived from itself. It ends
    // after CObject, whose base is null.
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == pBaseClass)
            return TRUE;
    return FALSE;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* className)
{
    if (!className)
        return nullptr;
    const auto it = Registry().find(className);
    return it == Registry().end() ? nullptr : it->second;
}

const CRuntimeClass* CObject::GetThisClass()
{
    static const CRuntimeClass runtimeClass{"CObject", NOT_SERIALIZABLE_SCHEMA, nullptr, nullptr};
    return &runtimeClass;
}

const CRuntimeClass* CObject::GetRuntimeClass() const { return GetThisClass(); }

void CObject::Serialize(CArchive&) {}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }

BOOL CObject::IsSerializable() const { return GetRuntimeClass()->IsSerializable(); }
