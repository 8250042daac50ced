#include "libs/TRovCore/loader/component/mzComObjPtrT.h"
#include "libs/TRovCore/loader/proxy/ProxyTable.h"
#include "standins/runtime/RuntimeAccess.h"

#include <gtest/gtest.h>

#include <thread>

namespace ovarin {
namespace {

class Part : public proxyObjectC {
public:
    static const proxyClassDescS& staticDescription()
    {
        static const auto description = proxyClass<Part, proxyObjectC>("Part");
        return description;
    }
    const proxyClassDescS& classDescription() const override { return staticDescription(); }

    explicit Part(const mzComPtrC& outer = {}) { setOuterObject(outer); }
};

std::uint32_t references(mzIUnknown* object)
{
    object->addRef();
    return object->release();
}

template <class Interface>
mzComPtrT<Interface> query(mzIUnknown* object)
{
    return mzComPtrT<Interface>(mzComPtrC(object));
}

TEST(ProxyObject, AnswersForItselfAndLeavesTheHolderAloneOtherwise)
{
    const auto part = makeComObject<Part>();
    mzComPtrC out;

    EXPECT_EQ(part->queryInterface("mzIUnknown", out), kStatusOk);
    EXPECT_EQ(part->queryInterface("mzIException", out), kStatusFailed);
    EXPECT_EQ(out.iface(), part.get());
    EXPECT_EQ(part->getDispatch().iface(), part.get());
}

TEST(ProxyObject, EachTearOffIsNewAndKeepsTheProxyAlive)
{
    auto part = makeComObject<Part>();
    Part* const raw = part.get();
    const auto first = query<mzIThreadAffinity>(raw);
    {
        const auto second = query<mzIThreadAffinity>(raw);
        EXPECT_NE(first.iface(), second.iface());
        EXPECT_EQ(references(raw), 3u);
    }
    part.detach();

    EXPECT_EQ(references(raw), 1u);
    EXPECT_EQ(query<mzIDispatch>(first.iface()).iface(), raw);

    std::uint32_t thread = 0;
    first->threadId(thread);
    EXPECT_EQ(thread, platform::currentThreadId());
    raw->setThreadSafe();
    first->threadId(thread);
    EXPECT_EQ(thread, 0u);
}

TEST(ProxyObject, GivesTheNativePointerOnlyToItsOwnModule)
{
    const auto part = makeComObject<Part>();
    const auto native = query<mzIComNativePointer>(part.get());
    mzComStringC name;
    void* pointer = &name;

    native->className(name);
    EXPECT_EQ(name, "Part");
    EXPECT_EQ(native->nativePointer("Part", &name, pointer), kStatusFailed);
    EXPECT_EQ(pointer, &name);
    EXPECT_EQ(native->nativePointer("proxyObjectC", proxyObjectC::moduleToken(), pointer), kStatusOk);
    EXPECT_EQ(pointer, part.get());
    EXPECT_EQ(native->nativePointer("part", proxyObjectC::moduleToken(), pointer), kStatusFailed);
    EXPECT_EQ(pointer, nullptr);
}

TEST(ProxyObject, TracesRemoteConnections)
{
    const standin::LogCapture log("korvida.libs.TRovCore.mzcom.proxyobj", 10000);
    const auto connections = query<mzIComExternalConnection>(makeComObject<Part>().get());

    EXPECT_EQ(connections->addConnection("in"), kStatusOk);
    EXPECT_EQ(connections->releaseConnection("out", {}), kStatusOk);
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{"called on Part for channel 0000:in", "called on Part for channel 0000:out"}));
}

TEST(ProxyObject, AnOuterObjectSharesTheReferencesAndTheIdentity)
{
    const auto outer = makeComObject<Part>();
    {
        const auto inner = makeComObject<Part>(mzComPtrC(outer.get()));
        EXPECT_EQ(references(outer.get()), 3u);
        EXPECT_EQ(inner->getDispatch().iface(), outer.get());
        EXPECT_EQ(query<mzIUnknown>(inner.get()).iface(), outer.get());
        EXPECT_EQ(query<mzIDispatch>(inner.get()).iface(), inner.get());
        EXPECT_EQ(query<mzIDispatch>(query<mzIThreadAffinity>(inner.get()).iface()).iface(), outer.get());
    }
    EXPECT_EQ(references(outer.get()), 1u);
}

TEST(ProxyObject, TheCallLockOpensOnlyWithItsHoldersLastLeave)
{
    const auto part = makeComObject<Part>();
    std::atomic<bool> entered = false;
    part->enterCall();
    part->enterCall();
    std::thread other([&] {
        part->leaveCall();
        part->enterCall();
        entered = true;
        part->leaveCall();
    });

    part->leaveCall();
    platform::sleepMilliseconds(50);
    EXPECT_FALSE(entered);
    part->leaveCall();
    other.join();
    EXPECT_TRUE(entered);
}

TEST(ProxyObject, AFormerHolderOfTheCallLockWaitsLikeAnyOther)
{
    const auto part = makeComObject<Part>();
    std::atomic<int> inside = 0;
    std::atomic<int> overlaps = 0;
    const auto enterOften = [&] {
        for (int i = 0; i < 20000; ++i) {
            part->enterCall();
            overlaps += inside++;
            --inside;
            part->leaveCall();
        }
    };

    std::thread other(enterOften);
    enterOften();
    other.join();
    EXPECT_EQ(overlaps, 0);
}

TEST(ProxyArguments, ReadingBeyondTheEndIsAMismatchThatNamesTheIndex)
{
    proxyArgListS arguments(mzComVariantArrayC{1});
    EXPECT_EQ(arguments.index(), -1);
    EXPECT_THROW(arguments.at(-2), proxyAutoTypeCastExceptionC);
    EXPECT_THROW(arguments.at(1), proxyAutoTypeCastExceptionC);
    EXPECT_EQ(arguments.index(), 1);
}

} // namespace
} // namespace ovarin
