/*
 * Follows a connection from its registration through deliveries to its removal, with a receiver
 * that the test owns. The receiver registers an owner object with the catalogue, and a delivery
 * goes through that object back to the receiver's handlers. The tests make single steps fail, stop
 * the engine or destroy the receiver in between, to see what remains of the connection. The rest
 * deals with the applications behind a connection and with starting the manager.
 */
#include "libs/TRovCadXchg/ServerApplications.h"
#include "libs/TRovCadXchg/remoteCadConnectionCallbackC.h"
#include "libs/platform/Text.h"
#include "tests/libs/TRovCadComm/CatalogueFixture.h"
#include "tests/support/LateBound.h"
#include "tests/support/Scratch.h"

namespace ovarin::TRovCadXchg {
namespace {

using test::Lines;
using test::outcomeOf;

// Its three handlers differ in what they answer, so a test can tell which one was reached: a
// written file, 20 or 30.
struct Receiver : remoteCadConnectionCallbackC {
    int onExport(mzIDispatchC server) override
    {
        return exportFile(server, platform::fromPath(test::scratchFolder() / "part.stp"));
    }
    int onCancel(mzIDispatchC) override { return 20; }
    int onUpdate(mzIDispatchC) override { return 30; }
};

struct Connection : test::CatalogueFixture {
    bool connect(bool anyThread = false) { return receiver->initCadConnection("Cad 12", "STEP", "214", anyThread); }
    nlohmann::json connections() const { return catalogue.report()["connections"]; }

