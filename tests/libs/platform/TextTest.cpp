/*
 * Checks the conversion between UTF-8 and UTF-16, including malformed input, and the handling of
 * paths built on it.
 */
#include "libs/platform/Text.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

namespace ovarin::platform {
namespace {

// The cases sit on the borders where the encoded length changes: 7F is the last single byte,
// U+07FF the last pair and U+FFFF the last triple. The explicit length 3 keeps the text with a
// zero inside from ending there.
TEST(Text, ConvertsEveryLengthOfUtf8BothWays)
{
    const std::pair<std::string_view, std::u16string_view> cases[] = {
        {"", u""},
        {{"a\0b", 3}, {u"a\0b", 3}},
        {"\x7F\xC2\x80", u"\x7F\x80"},
        {"\xDF\xBF\xE0\xA0\x80", u"\u07FF\u0800"},
        {"\xEF\xBF\xBF\xF0\x90\x80\x80", u"\uFFFF\U00010000"},
        {"\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
    };
    for (const auto& [narrow, wide] : cases) {
        EXPECT_EQ(fromUtf8(narrow), wide);
        EXPECT_EQ(toUtf8(wide), narrow);
    }
}

TEST(Text, ReplacesWhatIsMalformedAndGoesOn)
{
    // A stray trailing byte, a cut sequence, an overlong "/", a surrogate, beyond the last plane, no lead byte at all.
    for (const std::string bad : {"\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(fromUtf8(bad), u"\uFFFD");
        // The "x" must survive: a decoder that skips too far after a bad sequence would swallow
        // it.
        EXPECT_EQ(fromUtf8(bad + "x"), u"\uFFFDx");
    }
    EXPECT_EQ(toUtf8(u"\xD800x\xDC00\xD800"), "\uFFFDx\uFFFD\uFFFD");
}

TEST(Text, PathsKeepTheirCharactersAndTakeEitherSeparator)
{
    const std::u16string folder = fromPath(test::scratchFolder());
    test::writeFile(toPath(folder + u"/Maße/部品.txt"), "found");

    EXPECT_EQ(test::readFile(toPath(folder + u"\\Maße\\部品.txt")), "found");
    // The folder holds a single entry, so the first one the iterator gives is the one to compare.
    EXPECT_EQ(fromPath(std::filesystem::directory_iterator(toPath(folder))->path().filename()), u"Maße");
}

TEST(Text, OnlyAPathThatStandsByItselfIsAbsolute)
{
    EXPECT_TRUE(isAbsolutePath(fromPath(test::scratchFolder())));
    EXPECT_TRUE(isAbsolutePath(u"\\\\server\\share"));
    for (const std::u16string_view path : {u"", u"bin", u"./bin", u"$KORVIDA/bin", u"C:", u"C:bin"})
        EXPECT_FALSE(isAbsolutePath(path)) << toUtf8(path);
}

} // namespace
} // namespace ovarin::platform
