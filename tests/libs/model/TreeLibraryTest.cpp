// The stand-in tree library, through the handles of the model.

#include "libs/model/lists/ValueLists.h"
#include "libs/platform/Text.h"
#include "tests/support/Scratch.h"
#include "tests/support/Trees.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace ovarin {
namespace {

using test::print;
using test::tree;

mzComStringC scratchFile(std::u16string_view name)
{
    return platform::fromPath(test::scratchFolder() / platform::toPath(name));
}

std::string nested(int depth)
{
    // A depth of 2 gives "(A (A ))".
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "(A ";
    return text + std::string(static_cast<std::size_t>(depth), ')');
}

TEST(TreeLibrary, ReadsAndWritesEveryKindOfNode)
{
    // The input mixes white space, number forms, escapes and quoted keys. Printing settles on one
    // form: -1.50 becomes -1.5, and "Plain" loses its quotes while the empty key and the one with
    // a space keep theirs.
    const auto root =
        tree("\n(ROOT\t_ -1.50 1e5 \"a\\\"\\n\\u00e4\\/\" (\"\") (\"two words\"(X)) (\"Plain\"))\r\n(NEXT)");

    EXPECT_EQ(print(root), R"((ROOT _ -1.5 100000 "a\"\nä/" ("") ("two words" (X)) (Plain)))");
    EXPECT_EQ(print(root.getHandle().nextSibling()), "(NEXT)");
    // Child 2 is a number and therefore has no text. Further down, an empty key still makes a
    // keyed node, which the empty value _ is not.
    EXPECT_EQ(root.childAt(2).getString(), u"");
    EXPECT_EQ(root.childAt(3).getString(), u"a\"\nä/");
    EXPECT_TRUE(root.childAt(4).isKind(u""));
    EXPECT_FALSE(root.childAt(0).isKind(u""));
}

TEST(TreeLibrary, AFileKeepsNumbersAndWideTextsExactly)
{
    using Limits = std::numeric_limits<double>;
    // The values need all their digits, the sign of a zero, or the ends of the range of double.
    // NaN is stored on its own because it is compared with isnan() and not bit by bit.
    const std::vector numbers{
        0.1 + 0.2, -0.0, 1.0 / 3e5, 123456789012345.67, 1e15, Limits::max(), Limits::denorm_min(), -Limits::infinity()};
    // Holds a surrogate pair, a lone low surrogate, a zero, a control character and two characters
    // with a meaning in the file format. It serves both as a key and as a text.
    const std::u16string text{u'ß', u'漢', 0xD83D, 0xDE00, 0xDC00, 0, 1, u'\\', u')'};
    const auto root = metaObjectC::createRoot(text);
    root.child<metaObjListValContainerT<double>>(u"NUMBERS").setValues(numbers);
    root.child<metaObjDoubleC>(u"NAN").set(Limits::quiet_NaN());
    root.child<metaObjStrC>(u"TEXT").set(text);

    for (const TreeLayout layout : {TreeLayout::compact, TreeLayout::indented}) {
        const mzComStringC file = scratchFile(u"größe.tr2");
        ASSERT_NE(root.saveToFile(file, TreeScope::nodeOnly, layout), 0);
        const auto loaded = metaObjectC::loadFromFile(file);

        EXPECT_TRUE(loaded.isKind(text));
        EXPECT_EQ(loaded.child<metaObjStrC>(u"TEXT").get().toU16String(), text);
        EXPECT_TRUE(std::isnan(loaded.child<metaObjDoubleC>(u"NAN").get()));
        const auto read = loaded.child<metaObjListValContainerT<double>>(u"NUMBERS").getValues();
        ASSERT_EQ(read.size(), numbers.size());
        // The bits are compared because == would take -0.0 for 0.0.
        for (std::size_t i = 0; i < read.size(); ++i)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(read[i]), std::bit_cast<std::uint64_t>(numbers[i])) << numbers[i];
    }
}

TEST(TreeLibrary, ABrokenFileFailsToLoadAndLeaksNothing)
{
    std::vector<std::string> broken{
        " ",      "()",        "(A))",        "(A) )",           "(A word)",     "(A 1x)",    "(A-B)",
        "(A __)", "(A 1e999)", R"((A "\q"))", R"((A "\u12g4"))", "(A \"\xFF\")", "((A) (B))", nested(100'000)};
    // The whole text is valid, and its last character closes the root. Every shorter beginning,
    // the empty one included, is therefore incomplete.
    const std::string whole = R"((A (B 1.5 "t\u0041\n") ("k" _)))";
    for (std::size_t length = 0; length < whole.size(); ++length)
        broken.push_back(whole.substr(0, length));

    for (const std::string& text : broken) {
        test::writeFile("broken.tr2", text);
        EXPECT_FALSE(metaObjectC::loadFromFile(scratchFile(u"broken.tr2")).isValid()) << text.substr(0, 40);
    }
    EXPECT_FALSE(metaObjectC::loadFromFile(scratchFile(u"missing.tr2")).isValid());
    EXPECT_FALSE(metaObjectC::loadFromFile(scratchFile(u".")).isValid());
    // Nodes built before the error was met must have been released. The count can be 0 only
    // because no tree is held here.
    EXPECT_EQ(test::liveTreeNodes(), 0);
    // Nesting as such is allowed: 100 levels load, the 100,000 above do not.
    EXPECT_TRUE(tree(nested(100)).isValid());
}

TEST(TreeLibrary, ASaveThatFailsSaysSo)
{
    EXPECT_EQ(tree("(A)").saveToFile(scratchFile(u"no/such/folder.tr2")), 0);
    EXPECT_EQ(metaObjectC().saveToFile(scratchFile(u"empty.tr2")), 0);
    // An empty wrapper must fail before a file is created.
    EXPECT_FALSE(std::filesystem::exists(test::scratchFolder() / "empty.tr2"));
}

TEST(TreeLibrary, ComparesKindsValuesAndChildren)
{
    const auto list = tree(R"((L (A 1) (A 1) (A 2) (A 1 1) (A) (A "1") (B 1) "A"))");
    const metaTreePtrT first = list.childAt(0);

    EXPECT_TRUE(first.isEqual(list.childAt(1)));
    // The chain from the first child has eight nodes and the one from the second only seven.
    // Against a fresh copy of the whole list, the chains match.
    EXPECT_FALSE(first.isEqual(list.childAt(1), TreeScope::withSiblings));
    EXPECT_TRUE(first.isEqual(tree(print(list)).childAt(0), TreeScope::withSiblings));
    // The last index equals the child count and gives an empty handle, which must compare as
    // unequal too.
    for (int other = 2; other <= list.childCount(); ++other)
        EXPECT_FALSE(first.isEqual(list.childAt(other))) << other;
    EXPECT_FALSE(list.childAt(4).isEqual(list.childAt(7)));
}

#ifndef _WIN32
TEST(TreeLibraryDeathTest, TheUseOfAReleasedNodeIsCaught)
{
    // The owner is a temporary and releases its tree at the end of this statement, so only the
    // dangling handle is left.
    const metaTreePtrT released = tree("(A)").getHandle();
    EXPECT_DEATH(released.isKeyed(), "use-after-free|released node");
}
#endif

} // namespace
} // namespace ovarin