    // Held by pointer so that a test can destroy the receiver while the catalogue still has its
    // owner object.
    std::unique_ptr<Receiver> receiver = std::make_unique<Receiver>();
};

TEST_F(Connection, IsSetUpInOrderAndRemovedOnce)
{
    EXPECT_TRUE(connect());
    EXPECT_EQ(receiver->getOutFormat(), "STEP");
    EXPECT_TRUE(receiver->terminateCadConnection());
    // Succeeds again, but the list below holds a single Connection.Remove().
    EXPECT_TRUE(receiver->terminateCadConnection());

    // The order matters: the handlers, the owner and the formats are set before Register. The line
    // "Connection.OutFormat" without a value is the read made by getOutFormat().
    const Lines expected{
        "Engine.zrktools.remotecadconn()",
        R"(Connection.CadName = "Cad 12")",
        R"(Connection.CadDesc = "Cad 12")",
        R"(Connection.insertHandler = "InsertHandler")",
        R"(Connection.cancelHandler = "CancelHandler")",
        "Connection.Owner = <object>",
        R"(Connection.OutFormat = "STEP")",
        R"(Connection.OutVersion = "214")",
        "Connection.Register(4)",
        "Connection.OutFormat",
        "Connection.Remove()",
    };
    EXPECT_EQ(takeCalls(), expected);

    EXPECT_TRUE(receiver->initCadConnection("", "STEP", "", false));
    // With an empty name, CadName and CadDesc are not set, so the first handler follows directly
    // after the connection is created at index 0.
    EXPECT_EQ(takeCalls().at(1), R"(Connection.insertHandler = "InsertHandler")");
}

TEST_F(Connection, StopsAtTheFirstStepThatFails)
{
    // The calls from creating the connection up to and including Register, as listed in the test
    // above. A new step in the set-up has to be counted here.
    constexpr std::size_t kSteps = 9;
    for (std::size_t step = 1; step <= kSteps; ++step) {
        catalogue.calls().failCall(step);
        EXPECT_FALSE(connect()) << step;
        // As many calls as the number of the failed step means that nothing was called after it.
        EXPECT_EQ(takeCalls().size(), step);
        // Ends what the failed attempt left, and the log is emptied afterwards, so that the next
        // pass counts from its own first call.
        receiver->terminateCadConnection();
        takeCalls();
    }

    // Here the call itself succeeds, but its answer is no usable result. The connection then
    // counts as not made, and ending it fails too.
    answer("Connection.Register", "yes");
    EXPECT_FALSE(connect());
    EXPECT_FALSE(receiver->terminateCadConnection());
    EXPECT_EQ(takeErrors(), Lines{});
}

TEST_F(Connection, TakesThePlaceOfAnEarlierOne)
{
    connect();
    connect();
    // The second connection replaces the first one instead of standing beside it.
    EXPECT_EQ(connections().size(), 1u);
}

TEST_F(Connection, EndsWithTheEngine)
{
    connect();
    mzComUninitialize();
    // Stopping the engine removes the connection although the receiver lives on, and the receiver
    // then gives an empty format.
    EXPECT_EQ(takeCalls().back(), "Connection.Remove()");
    EXPECT_EQ(receiver->getOutFormat(), "");
}

TEST_F(Connection, ReceivesOnTheHostThreadUnlessAnyThreadWillDo)
{
    const standin::Delivery part{"STEP", "solid", {}, true};
    for (const bool anyThread : {false, true}) {
        connect(anyThread);
        EXPECT_EQ(catalogue.deliver(part), R"({"result": 1})"_json);
        // With anyThread false the export must run on the host thread, with true on another one.
        // The second pass replaces the connection of the first.
        EXPECT_EQ(catalogue.report()["exports"].back()["onHostThread"], !anyThread);
    }
    EXPECT_EQ(test::readFile("part.stp"), "solid");

    // The failed export reaches the deliverer as the result 0 and not as an error.
    fail("Server.Export");
    EXPECT_EQ(catalogue.deliver(part), R"({"result": 0})"_json);
}

TEST_F(Connection, ItsOwnerTargetAnswersZeroOnceTheReceiverIsGone)
{
    connect();
    // Fetched while the connection stands, because the test goes on calling this object after the
    // receiver has been destroyed.
    const auto owner = catalogue.connectionOwner("STEP");
    const auto server = catalogue.makeMeasureHandler();
    EXPECT_EQ(outcomeOf(owner, "CancelHandler", {server}), "int 20");
    EXPECT_EQ(outcomeOf(owner, "UpdateHandler", {server}), "int 30");
    EXPECT_TRUE(outcomeOf(owner, "CancelHandler", {"text"}).starts_with("status 4"));

    // The removal fails as well, so the owner object must stop reaching the receiver even when the
    // catalogue did not carry out the removal.
    fail("Connection.Remove");
    receiver.reset();
    for (const char* handler : {"InsertHandler", "CancelHandler", "UpdateHandler"})
        EXPECT_EQ(outcomeOf(owner, handler, {server}), "int 0") << handler;
}

TEST_F(Connection, ReplacesAnOption)
{
    connect();
    receiver->addOption("CHECKOUTDIR", "old");
    receiver->addOption("CHECKOUTDIR", "new");
    EXPECT_EQ(connections()[0]["Options"], R"({"CHECKOUTDIR": "new"})"_json);
}

TEST_F(Connection, DoesNothingBeforeItIsOpened)
{
    receiver->addOption("CHECKOUTDIR", "pool");
    EXPECT_EQ(receiver->exportFile(mzIDispatchC(catalogue.makeMeasureHandler()), "part.stp"), 0);
    EXPECT_EQ(receiver->getServerApplications().size(), 0);
    EXPECT_EQ(takeCalls(), Lines{});
}

TEST_F(Connection, ListsTheApplicationsWrappedWhereTheServiceCan)
{
    const auto activateFirst = [&] {
        EXPECT_TRUE(activateApplication(receiver->getServerApplications()[0].toDispatch()));
        return takeCalls().back();
    };
    connect();
    // With the exchange service the application is called through a wrapper. Without it, the list
    // still works and the application is called directly.
    EXPECT_EQ(activateFirst(), "ApplicationWrapper.activateApplication()");
    configure(R"({"missing": ["iface.xchgservice"]})");
    EXPECT_EQ(activateFirst(), "Application.activateApplication()");

    // Neither entry is an object, so both are left out of the list.
    answer("Connection.GetServerApplications", {1, "no object"});
    EXPECT_EQ(receiver->getServerApplications().size(), 0);
}

TEST_F(Connection, OpensAPartOnlyWhenTheApplicationAnswersOne)
{
    connect();
    const ServerApplication application = receiver->getServerApplications()[0].toDispatch();
    EXPECT_TRUE(openProjectFileByMident(application, "bolt", true));
    EXPECT_TRUE(openProjectFileByMident(application, "nut", false));
    // The flag true activates the application before opening "bolt", while "nut" is opened without
    // that. Hence three requests for two calls.
    EXPECT_EQ(reported("requests"), (Lines{"activate STEP", "open bolt", "open nut"}));

    // A number other than 1 means that the part was not opened, which is no error. The text "done"
    // further down cannot be converted, and that is one.
    answer("ApplicationWrapper.OpenProjectFileByMident", 2);
    EXPECT_FALSE(openProjectFileByMident(application, "bolt", false));
    EXPECT_EQ(takeErrors(), Lines{});

    answer("ApplicationWrapper.activateApplication", "done");
    EXPECT_FALSE(activateApplication(application));
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(Connection, StartsTheManagerAndRaisesItWhenAsked)
{
    EXPECT_TRUE(getGaldrixManager(false));
    EXPECT_TRUE(getGaldrixManager(true));
    configure(R"({"missing": ["Galdrixmanager.application"]})");
    EXPECT_FALSE(getGaldrixManager(true));
    // "start" comes from the first call, "start" and "raise" from the second. The third finds no
    // manager and adds nothing.
    EXPECT_EQ(reported("requests"), (Lines{"start", "start", "raise"}));
}

} // namespace
} // namespace ovarin::TRovCadXchg
