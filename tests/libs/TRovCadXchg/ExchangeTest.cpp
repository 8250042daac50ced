/*
 * Checks three services used when parts are exchanged: the native check-in, the creation options
 * that the catalogue writes into a tree, and the warning with its configurable level. For the
 * first two, the tests separate failures that are shown to the user from those that only give
 * false.
 */
#include "libs/TRovCadXchg/CreationOptions.h"
#include "libs/TRovCadXchg/CreationWarning.h"
#include "libs/TRovCadXchg/NativeCheckin.h"
#include "tests/libs/TRovCadComm/CatalogueFixture.h"
#include "tests/support/Trees.h"

namespace ovarin::TRovCadXchg {
namespace {

using test::Lines;
using Exchange = test::CatalogueFixture;

TEST_F(Exchange, ACheckinSucceedsOnlyOnTheAnswerTrue)
{
    answer("XchgService.NativeCheckin", true);
    EXPECT_TRUE(nativeCheckin("part.tr2"));
    EXPECT_EQ(takeCalls(), inContext({R"(XchgService.NativeCheckin("part.tr2"))"}));

    // The number 1 is not taken for true, so a service that answers with numbers would count as
    // having failed.
    for (const auto& value : {nlohmann::json(false), nlohmann::json(1)}) {
        answer("XchgService.NativeCheckin", value);
        EXPECT_FALSE(nativeCheckin("part.tr2")) << value;
    }
    fail("XchgService.NativeCheckin");
    EXPECT_FALSE(nativeCheckin("part.tr2"));
    configure(R"({"missing": ["iface.xchgservice"]})");
    EXPECT_FALSE(nativeCheckin("part.tr2"));
    // One error for four refusals: an unwanted answer and a missing service give false silently,
    // and only the failed call is shown.
    EXPECT_EQ(takeErrors(), Lines{"XchgService.NativeCheckin: made to fail"});
}

TEST_F(Exchange, TheCatalogueFillsInTheCreationOptions)
{
    configure(R"({"creationOptions": {"FileName": "Bolt"}})");
    const metaTreePtrT document = test::parseTree("(FIGURE)");

    EXPECT_TRUE(setupMetaCreationOptions(document));
    // The options are added to the caller's own tree: a file name set in the catalogue becomes a
    // key and value pair below FIGURE.
    EXPECT_EQ(test::print(document), R"((FIGURE (CREAOPTS (CREAOPTSETS (CREAOPTSET (KEY "FileName") (VAL "Bolt"))))))");
    EXPECT_EQ(takeCalls(), inContext({"Engine.zrktools.metaobjectfactory()", R"(MetaObjectFactory.Create("FIGURE"))",
                                      "MetaObject.bindNode(0)", "MetaOptionService.SetupObject(<MetaObject>)"}));
    document.release();
}

TEST_F(Exchange, OfTheWaysInWhichCreationOptionsFailOnlyTheCallIsShown)
{
    const metaTreePtrT document = test::parseTree("(FIGURE)");
    EXPECT_FALSE(setupMetaCreationOptions({}));
    // Takes away one after the other what the set-up needs, in the order of its steps: the
    // factory, the interface of the object made, and the service.
    for (const char* missing : {"zrktools.metaobjectfactory", "prxMetaBaseI", "iface.metaoptionservice"}) {
        catalogue.configure({{"missing", nlohmann::json::array({missing})}});
        EXPECT_FALSE(setupMetaCreationOptions(document)) << missing;
    }
    // The empty list brings everything back, so that the answer 0 is the sole reason for the
    // failure.
    configure(R"({"missing": [], "answers": {"MetaOptionService.SetupObject": 0}})");
    EXPECT_FALSE(setupMetaCreationOptions(document));
    // Asked before the call is made to fail, which proves that all the refusals so far were
    // silent.
    EXPECT_EQ(takeErrors(), Lines{});

    fail("MetaOptionService.SetupObject");
    EXPECT_FALSE(setupMetaCreationOptions(document));
    EXPECT_EQ(takeErrors().size(), 1u);
    document.release();
}

TEST_F(Exchange, AWarningIsShownUpToTheConfiguredLevel)
{
    // A warning is shown when its level is not above the threshold: 0 passes "0" but not "-1", and
    // -5 passes -1. The threshold may be a text or a number. Without one, 49 is the highest level
    // shown.
    const struct {
        nlohmann::json threshold;
        int level;
        bool shown;
    } cases[] = {
        {nullptr, 49, true}, {nullptr, 50, false}, {"0", 0, true}, {"-1", 0, false}, {-1, -5, true},
    };
    // Grows along with the loop, because the catalogue reports the messages of all passes so far.
    // A warning that is held back must leave the list as it was.
    Lines expected;
    for (const auto& each : cases) {
        catalogue.configure({{"options", {{"UI", {{"DisplayCreationWarningLevel", each.threshold}}}}}});
        EXPECT_EQ(displayCreationWarningI(warnLevel{each.level}, "Import", "Too thin", "ovarin"), each.shown);
        if (each.shown)
            expected.emplace_back("Creation warning in module 'ovarin' -> Import: Too thin");
        EXPECT_EQ(reported("messages"), expected) << each.threshold << ", " << each.level;
    }
}

} // namespace
} // namespace ovarin::TRovCadXchg
