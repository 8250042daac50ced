#include "plugin/catalogue/CallbackHandler.h"

#include "libs/TRovCadSystem/Files.h"
#include "libs/TRovCore/loader/trace/Trace.h"
#include "libs/TRovCore/loader/values/mzComPathC.h"
#include "plugin/catalogue/DeliveryChannels.h"
#include "plugin/support/Deliverable.h"
#include "plugin/support/IAutoCadPlugin.h"

namespace ovarin {
namespace {

constexpr int kHandled = 1;
constexpr int kNotHandled = 0;

const DeliveryChannel* channelOf(const mzComStringC& format)
{
    for (const DeliveryChannel* channel : {&k2dChannel, &kNativeChannel, &k3dChannel}) {
        if (format == channel->configuredFormat())
            return channel;
    }
    return nullptr;
}

} // namespace

CallbackHandler::CallbackHandler()
{
    const TraceFrame frame("CallbackHandler::ctor");
}

void CallbackHandler::SetAddin(IAutoCadPlugin* value)
{
    const TraceFrame frame("SetAddin(value)");
    plugin_ = value;
}

void CallbackHandler::initialize(const mzComStringC& format, const mzComStringC& version)
{
    const TraceFrame frame("initialize(format, version)");
    initCadConnection("Autocad " + mzComStringC::number(thisDeliverable().release), format, version,
                      /*anyThread=*/false);
    if (format != kNativeChannel.configuredFormat())
        return;

    addOption("NATIVESYSTEM", nativeCheckoutKey());
    const mzComStringC pool = nativeCheckoutPool();
    mzComPathC(pool).makePath();
    traceLine([&] { return "Native Pool:" + pool; });
    addOption("CHECKOUTDIR", pool);
}

int CallbackHandler::onExport(mzIDispatchC server)
{
    return traced("onExport(server)", [&] {
        // The new part would be written over the file of the one that is being placed.
        if (plugin_ && plugin_->IsImporting())
            return kNotHandled;

        const auto running = keepRunning(plugin_);
        mzComStringC format = getOutFormat();
        const DeliveryChannel* channel = channelOf(format);
        if (!channel)
            return kNotHandled;

        mzComStringC file = TRovCadSystem::resolveEnvironment(channel->temporaryFile);
        if (exportFile(server, file) != 0 && plugin_)
            plugin_->OnImport(format, file);
        return kHandled;
    });
}

int CallbackHandler::onCancel(mzIDispatchC)
{
    return traced("onCancel(server)", [] { return kHandled; });
}

int CallbackHandler::onUpdate(mzIDispatchC)
{
    return traced("onUpdate(server)", [] { return kHandled; });
}

} // namespace ovarin
