/*
 * Reads global options and watches the thread's context in which this happens. The objects depend
 * on the running engine, so some tests stop and restart it to see what becomes of options and
 * contexts obtained before.
 */
#include "libs/TRovCadComm/globalOptionsC.h"
#include "tests/libs/TRovCadComm/CatalogueFixture.h"
#include "tests/support/LateBound.h"

namespace ovarin::TRovCadComm {
namespace {

using test::Lines;

struct Options : test::CatalogueFixture {
    // Unlike SetUp, this does not ask for the local context afterwards, so the new engine starts
    // without one for this thread.
    void restartEngine()
    {
        mzComUninitialize();
        TRovCadCommInit(1);
    }
};

TEST_F(Options, AreOpenedAndReadInsideTheContext)
{
    getGlobalOptions("");
    EXPECT_EQ(takeCalls(), inContext({"ConfigService.GetConfig()", "Config.Open()"}));

    const globalOptionsC options = getGlobalOptions("ovarin");
    EXPECT_EQ(takeCalls(), inContext({"ConfigService.GetConfig()", R"(Config.OpenWithConfigName("ovarin"))"}));

    options.getOption("UI", "Key", 0);
    EXPECT_EQ(takeCalls(), inContext({R"(Config.GetGlobalOption("UI", "Key"))"}));
}

TEST_F(Options, GiveTheValueAsItIsOrTheDefault)
{
    configure(R"({"options": {"UI": {"Number": 5, "Blank": ""}}})");
    // A failing Open shows an error, but the options can still be read through the object that is
    // returned.
    fail("Config.Open");
    const globalOptionsC options = getGlobalOptions("");
    EXPECT_EQ(takeErrors().size(), 1u);

    // The number stays a number although the default is a text. A blank text counts as set, so the
    // default is used for "Unset" but not for "Blank".
    EXPECT_TRUE(options.getOption("UI", "Number", "default").isInt());
    EXPECT_EQ(options.getOption("UI", "Blank", "default").toString(), "");
    EXPECT_EQ(options.getOption("UI", "Unset", "default").toString(), "default");
    EXPECT_EQ(takeErrors(), Lines{});

    restartEngine();
    // The object belongs to the engine that was stopped, so even "Number" now gives the default,
    // with an error.
    EXPECT_EQ(options.getOption("UI", "Number", "default").toString(), "default");
    EXPECT_EQ(takeErrors(), Lines{"Call on NULL object"});
}

TEST_F(Options, AreEmptyWithoutTheirService)
{
    configure(R"({"missing": ["iface.configservice"]})");
    const standin::LogCapture log("korvida.codetrack", 40000);

    EXPECT_FALSE(getGlobalOptions(""));
    EXPECT_EQ(log.texts(), Lines{"failed to retrieve iface.configservice"});
    EXPECT_EQ(takeErrors(), Lines{});
}

TEST_F(Options, EachThreadKeepsAContextOfItsOwn)
{
    const contextC mine = getLocalContext();
    // No calls, because SetUp has already made this thread's context.
    EXPECT_EQ(takeCalls(), Lines{});

    test::onSecondThread([&] {
        const contextC theirs = getLocalContext();
        EXPECT_NE(theirs.get().iface(), mine.get().iface());
        EXPECT_EQ(theirs.get().iface(), getLocalContext().get().iface());
    });
    // The second thread asks twice, yet one creation is logged: its context is kept after the
    // first request.
    EXPECT_EQ(takeCalls(), (Lines{"ContextService.CreateContext()", R"(Context.AddVariable("UserApp", null))"}));
}

TEST_F(Options, AContextThatCannotBeCreatedIsTriedAgain)
{
    restartEngine();
    fail("ContextService.CreateContext");
    EXPECT_FALSE(getLocalContext());
    EXPECT_EQ(takeErrors().size(), 2u);

    catalogue.calls().stopFailing();
    // The failure is not remembered, so the next request makes a new attempt.
    EXPECT_TRUE(getLocalContext());
}

} // namespace
} // namespace ovarin::TRovCadComm
