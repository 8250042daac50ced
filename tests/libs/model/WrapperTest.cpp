// Ownership, child operations and fields.

#include "libs/model/core/ValueHolders.h"
#include "libs/model/shell/ShellDocument.h"
#include "tests/support/Trees.h"

#include <gtest/gtest.h>

#include <limits>

namespace ovarin {
namespace {

using test::print;
using test::tree;

/// Every case must release all its nodes, on Windows too, where no leak checker runs.
class Wrapper : public testing::Test {
    // Runs after the locals of the case are gone. The starting count was taken when the fixture
    // was built, so nodes that existed before do not matter.
    void TearDown() override { EXPECT_EQ(test::liveTreeNodes(), nodesBefore_); }
    const std::int64_t nodesBefore_ = test::liveTreeNodes();
};

/// Reaches the shared state along two paths.
using TwoBases = pShellDocCheckoutC;

TEST_F(Wrapper, ACopyOfAnOwnerIsIndependentAndACopyOfAViewIsNot)
{
    auto owner = tree<TwoBases>("(A 1) (B)");
    const TwoBases copy = owner;
    const mDocumentC converted(owner);
    TwoBases assigned = tree<TwoBases>("(OLD)");
    // The owner being assigned to has to release (OLD) first held by it, or the count at the end
    // would not match.
    assigned = owner;
    const auto view = owner.as<mDocumentC>();
    const TwoBases secondView(view);

    owner.createChild(u"NEW");
    EXPECT_EQ(print(secondView), "(A 1 (NEW))");
    EXPECT_EQ(secondView.ownership(), Ownership::view);

    // Releases the original tree. view and secondView now dangle and must not be used again, while
    // the three copies keep both roots and never saw (NEW).
    owner = TwoBases();
    EXPECT_FALSE(owner.isValid());
    for (const metaTreePtrT each : {copy.getHandle(), converted.getHandle(), assigned.getHandle()})
        EXPECT_EQ(print(each, TreeScope::withSiblings), "(A 1) (B)");
}

TEST_F(Wrapper, OwnershipIsHandedOverWithoutCopying)
{
    // Nobody owns this root until the next line takes it over; without that it would leak.
    const metaObjectC loose = metaObjectC::createRoot(u"A", Ownership::view);
    TwoBases taken(loose, Ownership::own);
    const TwoBases moved = std::move(taken);
    EXPECT_EQ(moved.getHandle(), loose.getHandle());

    const TwoBases viewOfOwner(moved, Ownership::view);
    EXPECT_EQ(viewOfOwner.getHandle(), moved.getHandle());

    metaObjectC late;
    // Only the first call takes effect. The second finds the wrapper filled and leaves it, and the
    // ignored tree is released by its temporary.
    late.assignIfEmpty(moved, Ownership::view);
    late.assignIfEmpty(tree("(IGNORED)"));
    EXPECT_EQ(late.getHandle(), moved.getHandle());
}

TEST_F(Wrapper, AnOwnerThatTurnsToItsOwnTreeKeepsWhatItTurnsTo)
{
    auto owner = tree<TwoBases>("(A (B (C 1) (D))) (E (F))");

    // Here and in the next line the new node is the one already held, so releasing the old tree
    // first would destroy it.
    owner = owner.as<TwoBases>();
    owner.attach(owner.getHandle(), Ownership::own);
    EXPECT_EQ(print(owner, TreeScope::withSiblings), "(A (B (C 1) (D))) (E (F))");

    auto second = owner;
    const TwoBases sibling(second.getHandle().nextSibling());
    // The sibling belongs to the tree that second gives up. It has to be cut loose before the rest
    // is released, and it stays the same node, as the handles show.
    second = sibling;
    EXPECT_EQ(second.getHandle(), sibling.getHandle());
    EXPECT_EQ(print(second), "(E (F))");

    // B lies inside the tree being released: A and E go, B stays with its children. The step to C
    // below works alike and drops D.
    owner = owner.child<TwoBases>(u"B");
    EXPECT_EQ(print(owner), "(B (C 1) (D))");
    owner.attach(owner.findChild(u"C"));
    EXPECT_EQ(print(owner, TreeScope::withSiblings), "(C 1)");
}

TEST_F(Wrapper, TakingOwnershipDetaches)
{
    const auto root = tree("(A (B) (C) (D))");
    auto middle = root.child<metaObjectC>(u"C");

    EXPECT_TRUE(middle.takeOwnership());
    // A second call on a node that is already owned changes nothing and still succeeds.
    EXPECT_TRUE(middle.takeOwnership());
    EXPECT_EQ(print(root), "(A (B) (D))");
    EXPECT_EQ(print(middle, TreeScope::withSiblings), "(C)");
    EXPECT_FALSE(metaObjectC().takeOwnership());
}

TEST_F(Wrapper, CopiesContentFromAnywhere)
{
    const auto root = tree("(A (B 1 (C)) (D))");
    const auto other = tree("(X 7 8)");

    root.copyContentFrom(root.getHandle(), false);
    EXPECT_EQ(print(root), "(A (B 1 (C)) (D))");
    // With false the key is copied as well, so A turns into B; with true the node keeps its own
    // key. The source lies inside the node being overwritten and must be read before the old
    // content goes.
    root.copyContentFrom(root.findChild(u"B"), false);
    EXPECT_EQ(print(root), "(B 1 (C))");
    // Now the source contains the target. C receives the root's content as it was before, 1 (C),
    // and does not go on copying itself.
    root.child<metaObjectC>(u"C").copyContentFrom(root.getHandle(), true);
    EXPECT_EQ(print(root), "(B 1 (C 1 (C)))");
    root.copyContentFrom(other.getHandle(), true);
    // An empty source leaves the node as it is.
    root.copyContentFrom({}, false);
    EXPECT_EQ(print(root), "(B 7 8)");
}

TEST_F(Wrapper, InsertsWholeChains)
{
    const auto root = tree("(L (A) (B))");
    const auto source = tree("(S 1 2)");
    const metaTreePtrT a = root.childAt(0);
    const metaTreePtrT b = root.childAt(1);

    // The first handle is the node to insert before, the second the one to insert after. With both
    // given the first wins, so the copy lands in front of A. A chain runs from the given node to
    // its last sibling: 1 brings the 2 along, and the result is the first node inserted.
    EXPECT_EQ(print(root.insertNode(a, b, source.childAt(0), Transfer::copy)), "1");
    root.insertNode({}, a, test::parseTree("3 4"));
    root.insertNode({}, b, test::parseTree("5"));
    root.appendChild(source.childAt(1), Transfer::copy);
    EXPECT_EQ(print(root), "(L 1 2 (A) 3 4 (B) 5 2)");

    // The source is the list that grows. The copied chain must end at the 2 and not take in the
    // new K.
    source.createChild(u"K", source.childAt(0), Transfer::copy);
    EXPECT_EQ(print(source), "(S 1 2 (K 1 2))");
    EXPECT_EQ(print(metaObjectC(metaObjectC(a).clone(), Ownership::own), TreeScope::withSiblings), "(A)");
}

TEST_F(Wrapper, FindsAndRemovesByExactKey)
{
    const auto root = tree(R"((L "A" (a) (A 1) (B (A (A (C)))) (A 2) (A 3)))");
    const metaObjectC deepest(root.childAt(3).firstChild().firstChild().firstChild());

    // The text "A" and the key a come earlier but do not match: only keyed nodes count, and case
    // matters.
    EXPECT_EQ(print(root.findChild(u"A")), "(A 1)");
    EXPECT_FALSE(root.hasChild(u"C"));
    EXPECT_FALSE(root.childAt(-1) || root.childAt(6));
    // deepest is the (C) node. The search starts at its parent, so the inner A is found first, an
    // empty key accepts the parent itself, and C does not find itself.
    EXPECT_EQ(print(deepest.findAncestor(u"A")), "(A (C))");
    EXPECT_EQ(deepest.findAncestor(u"L"), root.getHandle());
    EXPECT_EQ(deepest.findAncestor(u""), deepest.getParent());
    EXPECT_FALSE(deepest.findAncestor(u"C"));

    EXPECT_TRUE(root.removeChild(u"A"));
    // One A was removed before this, which leaves 2. The A nodes below B are no direct children
    // and stay.
    EXPECT_EQ(root.removeChildrenByKey(u"A"), 2);
    EXPECT_FALSE(root.removeChild(u"A"));
    EXPECT_EQ(print(root), R"((L "A" (a) (B (A (A (C))))))");
}

TEST_F(Wrapper, ALoopMayReleaseItsPresentItem)
{
    const auto root = tree("(L (A 1) (B) (A 2) (A 3))");
    std::string seen;
    // The loop has to know the next match before the body runs, as the present node may no longer
    // exist afterwards.
    for (const metaTreePtrT item : root.children(u"A")) {
        seen += print(item);
        item.release();
    }
    EXPECT_EQ(seen, "(A 1)(A 2)(A 3)");
    EXPECT_EQ(print(root), "(L (B))");
}

TEST_F(Wrapper, NothingIsBuiltBelowAValueOrWithoutANode)
{
    const auto root = tree(R"((L 1 "t" _))");
    // Indexes 0 to 2 are a number, a text and an empty value; index 3 is past the end and gives a
    // wrapper without a node. Every write must be without effect on all four.
    for (int index = 0; index <= 3; ++index) {
        const metaObjectC object(root.childAt(index));
        bool ok = true;
        object.child<metaObjDoubleC>(u"F").set(1.0);
        EXPECT_EQ(object.child<metaObjDoubleC>(u"F").get(&ok), 0.0);
        EXPECT_FALSE(ok);
        object.as<metaObjStrC>().set("x");
        object.as<metaObjListStrContainerC>().add("x");
        object.as<metaObjListValContainerT<double>>().setValues(std::array{1.0});
        object.as<metaObjKeyContainerC>().ensureCount(u"K", 2);
        object.copyContentFrom(root.getHandle(), true);
        EXPECT_FALSE(object.appendChild(root.getHandle(), Transfer::copy));
        EXPECT_EQ(object.getKeyOrEmpty(), "");
    }
    EXPECT_EQ(print(root), R"((L 1 "t" _))");
}

TEST_F(Wrapper, AFieldIsCreatedOnceAndKeepsItsKind)
{
    const auto root = tree(R"((R (NUM 2.5) (TXT "t") (KEY (V)) (NIL _)))");
    bool ok = true;
    EXPECT_EQ(root.child<metaObjStrC>(u"NUM").get(&ok), "");
    EXPECT_FALSE(ok);
    EXPECT_EQ(root.child<metaObjKeyC>(u"KEY").get(&ok), "V");
    EXPECT_TRUE(ok);
    EXPECT_EQ(root.child<metaObjIntC>(u"MISSING").get(&ok), 0);
    EXPECT_FALSE(ok);
    // MISSING ends up as one node without a value, since scaling finds no number to change.
    // existingChild() adds nothing, so NEVER does not appear at all.
    root.child<metaObjDoubleC>(u"MISSING").scale(2.0);
    root.existingChild<metaObjDoubleC>(u"NEVER").set(1.0);

    // Each field accepts only the setter of its own kind. NUM is set to 3, scaled to 4.5 and then
    // ignores both texts; NIL ignores all four calls.
    for (const NodeKey field : {u"NUM", u"TXT", u"KEY", u"NIL"}) {
        root.child<metaObjIntC>(field).set(3);
        root.child<metaObjDoubleC>(field).scale(1.5);
        root.child<metaObjStrC>(field).set("u");
        root.child<metaObjKeyC>(field).set("W");
    }
    root.child<metaObjDoubleC>(u"D").set(0.5);
    root.child<metaObjIntC>(u"I").set(-4);
    root.child<metaObjStrC>(u"S").set("");
    root.child<metaObjKeyC>(u"K").set("");
    EXPECT_EQ(print(root), R"((R (NUM 4.5) (TXT "u") (KEY (W)) (NIL _) (MISSING) (D 0.5) (I -4) (S "") (K (""))))");
}

TEST_F(Wrapper, IntegersAreTruncated)
{
    constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
    // The fraction is dropped toward zero before the range is checked, so 2147483647.9 still fits.
    // What does not fit, NaN included, becomes the lowest integer, and ok stays true because a
    // number was there.
    const std::pair<std::string, std::int32_t> cases[] = {
        {"2.9", 2},          {"-2.9", -2},     {"2147483647.9", 2147483647}, {"2147483648", kLowest},
        {"-1e300", kLowest}, {"nan", kLowest},
    };
    for (const auto& [stored, expected] : cases) {
        bool ok = false;
        EXPECT_EQ(tree<metaObjIntC>("(F " + stored + ")").get(&ok), expected) << stored;
        EXPECT_TRUE(ok);
    }
}

} // namespace
} // namespace ovarin
