#include "libs/TRovCore/loader/resources/mzComAutoResource.h"

#include "libs/TRovCore/loader/engine/Engine.h"
#include "libs/platform/Guard.h"

namespace ovarin {

mzComAutoResource::mzComAutoResource(const mzResourceBundleS* bundle)
    : mzComServerStateEventC(kPriority), bundle_(bundle)
{
    init();
}

mzComAutoResource::~mzComAutoResource()
{
    if (registered_)
        mzComAutoResource::serverDone();
}

mzStatus mzComAutoResource::serverInit()
{
    guarded([this] {
        if (const auto registry = mzComQueryEngine<mzIResourceRegistry>())
            registered_ = registry->registerResource(bundle_) == kStatusOk;
    });
    return kStatusOk;
}

mzStatus mzComAutoResource::serverDone()
{
    registered_ = false;
    guarded([this] {
        if (const auto registry = mzComQueryEngine<mzIResourceRegistry>())
            registry->unregisterResource(bundle_);
    });
    return kStatusOk;
}

} // namespace ovarin
