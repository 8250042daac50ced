/*
 * Checks how references such as $NAME, ${NAME} and %NAME% are expanded, and how start.env files
 * are found and read. Expansion asks start.env first, then the process environment and then the
 * built-in names, as far as the flags admit them. The reading tests fill a table from text or from
 * files in a scratch folder and look names up in it. Many tests set variables of the process, so
 * the order of steps within a test matters.
 */
#include "libs/TRovCore/loader/environment/Expansion.h"
#include "libs/TRovCore/loader/environment/StartEnv.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>
#include <sstream>

namespace ovarin {
namespace {

using platform::fromUtf8;
using platform::toUtf8;

// By default just the process environment is asked. Tests of the other sources name their flags.
std::string expand(std::string_view text, std::uint32_t flags = kFromProcessEnvironment)
{
    return toUtf8(mzComExpandEnvironment(fromUtf8(text), flags));
}

// The marker keeps a missing name apart from one with an empty value.
std::string valueIn(const VariableTable& table, std::string_view name)
{
    std::u16string value;
    return table.find(fromUtf8(name), value) ? toUtf8(value) : "<unknown>";
}

VariableTable readSection(const std::string& content)
{
    std::istringstream file(content);
    VariableTable table;
    mzComReadStartEnvSection(file, table, u"[ENVIRONS]");
    return table;
}

TEST(Expansion, KnowsEveryFormOfReference)
{
    test::setEnvironment("A", "x");
    test::setEnvironment("A_08", "y");
    test::setEnvironment("two words", "z");
    // Names ignore case, and a reference that is unknown or unfinished stays as written. $A_08 is
    // read as one name, while the name in $A9 ends before the digit and gives "x9". $AB is not cut
    // down to $A. A name with a blank works between percent signs.
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "plain"},      {"$A/$(A)${A}%A%$A", "x/xxxx"},
        {"$a %a%", "x x"},       {"$A_08 $A9", "y x9"},
        {"%two words%", "z"},    {"${A) $(A} $(A9) $(A", "${A) $(A} $(A9) $(A"},
        {"$($A)", "$(x)"},       {"$ $- $$A $", "$ $- $x $"},
        {"5% of $A", "5% of x"}, {"%$A% %%A%", "%$A% %%A%"},
        {"$AB/$A", "$AB/x"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(expand(text), expected) << text;
}

TEST(Expansion, ExpandsValuesUntilTheySettleButTheTextOnlyOnce)
{
    // A variable that comes up again within its own expansion counts as empty: PING becomes "i"
    // and PONG, PONG becomes "o" and PING, which is now empty, so the result is "io". BUILT first
    // becomes "$A" and then "x", because values are expanded again.
    const std::pair<const char*, const char*> variables[] = {
        {"A", "x"},         {"OUTER", "<%INNER%>"}, {"INNER", "$AB/$A"}, {"SELF", "x$SELF"},
        {"PING", "i$PONG"}, {"PONG", "o$PING"},     {"DOLLAR", "$"},     {"BUILT", "${DOLLAR}A"},
    };
    for (const auto& [name, value] : variables)
        test::setEnvironment(name, value);

    EXPECT_EQ(expand("$OUTER"), "<$AB/x>");
    EXPECT_EQ(expand("$SELF"), "x");
    EXPECT_EQ(expand("$PING $PONG"), "io oi");
    EXPECT_EQ(expand("$BUILT"), "x");
    // The same characters in the text itself are expanded once, so the "$A" that results is left
    // alone.
    EXPECT_EQ(expand("${DOLLAR}A"), "$A");
}

TEST(Expansion, EndsVariablesThatDoubleWithoutEnd)
{
    // "x" yields "$xx$xx", each of these yields "$xxx$xxx", and so on. No name ever repeats, so a
    // check for cycles cannot stop this, and some other limit has to.
    const VariableSource endless = [](std::u16string_view name, std::u16string& value) {
        const std::u16string next = u'$' + std::u16string(name) + u'x';
        value = next + next;
        return true;
    };
    std::u16string value;
    EXPECT_TRUE(mzComExpandVariable({endless}, u"x", value));

    // Without a source the name is unknown, and the output must come back empty whatever it held
    // before.
    EXPECT_FALSE(mzComExpandVariable({}, u"x", value));
    EXPECT_EQ(value, u"");
}

TEST(Expansion, AsksTheChosenSourcesInTheirFixedOrder)
{
    // In a 64-bit build the text becomes "x86/64.dll". OSNAME is "x86" there too.
    const std::string bits = std::to_string(sizeof(void*) * 8);
    EXPECT_EQ(expand("$OSNAME/$ossize.$OSDLLEXT", kFromAllSources), "x86/" + bits + ".dll");
    EXPECT_EQ(expand("$OSNAME", kFromAllSources & ~kFromBuiltIns), "$OSNAME");

    // Set after the checks above, because from here on it hides the built-in value.
    test::setEnvironment("OSNAME", "mine");
    EXPECT_EQ(expand("$OSNAME", kFromAllSources), "mine");
    EXPECT_EQ(expand("$OSNAME", kFromBuiltIns), "x86");

    // The build tree's start.env, one folder above this program, defines KORVIDA.
    test::setEnvironment("KORVIDA", "elsewhere");
    // start.env wins over the variable "elsewhere", which shows up once that source is left out.
    EXPECT_EQ(expand("$KORVIDA", kFromAllSources), expand("$DirOfThisFile/installation", kFromStartEnv));
    EXPECT_EQ(expand("$KORVIDA", kFromAllSources & ~kFromStartEnv), "elsewhere");
}

TEST(Expansion, SystemTempEndsInASeparatorUnlessTheEnvironmentKnowsBetter)
{
    // Without the separator, "file" would run into the name of the folder.
    EXPECT_EQ(platform::toPath(fromUtf8(expand("${systemTEMP}file"))), test::scratchFolder() / "file");
    test::setEnvironment("SystemTemp", "mine");
    EXPECT_EQ(expand("$SystemTemp"), "mine");
}

TEST(StartEnv, ReadsOneSectionExactlyAsWritten)
{
    // The header may differ in case and carry a remark. A line is a comment just when its first
    // character is ; or #, so " ;indented" is an ordinary name. The first equals sign splits a
    // line, blanks count on both sides, and a later value replaces an earlier one. The second
    // [ENVIRONS] header ends the section, so "after" is not read.
    const VariableTable table = readSection("before=1\n"
                                            "[environs] ; a remark\r\n"
                                            "Plain=first\r\n"
                                            "\n"
                                            ";comment=1\n"
                                            "#comment=1\n"
                                            " ;indented=1\n"
                                            "no equals sign\n"
                                            "spaced = out \n"
                                            "sum=a=b\n"
                                            "empty=\n"
                                            "=nameless\n"
                                            "PLAIN=second\n"
                                            "[ENVIRONS]\n"
                                            "after=1\n");
    const std::pair<const char*, const char*> cases[] = {
        {"plain", "second"}, {" ;indented", "1"}, {"spaced ", " out "}, {"sum", "a=b"}, {"empty", ""}, {"", "nameless"},
    };
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(valueIn(table, name), expected) << name;
    for (const char* name : {"before", ";comment", "#comment", "no equals sign", "spaced", "after"})
        EXPECT_EQ(valueIn(table, name), "<unknown>") << name;
}

TEST(StartEnv, ALongLineGoesOnAsTheNextLine)
{
    // With "b=" in front, the filling makes 1023 characters. The "?" after it is dropped, and the
    // rest is read as a new line, which defines c.
    const std::string filling(1021, 'x');
    const VariableTable table = readSection("[ENVIRONS]\na=" + filling + "\r\nb=" + filling + "?c=rest");
    EXPECT_EQ(valueIn(table, "a"), filling);
    EXPECT_EQ(valueIn(table, "b"), filling);
    EXPECT_EQ(valueIn(table, "c"), "rest");
}

TEST(StartEnv, IsSearchedUpToTheDriveOrTheShare)
{
    using Folders = std::vector<std::u16string>;
    // The nearest folder comes first. Separators become forward slashes, except for the two that
    // open a share.
    EXPECT_EQ(startEnvFolders(u"C:\\a\\b\\plugin.dll"), (Folders{u"C:/a/b", u"C:/a", u"C:"}));
    EXPECT_EQ(startEnvFolders(u"\\\\server\\share\\a\\plugin.dll"),
              (Folders{u"\\\\server/share/a", u"\\\\server/share"}));
    EXPECT_EQ(startEnvFolders(u""), Folders{});
}

TEST(StartEnv, TheNearestFileCountsAloneAndItsSystemSectionWins)
{
    test::writeFile("start.env", "[ENVIRONS]\nparent=1\n");
    // The search climbs from bin/deep, which need not exist, and stops at this file, so "parent"
    // from the folder above stays unknown. The x86 section wins although the general one stands
    // later in the file, and the x64 section is ignored.
    const auto file = test::writeFile(platform::toPath(u"Büro/start.env"), "[ENVIRONS_x86]\nboth=system\n"
                                                                           "[ENVIRONS_x64]\nboth=other\n"
                                                                           "[ENVIRONS]\nboth=general\ngeneral=1");
    VariableTable table;
    mzComReadStartEnv(table, platform::fromPath(file.parent_path() / "bin" / "deep" / "plugin.dll"));

    EXPECT_EQ(valueIn(table, "both"), "system");
    EXPECT_EQ(valueIn(table, "general"), "1");
    EXPECT_EQ(valueIn(table, "parent"), "<unknown>");
    EXPECT_EQ(valueIn(table, "DirOfThisFile"), test::scratchFolder().generic_string() + "/Büro");
}

} // namespace
} // namespace ovarin
