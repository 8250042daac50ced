/*
 * Admits or fails each call and gives calls the names used in the log and in fault patterns.
 */
#include "standins/host/core/Calls.h"

namespace ovarin::standin::cad {
namespace {

constexpr auto kWrongThread = static_cast<HRESULT>(0x8001010E);

} // namespace

std::string Call::name() const
{
    return std::string(type).append(".").append(member).append(writes ? "=" : "");
}

bool Call::matches(std::string_view pattern) const
{
    if (pattern.ends_with('=')) {
        // "Layer=" matches writes alone: the sign is cut off and "Layer" compared. Without it,
        // reads and writes both match.
        return writes && matches(pattern.substr(0, pattern.size() - 1));
    }
    const std::size_t dot = pattern.find('.');
    return dot == pattern.npos ? pattern == member
                               : pattern.substr(0, dot) == type && pattern.substr(dot + 1) == member;
}

HRESULT Calls::admit(const Call& call, const std::function<Json()>& describeArguments)
{
    // Turned away before any counter, log or fault is touched.
    if (std::this_thread::get_id() != hostThread_) {
        return kWrongThread;
    }
    ++count;
    if (log.is_array()) {
        log.push_back({{"Call", call.name()}, {"Arguments", describeArguments ? describeArguments() : Json::array()}});
    }
    HRESULT verdict = S_OK;
    // Each matching fault counts the call, even if another has already failed it; the last one in
    // range sets the code. With `first` and `last` both 2, just the second match fails.
    for (Fault& fault : faults) {
        if (fault.pattern.empty() || call.matches(fault.pattern)) {
            ++fault.seen;
            verdict = fault.seen >= fault.first && fault.seen <= fault.last ? fault.code : verdict;
        }
    }
    faultsFired += FAILED(verdict) ? 1 : 0;
    return verdict;
}

} // namespace ovarin::standin::cad
