#include "libs/TRovCore/api/mzScriptSymbolRefI.h"
#include "libs/TRovCore/loader/component/mzComObjPtrT.h"
#include "libs/TRovCore/loader/engine/Engine.h"
#include "libs/TRovCore/loader/proxy/ProxyTable.h"
#include "libs/platform/ComError.h"
#include "tests/support/LateBound.h"

#include <gtest/gtest.h>

namespace ovarin {
namespace {

using Text = const mzComStringC&;
using test::onSecondThread;
using test::outcomeOf;

/// Its default member is its value.
class Cell : public proxyObjectC {
public:
    static const proxyClassDescS& staticDescription()
    {
        static constexpr proxyMethodDescS methods[] = {
            proxyMethod("", [](Cell& self) { return self.value; }),
            proxyMethod("", [](Cell& self, int factor) { return self.value * factor; }),
            proxyMethod<&Cell::set>("", kInvokePropertyPut),
            proxyMethod<&Cell::negated>("Negated", kInvokeMethod | kInvokePropertyGet),
        };
        static const auto description = proxyClass<Cell, proxyObjectC>("Cell", methods);
        return description;
    }
    const proxyClassDescS& classDescription() const override { return staticDescription(); }

    int set(int newValue) { return value = newValue; }
    int negated() const { return -value; }

    int value = 7;
};

/// Its default member is another object.
class Holder : public proxyObjectC {
public:
    static const proxyClassDescS& staticDescription()
    {
        static constexpr proxyMethodDescS methods[] = {
            proxyMethod("", [](Holder& self) { return mzIDispatchC(self.held); }),
            proxyMethod("Item", [](Holder& self, int) { return mzIDispatchC(self.held); }),
            proxyProperty<&Holder::content>("Content"),
        };
        static const auto description = proxyClass<Holder, proxyObjectC>("Holder", methods);
        return description;
    }
    const proxyClassDescS& classDescription() const override { return staticDescription(); }

    mzIDispatchC content() const { return held; }

    mzIDispatch* held = nullptr;
};

class Base : public proxyObjectC {
public:
    static const proxyClassDescS& staticDescription()
    {
        static constexpr proxyMethodDescS methods[] = {
            proxyMethod("Show", [](Base&, Text text) { return "text " + text; }),
            proxyMethod<&Base::isOnOwnerThread>("Anywhere", kInvokeMethod | proxyMethodDescS::kAnyThread),
            proxyMethod<&Base::isOnOwnerThread>("Marked", kInvokeMethod | proxyMethodDescS::kMarkWhenForwarded),
            proxyMethod<&Base::isOnOwnerThread>("AtHome"),
            proxyProperty<&Base::name>("Name"),
        };
        static const auto description = proxyClass<Base, proxyObjectC>("Base", methods);
        return description;
    }

    int isOnOwnerThread() const { return std::this_thread::get_id() == maker_ ? 1 : 0; }
    mzComStringC name() const { return "sample"; }

private:
    std::thread::id maker_ = std::this_thread::get_id();
};

class Sample : public Base {
public:
    static const proxyClassDescS& staticDescription()
    {
        static constexpr proxyMethodDescS methods[] = {
            proxyMethod("Show", [](Sample&, int number) { return "number " + mzComStringC::number(number); }),
            proxyMethod("Add", [](Sample&, int a, int b) { return a + b; }),
            proxyMethod("Not", [](Sample&, bool flag) { return !flag; }),
            proxyMethod("Echo", [](Sample&, mzIDispatchC object) { return object; }),
            proxyMethod<&Sample::run>("Run"),
        };
        static const auto description = proxyClass<Sample, Base>("Sample", methods);
        return description;
    }
    const proxyClassDescS& classDescription() const override { return staticDescription(); }

    mzStatus run()
    {
        action();
        return ++runs;
    }

    std::function<void()> action = [] {};
    mzStatus runs = 0;
};

class SymbolRef : public defMZCOMWrapperNewT<mzScriptSymbolRefI> {
public:
    explicit SymbolRef(mzComVariantC value) : value_(std::move(value)) {}

    mzStatus getValue(mzComVariantC& value) override
    {
        value = value_;
        return kStatusOk;
    }

    mzStatus getFlags(std::int32_t& flags) override
    {
        flags = kReadable;
        return kStatusOk;
    }

private:
    mzComVariantC value_;
};

struct ProxyCall : testing::Test {
    ProxyCall() { mzComInitialize(1); }
    ~ProxyCall() override { mzComUninitialize(); }

