/*
 * Calls the measuring and placement proxies by name, as a late-bound caller would, and compares
 * the outcome as text. Small subclasses supply the values and a status that the test can switch,
 * so the same method can be seen succeeding and failing. What is under test is the layer between:
 * how it converts arguments, passes results on and turns a bad status or an exception into an
 * answer or a named error.
 */
#include "libs/TRovCadXchg/cadMeasureProxyC.h"
#include "libs/TRovCadXchg/placement/cadPlacementManagerC.h"
#include "libs/TRovCadXchg/placement/cadPlacementStrategyC.h"
#include "libs/TRovCore/loader/component/mzComObjPtrT.h"
#include "tests/libs/TRovCadComm/CatalogueFixture.h"
#include "tests/support/LateBound.h"

namespace ovarin::TRovCadXchg {
namespace {

using test::Lines;
using test::outcomeOf;
using Proxies = test::CatalogueFixture;

/// Whether `outcome` is the error of a method that calls itself `source`.
testing::AssertionResult isErrorIn(const std::string& source, const std::string& outcome)
{
    // The bar after the name closes it, so that the error of a method with a longer name does not
    // match. For "Execute" the outcome must start with "status 1|Execute|Error in Execute|".
    if (outcome.starts_with("status 1|" + source + "|Error in " + source + "|"))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << outcome;
}

struct Measuring : cadMeasureProxyC {
    mzStatus measureDistanceChainStart(const mzComStringC& topic, int minDist, int maxDist, int filter) override
    {
        // Keeps the converted arguments as one text, such as "length 1 2 3", which measureEnd
        // hands out later.
        request = mzComStringC("%1 %2 %3 %4").arg(topic).arg(minDist).arg(maxDist).arg(filter);
        return status;
    }
    mzStatus measureEnd(mzComVariantC& data) override
    {
        // Filled in whatever the status is, so that a test can see whether the data gets through
        // after a failure.
        data = request;
        return status;
    }
    mzStatus measureAbort() override { return status; }

    mzComStringC request;
    mzStatus status = kStatusOk;
};

TEST_F(Proxies, MeasuringTellsEachStatusInItsOwnWay)
{
    const auto proxy = makeComObject<Measuring>();
    // The text "2" is accepted for the number 2, as the request read back below shows.
    EXPECT_EQ(outcomeOf(proxy, "MeasureDistanceChainStart", {"length", 1, "2", 3}), "int 1");
    EXPECT_EQ(outcomeOf(proxy, "MeasureAbort"), "int 1");

    proxy->status = kStatusFailed;
    // The same failed status has three effects: MeasureEnd still gives its data, MeasureAbort
    // answers 0, and the start becomes an error. That error is named "measureDistanceChain", not
    // after the method called.
    EXPECT_EQ(outcomeOf(proxy, "MeasureEnd"), "string length 1 2 3");
    EXPECT_EQ(outcomeOf(proxy, "MeasureAbort"), "int 0");
    EXPECT_TRUE(isErrorIn("measureDistanceChain", outcomeOf(proxy, "MeasureDistanceChainStart", {"", 1, 1, 0})));
}

TEST_F(Proxies, MeasuringLocksTheCatalogueOnceItHasAHandler)
{
    const auto proxy = makeComObject<Measuring>();
    // Without a handler, locking succeeds and calls nothing, as the log at the end shows.
    EXPECT_EQ(proxy->LockUI(), kStatusOk);

    EXPECT_EQ(outcomeOf(proxy, "MeasureCallbackHandlerSet", {catalogue.makeMeasureHandler()}), "int 1");
    // The text is refused, and the handler set before stays in use, since the lock below still
    // reaches it.
    EXPECT_TRUE(outcomeOf(proxy, "MeasureCallbackHandlerSet", {"text"}).starts_with("status 4"));
    // A failing handler does not show in the result: UnlockUI still returns kStatusOk, although
    // the call was made.
    fail("MeasureHandler.UnlockUI");
    EXPECT_EQ(proxy->LockUI(), kStatusOk);
    EXPECT_EQ(proxy->UnlockUI(), kStatusOk);
    EXPECT_EQ(takeCalls(), (Lines{"MeasureHandler.LockUI()", "MeasureHandler.UnlockUI()"}));
}

struct Manager : cadPlacementManagerC {
    // Succeeds only with a handle, so the outcome tells whether SetHandle has stored one.
    mzStatus onDialogClosed() override { return handle() ? kStatusOk : kStatusFailed; }
};

TEST_F(Proxies, ThePlacementManagerKeepsItsHandle)
{
    const auto manager = makeComObject<Manager>();
    EXPECT_TRUE(isErrorIn("OnDialogClosed", outcomeOf(manager, "OnDialogClosed")));
    EXPECT_EQ(outcomeOf(manager, "SetHandle", {catalogue.makeMeasureHandler()}), "int 1");
    EXPECT_EQ(outcomeOf(manager, "OnDialogClosed"), "int 1");
}

// The numbers 2 to 5 differ from one another and from the 1 that a method without a value answers,
// so a mix-up would be noticed.
struct Strategy : cadPlacementStrategyC {
    mzStatus getIconName(mzComStringC& out) override { return give(out, "icon"); }
    mzStatus getIconPreviewName(mzComStringC& out) override { return give(out, "preview"); }
    mzStatus getName(mzComStringC& out) override { return give(out, "name"); }
    mzStatus getDescription(mzComStringC& out) override { return give(out, description); }
    mzStatus getDoExecuteImmediate(int& out) override { return give(out, 2); }
    mzStatus getCanExecuteRepeated(int& out) override { return give(out, 3); }
    mzStatus supports(const mzIDispatchC&, int& out) override { return give(out, 4); }
    mzStatus prepareExecute(int& out) override { return give(out, 5); }
    mzStatus endExecute() override { return status; }
    mzStatus execute(const mzIDispatchC&, mzComStringC& out) override
    {
        // An empty description serves as the switch that makes execute throw.
        if (description.isEmpty())
            throw std::runtime_error("nothing to place");
        return give(out, "placed");
    }

