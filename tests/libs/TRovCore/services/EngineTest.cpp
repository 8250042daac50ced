#include "libs/TRovCore/api/mzIClassFactory.h"
#include "libs/TRovCore/loader/engine/mzComServerStateEventC.h"
#include "libs/TRovCore/loader/values/mzComExceptionC.h"
#include "tests/libs/TRovCore/services/RuntimeFixture.h"

#include <thread>

namespace ovarin {
namespace {

using standin::Fault;
using Texts = std::vector<std::string>;

class Engine : public test::RuntimeFixture {
protected:
    standin::LogCapture calls{standin::kEngineChannel, 0};
};

class Listener : public mzComServerStateEventC {
public:
    Listener(std::string name, std::uint32_t priority, Texts& events)
        : mzComServerStateEventC(priority), name_(std::move(name)), events_(events)
    {
        init();
    }

    mzStatus serverInit() override { return note("+"); }
    mzStatus serverDone() override { return note("-"); }

private:
    /// Fails the case unless the engine can be had, as listeners need it to register and to withdraw.
    mzStatus note(const char* event)
    {
        EXPECT_TRUE(mzComQueryEngine<mzIComEngineROT>());
        events_.push_back(event + name_);
        return kStatusOk;
    }

    std::string name_;
    Texts& events_;
};

TEST_F(Engine, StartsWithTheFirstUseAndStopsWithTheLast)
{
    EXPECT_EQ(mzComInitialize(7), 0);
    EXPECT_EQ(mzComInitialize(8), 0);
    EXPECT_EQ(mzComSetSystemMarshallerMode(1), kStatusOk);
    EXPECT_EQ(mzComUninitialize(), 1);
    EXPECT_TRUE(control.isEngineRunning());
    EXPECT_EQ(mzComUninitialize(), 0);
    EXPECT_EQ(mzComUninitialize(), 1);

    // The surplus call has not taken the count below zero.
    EXPECT_EQ(mzComInitialize(9), 0);
    EXPECT_EQ(mzComUninitialize(), 0);
    EXPECT_EQ(calls.texts(), (Texts{"registerModule", "connect 7", "setMode 1", "unregisterModule", "disconnect",
                                    "registerModule", "connect 9", "unregisterModule", "disconnect"}));
}

TEST_F(Engine, IsConnectedAlsoWhenItWasLoadedBeforeOrRefusedOnce)
{
    EXPECT_TRUE(mzComQueryEngine<mzIComEngine>());
    EXPECT_FALSE(control.isEngineRunning());
    control.setFault(Fault::Connect, true);
    EXPECT_NE(mzComInitialize(1), 0);
    control.setFault(Fault::Connect, false);
    EXPECT_EQ(mzComInitialize(2), 0);
    EXPECT_TRUE(control.isEngineRunning());
    EXPECT_EQ(calls.texts(), (Texts{"registerModule", "connect 1", "connect 2"}));
    EXPECT_EQ(mzComUninitialize(), 1) << "the failed start counts as a use";
}

TEST_F(Engine, NothingIsKeptOrCalledWhenThereIsNoProperEngine)
{
    for (const Fault fault : {Fault::EngineExport, Fault::EngineInterface}) {
        control.setFault(fault, true);
        mzComPtrT<mzIComEngine> engine;
        EXPECT_EQ(mzComGetEngine(engine), kStatusFailed);
        EXPECT_FALSE(engine);
        EXPECT_EQ(mzComInitialize(1), 1);
        EXPECT_EQ(control.liveCounts().objects, 0U);
        EXPECT_EQ(mzComUninitialize(), 1);
        control.setFault(fault, false);
    }
    EXPECT_EQ(calls.texts(), Texts{});
}

TEST_F(Engine, RacingThreadsStartItOnce)
{
    constexpr int kThreads = 8;
    {
        std::vector<std::jthread> threads;
        threads.reserve(kThreads);
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([] { EXPECT_EQ(mzComInitialize(1), 0); });
    }
    EXPECT_EQ(calls.texts(), (Texts{"registerModule", "connect 1"}));
    for (int t = 1; t < kThreads; ++t)
        EXPECT_EQ(mzComUninitialize(), 1);
}

TEST_F(Engine, ListenersHearEachStartAndStopOnce)
{
    Texts events;
    const Listener plain("plain", 0, events);
    auto gone = std::make_unique<Listener>("gone", 90, events);
    const Listener urgent("urgent", 100, events);
    gone.reset();
    EXPECT_EQ(events, Texts{});

    mzComInitialize(1);
    const Listener late("late", 50, events);
    mzComUninitialize();
    const Listener tooLate("too late", 50, events);
    EXPECT_EQ(events, (Texts{"+urgent", "+plain", "+late", "-plain", "-late", "-urgent"}));
}

TEST_F(Engine, TheListenerChainStaysWholeInBothDirections)
{
    using Chain = std::vector<const mzComListenerLinkC*>;
    const mzComModuleStateS& module = mzComModuleState();
    const mzComListenerLinkC* const before = module.last;
    const auto linkedSince = [&] {
        Chain newestFirst;
        for (const auto* listener = module.last; listener != before; listener = listener->older()) {
            EXPECT_EQ(listener->newer(), newestFirst.empty() ? nullptr : newestFirst.back());
            newestFirst.push_back(listener);
        }
        return newestFirst;
    };
    {
        mzComServerStateEventC a(1);
        const mzComServerStateEventC b(2);
        const mzComServerStateEventC c(b);
        EXPECT_EQ(linkedSince(), (Chain{&c, &b, &a}));
        a = c;
        EXPECT_EQ(linkedSince(), (Chain{&a, &c, &b}));
        EXPECT_EQ(a.priority(), 2U);
    }
    EXPECT_EQ(module.last, before);
    EXPECT_EQ(before->newer(), nullptr);
}

TEST_F(Engine, FindsObjectsAndClassesByTheFirst31CharactersOfTheirName)
{
    const mzIDispatchC object = test::objectGiving(1);
    const std::string name(31, 'n');
    control.setClass(name.c_str(), [&] { return mzComPtrC(object); });
    control.setRunningObject("iface.menuservice", object.iface());
    control.setRunningObject("MZIIDEMTPY", object.iface());
    control.setRunningObject("mute", mzComCreateException("", "").iface());

    EXPECT_EQ(mzIDispatchC::createInstance((name + "123456789").c_str()).iface(), object.iface());
    EXPECT_EQ(mzIDispatchC::getRunningObject("iface.menuservice").iface(), object.iface());
    EXPECT_EQ(mzIDispatchC::getRunningObject(nullptr).iface(), object.iface());
    EXPECT_FALSE(mzIDispatchC::createInstance("unknown"));
    EXPECT_FALSE(mzIDispatchC::getRunningObject("unknown"));

    mzComPtrT<mzIDispatch> out;
    EXPECT_EQ(mzComCreateInstanceByName(name.c_str(), "mzIOther", out), kStatusFailed);
    EXPECT_EQ(mzComGetRunningObjectDispatch("mute", mzIUnknown::kId, 0, out), kStatusFailed);
    EXPECT_FALSE(out);
}

TEST_F(Engine, AClassFactoryServesUntilItIsRevoked)
{
    struct Factory : defMZCOMWrapperNewT<mzIClassFactory> {
        mzStatus createInstance(mzIUnknown*, const mzIIDS&, mzComPtrT<mzIUnknown>& out) override
        {
            out = test::objectGiving(1).iface();
            return kStatusOk;
        }
        mzStatus enumerateClasses(mzIClassReporter*, std::atomic<std::uint32_t>*) override { return kStatusOk; }
    };

    std::uint32_t cookie = 0;
    EXPECT_EQ(mzComRegisterClassObject(nullptr, &cookie), kStatusFailed);
    EXPECT_EQ(mzComRegisterClassObject(makeComObject<Factory>().get(), &cookie), kStatusOk);
    EXPECT_EQ(calls.texts().back(), "registerClassObject mzIClassFactory 1");
    EXPECT_TRUE(mzIDispatchC::createInstance("anything"));
    EXPECT_EQ(mzComRevokeClassObject(cookie), kStatusOk);
    EXPECT_FALSE(mzIDispatchC::createInstance("anything"));
}

} // namespace
} // namespace ovarin
