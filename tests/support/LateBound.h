#pragma once

#include "libs/TRovCore/loader/engine/mzIDispatchC.h"
#include "libs/TRovCore/loader/values/mzComExceptionC.h"
#include "standins/runtime/RuntimeAccess.h"

#include <atomic>
#include <string>
#include <thread>

namespace ovarin::test {

/// Calls `object` as the engine does and tells the outcome in one text. A success reads as its value, "int 3" or
/// "nothing". A failure reads as its status with the chain of exceptions: "status 1|source|description".
inline std::string outcomeOf(const mzComPtrT<mzIDispatch>& object, const mzComStringC& name,
                             const mzComVariantArrayC& arguments = {}, std::uint32_t flags = kInvokeMethod)
{
    mzComVariantC result;
    mzComPtrT<mzIException> exception;
    const mzStatus status = object->invokeByName(name, flags, arguments, result, exception);
    if (status != kStatusOk)
        return "status " + std::to_string(status) + mzComFormatException(exception, "|").toStdString();
    return result.isEmpty() ? "nothing" : (result.typeName() + " " + result.toString()).trimmed().toStdString();
}

/// Runs `work` on a thread of its own, while this one carries out the calls that are handed over to it.
template <class Work>
void onSecondThread(const Work& work)
{
    std::atomic<bool> done = false;
    std::thread second([&] {
        work();
        done = true;
    });
    while (!done)
        standin::runtimeControl().pumpCalls(std::chrono::milliseconds(5));
    second.join();
}

} // namespace ovarin::test