    mzComObjPtrT<Sample> sample = makeComObject<Sample>();
    mzComObjPtrT<Cell> cell = makeComObject<Cell>();
};

TEST_F(ProxyCall, FindsMethodsAndPropertiesOfTheClassAndItsBasesInAnyCase)
{
    EXPECT_EQ(outcomeOf(sample, "aDD", {2, 3}), "int 5");
    EXPECT_EQ(outcomeOf(sample, "name", {}, kInvokePropertyGet), "string sample");
    EXPECT_EQ(outcomeOf(sample, "Run", {}, kInvokeMethod | kInvokeForwardMark), "int 1");
    EXPECT_EQ(outcomeOf(cell, ""), "int 7");
    // U+0141 has the low byte of "A".
    EXPECT_EQ(outcomeOf(sample, u"\u0141dd", {2, 3}, kInvokeMethod | kInvokeQuietly), "status 4");
}

TEST_F(ProxyCall, AnExactMatchInABaseWinsOverAConversion)
{
    EXPECT_EQ(outcomeOf(sample, "Show", {12}), "string number 12");
    EXPECT_EQ(outcomeOf(sample, "Show", {"12"}), "string text 12");
}

TEST_F(ProxyCall, ConvertsArguments)
{
    const mzComPtrT<mzScriptSymbolRefI> reference = makeComObject<SymbolRef>(mzComVariantC(cell.get()));

    EXPECT_EQ(outcomeOf(sample, "Add", {"40", 2}), "int 42");
    EXPECT_EQ(outcomeOf(sample, "Add", {cell.get(), 1}), "int 8");
    EXPECT_EQ(mzIDispatchC(sample.get())._invoke("Echo", {reference}).toDispatch().iface(), cell.get());

    bool negated = true;
    EXPECT_EQ(mzIDispatchC(sample.get())._invoke("Not", {5}).getBool(negated), kStatusOk);
    EXPECT_FALSE(negated);
}

TEST_F(ProxyCall, ExplainsWhyNoMethodFits)
{
    EXPECT_EQ(outcomeOf(sample, "Missing", {1, ""}),
              "status 4|'Missing(int=1,string=empty)' is not member of object 'Sample'|Object call error");
    EXPECT_EQ(outcomeOf(sample, "", {mzComVariantC()}, kInvokePropertyGet),
              "status 4|'get defcall(unknown=empty)' is not member of object 'Sample'|Object call error");
    EXPECT_EQ(outcomeOf(sample, "Name"),
              "status 4|'Name' is not member of object 'Sample'|\ncandidates are:\nget string Name()");
    EXPECT_EQ(outcomeOf(sample, "show", {1}, kInvokePropertyPut),
              "status 4|'set show(int=1)' is not member of object 'Sample'|"
              "\ncandidates are:\ncall string show(int)\ncall string show(string)");
    EXPECT_EQ(outcomeOf(sample, "Not", {1, 2}),
              "status 4|'Not(int=1,int=2)' is not member of object 'Sample'|\ncandidates are:\ncall bool* Not(bool*)");
    EXPECT_EQ(outcomeOf(sample, "Add", {1, "x"}),
              "status 4|'Add(int=1,string=x)' on object 'Sample'|"
              "type mismatch on parameter 2\ncandidates are:\ncall int Add(int,int)");
    EXPECT_EQ(outcomeOf(sample, "Add", {"x", "y"}),
              "status 4|'Add(string=x,string=y)' on object 'Sample'|"
              "type mismatch on parameter 1\ncandidates are:\ncall int Add(int,int)");
    EXPECT_EQ(outcomeOf(sample, "Echo", {"x"}),
              "status 4|'Echo(string=x)' on object 'Sample'|"
              "type mismatch on parameter 1\ncandidates are:\ncall object Echo(object)");
}

TEST_F(ProxyCall, TurnsEveryExceptionIntoAChainAndGivesTheLockBack)
{
    const std::string location = "|'Run' on object 'Sample'|runtime error";
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { proxyCheckStatus(3, "GetName"); }, "|GetName|Error in GetName" + location},
        {[] { proxyThrowExecuteException("why", "where", kStatusOk); }, "|where|why"},
        {[] {
             throw proxyExecuteComExceptionC{9, mzComCreateException("own", "object")};
         },
         "|own|object" + location},
        {[] {
             throw proxyExecuteComExceptionC{kStatusOk, {}};
         },
         location},
        {[] { throw ComError(E_FAIL); }, "|_com_error|additional info 'COM error 0x80004005'" + location},
        {[] { throw ComError(E_FAIL, u"Busy", u"Host"); },
         "|_com_error|additional info 'COM error 0x80004005-BusyHost'" + location},
        {[] { throw 42; }, "||unhandled exception" + location},
    };
    for (const auto& [action, chain] : cases) {
        sample->action = action;
        EXPECT_EQ(outcomeOf(sample, "Run"), "status 1" + chain);
    }
    onSecondThread([&] { EXPECT_EQ(outcomeOf(sample, "Anywhere"), "int 0"); });
}

