#pragma once

#include "standins/host/core/Values.h"

#include <functional>
#include <thread>
#include <vector>

namespace ovarin::standin::cad {

struct Call {
    std::string_view type;
    std::string_view member;
    bool writes = false;

    /// "Block.AddLine", or "Line.Layer=" for a property that is written.
    std::string name() const;
    /// `pattern` is a name as above; its class and its "=" may be left out.
    bool matches(std::string_view pattern) const;
};

/// The gate that every call passes: it counts, logs and fails them.
class Calls {
public:
    /// Fails the calls numbered `first` to `last` among those that match, counted from when it is added.
    struct Fault {
        std::string pattern; ///< Empty for all calls.
        std::size_t first = 0;
        std::size_t last = 0;
        HRESULT code = E_FAIL;
        std::size_t seen = 0;
    };

    /// S_OK, or the code with which the call must fail. `describeArguments` runs only for the log.
    HRESULT admit(const Call& call, const std::function<Json()>& describeArguments = {});

    std::size_t count = 0;
    std::size_t nameLookups = 0;
    std::size_t faultsFired = 0;
    std::vector<Fault> faults;
    Json log; ///< An array once logging is on.

private:
    std::thread::id hostThread_ = std::this_thread::get_id();
};

} // namespace ovarin::standin::cad
