#include "libs/platform/Export.h"
#include "libs/platform/Guard.h"
#include "standins/runtime/Engine.h"
#include "standins/runtime/Faults.h"
#include "standins/runtime/LogService.h"
#include "standins/runtime/Marshaller.h"
#include "standins/runtime/ResolverService.h"
#include "standins/runtime/Services.h"
#include "standins/runtime/Translations.h"
#include "standins/runtime/Values.h"

namespace ovarin::standin {
namespace {

class Control final : public RuntimeControl {
public:
    void setRunningObject(const char* name, mzIUnknown* object) override { engine_.setRunningObject(name, object); }
    void setClass(const char* name, std::function<mzComPtrC()> create) override
    {
        engine_.setClass(name, std::move(create));
    }
    void setFramework(mzIUnknown* framework) override { engine_.setFramework(framework); }
    void setVariable(std::u16string_view name, std::u16string_view value) override
    {
        resolver_.setVariable(name, value);
    }
    void setLanguage(std::string_view code) override { translations().setLanguage(code); }
    void setFault(Fault fault, bool active) override { faults.set(fault, active); }
    void setChannelLevel(const char* channel, std::int32_t level) override { log_.setLevel(channel, level); }
    void setLogSink(std::function<void(const LogLine&)> sink) override { log_.setSink(std::move(sink)); }
    std::size_t pumpCalls(std::chrono::milliseconds patience) override { return pumpMarshalledCalls(patience); }
    bool isEngineRunning() override { return engine_.isRunning(); }

    LiveCounts liveCounts() override
    {
        return {.strings = strings().liveCount(),
                .variants = variants().liveCount(),
                .arrays = arrays().liveCount(),
                .paths = paths().liveCount(),
                .objects = engine_.referenceCount() + liveMarshallerObjects(),
                .registrations = engine_.registrationCount()};
    }

    void reset() override
    {
        engine_.reset();
        resolver_.reset();
        log_.reset();
        faults.clear();
        setLanguage("de");
    }

private:
    Engine& engine_ = immortal<Engine>();
    ResolverService& resolver_ = immortal<ResolverService>();
    LogService& log_ = immortal<LogService>();
};

template <class Interface, class Object>
mzStatus handOut(Object& (*object)(), Interface** out)
{
    return statusOf(guarded([&] { *out = &object(); }));
}

} // namespace

OVARIN_EXPORT mzStatus mzComGetEngineRemote(mzIComEngine** out)
{
    if (faults.has(Fault::EngineExport) || handOut(immortal<Engine>, out) != kStatusOk)
        return kStatusFailed;
    (*out)->addRef();
    return kStatusOk;
}

OVARIN_EXPORT mzStatus getLogService(mzILogService** out)
{
    return handOut(immortal<LogService>, out);
}

OVARIN_EXPORT mzStatus getStringService(mzIStringService** out)
{
    return handOut(stringService, out);
}

OVARIN_EXPORT mzStatus getVariantService(mzIVariantService** out)
{
    return faults.has(Fault::VariantService) ? kStatusFailed : handOut(variantService, out);
}

OVARIN_EXPORT mzStatus getVariantArrayService(mzIVariantArrayService** out)
{
    return faults.has(Fault::ArrayService) ? kStatusFailed : handOut(variantArrayService, out);
}

OVARIN_EXPORT mzStatus getPathService(mzIPathService** out)
{
    return handOut(pathService, out);
}

OVARIN_EXPORT mzStatus getResolverService(mzIResolverService** out)
{
    return handOut(immortal<ResolverService>, out);
}

OVARIN_EXPORT mzStatus getStandinControl(RuntimeControl** out)
{
    return handOut(immortal<Control>, out);
}

} // namespace ovarin::standin
