#pragma once

#include "libs/TRovCore/loader/proxy/proxyObjectC.h"
#include "libs/TRovCore/loader/values/mzComStringC.h"
#include "libs/platform/Guard.h"

namespace ovarin::detail {

/// A further interface of a proxy, made anew for each query. Every reference to it is one to the proxy too.
template <class Interface>
class mzComTearOffIfaceT : public Interface, public mzComRefObjectC {
public:
    explicit mzComTearOffIfaceT(proxyObjectC& owner) : owner_(owner) {}
    virtual ~mzComTearOffIfaceT() = default;

    mzStatus queryInterface(const mzIIDS& id, mzComPtrC& out) override
    {
        return owner_.getDispatch()->queryInterface(id, out);
    }

    std::uint32_t addRef() override
    {
        incrementRef();
        return owner_.addRef();
    }

    std::uint32_t release() override
    {
        const std::uint32_t remaining = owner_.release();
        if (decrementRef() == 0)
            delete this;
        return remaining;
    }

protected:
    proxyObjectC& owner() const { return owner_; }

private:
    proxyObjectC& owner_;
};

class mzINativePointerImplC final : public mzComTearOffIfaceT<mzIComNativePointer> {
public:
    using mzComTearOffIfaceT::mzComTearOffIfaceT;

    mzStatus className(mzComStringC& name) override
    {
        name = owner().classDescription().name;
        return kStatusOk;
    }

    mzStatus nativePointer(const mzComStringC& className, const void* moduleToken, void*& out) override
    {
        if (moduleToken != proxyObjectC::moduleToken())
            return kStatusFailed;
        out = owner().queryClass(className);
        return out != nullptr ? kStatusOk : kStatusFailed;
    }
};

class mzIComExternalConnectionImplC final : public mzComTearOffIfaceT<mzIComExternalConnection> {
public:
    using mzComTearOffIfaceT::mzComTearOffIfaceT;

    mzStatus addConnection(const mzIIDS& channel) override
    {
        return guarded(kStatusFailed, [&] { return owner().addRemoteConnection(channel); });
    }

    mzStatus releaseConnection(const mzIIDS& channel, mzIComExternalConnectionReleaseStateE state) override
    {
        return guarded(kStatusFailed, [&] { return owner().releaseRemoteConnection(channel, state); });
    }
};

class mzIThreadAffinityImplC final : public mzComTearOffIfaceT<mzIThreadAffinity> {
public:
    using mzComTearOffIfaceT::mzComTearOffIfaceT;

    mzStatus threadId(std::uint32_t& id) override
    {
        id = owner().ownerThreadId();
        return kStatusOk;
    }
};

} // namespace ovarin::detail
