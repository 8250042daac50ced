/*
 * Checks how dispatch() picks the class registered for a node's key and what becomes of the
 * prototype it binds. Item::describe() is the way in: it dispatches on itself and falls back to
 * "?". Group calls that same entry for its children, so calls nest while the outer one is still
 * running. The registrations are local objects, and a key is known only while its registration
 * lives. Where a tree is changed or a call throws, the cases then look at the prototype and at the
 * nodes left.
 */
#include "libs/model/core/KeyDispatch.h"
#include "libs/model/core/metaObjectInterfaceHlpC.h"
#include "tests/support/Trees.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <thread>

namespace ovarin {
namespace {

using test::print;
using test::tree;

class Item : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;

    virtual std::string describe() { return dispatch(*this, &Item::describe).value_or("?"); }
};

/// Describes its children, and then itself: by then each child has bound the same prototype.
class Group : public Item {
public:
    static constexpr NodeKey classKey() { return u"GROUP"; }

    std::string describe() override
    {
        if (hasChild(u"THROW"))
            throw std::runtime_error("thrown");
        if (hasChild(u"CONSUME"))
            takeOwnership();
        std::string text = "[";
        for (Item item : children<Item>())
            text += item.describe();
        return text + "]" + std::to_string(childCount());
    }
};

class WithoutOverride : public Item {
public:
    static constexpr NodeKey classKey() { return u"PLAIN"; }
};

template <char kName>
class Rival : public Item {
public:
    static constexpr NodeKey classKey() { return u"RIVAL"; }
    std::string describe() override { return {kName}; }
};

TEST(KeyDispatch, RunsTheClassOfTheKeyAndNests)
{
    const auto describe = [] { return tree<Item>(R"((GROUP (GROUP (PLAIN)) (group) "GROUP" ("")))").describe(); };
    {
        std::array classes{registration<Item, Group>(3), registration<Item, WithoutOverride>(3)};
        // The inner group holds one PLAIN node, whose class inherits describe(), and gives "[?]1".
        // Lower-case group, the text "GROUP" and the empty key give "?" each, which makes four
        // children.
        EXPECT_EQ(describe(), "[[?]1???]4");
        EXPECT_EQ(Item().describe(), "?");
    }
    EXPECT_EQ(describe(), "?");
}

TEST(KeyDispatch, TheFirstOfTheHighestPriorityWins)
{
    // b and c tie at priority 4, and b stands first in the array.
    std::array classes{registration<Item, Rival<'a'>>(3), registration<Item, Rival<'b'>>(4),
                       registration<Item, Rival<'c'>>(4), registration<Item, Rival<'d'>>(3)};
    EXPECT_EQ(tree<Item>("(RIVAL)").describe(), "b");
}

TEST(KeyDispatch, AThrowLeavesThePrototypeUnbound)
{
    auto group = registration<Item, Group>(3);
    auto root = tree<Item>("(GROUP (GROUP (THROW)))");
    EXPECT_THROW(root.describe(), std::runtime_error);
    EXPECT_FALSE(prototypeFor<Item>(root.getHandle())->isValid());
}

TEST(KeyDispatch, ANodeThatTheOverrideTakesOverLastsUntilThatCallEnds)
{
    auto group = registration<Item, Group>(3);
    auto root = tree<Item>("(GROUP (GROUP (CONSUME) (GROUP)) 1)");
    const std::int64_t nodesBefore = test::liveTreeNodes();

    // The inner group still counts its 2 children after detaching itself. The outer one counts
    // afterwards and finds only the 1. The three nodes freed are the inner GROUP, CONSUME and the
    // innermost GROUP.
    EXPECT_EQ(root.describe(), "[[?[]0]2?]1");
    EXPECT_EQ(print(root), "(GROUP 1)");
    EXPECT_EQ(test::liveTreeNodes(), nodesBefore - 3);
}

TEST(KeyDispatch, EachThreadHasItsOwnPrototypeAndGetsANewOneAfterTheEngineStops)
{
    auto group = registration<Item, Group>(3);
    auto root = tree<Item>("(GROUP)");
    Item* const mine = prototypeFor<Item>(root.getHandle());
    std::thread([&] {
        EXPECT_NE(prototypeFor<Item>(root.getHandle()), mine);
        EXPECT_EQ(root.describe(), "[]0");
    }).join();

    mine->attach(root.getHandle());
    group.serverDone();
    EXPECT_FALSE(prototypeFor<Item>(root.getHandle())->isValid());
    EXPECT_EQ(root.describe(), "[]0");
}

} // namespace
} // namespace ovarin
