/*
 * Lets a test drive the runtime client from within a loaded library. A step name enters through
 * one export, is matched against a chain of comparisons and comes back as a short word or value in
 * UTF-8. The other export hands out a proxy object whose code stays in this library. The kept text
 * and the kept per-thread value outlive the calls, so that unloading has something to clean up.
 */
#include "tests/libs/TRovCore/client/SampleClient.h"

#include "libs/TRovCore/loader/base/ThreadSlots.h"
#include "libs/TRovCore/loader/component/mzComObjPtrT.h"
#include "libs/TRovCore/loader/engine/Engine.h"
#include "libs/TRovCore/loader/engine/mzIDispatchC.h"
#include "libs/TRovCore/loader/proxy/ProxyTable.h"
#include "libs/TRovCore/loader/trace/Trace.h"
#include "libs/TRovCore/loader/values/mzComPathC.h"
#include "libs/TRovCore/loader/values/mzComResolve.h"
#include "libs/platform/Export.h"
#include "libs/platform/Guard.h"
#include "libs/platform/Text.h"

#include <optional>

namespace ovarin {
namespace {

// Its method gives the thread identifier as an int, and the caller casts it back.
class SampleProxy : public proxyObjectC {
public:
    static const proxyClassDescS& staticDescription()
    {
        static constexpr proxyMethodDescS methods[] = {
            proxyMethod("Thread", [](SampleProxy&) { return static_cast<int>(platform::currentThreadId()); }),
        };
        static const auto description = proxyClass<SampleProxy, proxyObjectC>("SampleProxy", methods);
        return description;
    }

    const proxyClassDescS& classDescription() const override { return staticDescription(); }
};

proxyAutoRegisterT<SampleProxy> registration;

// Both get their runtime values long after they were constructed, and still hold them at unload.
std::optional<mzComStringC> keptText;
// Each thread that dereferences the slot gets a variant of its own.
constinit ThreadSlot<mzComVariantC> keptValue;

// Turns a value without a readable text, such as the result of a failed call, into "failed".
mzComStringC textOf(const mzComVariantC& value)
{
    mzComStringC text;
    return value.getString(text) == kStatusOk ? text : "failed";
}

mzComStringC run(std::string_view step)
{
    if (step == "start")
        return mzComInitialize(1) == 0 ? "started" : "failed";
    if (step == "stop")
        return mzComUninitialize() == 0 ? "stopped" : "failed";
    if (step == "call")
        return textOf(mzIDispatchC::getRunningObject("test.calculator")._invoke("Double", {21}));
    if (step == "translate")
        return mzComStringC::translate(u"Wählen Sie einen Block:", "sample");
    if (step == "variant")
        return textOf(mzComVariantC(7));
    // Two elements give "2", while an array that could not be made has size 0 and gives "0".
    if (step == "array")
        return mzComStringC::number(static_cast<int>(mzComVariantArrayC{1, "two"}.size()), 10);
    if (step == "path")
        return mzComPathC(".").exists() ? "exists" : "failed";
    if (step == "resolve")
        return mzComResolve("$SAMPLE", 63);
    if (step == "keep") {
        // The text comes first, because the variant is then filled from it.
        keptText = "kept";
        *keptValue = *keptText;
        return *keptText;
    }
    return "no such step";
}

} // namespace

OVARIN_EXPORT void sampleRun(const char* step, char* answer, std::size_t capacity)
{
    // Running the step and converting its answer both happen inside the guard, so a failure in
    // either reaches the caller as the text "exception".
    const std::string text = guarded(std::string("exception"), [&] {
        return platform::toUtf8(traced("sampleRun(step)", [&] { return run(step); }).toU16String());
    });
    // copy() returns the number of bytes written, at most capacity - 1, and that is where the
    // terminator goes: "kept" puts it at index 4. The capacity must be at least 1.
    answer[text.copy(answer, capacity - 1)] = '\0';
}

OVARIN_EXPORT void sampleMakeProxy(mzComPtrC* proxy)
{
    guarded([&] { *proxy = makeComObject<SampleProxy>()->getDispatch(); });
}

} // namespace ovarin
