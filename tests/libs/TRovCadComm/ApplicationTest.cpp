/*
 * Checks how the engine starts and stops and how a user application is bound to it, by comparing
 * the calls that the catalogue logged with an expected list. The framework's signals come back to
 * the test's own proxy, which notes them, so both directions can be seen. Binding leaves behind a
 * name and a proxy that global functions give back. The tests of exceptions bind first and then
 * take interfaces away, to see which way a message goes.
 */
#include "libs/TRovCadComm/Messages.h"
#include "libs/TRovCadComm/cadApplicationProxyC.h"
#include "libs/TRovCore/loader/component/mzComObjPtrT.h"
#include "tests/libs/TRovCadComm/CatalogueFixture.h"
#include "tests/support/LateBound.h"

namespace ovarin::TRovCadComm {
namespace {

using test::Lines;
using test::outcomeOf;

struct Proxy : cadApplicationProxyC {
    mzComStringC CadName() override { return "cad"; }
    mzComStringC CadVersion() override { return "12"; }
    mzStatus OnCommandLineInitialized() override { return hear("command line"); }
    mzStatus OnGuiInitialized() override { return hear("gui"); }
    mzStatus OnScriptingInitialized() override { return hear("scripting"); }
    mzStatus OnApplicationInitialized() override { return hear("application"); }
    mzStatus showWindowMessage(const mzComStringC& text) override { return hear(text.toStdString()); }

    // Shared by the signals and the window message. It returns kStatusOk, so that an override can
    // pass its result straight on.
    mzStatus hear(std::string what)
    {
        heard.push_back(std::move(what));
        return kStatusOk;
    }

    // In order of arrival. Nothing empties it during a test, so a test that binds first must look
    // at the last entry to find a later message.
    Lines heard;
};

struct Application : test::CatalogueFixture {
    // The four numbers become "9.0.7 Build 120540", the version text that the call to
    // setApplicationInfo is expected to carry.
    bool bind() { return setUserApplication(proxy, "ovarin", formatVersionText(9, 0, 7, 120540)); }

