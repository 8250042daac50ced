#include "libs/TRovCore/loader/values/Services.h"
#include "libs/platform/Bstr.h"
#include "tests/libs/TRovCore/services/RuntimeFixture.h"

#include <thread>
#include <unordered_set>

namespace ovarin {
namespace {

using String = test::RuntimeFixture;
using namespace std::string_literals;

TEST_F(String, IsMadeFromEveryKindOfText)
{
    EXPECT_EQ(mzComStringC("abcdef", 3).toU16String(), u"abc");
    EXPECT_EQ(mzComStringC(u"Maß €", 3).toU16String(), u"Maß");
    EXPECT_EQ(mzComStringC(u"a\0b"s).toLocal8BitW(), u"a\0b"s);
    EXPECT_EQ(mzComStringC("a\0b"s).toStdString(), "a\0b"s);
    EXPECT_EQ(mzComStringC(mzComCharC(u'€')).toU16String(), u"€");
    EXPECT_EQ(mzComStringC(u"ä€").toLocal8Bit(), "\xE4?");
    EXPECT_TRUE(mzComStringC(static_cast<const char*>(nullptr)).isEmpty());
    EXPECT_TRUE(mzComStringC(std::u16string_view()).isEmpty());
}

TEST_F(String, ComTextsEndAtTheFirstZero)
{
    EXPECT_EQ(mzComStringC::fromBstr(Bstr(u"Maß\0x"s)), u"Maß");
    EXPECT_EQ(mzComStringC::fromBstr(Bstr()), "");
    EXPECT_EQ(mzComStringC(u"Maß\0x"s).toBstr().view(), u"Maß");
}

TEST_F(String, CopiesAreIndependentAndWhatWasMovedStaysUsable)
{
    std::vector<mzComStringC> texts = {"a", "b"};
    mzComStringC copy = texts[0];
    copy += copy;
    texts[1] = copy;
    copy += "!";
    EXPECT_EQ(texts, (std::vector<mzComStringC>{"a", "aa"}));

    const std::size_t live = control.liveCounts().strings;
    const mzComStringC moved = std::move(texts[0]);
    EXPECT_EQ(control.liveCounts().strings, live);
    EXPECT_EQ("<" + texts[0] + u"ß" + moved, u"<ßa");
}

TEST_F(String, CutsAndEdits)
{
    const mzComStringC text = "abcdef";
    const std::pair<mzComStringC, const char*> cases[] = {
        {text.mid(2), "cdef"},
        {text.mid(1, 3), "bcd"},
        {text.mid(9), ""},
        {text.left(0), ""},
        {text.left(2), "ab"},
        {text.right(2), "ef"},
        {text.right(9), "abcdef"},
        {mzComStringC(text).remove(1, 3), "aef"},
        {mzComStringC("aXbxaX").replace("X", "XX"), "aXXbxaXX"},
        {mzComStringC("AXbx").replace("x", "-", mzCase::Insensitive), "A-b-"},
        {mzComStringC("\t a b\r\n").trimmed(), "a b"},
        {mzComStringC(" a ").trim(), "a"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST_F(String, TakeTokenKeepsWhatFollowsTheSeparatorsFirstCharacter)
{
    const struct {
        const char *text, *separator, *token, *rest;
    } cases[] = {{"A_B_C", "_", "A", "B_C"}, {"ABC", "_", "ABC", ""}, {"_A", "_", "", "A"}, {"A::B", "::", "A", ":B"}};
    for (const auto& c : cases) {
        mzComStringC text = c.text;
        EXPECT_EQ(text.takeToken(c.separator), c.token);
        EXPECT_EQ(text, c.rest);
    }
}

TEST_F(String, SearchesAndComparesWithOrWithoutCase)
{
    const mzComStringC text = u"Öl.ab.AB";
    EXPECT_EQ(text.indexOf("."), 2);
    EXPECT_EQ(text.indexOf("ab", 4), -1);
    EXPECT_EQ(text.indexOf("ab", 4, mzCase::Insensitive), 6);
    EXPECT_EQ(text.lastIndexOf("."), 5);
    EXPECT_EQ(text.lastIndexOf(".", 4), 2);
    EXPECT_TRUE(text.startsWith(u"öl", mzCase::Insensitive));
    EXPECT_FALSE(text.startsWith("ab"));
    EXPECT_TRUE(text.contains(u"Öl"));
    EXPECT_FALSE(text.contains("x"));

    EXPECT_EQ(text.compare(u"öl.AB.ab", mzCase::Insensitive), 0);
    EXPECT_NE(text, u"öl.AB.ab");
    EXPECT_LT(mzComStringC("B"), "a");
    EXPECT_EQ((std::unordered_set<mzComStringC>{"a", u"a", "A"}).size(), 2U);
}

TEST_F(String, WritesAndReadsNumbers)
{
    EXPECT_EQ(mzComStringC::number(-255, 16), "-ff");
    EXPECT_EQ(mzComStringC::number(1.0 / 3, 'g', 14), "0.33333333333333");
    EXPECT_EQ(mzComStringC::number(2.5, 'f', 2), "2.50");
    EXPECT_EQ(mzComStringC("%2 %1 %10 %1%").arg("x").arg("y", 3, '.'), "..y x %10 x%");
    EXPECT_EQ(mzComStringC("N%1").arg(42, 10, 10, '0'), "N0000000042");
    EXPECT_EQ(mzComStringC("%1").arg(255, 16, 4), "  ff");

    bool ok = false;
    EXPECT_EQ(mzComStringC(" -12 ").toInt(&ok), -12);
    EXPECT_TRUE(ok);
    EXPECT_EQ(mzComStringC("1.5e2").toDouble(), 150.0);
    for (const char* noInteger : {"", "12a", "1.5", "2147483648"}) {
        EXPECT_EQ(mzComStringC(noInteger).toInt(&ok), 0);
        EXPECT_FALSE(ok) << noInteger;
    }
}

TEST_F(String, ClassifiesCharacters)
{
    const mzComStringC text = u"7ä_";
    EXPECT_TRUE(text.at(0).isDigit());
    EXPECT_FALSE(text.at(1).isDigit());
    EXPECT_TRUE(text.at(1).isLetterOrNumber());
    EXPECT_FALSE(text.at(2).isLetterOrNumber());
    EXPECT_EQ(text.at(2).position, 2U);
    EXPECT_EQ(text.at(3).unicode(), 0);
}

TEST_F(String, ThreadsKeepTheirTextsApart)
{
    constexpr int kThreads = 4;
    constexpr int kTexts = 5000;
    std::vector<std::jthread> threads;
    threads.reserve(kThreads);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t] {
            std::vector<mzComStringC> texts;
            texts.reserve(kTexts);
            for (int i = 0; i < kTexts; ++i)
                texts.push_back(mzComStringC::number(i) + mzComStringC::number(t));
            for (int i = 0; i < kTexts; ++i)
                ASSERT_EQ(texts[i].toInt(), i * 10 + t);
        });
    }
}

TEST_F(String, TheStandInRefusesAStaleHandle)
{
    const mzStringHandle stale = mzComStringC("gone").handle();
    const mzComStringC successor = "in the same slot";
    EXPECT_DEATH(callService(&mzIStringService::trim, stale), "stale");
}

} // namespace
} // namespace ovarin
