#pragma once

#include "libs/TRovCore/api/mzIUnknown.h"

// What the engine may ask of an object that a module has handed to it, besides "mzIDispatch".

namespace ovarin {

class mzComStringC;

/// Leads from an interface back to the C++ object, for the module that made it.
class mzIComNativePointer : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzIComNativePointer"};

    virtual mzStatus className(mzComStringC& name) = 0;
    virtual mzStatus nativePointer(const mzComStringC& className, const void* moduleToken, void*& out) = 0;

protected:
    ~mzIComNativePointer() = default;
};

/// Why a remote connection ended. The values are the engine's; we only pass them on.
enum class mzIComExternalConnectionReleaseStateE : std::int32_t {};

/// Tells an object about its connections to other processes.
class mzIComExternalConnection : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzIComExternalConnection"};

    virtual mzStatus addConnection(const mzIIDS& channel) = 0;
    virtual mzStatus releaseConnection(const mzIIDS& channel, mzIComExternalConnectionReleaseStateE state) = 0;

protected:
    ~mzIComExternalConnection() = default;
};

class mzIThreadAffinity : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzIThreadAffinity"};

    /// The thread on which the object must be called; 0 for any.
    virtual mzStatus threadId(std::uint32_t& id) = 0;

protected:
    ~mzIThreadAffinity() = default;
};

} // namespace ovarin
