#include "libs/TRovCore/loader/base/TRovModuleAddressMapC.h"
#include "libs/TRovCore/loader/component/mzComObjPtrT.h"
#include "libs/TRovCore/loader/engine/Engine.h"
#include "libs/TRovCore/loader/proxy/ProxyTable.h"
#include "standins/runtime/RuntimeAccess.h"

#include <gtest/gtest.h>

#include <latch>
#include <thread>

namespace ovarin {
namespace {

mzComPtrC createProxy()
{
    return makeComObject<proxyObjectC>().get();
}

proxyClassDescS describe(const char* classId, mzComPtrC (*create)(), std::uint32_t flags = 0)
{
    proxyClassDescS description = proxyClass<proxyObjectC, proxyObjectC>("Creatable");
    description.classId = classId;
    description.factoryFlags = flags;
    description.create = create;
    return description;
}

struct Widget {
    static const proxyClassDescS& staticDescription()
    {
        static const proxyClassDescS description = describe("Test.Widget", createProxy);
        return description;
    }
};

struct Reporter : defMZCOMWrapperNewT<mzIClassReporter> {
    mzStatus report(mzIClassFactory*, const mzIIDS& classId, const mzComStringC& moduleFile) override
    {
        EXPECT_EQ(moduleFile, TRovGetThisModuleFileName());
        classes.emplace_back(classId.content());
        return kStatusOk;
    }

    std::vector<std::string> classes;
};

/// Null when the factory refuses.
mzComPtrC create(const mzIIDS& classId, mzIUnknown* outer = nullptr)
{
    mzComPtrT<mzIUnknown> object;
    const mzStatus status = proxyFactoryC::instance().createInstance(outer, classId, object);
    EXPECT_EQ(status, object ? kStatusOk : kStatusFailed);
    return object;
}

struct ProxyFactory : testing::Test {
    ProxyFactory() { mzComInitialize(1); }
    ~ProxyFactory() override { mzComUninitialize(); }

    proxyAutoRegisterT<Widget> registration;
};

TEST_F(ProxyFactory, ServesTheEngineInEachOfItsRuns)
{
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(mzIDispatchC::createInstance("test.WIDGET"));
        mzComUninitialize();
        EXPECT_EQ(standin::runtimeControl().liveCounts().registrations, 0u);
        mzComInitialize(1);
    }
}

TEST_F(ProxyFactory, MakesANewObjectEachTimeAndRefusesWhatItCannotMake)
{
    static const proxyClassDescS abstract = describe("abstract", nullptr);
    proxyFactoryC::instance().registerClass(abstract);
    const std::string_view name = "test.widget";
    const std::vector<std::uint8_t> bytes(name.begin(), name.end());

    const mzComPtrC widget = create("test.widget");
    ASSERT_TRUE(widget);
    EXPECT_NE(create("test.widget").iface(), widget.iface());
    EXPECT_FALSE(create("test.widget", widget.iface()));
    EXPECT_FALSE(create(mzIIDS::fromBytes(bytes)));
    EXPECT_FALSE(create("Creatable"));
    EXPECT_FALSE(create("abstract"));
}

TEST_F(ProxyFactory, ACreateFunctionThatGivesNothingFailsAndIsAskedAgain)
{
    static bool ready = false;
    const auto whenReady = [] { return ready ? createProxy() : mzComPtrC(); };
    static const proxyClassDescS classes[] = {
        describe("plain", whenReady),
        describe("shared", whenReady, proxyClassDescS::kSharedInstance),
        describe("throwing", []() -> mzComPtrC { throw std::bad_alloc(); }),
    };
    for (const proxyClassDescS& description : classes) {
        proxyFactoryC::instance().registerClass(description);
        EXPECT_FALSE(create(description.classId)) << description.classId;
    }

    ready = true;
    EXPECT_TRUE(create("shared"));
}

TEST_F(ProxyFactory, TwoThreadsThatCreateASharedInstanceAtOnceGetTheSame)
{
    static std::latch bothCreating(2);
    const auto createTogether = [] {
        bothCreating.arrive_and_wait();
        return createProxy();
    };
    static const proxyClassDescS shared = describe("shared", createTogether, proxyClassDescS::kSharedInstance);
    proxyFactoryC::instance().registerClass(shared);

    mzComPtrC theirs;
    std::thread other([&] { theirs = create("shared"); });
    const mzComPtrC mine = create("shared");
    other.join();

    ASSERT_TRUE(mine);
    EXPECT_EQ(mine.iface(), theirs.iface());
    EXPECT_EQ(create("SHARED").iface(), mine.iface());
}

TEST_F(ProxyFactory, ReportsClassesInOrderAndCountsLaterOnesWithTheirBases)
{
    static const proxyClassDescS anvil = describe("Anvil", createProxy);
    static std::atomic<std::uint32_t> counter = 0;
    proxyFactoryC& factory = proxyFactoryC::instance();
    const auto reporter = makeComObject<Reporter>();

    factory.enumerateClasses(reporter.get(), &counter);
    factory.registerClass(anvil);
    factory.registerClass(anvil);
    EXPECT_EQ(factory.enumerateClasses(reporter.get(), &counter), kStatusOk);

    EXPECT_EQ(counter, 4u);
    EXPECT_EQ(reporter->classes, (std::vector<std::string>{"test.widget", "anvil", "test.widget"}));
}

} // namespace
} // namespace ovarin
