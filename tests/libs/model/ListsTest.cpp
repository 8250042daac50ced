// Containers, the enumerator, and the ways to find a node.

#include "libs/model/core/NodeSearch.h"
#include "libs/model/core/metaNodeIndexC.h"
#include "libs/model/core/metaObjEnumC.h"
#include "libs/model/lists/Points.h"
#include "tests/support/Trees.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace ovarin {
namespace {

using test::print;
using test::tree;

TEST(Lists, PositionsFollowEveryChange)
{
    auto list = tree<metaObjListContainerC>("(L 1 2 3)");
    bool ok = true;
    EXPECT_EQ(print(list.itemAt(1)), "2");
    EXPECT_EQ(list.count(), 3);
    // Index 3 is one past the end. ok starts as true, so this also proves that a miss clears it.
    EXPECT_FALSE(list.itemAtChecked(3, &ok) || ok || list.itemAt(-1));

    // Both changes bypass the list object, which must still notice them: 1 2 3 becomes 2 3 (NEW),
    // with (NEW) at position 2.
    list.as<metaObjectC>().createChild(u"NEW");
    list.itemAt(0).release();
    EXPECT_EQ(print(list.itemAt(0)), "2");
    EXPECT_EQ(print(list.lastItem()), "(NEW)");
    EXPECT_EQ(list.indexOf(list.lastItem()), 2);
    EXPECT_EQ(list.indexOf(list.getHandle()), -1);
    std::thread([&] { EXPECT_EQ(print(list.itemAt(1)), "3"); }).join();

    list.clear();
    EXPECT_FALSE(list.lastItem());
}

TEST(Lists, AContainerThatTurnsToAnotherNodeForgetsTheOld)
{
    const auto root = tree("(R (A 1 2) (B 3))");
    auto list = root.child<metaObjListContainerC>(u"A");
    // Counting first makes the list work out its positions for A, so that anything kept from there
    // would show up after the switch to B.
    EXPECT_EQ(list.count(), 2);
    list.assign(root.child<metaObjectC>(u"B"));
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(print(list.itemAt(0)), "3");
}

TEST(Lists, AKeyContainerCountsOnlyItsKeyAndFillsUpOnDemand)
{
    const auto points = tree<metaObjListPoint2dContainerC>("(L (X) (POINT 1 2) (X) (POINT 3 4) 5)");
    EXPECT_EQ(points.count(), 2);
    EXPECT_EQ(points.getAt(1).get(), (vectorC2d{3, 4}));
    // The index counts within the given key, so 1 means the second (X), although that is the third
    // child of the list.
    EXPECT_EQ(print(points.itemByKeyAt(u"X", 1)), "(X)");
    EXPECT_FALSE(points.getAt(2).isValid() || points.getPointAt(-1).isValid());

    // Points 0 and 1 exist. Asking for point 3 therefore appends an empty one as number 2 and then
    // the one that is set, both behind the 5. getAt(2) above only read and added nothing.
    points.getPointAt(3).set({7, 8});
    points.appendPoint({9, 10});
    EXPECT_EQ(print(points), "(L (X) (POINT 1 2) (X) (POINT 3 4) 5 (POINT) (POINT 7 8) (POINT 9 10))");

    pageMemC<metaTreePtrT> handles{points.getHandle()};
    // The array starts with one handle in it. Index 3 is the fourth point, not the third, so the
    // earlier content is replaced and not appended to.
    EXPECT_EQ(points.collectByKey(u"POINT", handles), 5);
    EXPECT_EQ(print(handles[3]), "(POINT 7 8)");
}

TEST(Lists, Texts)
{
    const auto texts = tree<metaObjListStrContainerC>(R"((L "a" 1))");
    bool ok = false;
    // ok reports that there is an item at the position, not that it is a text: the number 1 reads
    // as "" with ok true.
    EXPECT_EQ(texts.getAt(1, &ok), "");
    EXPECT_TRUE(ok);
    texts.setAt(1, "b");
    // Position 2 is one past the end; setAt() replaces items but does not append, so the list
    // stays at two.
    texts.setAt(2, "c", &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(texts.getAll(), (pageMemC<mzComStringC>{"a", "b"}));

    texts.assign(pageMemC<mzComStringC>{"x", ""});
    EXPECT_EQ(print(texts), R"((L "x" ""))");
}

TEST(Lists, Numbers)
{
    const auto numbers = tree<metaObjListValContainerT<double>>(R"((L 1 "t"))");
    const std::uintptr_t firstItem = numbers.itemAt(0).id();
    numbers.scale(3.0);
    EXPECT_EQ(print(numbers), R"((L 3 "t"))");
    // Scaling skips the text, and reading gives 0 in its place, so that the values keep the
    // positions of their items.
    EXPECT_EQ(numbers.getValues(), (std::vector{3.0, 0.0}));

    numbers.setValues(std::array{4.0, 5.0});
    // assignValues() appends, while setValues() replaces: 4 5 is followed by 6 7. The unchanged id
    // below shows that setValues() wrote into the first node instead of making a new one.
    numbers.assignValues(std::array{6.0, 7.0});
    EXPECT_EQ(print(numbers), "(L 4 5 6 7)");
    EXPECT_EQ(numbers.itemAt(0).id(), firstItem);

    numbers.setValues(std::array{8.0});
    EXPECT_EQ(print(numbers), "(L 8)");
}

TEST(Lists, PointsAndMatricesOfTheWrongLengthReadAsNeutral)
{
    const auto three = tree("(P 1 2 3)");
    bool ok = false;
    EXPECT_EQ(three.as<mObjVec3dC>().get(&ok), (vectorC3d{1, 2, 3}));
    EXPECT_TRUE(ok);
    EXPECT_EQ(three.as<mObjPoint2dC>().get(&ok), vectorC2d());
    EXPECT_FALSE(ok);
    // Three numbers are too few for a matrix, which then reads as the identity; a point of the
    // wrong length reads as zero, also when it has a number too many.
    EXPECT_EQ(three.as<mObjMatrix4x4C>().get(), (Matrix4x4{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}}));
    EXPECT_EQ(tree<mObjPoint3dC>("(P 1 2 3 4)").get(), vectorC3d());
}

TEST(Lists, PointsInSpaceAreRowVectors)
{
    const auto points = tree<mObjPoints3dC>("(L (POINT3D 1 10 100) (OTHER 1 2))");
    const auto matrix = tree<mObjMatrix4x4C>("(MAT 1 2 3 9  4 5 6 9  7 8 9 9  1000 2000 3000 9)");

    points.scaleAll(2.0);
    EXPECT_EQ(print(points), "(L (POINT3D 2 20 200) (OTHER 2 4))");
    points.transformAll(matrix.get());
    // For x: 2*1 + 20*4 + 200*7 + 1000 = 2482; the fourth column, the nines, takes no part. (OTHER
    // 2 4) has only two numbers, counts as the origin and so ends up at the translation.
    EXPECT_EQ(print(points), "(L (POINT3D 2482 3704 4926) (OTHER 1000 2000 3000))");
}

TEST(Lists, APagedArrayNeverMovesWhatItHolds)
{
    pageMemC<int> numbers;
    const int* const first = &numbers.append(1);
    numbers.append(2);
    // The array is appended to itself while it grows: 2 values doubled ten times make 2048, at
    // indexes 0 to 2047.
    for (int doubling = 0; doubling < 10; ++doubling)
        numbers.appendAll(numbers);
    EXPECT_EQ(&numbers[0], first);

    // Index 2048 is out of range and removes nothing. Removing index 1 then moves the 1 from index
    // 2 into its place.
    numbers.removeAt(2048);
    numbers.removeAt(1);
    EXPECT_EQ(numbers.count(), 2047);
    EXPECT_EQ(numbers[1], 1);
}

TEST(Enumerator, VisitsEveryChildOnceWhateverTheLoopChanges)
{
    using Mode = metaObjEnumC::Mode;
    struct Case {
        const char* visited;
        Mode mode;
        std::function<void(const metaObjectC&)> changeAtB;
    };
    const auto insertAtFront = [](const metaObjectC& list) { list.childAt(0).insertBefore(test::parseTree("(X)")); };
    // visited lists the nodes in the order the loop meets them, with the change made while it
    // stands on (B). Both modes reach a (D) appended behind. Only tracking turns back for an (X)
    // put in front, and then goes on to (C).
    const Case cases[] = {
        {"(A)(B)(C)", Mode::tracking, [](const metaObjectC&) {}},
        {"(A)(B)(C)(D)", Mode::tracking, [](const metaObjectC& list) { list.createChild(u"D"); }},
        {"(A)(B)(X)(C)", Mode::tracking, insertAtFront},
        {"(A)(B)(C)", Mode::tracking, [](const metaObjectC& list) { list.removeChild(u"B"); }},
        {"(A)(B)", Mode::tracking, [](const metaObjectC& list) { list.clearChildren(); }},
        {"(A)(B)(C)(D)", Mode::fixed, [](const metaObjectC& list) { list.createChild(u"D"); }},
        {"(A)(B)(C)", Mode::fixed, insertAtFront},
    };
    for (const Case& each : cases) {
        const auto list = tree("(L (A) (B) (C))");
        metaObjEnumC items(list.enumChildren(), each.mode);
        std::string visited;
        // An enumerator stands on the first child from the start, so the body runs before the
        // first next().
        do {
            visited += print(items.current());
            if (items.currentIsKind(u"B"))
                each.changeAtB(list);
        } while (items.next());
        EXPECT_EQ(visited, each.visited);
    }
}

TEST(Enumerator, NeverStandsOnARemovedNode)
{
    const auto list = tree("(L (A) (B) (C))");
    metaObjEnumC items = list.enumChildren();
    list.removeChild(u"A");
    list.createChild(u"D");
    // The node under the enumerator is gone, so the copy is not valid. Asked for its current node,
    // the original moves on to (B), from where two steps lead to (D).
    EXPECT_FALSE(metaObjEnumC(items).isValid());
    EXPECT_EQ(print(items.current()), "(B)");

    EXPECT_TRUE(items.next() && items.next());
    EXPECT_FALSE(items.next());
    EXPECT_EQ(print(items.current()), "(D)");

    items = metaObjectC().enumChildren();
    EXPECT_FALSE(items.isValid() || items.next());
}

TEST(NodeSearch, ByKeyGoesOnlyAsDeepAsAsked)
{
    const auto root = tree("(R (A (B (K 1)) (K 2)) (K 3))");
    EXPECT_EQ(print(metaNodeSearchByKey(root.childAt(1), u"K")), "(K 3)");
    // Depth 0 looks at the start node and its later siblings, and each further level opens one
    // more layer of children. Deeper matches come first in written order, so the answer goes from
    // (K 3) to (K 2) to (K 1).
    EXPECT_EQ(print(metaNodeSearchByKey(root.childAt(0), u"K", 0)), "(K 3)");
    EXPECT_EQ(print(metaNodeSearchByKey(root.childAt(0), u"K", 1)), "(K 2)");
    EXPECT_EQ(print(metaNodeSearchByKey(root.childAt(0), u"K", 2)), "(K 1)");
}

TEST(NodeSearch, ByIdFindsEveryNodeOfATreeFromEveryOther)
{
    const auto root = tree("(R (A (B 1 2) (C 3)) 4 (D (E (F 5 6))))");
    metaNodeIndexC index;
    index.setRoot(root.getHandle());
    // The tree has 13 nodes, values included, so start and goal take every combination of up, down
    // and sideways, and also the same node twice.
    for (std::uint32_t from = 1; from <= 13; ++from) {
        for (std::uint32_t to = 1; to <= 13; ++to)
            EXPECT_EQ(index.numberOf(metaNodeFindById(index.byNumber(from), index.byNumber(to).id())), to) << from;
        EXPECT_FALSE(metaNodeFindById(index.byNumber(from), tree("(OTHER)").getHandle().id()));
    }
}

TEST(NodeIndex, NumbersInWrittenOrderAndRebuildsOnlyWhenForced)
{
    const auto root = tree("(R (A 1) 2) (S)");
    metaNodeIndexC index;
    EXPECT_FALSE(index.byNumber(1));
    index.setRoot(root.getHandle());
    // The numbers are R 1, A 2, its value 3, the 2 is 4, and S 5: by default the siblings of the
    // root count too.
    EXPECT_EQ(index.numberOf(root.getHandle()), 1U);
    EXPECT_EQ(print(index.byNumber(3)), "1");
    EXPECT_EQ(print(index.byNumber(5)), "(S)");
    EXPECT_FALSE(index.byNumber(0) || index.byNumber(6));

    const metaTreePtrT added = root.createChild(u"NEW");
    // 0 stands for a node the index does not know. Only the forced rebuild finds the new one, as
    // number 5, between the 2 and S.
    EXPECT_EQ(index.numberOf(added), 0U);
    EXPECT_EQ(index.numberOf(added, true), 5U);

    // Restricted to one node, the index holds A and its value but not the siblings that follow A.
    index.setRoot(root.childAt(0), TreeScope::nodeOnly);
    EXPECT_EQ(print(index.byNumber(2)), "1");
    EXPECT_FALSE(index.byNumber(3));
}

} // namespace
} // namespace ovarin
