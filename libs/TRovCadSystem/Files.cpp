#include "libs/TRovCadSystem/Files.h"

#include "libs/TRovCore/loader/trace/Trace.h"
#include "libs/TRovCore/loader/values/mzComPathC.h"
#include "libs/TRovCore/loader/values/mzComResolve.h"

namespace ovarin::TRovCadSystem {

mzComStringC resolveEnvironment(const mzComStringC& text)
{
    constexpr std::uint32_t kAllSources = 63;

    traceLine([&] { return "Resolve Input =" + text; });
    mzComStringC resolved = mzComResolve(text, kAllSources);
    traceLine([&] { return "Resolve Output=" + resolved; });
    return resolved;
}

bool copyFile(const mzComStringC& source, const mzComStringC& target)
{
    const bool copied = mzComPathC(source).copyTo(target);
    traceLine([&] { return "CopyFile:" + source + "->" + target + (copied ? "=1" : "=0"); });
    return copied;
}

bool deleteFile(const mzComStringC& path)
{
    const bool deleted = mzComPathC(path).remove();
    traceLine([&] { return "deleteFile:" + path + (deleted ? "=1" : "=0"); });
    return deleted;
}

} // namespace ovarin::TRovCadSystem
