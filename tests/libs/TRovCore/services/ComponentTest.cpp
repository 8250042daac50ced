#include "libs/TRovCore/loader/component/mzComBaseC.h"
#include "libs/TRovCore/loader/values/Receivers.h"
#include "libs/TRovCore/loader/values/TextForms.h"
#include "libs/TRovCore/loader/values/mzComExceptionC.h"
#include "tests/libs/TRovCore/services/RuntimeFixture.h"

#include <latch>
#include <thread>

namespace ovarin {
namespace {

using Component = test::RuntimeFixture;
using test::referenceCount;

class Mortal final : public defMZCOMWrapperNewT<mzIUnknown> {
public:
    explicit Mortal(std::atomic<int>& deaths) : deaths_(deaths) {}
    ~Mortal() override { ++deaths_; }

private:
    std::atomic<int>& deaths_;
};

mzIIDS bytesId(std::vector<std::uint8_t> bytes)
{
    return mzIIDS::fromBytes(bytes);
}

TEST_F(Component, NamesOrderByTextAndByteIdentifiersByLengthFirst)
{
    const std::pair<mzIIDS, mzIIDS> ascending[] = {
        {"mzIDispatch", "mzIUnknown"},
        {"ab", "abc"},
        {"z", "\xE4"},
        {bytesId({0xFF, 0xFF, 0xFF}), "aaaa"},
        {"zz", bytesId({1, 1, 1})},
        {bytesId({0, 0x7F}), bytesId({0, 0x80})},
    };
    for (const auto& [less, greater] : ascending) {
        EXPECT_LT(less.compare(greater), 0) << identifierText(less);
        EXPECT_GT(greater.compare(less), 0) << identifierText(less);
    }
    EXPECT_EQ(mzIIDS("ab"), bytesId({'a', 'b'}));
    EXPECT_EQ(mzIIDS(std::string(40, 'x').c_str()).content(), std::string(31, 'x'));
}

TEST_F(Component, TextForms)
{
    EXPECT_EQ(identifierText(bytesId({0xAB, 0x01})), "0002:ab01");
    EXPECT_EQ(identifierText("mzIDispatch"), "0000:mzIDispatch");
    EXPECT_EQ(typeNameText(typeid(mzComStringC)), "mzComStringC");
    EXPECT_EQ(typeNameText(typeid(const unsigned int*)), "unsignedint*");
}

TEST_F(Component, FinalReleaseRunsOnceAndMayTakeReferences)
{
    struct Object : mzComBaseC {
        explicit Object(std::string& log) : events(log) {}
        ~Object() override { events += "destroyed;"; }
        void finalRelease() override
        {
            const mzComPtrC again(this);
            events += "final;";
        }
        std::string& events;
    };

    std::string events;
    auto object = makeComObject<Object>(events);
    EXPECT_EQ(referenceCount(object.get()), 1U);
    object.detach();
    EXPECT_EQ(events, "final;destroyed;");
}

TEST_F(Component, AnAggregatedObjectHandsCountingAndQueriesToItsOuterObject)
{
    const auto outer = mzComCreateException("", "");
    mzComBaseC inner(outer.iface());
    const mzComPtrC held(&inner);
    EXPECT_EQ(referenceCount(outer.iface()), 2U);
    EXPECT_TRUE(inner.isUnreferenced());
    EXPECT_EQ(mzComPtrT<mzIUnknown>(held).iface(), outer.iface());
    EXPECT_EQ(mzComPtrT<mzIException>(held).iface(), outer.iface());
}

TEST_F(Component, ASecondInterfacePartSharesIdentityAndCount)
{
    const auto object = makeComObject<mzIByteReceiverImpl>();
    const mzComPtrT<mzIByteReceiver> part = object;
    mzComPtrC answer;
    answer.assignUnknown(part.iface());
    EXPECT_EQ(answer.iface(), static_cast<mzComBaseC*>(object.get()));
    EXPECT_EQ(mzComPtrT<mzIByteReceiver>(answer).iface(), part.iface());
    EXPECT_EQ(referenceCount(part.iface()), 3U);

    EXPECT_EQ(part->queryInterface(mzIWCharReceiver::kId, answer), kStatusFailed);
    EXPECT_FALSE(answer);

    part->receive("abc", 2);
    part->receive("\0d", 2);
    EXPECT_EQ(object->takeText(), std::string("ab\0d", 4));
}

TEST_F(Component, HoldersOwnExactlyOneReference)
{
    std::atomic<int> deaths = 0;
    auto concrete = makeComObject<Mortal>(deaths);
    concrete.assign(concrete.get());
    mzComPtrC first = concrete.get();
    concrete = nullptr;
    first = first.iface();
    mzComPtrC second = first;
    mzComPtrC third = std::move(first);
    EXPECT_EQ(referenceCount(second.iface()), 2U);
    EXPECT_FALSE(mzComPtrT<mzIDispatch>(second));

    second.assignUnknown(nullptr);
    EXPECT_EQ(deaths, 0);
    third = mzComPtrC();
    EXPECT_EQ(deaths, 1);
}

TEST_F(Component, RacingThreadsEndEveryObjectExactlyOnce)
{
    constexpr int kThreads = 4;
    constexpr int kObjects = 20000;
    std::atomic<int> deaths = 0;
    {
        // Every thread drops its own reference to the same objects, and all assign the same two holders.
        std::vector<std::vector<mzComPtrC>> references(kThreads);
        for (int i = 0; i < kObjects; ++i) {
            const auto object = makeComObject<Mortal>(deaths);
            for (auto& ofThread : references)
                ofThread.emplace_back(object.get());
        }
        mzComPtrC shared;
        mzComObjPtrT<Mortal> sharedConcrete;
        std::latch start(kThreads);
        std::vector<std::jthread> threads;
        threads.reserve(kThreads);
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                start.arrive_and_wait();
                for (mzComPtrC& reference : references[t]) {
                    shared = reference;
                    sharedConcrete.assign(static_cast<Mortal*>(reference.iface()));
                    reference.detach();
                }
            });
        }
    }
    EXPECT_EQ(deaths, kObjects);
}

TEST_F(Component, ExceptionsChainInAppendingOrder)
{
    const auto first = mzComCreateException("s1", "d1");
    first->appendNext(mzComCreateException("s2", "d2", mzComCreateException("s3", "d3")));
    first->appendNext({});
    first->appendNext(mzComCreateException("s4", ""));
    EXPECT_EQ(mzComFormatException(first, "|"), "|s1|d1|s2|d2|s3|d3|s4|");
    EXPECT_EQ(mzComFormatException({}, "|"), "");
}

TEST_F(Component, AChainThatLeadsBackIntoItselfStillHasAText)
{
    struct Endless : mzComExceptionC {
        using mzComExceptionC::mzComExceptionC;
        mzStatus getNext(mzComPtrT<mzIException>& next) override
        {
            next = this;
            return kStatusOk;
        }
    };
    EXPECT_TRUE(mzComFormatException(makeComObject<Endless>("s", "d", nullptr), "|").startsWith("|s|d|s|d"));
}

} // namespace
} // namespace ovarin