    template <class Out, class Value>
    mzStatus give(Out& out, const Value& value) const
    {
        // The value is set even when the status is a failure, so a test can tell that the proxy
        // drops it in favour of the error.
        out = value;
        return status;
    }

    mzComStringC description = "what\nhow";
    mzStatus status = kStatusOk;
};

TEST_F(Proxies, APlacementStrategyGivesItsValuesOrNamesTheMethodThatFailed)
{
    const auto strategy = makeComObject<Strategy>();
    const mzComVariantArrayC object{catalogue.makeMeasureHandler()};
    const std::pair<std::string, const char*> methods[] = {
        {"GetName", "string name"},
        {"GetIconName", "string icon"},
        {"GetIconPreviewName", "string preview"},
        {"GetDescription", "string what"},
        {"GetDoExecuteImmediate", "int 2"},
        {"GetCanExecuteRepeated", "int 3"},
        {"Supports", "int 4"},
        {"PrepareExecute", "int 5"},
        {"EndExecute", "int 1"},
    };
    for (const auto& [method, value] : methods) {
        // Supports is the only method in the table that takes an argument, the object to be
        // judged.
        const mzComVariantArrayC arguments = method == "Supports" ? object : mzComVariantArrayC();
        strategy->status = kStatusOk;
        EXPECT_EQ(outcomeOf(strategy, method.c_str(), arguments), value);
        strategy->status = kStatusFailed;
        EXPECT_TRUE(isErrorIn(method, outcomeOf(strategy, method.c_str(), arguments)));
    }
    // The status is still kStatusFailed from the last pass. The interaction is cut out of the
    // description, so the error bears the name GetDescription.
    EXPECT_TRUE(isErrorIn("GetDescription", outcomeOf(strategy, "GetUserInteraction")));

    // The status is still a failure here too, yet the text comes through: Execute does not go by
    // the status, and it is the exception below that becomes an error.
    EXPECT_EQ(outcomeOf(strategy, "Execute", object), "string placed");
    strategy->description = "";
    EXPECT_TRUE(isErrorIn("Execute", outcomeOf(strategy, "Execute", object)));
}

TEST_F(Proxies, APlacementStrategySplitsItsDescriptionAtTheFirstLineFeed)
{
    const auto strategy = makeComObject<Strategy>();
    // Only the first line feed splits: "what\nhow\nwhy" gives "what" and "how\nwhy". With nothing
    // after the line feed, or none at all, the interaction is empty.
    const std::pair<const char*, const char*> interactions[] = {
        {"what\nhow\nwhy", "how\nwhy"}, {"what\n", ""}, {"what", ""}};
    for (const auto& [description, interaction] : interactions) {
        strategy->description = description;
        EXPECT_EQ(outcomeOf(strategy, "GetDescription"), "string what");
        EXPECT_EQ(mzIDispatchC(strategy.get())._invoke("GetUserInteraction").toString(), interaction);
    }
}

} // namespace
} // namespace ovarin::TRovCadXchg