    // A reference of the fixture's own, which keeps the proxy readable after TRovCadCommTerm() has
    // let go of it.
    mzComObjPtrT<Proxy> proxy = makeComObject<Proxy>();
};

// Uses no fixture, because SetUp would have started the engine before the fault could be set.
TEST(Engine, StartsOrReportsThatItCannot)
{
    standin::runtimeControl().setFault(standin::Fault::Connect, true);
    EXPECT_FALSE(TRovCadCommInit(1));
    TRovCadCommTerm();

    standin::runtimeControl().setFault(standin::Fault::Connect, false);
    // Has to exist before the start, or the text logged by the start would be missed. The 1 in
    // "setMode 1" is the argument of TRovCadCommInit.
    const standin::LogCapture log(standin::kEngineChannel, 0);
    EXPECT_TRUE(TRovCadCommInit(1));
    EXPECT_EQ(log.texts().back(), "setMode 1");

    // This engine has no framework.
    EXPECT_FALSE(setUserApplication({}, "ovarin", "1"));
    EXPECT_FALSE(displayMessage("text"));
    EXPECT_TRUE(TRovCadCommTerm());
    EXPECT_FALSE(standin::runtimeControl().isEngineRunning());
}

TEST_F(Application, BindsInOrderHearsTheSignalsAndIsLetGoAtTheEnd)
{
    EXPECT_TRUE(bind());
    EXPECT_EQ(getUserApplicationName(), "ovarin");
    EXPECT_EQ(getUserApplicationProxy().iface(), proxy.get());
    // Comes before the log is taken, so that calls made on the way out would be in the list as
    // well.
    EXPECT_TRUE(TRovCadCommTerm());

    // The log is compared whole, so an extra call or a changed order fails the test. The first
    // handler name is logged with a small c, "OncommandLineInitialized", and the proxy hears that
    // signal all the same.
    const Lines expected{
        "Framework.getDispatch()",
        "Framework.registerApplicationObject(<object>, 0)",
        "Framework.getDispatch()",
        R"-(Framework.connectsignal("commandLineInitialized()", <object>, "OncommandLineInitialized"))-",
        R"-(Framework.connectsignal("guiInitialized()", <object>, "OnGuiInitialized"))-",
        R"-(Framework.connectsignal("scriptingInitialized()", <object>, "OnScriptingInitialized"))-",
        R"-(Framework.connectsignal("applicationInitialized()", <object>, "OnApplicationInitialized"))-",
        R"(Framework.setApplicationInfo("ovarin", "9.0.7 Build 120540", "trov", "ifaces", "ovarin"))",
        "Framework.initApplication(0)",
        "Framework.registerApplicationObject(<object>, 128)",
    };
    EXPECT_EQ(takeCalls(), expected);
    EXPECT_EQ(proxy->heard, (Lines{"command line", "gui", "scripting", "application"}));
    // addRef() gives the new count: one for the fixture's pointer and one for this call. A 3 would
    // mean that something still holds the proxy after the end. The release() below restores the
    // count.
    EXPECT_EQ(proxy->addRef(), 2u);
    proxy->release();
}

TEST_F(Application, BindsWithoutAProxy)
{
    EXPECT_TRUE(setUserApplication({}, "a", "1"));
    // With no proxy there is nothing to register and no signal to connect, which leaves three of
    // the ten calls above.
    EXPECT_EQ(takeCalls(),
              (Lines{"Framework.getDispatch()", R"(Framework.setApplicationInfo("a", "1", "trov", "ifaces", "a"))",
                     "Framework.initApplication(0)"}));
}

TEST_F(Application, AFailedStepEndsTheBindingButKeepsTheProxy)
{
    // The second column is the application name after the failure. It is empty unless
    // setApplicationInfo has succeeded, so only a failing initApplication leaves "ovarin". That
    // step stands last, so its name cannot leak into the passes that expect an empty one.
    const std::pair<std::string, const char*> stepsAndNames[] = {
        {"Framework.getDispatch", ""},
        {"Framework.registerApplicationObject", ""},
        {"Framework.setApplicationInfo", ""},
        {"Framework.initApplication", "ovarin"},
    };
    for (const auto& [step, name] : stepsAndNames) {
        fail(step.c_str());
        EXPECT_FALSE(bind()) << step;
        // The failed call is the last one in the log, which shows that no later step was tried.
        EXPECT_TRUE(takeCalls().back().starts_with(step)) << step;
        EXPECT_EQ(getUserApplicationName(), name) << step;
        EXPECT_TRUE(getUserApplicationProxy()) << step;
    }
}

TEST_F(Application, SignalsThatCannotBeConnectedOnlyShowErrors)
{
    fail("Framework.connectsignal");
    EXPECT_TRUE(bind());
    // One error for each of the four signals: a failed connection neither stops the next one nor
    // makes the binding fail.
    EXPECT_EQ(takeErrors().size(), 4u);
}

TEST_F(Application, TheProxyAnswersByName)
{
    EXPECT_EQ(outcomeOf(proxy, "CadName", {}, kInvokePropertyGet), "string cad");
    EXPECT_EQ(outcomeOf(proxy, "CadVersion", {}, kInvokePropertyGet), "string 12");
    // The two methods know different names: what GetObject finds, CreateObject does not make, and
    // the other way round. An unknown name gives "nothing" and not an error status.
    EXPECT_EQ(outcomeOf(proxy, "GetObject", {"iface.menuservice"}), "object");
    EXPECT_EQ(outcomeOf(proxy, "GetObject", {"zrktools.remotecadconn"}), "nothing");
    EXPECT_EQ(outcomeOf(proxy, "CreateObject", {"zrktools.remotecadconn"}), "object");
    EXPECT_EQ(outcomeOf(proxy, "CreateObject", {"iface.menuservice"}), "nothing");
}

TEST_F(Application, ShowsAnExceptionThroughTheBestInterfaceOnOffer)
{
    bind();
    // An outer exception with the texts "a" and "b" around an inner one with "c" and "d". The
    // richest interface shows the second text of both, "b: d".
    const auto chain = mzComCreateException("a", "b", mzComCreateException("c", "d"));

    EXPECT_TRUE(displayException(chain));
    EXPECT_EQ(takeErrors(), Lines{"b: d"});

    // The next best way ends in the proxy's showWindowMessage, which gets all four texts on lines
    // of their own, outermost first.
    configure(R"({"missing": ["mzIComAppMessageIfaceExt"]})");
    EXPECT_TRUE(displayException(chain));
    EXPECT_EQ(proxy->heard.back(), "\na\nb\nc\nd");

    configure(R"({"missing": ["mzIComAppMessageIfaceExt", "mzIComAppMessageIface"]})");
    EXPECT_FALSE(displayException(chain));
    EXPECT_FALSE(displayMessage("text"));
}

TEST_F(Application, ShowsTheLastCallErrorOnlyWhenThereIsOne)
{
    const standin::LogCapture log("korvida.codetrack", 40000);
    EXPECT_FALSE(displayLastInvokeException());

    // A call on an empty object fails and leaves its error behind for displayLastInvokeException
    // to find.
    mzIDispatchC()._invoke("Open");
    EXPECT_TRUE(displayLastInvokeException());
    // The single entry also shows that the first attempt, made before there was an error, put
    // nothing in front of the user.
    EXPECT_EQ(takeErrors(), Lines{"Empty Object"});
    EXPECT_EQ(log.texts(), (Lines{"unknown invoke exception", "\nDispatch Call\nEmpty Object"}));
}

} // namespace
} // namespace ovarin::TRovCadComm
