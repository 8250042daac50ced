#pragma once

#include "libs/platform/ComPtr.h"

namespace ovarin {

/// This library as a COM server: what keeps it loaded, its type library and its registration.
/// A failure is raised as a `ComError`.
class Covarin2dModule {
public:
    Covarin2dModule() = delete;

    // Every live COM object and every server lock holds one count. These return the new count.
    static ULONG Lock();
    static ULONG Unlock();
    static ULONG GetLockCount();

    /// The process's global interface table. It is fetched once and kept.
    static ComPtr<IGlobalInterfaceTable> globalInterfaceTable();

    /// From the library's own resources, so that it works whether or not the library is registered.
    static ComPtr<ITypeInfo> typeInfo(REFIID id);

    /// From now on, the next two work on the current user's classes and not on the machine's.
    static void registerPerUser();
    static void RegisterServer();
    static void UnregisterServer();
};

} // namespace ovarin
