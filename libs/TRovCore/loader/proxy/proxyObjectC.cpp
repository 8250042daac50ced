#include "libs/TRovCore/loader/proxy/proxyObjectC.h"

#include "libs/TRovCore/loader/proxy/ProxyCall.h"
#include "libs/TRovCore/loader/proxy/ProxyTable.h"
#include "libs/TRovCore/loader/proxy/ProxyTrace.h"
#include "libs/TRovCore/loader/proxy/TearOffs.h"
#include "libs/TRovCore/loader/values/TextForms.h"

namespace ovarin {
namespace {

template <class TearOff>
mzStatus answerWithNew(proxyObjectC& owner, mzComPtrC& out)
{
    return guarded(kStatusFailed, [&] {
        out = new TearOff(owner);
        return kStatusOk;
    });
}

/// Depth first, beginning with `description` itself.
const proxyClassDescS* findClass(const proxyClassDescS& description, const mzComStringC& name)
{
    if (name == description.name)
        return &description;
    for (const proxyClassDescS* base : description.bases) {
        if (const proxyClassDescS* found = findClass(*base, name))
            return found;
    }
    return nullptr;
}

mzComStringC connectionText(const proxyObjectC& object, const mzIIDS& channel)
{
    return mzComStringC("called on ") + object.classDescription().name + " for channel " + identifierText(channel);
}

} // namespace

const proxyClassDescS& proxyObjectC::staticDescription()
{
    static const auto description = proxyClass<proxyObjectC>("proxyObjectC");
    return description;
}

const void* proxyObjectC::moduleToken()
{
    static char token;
    return &token;
}

proxyObjectC::proxyObjectC() : creatorThread_(platform::currentThreadId()) {}

proxyObjectC::~proxyObjectC() = default;

mzStatus proxyObjectC::queryInterface(const mzIIDS& id, mzComPtrC& out)
{
    if (id == mzIComNativePointer::kId)
        return answerWithNew<detail::mzINativePointerImplC>(*this, out);
    if (id == mzIThreadAffinity::kId)
        return answerWithNew<detail::mzIThreadAffinityImplC>(*this, out);
    if (id == mzIComExternalConnection::kId)
        return answerWithNew<detail::mzIComExternalConnectionImplC>(*this, out);

    if (id == mzIDispatch::kId || (id == mzIUnknown::kId && !outer_)) {
        out = this;
        return kStatusOk;
    }
    return outer_ ? outer_->queryInterface(id, out) : kStatusFailed;
}

std::uint32_t proxyObjectC::addRef()
{
    if (outer_)
        outer_->addRef();
    return incrementRef();
}

std::uint32_t proxyObjectC::release()
{
    if (outer_)
        outer_->release();
    const std::uint32_t remaining = decrementRef();
    if (remaining == 0)
        delete this;
    return remaining;
}

mzStatus proxyObjectC::invokeByName(const mzComStringC& name, std::uint32_t flags, const mzComVariantArrayC& arguments,
                                    mzComVariantC& result, mzComPtrT<mzIException>& exception)
{
    // A method may well make its caller let go of this object, as one does that ends its own connection.
    const mzComPtrC keepAlive(this);
    return guarded(kStatusFailed,
                   [&] { return detail::ProxyCall(*this, name, flags, arguments).run(result, exception); });
}

std::uint32_t proxyObjectC::ownerThreadId() const
{
    return threadSafe_ ? 0 : creatorThread_;
}

void* proxyObjectC::queryClass(const mzComStringC& className)
{
    const proxyClassDescS* description = findClass(classDescription(), className);
    return description != nullptr ? description->cast(this) : nullptr;
}

mzStatus proxyObjectC::addRemoteConnection(const mzIIDS& channel)
{
    detail::traceProxy([&] { return connectionText(*this, channel); });
    return kStatusOk;
}

mzStatus proxyObjectC::releaseRemoteConnection(const mzIIDS& channel, mzIComExternalConnectionReleaseStateE)
{
    detail::traceProxy([&] { return connectionText(*this, channel); });
    return kStatusOk;
}

mzComPtrC proxyObjectC::getDispatch()
{
    return outer_ ? outer_ : mzComPtrC(this);
}

void proxyObjectC::enterCall()
{
    if (!threadSafe_)
        callLock_.enter();
}

void proxyObjectC::leaveCall()
{
    callLock_.leave();
}

} // namespace ovarin
