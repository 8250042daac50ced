#include "standins/runtime/Marshaller.h"

#include "libs/TRovCore/api/ProxyInterfaces.h"
#include "libs/TRovCore/api/mzIDispatch.h"
#include "libs/TRovCore/api/mzISystemMarshaller.h"
#include "libs/platform/Guard.h"
#include "libs/platform/Thread.h"
#include "standins/runtime/Faults.h"
#include "standins/runtime/LogService.h"

#include <algorithm>
#include <condition_variable>
#include <deque>

namespace ovarin::standin {
namespace {

constexpr std::chrono::seconds kPumpTimeout{30};

constinit std::atomic<std::size_t> liveObjects{0};

class CallQueue {
public:
    /// Has `work` run on `thread` and returns its status; fails when that thread does not pump in time.
    mzStatus runOn(platform::ThreadId thread, const std::function<mzStatus()>& work)
    {
        Call call{thread, &work};
        std::unique_lock lock(mutex_);
        waiting_.push_back(&call);
        changed_.notify_all();

        const auto isDone = [&] { return call.done; };
        if (!changed_.wait_for(lock, kPumpTimeout, isDone) && std::erase(waiting_, &call) != 0)
            return kStatusFailed;
        changed_.wait(lock, isDone); // once begun, the call uses our caller's arguments until it ends
        return call.status;
    }

    std::size_t pump(std::chrono::milliseconds patience)
    {
        const platform::ThreadId self = platform::currentThreadId();
        const auto next = [&] { return std::ranges::find(waiting_, self, &Call::thread); };

        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, patience, [&] { return next() != waiting_.end(); });
        std::size_t count = 0;
        for (auto found = next(); found != waiting_.end(); found = next(), ++count) {
            Call& call = **found;
            waiting_.erase(found);
            lock.unlock();
            call.status = guarded(kStatusFailed, *call.work);
            lock.lock();
            call.done = true;
            changed_.notify_all();
        }
        return count;
    }

private:
    struct Call {
        platform::ThreadId thread;
        const std::function<mzStatus()>* work;
        mzStatus status = kStatusFailed;
        bool done = false;
    };

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Call*> waiting_;
};

/// A counted object with one interface.
template <class Interface>
class Counted : public Interface {
public:
    Counted() { ++liveObjects; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() { --liveObjects; }

    mzStatus queryInterface(const mzIIDS& id, mzComPtrC& out) override { return answerQuery<Interface>(this, id, out); }
    std::uint32_t addRef() override { return ++references_; }

    std::uint32_t release() override
    {
        const std::uint32_t remaining = --references_;
        if (remaining == 0)
            delete this;
        return remaining;
    }

private:
    std::atomic<std::uint32_t> references_{0};
};

class Forwarder final : public Counted<mzIDispatch> {
public:
    /// With an `owner` of 0 the calls stay on the caller's thread.
    Forwarder(mzComPtrT<mzIDispatch> target, platform::ThreadId owner) : target_(std::move(target)), owner_(owner) {}

    mzStatus invokeByName(const mzComStringC& name, std::uint32_t flags, const mzComVariantArrayC& arguments,
                          mzComVariantC& result, mzComPtrT<mzIException>& exception) override
    {
        const auto call = [&]() noexcept { return target_->invokeByName(name, flags, arguments, result, exception); };
        if (owner_ == 0 || owner_ == platform::currentThreadId())
            return call();
        return immortal<CallQueue>().runOn(owner_, call);
    }

private:
    mzComPtrT<mzIDispatch> target_;
    platform::ThreadId owner_;
};

class Marshaller final : public Counted<mzISystemMarshaller> {
public:
    mzStatus createForwarder(mzIUnknown* object, mzComPtrC& forwarder) override
    {
        const mzComPtrC held(object);
        const mzComPtrT<mzIDispatch> target(held);
        if (!target || faults.has(Fault::Forwarder))
            return kStatusFailed;

        platform::ThreadId owner = 0;
        if (const mzComPtrT<mzIThreadAffinity> affinity(held); affinity)
            affinity->threadId(owner);
        forwarder = new Forwarder(target, owner);
        return kStatusOk;
    }

    mzStatus setMode(std::uint32_t mode) override
    {
        immortal<LogService>().noteEngineCall("setMode " + std::to_string(mode));
        return kStatusOk;
    }
};

} // namespace

mzComPtrC createMarshaller()
{
    return new Marshaller();
}

std::size_t pumpMarshalledCalls(std::chrono::milliseconds patience)
{
    return immortal<CallQueue>().pump(patience);
}

std::size_t liveMarshallerObjects()
{
    return liveObjects;
}

} // namespace ovarin::standin
