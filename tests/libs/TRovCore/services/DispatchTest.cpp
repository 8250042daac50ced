#include "libs/TRovCore/loader/values/mzComExceptionC.h"
#include "tests/libs/TRovCore/services/RuntimeFixture.h"

#include <thread>

namespace ovarin {
namespace {

using Dispatch = test::RuntimeFixture;
using test::Call;
using test::dispatchObject;
using test::objectGiving;

constexpr mzStatus kNoSuchMember = 4;

mzComStringC lastError()
{
    return mzComFormatException(mzComGetLastError(), "|");
}

/// Every call fails, with the member's name as the exception's source.
mzIDispatchC failingObject()
{
    return dispatchObject([](const Call& call) {
        call.exception = mzComCreateException(call.name, "refused");
        return kNoSuchMember;
    });
}

TEST_F(Dispatch, EachKindOfCallReachesTheObject)
{
    mzComStringC seen;
    const mzIDispatchC echo = dispatchObject([&](const Call& call) {
        seen = call.name + "/" + mzComStringC::number(static_cast<int>(call.flags));
        for (int i = 0; i < call.arguments.size(); ++i)
            seen += "," + call.arguments[i].toString();
        return call.result.setString(seen);
    });

    mzComVariantC result;
    EXPECT_EQ(echo.invoke("Open", {"a", 2}, result), kStatusOk);
    EXPECT_EQ(result.toString(), "Open/1,a,2");
    EXPECT_EQ(echo._invoke("Close").toString(), "Close/1");
    EXPECT_EQ(echo.getProperty("Name").toString(), "Name/2");
    EXPECT_EQ(echo.setProperty("Name", "bolt"), kStatusOk);
    EXPECT_EQ(seen, "Name/4,bolt");
    EXPECT_EQ(mzIDispatchC::invokeFlags(echo, "Try", 0x101, {1}, result), kStatusOk);
    EXPECT_EQ(result.toString(), "Try/257,1");
}

TEST_F(Dispatch, AnEmptyWrapperFailsEveryCall)
{
    const mzIDispatchC empty(mzComCreateException("answers", "no dispatch"));
    mzComVariantC result;
    const std::function<bool()> failing[] = {
        [&] { return empty.invoke("A", {}, result) == kStatusFailed; },
        [&] { return empty._invoke("A").isEmpty(); },
        [&] { return empty.getProperty("A").isEmpty(); },
        [&] { return empty.setProperty("A", 1) == kStatusFailed; },
    };
    for (const auto& call : failing) {
        EXPECT_EQ(mzIDispatchC::invokeFlags(empty, "A", kInvokeMethod, {}, result), kStatusFailed);
        EXPECT_EQ(lastError(), "|Invoke|Call on NULL object");
        EXPECT_TRUE(call());
        EXPECT_EQ(lastError(), "|Dispatch Call|Empty Object");
    }
    EXPECT_TRUE(empty.defaultValue().isEmpty());
}

TEST_F(Dispatch, TheLastErrorBelongsToTheThreadsMostRecentCall)
{
    mzComInitialize(1);
    const mzIDispatchC failing = failingObject();
    EXPECT_EQ(failing.setProperty("Mine", 1), kNoSuchMember);
    std::thread([&] {
        EXPECT_EQ(lastError(), "");
        failing._invoke("Theirs");
        EXPECT_EQ(lastError(), "|Theirs|refused");
    }).join();
    EXPECT_EQ(lastError(), "|Mine|refused");

    EXPECT_EQ(mzIDispatchC::setReturnConversionError(failing, "Count", kInvokeMethod, {}), kStatusOk);
    EXPECT_EQ(lastError(), "|Typeconversion|Error convert return value in method 'Count'");

    dispatchObject([&](const Call&) {
        failing._invoke("Nested");
        return kStatusOk;
    })._invoke("Outer");
    EXPECT_EQ(lastError(), "");
}

TEST_F(Dispatch, NoExceptionObjectOutlivesTheEngine)
{
    mzComInitialize(1);
    const mzIDispatchC failing = failingObject();
    failing._invoke("Here");
    std::thread([&] { failing._invoke("There"); }).join();
    mzComUninitialize();
    EXPECT_EQ(control.liveCounts().strings, 0U);
    EXPECT_FALSE(mzComGetLastError());
}

TEST_F(Dispatch, TheCalleeMayStopTheEngineAndDropTheWrapper)
{
    mzComInitialize(1);
    mzIDispatchC object;
    object = dispatchObject([&object, why = mzComStringC("stopped")](const Call& call) {
        object.detach();
        mzComUninitialize();
        call.exception = mzComCreateException(call.name, why);
        return kStatusFailed;
    });
    object._invoke("Quit");
    EXPECT_EQ(lastError(), "|Quit|stopped");
}

TEST_F(Dispatch, FailuresThatGiveNoStatusAreTraced)
{
    const standin::LogCapture log("korvida.codetrack", 5000);
    failingObject()._invoke("Open");
    failingObject().getProperty("Name");
    failingObject().setProperty("Name", 1);
    objectGiving(1)._invoke("Fine");
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"mzIDispatchC::invoke ->\nOpen\nrefused",
                                                     "error:Name::getProperty ->\nName\nrefused"}));
}

TEST_F(Dispatch, DefaultMembersAreFollowedAsFarAsTheyLead)
{
    const mzIDispatchC failing = failingObject();
    EXPECT_EQ(objectGiving(objectGiving(42)).defaultValue().toString(), "42");
    EXPECT_TRUE(failing.defaultValue().isEmpty());
    EXPECT_EQ(objectGiving(failing).defaultValue().toDispatch().iface(), failing.iface());
    EXPECT_FALSE(mzComGetLastError());

    mzIDispatchC endless;
    endless = dispatchObject([&](const Call& call) { return call.result.setObject(endless); });
    EXPECT_EQ(endless.defaultValue().toDispatch().iface(), endless.iface());

    const mzComVariantC noDispatch = mzComCreateException("", "");
    EXPECT_FALSE(noDispatch.toDispatch());
    EXPECT_EQ(noDispatch.unwrapObject().typeName(), "object");
    EXPECT_EQ(mzComVariantC(objectGiving("inner")).unwrapObject().toString(), "inner");
    EXPECT_EQ(mzComVariantC(5).unwrapObject().toString(), "5");
}

} // namespace
} // namespace ovarin
