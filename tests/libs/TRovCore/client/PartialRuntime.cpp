// Takes the place of TRovCore. It passes each export on to the library that WHOLE_RUNTIME names, except for the one
// that MISSING_EXPORT names.

#include "libs/TRovCore/api/mzIUnknown.h"
#include "libs/platform/Environment.h"
#include "libs/platform/Export.h"
#include "libs/platform/Library.h"
#include "libs/platform/Text.h"

namespace ovarin {
namespace {

mzStatus passOn(const char* exportName, void** out)
{
    static const platform::Library whole(platform::environmentVariable(u"WHOLE_RUNTIME"));
    if (platform::environmentVariable(u"MISSING_EXPORT") == platform::fromUtf8(exportName))
        return kStatusFailed;
    return whole.find<mzStatus(void**)>(exportName)(out);
}

} // namespace

#define PASS_ON(name)                                                                                                  \
    OVARIN_EXPORT mzStatus name(void** out)                                                                            \
    {                                                                                                                  \
        return passOn(#name, out);                                                                                     \
    }

PASS_ON(mzComGetEngineRemote)
PASS_ON(getLogService)
PASS_ON(getStringService)
PASS_ON(getVariantService)
PASS_ON(getVariantArrayService)
PASS_ON(getPathService)
PASS_ON(getResolverService)

} // namespace ovarin