TEST_F(ProxyCall, AFailureClearsTheResult)
{
    sample->action = [] { throw 42; };
    for (const char* name : {"Run", "Missing"}) {
        mzComVariantC result = 1;
        EXPECT_NE(mzIDispatchC(sample.get()).invoke(name, {}, result), kStatusOk);
        EXPECT_TRUE(result.isEmpty()) << name;
    }
}

TEST_F(ProxyCall, PassesACallOnThroughPropertiesElementsAndTheDefaultMethod)
{
    const auto holder = makeComObject<Holder>();
    holder->held = cell.get();

    EXPECT_EQ(outcomeOf(holder, "Content", {3}), "int 21");
    EXPECT_EQ(outcomeOf(holder, "Negated"), "int -7");
    EXPECT_EQ(outcomeOf(holder, "Negated", {}, kInvokePropertyGet), "int -7");
    EXPECT_EQ(outcomeOf(holder, "Item", {0, 11}, kInvokePropertyPut), "int 11");
    EXPECT_EQ(cell->value, 11);
}

TEST_F(ProxyCall, ADefaultMethodThatYieldsItsOwnObjectEnds)
{
    const auto holder = makeComObject<Holder>();
    holder->held = holder.get();

    for (const std::uint32_t kind : {kInvokeMethod, kInvokePropertyGet, kInvokePropertyPut})
        EXPECT_EQ(outcomeOf(holder, "Content", {1, 2}, kind | kInvokeQuietly), "status 4");
}

TEST_F(ProxyCall, AMethodMayCallItsObjectAgainAndDropTheLastReferenceToIt)
{
    mzIDispatch* const raw = sample.get();
    sample->action = [&] {
        EXPECT_EQ(outcomeOf(sample, "Add", {1, 1}), "int 2");
        sample.detach();
    };
    mzComVariantC result;
    mzComPtrT<mzIException> exception;
    EXPECT_EQ(raw->invokeByName("Run", kInvokeMethod, {}, result, exception), kStatusOk);
}

TEST_F(ProxyCall, ACallFromAnotherThreadRunsOnTheOwnerThread)
{
    const standin::LogCapture log("korvida.libs.TRovCore.mzcom.proxyobj", 5000);
    onSecondThread([&] { EXPECT_EQ(outcomeOf(sample, "Marked"), "int 1"); });

    const std::vector<std::string> expected{
        "called invokebyname with name=Marked,flags=1",
        "object is not thread safe -> starting thread marshalling",
        "called invokebyname with name=Marked,flags=513",
        "called invokebyname in correct thread=Marked,flags=513",
        "invokebyname ok",
    };
    EXPECT_EQ(log.texts(), expected);
    EXPECT_EQ(log.lines().at(0).file, "libs/TRovCore/loader/proxyobj");
}

TEST_F(ProxyCall, WithoutForwardingOnlyWhatMayRunAnywhereSucceeds)
{
    for (const auto fault : {standin::Fault::Marshaller, standin::Fault::Forwarder}) {
        standin::runtimeControl().setFault(fault, true);
        onSecondThread([&] {
            EXPECT_EQ(outcomeOf(sample, "AtHome"), "status 1");
            EXPECT_EQ(outcomeOf(sample, "Anywhere"), "int 0");
        });
        standin::runtimeControl().setFault(fault, false);
    }

    sample->setThreadSafe();
    onSecondThread([&] { EXPECT_EQ(outcomeOf(sample, "AtHome"), "int 0"); });
}

} // namespace
} // namespace ovarin
