#pragma once

#include "libs/TRovCore/api/mzIComEngine.h"

// This module's access to the catalogue engine. Every function may be called from any thread.

namespace ovarin {

class mzIDispatch;

/// Loads the engine and registers this module with it when that has not happened yet; does not start it.
mzStatus mzComGetEngine(mzComPtrT<mzIComEngine>& out);

/// The engine's interface of that type; empty when there is no engine or it does not answer.
template <class Interface>
mzComPtrT<Interface> mzComQueryEngine()
{
    mzComPtrT<mzIComEngine> engine;
    mzComGetEngine(engine);
    return mzComPtrT<Interface>(static_cast<const mzComPtrC&>(engine));
}

/// Counts one use, also when it fails, and starts the engine unless it is connected already. 0 on success.
std::int32_t mzComInitialize(std::uint32_t flags);

/// Ends one use. The last one stops and releases the engine and gives 0; 1 when the engine stays or there was none.
std::int32_t mzComUninitialize();

/// Creates an engine object and queries it for `interfaceId`. Only the first 31 characters of a name count.
mzStatus mzComCreateInstanceByName(const char* className, const mzIIDS& interfaceId, mzComPtrC& out);

/// Fetches a running object or service, such as "iface.menuservice". `name` may be null.
mzStatus mzComGetRunningObjectByName(const char* name, const mzIIDS& interfaceId, std::uint32_t flags, mzComPtrC& out);

/// The same, then queried for "mzIDispatch".
mzStatus mzComGetRunningObjectDispatch(const char* name, const mzIIDS& interfaceId, std::uint32_t flags,
                                       mzComPtrT<mzIDispatch>& out);

/// Registers a class factory with the engine; `cookie` receives what revokes it.
mzStatus mzComRegisterClassObject(mzIUnknown* factory, std::uint32_t* cookie);
mzStatus mzComRevokeClassObject(std::uint32_t cookie);

/// Passes `mode` to the engine's system marshaller, when there is one. Always succeeds.
mzStatus mzComSetSystemMarshallerMode(std::uint32_t mode);

} // namespace ovarin
