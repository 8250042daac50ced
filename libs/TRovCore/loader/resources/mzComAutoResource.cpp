#include "libs/TRovCore/loader/resources/mzComAutoResource.h"

#include "libs/TRovCore/loader/engine/Engine.h"
#include "libs/platform/Guard.h"

namespace ovarin {

mzComAutoResource::mzComAutoResource(const mzResourceBundleS* bundle)
    : mzComServerStateEventC(kPriority), bundle_(bundle)
{
    init();
}

mzStatus mzComAutoResource::serverInit()
{
    guarded([this] {
        if (const auto registry = mzComQueryEngine<mzIResourceRegistry>())
            registry->registerResource(bundle_);
    });
    return kStatusOk;
}

mzStatus mzComAutoResource::serverDone()
{
    guarded([this] {
        if (const auto registry = mzComQueryEngine<mzIResourceRegistry>())
            registry->unregisterResource(bundle_);
    });
    return kStatusOk;
}

} // namespace ovarin
