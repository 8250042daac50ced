#include "libs/TRovCore/loader/library/Loader.h"

#include "libs/TRovCore/loader/base/LazySingleton.h"
#include "libs/TRovCore/loader/base/mzCriticalSectionObjectC.h"
#include "libs/TRovCore/loader/environment/Expansion.h"
#include "libs/TRovCore/loader/library/mzComModuleRegistryC.h"
#include "libs/platform/Text.h"
#include "libs/platform/Window.h"

#include <string>

namespace ovarin {
namespace {

constinit mzCriticalSectionObjectC loaderLock;
constinit std::atomic<bool> librariesFreed = false;

struct Installation {
    ~Installation() { librariesFreed = true; }

    mzComModuleRegistryC libraries{mzComExpandEnvironment(u"$KORVIDA/bin/$OSNAME/$OSSIZE", kFromAllSources)};
};

using TheInstallation = LazySingleton<Installation, ExitPriority::loadedLibraries>;

} // namespace

bool mzComGetModuleProc(std::u16string_view moduleName, const char* exportName, ExportCache* cache)
{
    if (librariesFreed)
        return false;
    const mzComCriticalSectionLock lock(loaderLock);
    return cache->load() || TheInstallation::instance().libraries.getProc(moduleName, exportName, cache);
}

bool mzComGetCoreProc(const char* exportName, ExportCache* cache)
{
    return !librariesFreed && (cache->load() || mzComGetModuleProc(u"TRovCore", exportName, cache));
}

bool mzComLibrariesAreFreed() noexcept
{
    return librariesFreed;
}

void TRovFatalStartupError(std::string_view message)
{
    if (!librariesFreed)
        platform::showMessageBox(platform::kNoWindow, u"Fatal TROV Startup Error", platform::fromLocal8Bit(message));
}

void reportMissingService(std::string_view exportName)
{
    TRovFatalStartupError(std::string("Error Load Service:").append(exportName));
}

} // namespace ovarin
