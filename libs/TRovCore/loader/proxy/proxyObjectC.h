#pragma once

#include "libs/TRovCore/api/ProxyInterfaces.h"
#include "libs/TRovCore/api/mzIDispatch.h"
#include "libs/TRovCore/loader/component/mzComRefObjectC.h"
#include "libs/TRovCore/loader/proxy/CallLock.h"
#include "libs/TRovCore/loader/proxy/proxyClassDescS.h"

namespace ovarin {

/// A flag of `invokeByName`: a call that finds no method gives no exception object and no trace line.
inline constexpr std::uint32_t kInvokeQuietly = 0x100;
/// A flag of `invokeByName`, for the marshaller: see proxyMethodDescS::kMarkWhenForwarded.
inline constexpr std::uint32_t kInvokeForwardMark = 0x200;

/// The status of a call for which no method has the name, the kind and fitting parameters.
inline constexpr mzStatus kStatusNoSuchMethod = 4;

/// Base of every object of the plug-in that the engine calls by name.
///
/// A proxy is made by `makeComObject` and ends with its last reference. Its methods run on the thread that made it. A
/// subclass with methods of its own defines `staticDescription` (see ProxyTable.h) and returns that from
/// `classDescription`.
class proxyObjectC : public mzIDispatch, public mzComRefObjectC {
public:
    static const proxyClassDescS& staticDescription();

    /// What `mzIComNativePointer::nativePointer` wants to see before it gives a C++ object away.
    static const void* moduleToken();

    proxyObjectC();

    /// Answers "mzIUnknown" and "mzIDispatch" itself, and each interface of ProxyInterfaces.h with a new tear-off.
    /// An unknown identifier leaves `out` alone.
    mzStatus queryInterface(const mzIIDS& id, mzComPtrC& out) override;
    std::uint32_t addRef() override;
    std::uint32_t release() override;

    /// Runs the method or property `name`; a call from a foreign thread is carried over to the owner thread.
    ///
    /// kStatusOk when it ran, kStatusFailed when it failed or could not be carried over, else kStatusNoSuchMethod.
    /// A failure on the owner thread clears `result` and sets `exception`. Nothing is thrown.
    mzStatus invokeByName(const mzComStringC& name, std::uint32_t flags, const mzComVariantArrayC& arguments,
                          mzComVariantC& result, mzComPtrT<mzIException>& exception) override;

    /// The thread that made the object; 0 when any thread may call it.
    virtual std::uint32_t ownerThreadId() const;

    /// The part of this object that is of the named class (case matters), or null.
    virtual void* queryClass(const mzComStringC& className);

    virtual const proxyClassDescS& classDescription() const { return staticDescription(); }

    virtual ~proxyObjectC();

    /// Both only trace.
    virtual mzStatus addRemoteConnection(const mzIIDS& channel);
    virtual mzStatus releaseRemoteConnection(const mzIIDS& channel, mzIComExternalConnectionReleaseStateE state);

    /// What to hand to the engine: the outer object when there is one, else this.
    mzComPtrC getDispatch();

    /// From now on calls run on the calling thread, and unlocked. To be called before the object is shared.
    void setThreadSafe() { threadSafe_ = true; }

    /// Take and give back the re-entrant lock under which a call runs. A thread-safe object has none.
    void enterCall();
    void leaveCall();

protected:
    /// Makes this object a part of `outer`, which then shares its references and answers unknown interfaces.
    /// To be called before the first reference is taken.
    void setOuterObject(const mzComPtrC& outer) { outer_ = outer; }

private:
    platform::ThreadId creatorThread_;
    bool threadSafe_ = false;
    detail::CallLock callLock_;
    mzComPtrC outer_;
};

} // namespace ovarin
