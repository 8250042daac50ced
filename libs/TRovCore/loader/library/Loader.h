// The way into the catalogue's libraries. They are not linked to the plug-in, but loaded from the
// installation's bin folder when one of their exports is first needed, and freed at unload.
#pragma once

#include "libs/TRovCore/loader/library/ExportCache.h"

#include <string_view>

namespace ovarin {

/// Makes sure that `cache` holds the address of an export of the library `moduleName`, and returns
/// whether it does. A library that failed to load is not tried again; a missing export is.
bool mzComGetModuleProc(std::u16string_view moduleName, const char* exportName, ExportCache* cache);

/// The same for the runtime library, TRovCore. A filled cache is read without a lock.
bool mzComGetCoreProc(const char* exportName, ExportCache* cache);

/// True once the exit cleanups have freed the libraries. From then on every lookup fails, and
/// whoever still holds a pointer into a library (a service, say) must not call through it.
bool mzComLibrariesAreFreed() noexcept;

/// Tells the user that the installation is broken, and returns when the box has been closed.
/// Silent once the libraries are freed: what is missing then is no fault of the installation.
void TRovFatalStartupError(std::string_view message);

/// The same, for a service whose export `exportName` the catalogue's libraries lack.
void reportMissingService(std::string_view exportName);

} // namespace ovarin
