#pragma once

#include "libs/platform/Library.h"
#include "libs/platform/ole.h"

#include <cstdint>
#include <memory>

namespace ovarin::standin {

/// Does what the host's loader does with the plug-in's COM class, without the registry. A call that fails throws.
class ComClient {
public:
    /// Creates the object. Null when the library is no COM server, as none is on Linux.
    static std::unique_ptr<ComClient> connect(const platform::Library& library);

    virtual ~ComClient() = default;

    virtual void init(IDispatch* hostApplication) = 0;
    virtual void callBack(std::int32_t key) = 0;
    /// Lets go of the object.
    virtual void release() = 0;
    /// Whether the library agrees to be unloaded.
    virtual bool canUnloadNow() const = 0;
};

} // namespace ovarin::standin
