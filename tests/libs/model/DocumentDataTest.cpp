// What documents carry besides geometry: creation options, attributes, names, and the shell around a native drawing.

#include "libs/TRovCore/loader/component/defMZCOMWrapperNewT.h"
#include "libs/TRovCore/loader/component/mzComObjPtrT.h"
#include "libs/TRovCore/loader/engine/Engine.h"
#include "libs/TRovCore/loader/engine/mzIDispatchC.h"
#include "libs/model/shell/ShellDocument.h"
#include "libs/platform/Text.h"
#include "standins/runtime/RuntimeAccess.h"
#include "tests/support/Scratch.h"
#include "tests/support/Trees.h"

#include <gtest/gtest.h>

#include <ctime>

namespace ovarin {
namespace {

using test::print;
using test::tree;

// A default is used when the setting is missing, empty or not stored as text. A text that is no
// number counts as a value and reads as 0.
TEST(CreationOptions, OnlyAnEmptyValueGivesTheDefault)
{
    const auto options = tree<mDocumentCreationOptionsC>(R"((CREAOPTS (CREAOPTSETS
        (CREAOPTSET (VAL "Zero") (KEY "Name"))
        (CREAOPTSET (KEY "Zero") (VAL "0"))
        (CREAOPTSET (KEY "Zero") (VAL "5"))
        (CREAOPTSET (KEY "Negative") (VAL "-12"))
        (CREAOPTSET (KEY "Word") (VAL "yes"))
        (CREAOPTSET (KEY "Empty") (VAL ""))
        (CREAOPTSET (KEY "Number") (VAL 3))
        (CREAOPTSET (KEY " Padded") (VAL "3")))))");
    // The first of two equal keys wins, so "Zero" is 0 and not 5, and the value "Zero" stored
    // under "Name" is not taken for a key. The requested key is trimmed but the stored one is not:
    // " Negative\t" is found, while " Padded" is looked up as "Padded" and misses the entry with
    // the blank. Case matters too, as "zero" shows.
    const std::pair<const char*, int> cases[] = {{"Zero", 0},   {" Negative\t", -12}, {"Word", 0},    {"Empty", 7},
                                                 {"Number", 7}, {"Padded", 7},        {" Padded", 7}, {"zero", 7}};
    for (const auto& [key, expected] : cases)
        EXPECT_EQ(options.getSetting(key).getValInt(7), expected) << key;

    EXPECT_EQ(options.getSetting("Name").getValOr("default"), "Zero");
    EXPECT_EQ(options.getSetting("Empty").getValOr("default"), "default");
    // Options without a tree cannot take a new setting, so the request to add one still ends in
    // the default.
    EXPECT_EQ(mDocumentCreationOptionsC().getSetting("Name", true).getValOr("default"), "default");
}

TEST(CreationOptions, ASettingIsAddedOnlyOnRequestAndOnlyOnce)
{
    const auto document = tree<mDocumentC>("(FIGURE)");
    EXPECT_FALSE(document.getCreationOptions().getSetting("A").isValid());
    // Reading creates the two containers in the document, but not the missing setting itself.
    EXPECT_EQ(print(document), "(FIGURE (CREAOPTS (CREAOPTSETS)))");

    // The key is trimmed before it is stored, so the next call finds "A" and adds no second entry.
    document.getCreationOptions().getSetting(" A ", true);
    document.getCreationOptions().getSetting("A", true);
    EXPECT_EQ(print(document), R"((FIGURE (CREAOPTS (CREAOPTSETS (CREAOPTSET (KEY "A"))))))");
}

TEST(CreationOptions, CollectsKeysByPrefix)
{
    const auto settings = tree<mDocumentCreationOptionSettingsC>(R"((CREAOPTSETS
        (CREAOPTSET (KEY "Ovr_2")) (CREAOPTSET (KEY "ovr_3")) (CREAOPTSET (KEY "XOvr_4")) (OTHER (KEY "Ovr_5"))
        (CREAOPTSET) (CREAOPTSET (KEY "Ovr_1"))))");
    // The prefix is trimmed and compared with case at the start of the key, which rules out
    // "ovr_3" and "XOvr_4". Entries under another name or without a key are passed over, and the
    // rest keep the order of the tree.
    EXPECT_EQ(settings.collectKeys(" Ovr_ "), (pageMemC<mzComStringC>{"Ovr_2", "Ovr_1"}));
}

TEST(CreationOptions, TheFirstPairOfAKeyGivesItsAttributesAsText)
{
    const auto map = tree<mDocumentCreationOptionAttrMapC>(R"((CREAOPTATTRMAP
        (OTHER (CREAOPTATTRMAPKEY "DEFAULTATTR"))
        (PAIR)
        (PAIR (CREAOPTATTRMAPKEY "DEFAULTATTR") (EXTATTRLIST
            (EXTATTRSTR (NAME "A") (VALUE "text"))
            (EXTATTRVAR (NAME "B") (VALUE "$D"))
            (EXTATTRVAL (NAME "C") (VALUE 3))
            (EXTATTRVAL (NAME "D") (VALUE 0.6666666666666666))
            (EXTATTRVAL (NAME "E") (VALUE "5"))
            (EXTATTRSTR (NAME "F") (VALUE 5))
            (UNKNOWN (NAME "G") (VALUE "x"))
            1))
        (PAIR (CREAOPTATTRMAPKEY "DEFAULTATTR") (EXTATTRLIST))))");

    mzComStringC text;
    for (const mExtAttrBaseC& attribute : map.find("DEFAULTATTR").getValueList())
        text += attribute.getName() + "=" + attribute.getValueText() + ";";
    // The entry's name decides how its value is read. A value entry wants a number, so the text
    // "5" gives 0, and a string entry wants text, so the number 5 gives nothing. D is written with
    // 14 significant digits. An unknown entry keeps its name but has no value, and the bare 1 has
    // neither.
    EXPECT_EQ(text, "A=text;B=$D;C=3;D=0.66666666666667;E=0;F=;G=;=;");
    // Here the key is compared as given, so the trailing blank finds nothing. Settings trim
    // theirs.
    EXPECT_EQ(map.find("DEFAULTATTR ").getValueList().count(), 0);
}

TEST(ShellDocument, ACheckInIsWritten)
{
    const pShellHeaderC header = pShellHeaderC::createNew();
    // The document writes into the header's tree, which is why saving the header below stores what
    // was set here.
    const pShellDocCheckinC document(header.getDocument());
    for (const char* name : {"IDNR", "DN"}) {
        const pShellVarDescC description = document.getVariables().addVar();
        description.setVarName(name);
        description.setVarType("T");
    }
    const pShellVarValueC value = document.getCurVarSet().addVar();
    value.setVarName("IDNR");
    value.setVarValue("B1");
    document.getUsedFiles().add("C:/B1_Mod.dwg");
    document.getUsedFiles().add("C:/B1.bmp");
    document.getWantFiles().add("B1_Mod.dwg");
    document.getBitmaps().add("B1.bmp");
    document.getViewNames().add("view");
    document.setDefaultNN("name");
    document.setDefaultNB("$IDNR.");
    document.setCadIdent("ident");
    document.setCadSystem("overwritten");
    // Setting a value again replaces it, so the file has a single CADSYSTEM entry.
    document.setCadSystem("ACAD2D");
    document.setPreview("preview");

    ASSERT_NE(header.saveToFile(platform::fromPath(test::scratchFolder() / "checkin.tr2")), 0);
    // Both sides are put on one line first, so the comparison does not depend on the line breaks
    // or indentation of the writer.
    EXPECT_EQ(test::oneLine(test::readFile("checkin.tr2")), test::oneLine(R"((CHECKINOUT (DOCUMENT
        (VARIABLES (VAR (VARNAME "IDNR") (VARTYPE "T")) (VAR (VARNAME "DN") (VARTYPE "T")))
        (CURVARSET (VAR (VARNAME "IDNR") (VARVALUE "B1")))
        (USEDFILES "C:/B1_Mod.dwg" "C:/B1.bmp") (WANTFILES "B1_Mod.dwg") (BITMAPS "B1.bmp") (VIEWNAMES "view")
        (DEFAULTNN "name") (DEFAULTNB "$IDNR.") (CADIDENT "ident") (CADSYSTEM "ACAD2D") (PREVIEW "preview"))))"));
}

TEST(ShellDocument, ACheckOutIsRead)
{
    const auto file = test::writeFile("checkout.trn", R"((CHECKINOUT (DOCUMENT
        (WANTFILES "nut.dwg" "other.dwg") (MIDENT "{nut}") (NORMIDENT "Nut M8")
        (CREAOPTS (CREAOPTSETS (CREAOPTSET (KEY "FileName") (VAL "Nut")))))))");
    const auto header = metaObjectC::loadFromFile<pShellHeaderC>(platform::fromPath(file));
    const pShellDocCheckoutC document(header.getDocument());

    EXPECT_EQ(document.getWantFiles().getAt(0), "nut.dwg");
    EXPECT_EQ(document.getMident(), "{nut}");
    EXPECT_EQ(document.getNormIdent(), "Nut M8");
    EXPECT_EQ(document.getCreationOptions().getSetting("FileName").getVal(), "Nut");

    // Starts as true to show that the read clears it. The tree has no document at all, and the
    // chain still ends in an empty text instead of failing on the way.
    bool ok = true;
    EXPECT_EQ(tree<pShellHeaderC>("(CHECKINOUT)").getDocument().getWantFiles().getAt(0, &ok), "");
    EXPECT_FALSE(ok);
}

/// Answers with the call that it received, or fails for a limit of 13.
class EchoingHasher : public defMZCOMWrapperNewT<mzIDispatch> {
public:
    mzStatus invokeByName(const mzComStringC& name, std::uint32_t, const mzComVariantArrayC& arguments,
                          mzComVariantC& result, mzComPtrT<mzIException>&) override
    {
        const mzComStringC limit = arguments[2].toString();
        result = name + " " + arguments[0].toStringValue() + " " + arguments[1].toStringValue() + " " + limit;
        // The result is already filled when the call fails, so a caller that looks at the text and
        // not at the status would be noticed.
        return limit == "13" ? kStatusFailed : kStatusOk;
    }
};

class Names : public testing::Test {
protected:
    Names() { mzComInitialize(1); }

    ~Names() override
    {
        // Drops the class that a test registered, since the tests without a catalogue depend on
        // there being none.
        standin::runtimeControl().reset();
        mzComUninitialize();
    }

    static mzComStringC limited(const std::string& name, const std::string& shortName, std::int32_t limit)
    {
        // The names are put into the tree text unchanged, so they must not contain a quotation
        // mark.
        return tree("(D (NAME \"" + name + "\") (SHORTNAME \"" + shortName + "\"))").getNameLimited(limit);
    }
};

TEST_F(Names, AreShortenedStepByStep)
{
    EXPECT_EQ(limited("A name of far more than sixteen", "short", -1), "A name of far more than sixteen");
    // The name may be exactly as long as the limit. At 4 its five characters no longer fit and the
    // short name is used.
    EXPECT_EQ(limited("Shaft", "S", 5), "Shaft");
    EXPECT_EQ(limited("Shaft", "S", 4), "S");
    // A short name must stay below the limit, and -1 stands for 16 here. This one has 15
    // characters and is kept, while the next has 16 and loses its blanks and punctuation, which
    // leaves 11.
    EXPECT_EQ(limited("", "Hex nut M8 x 20", -1), "Hex nut M8 x 20");
    EXPECT_EQ(limited("", "Hex nut M8 x 1,0", -1), "HexnutM8x10");
    // Letters outside ASCII survive the stripping, and the ten characters left are still enough.
    EXPECT_EQ(limited("", "Größe - 12345 - ", -1), u"Größe12345");

    // Too short or too long once stripped, and no catalogue to ask.
    EXPECT_EQ(limited("", "123456789", 9), "ZRK_3421780262");
    // Nine characters remain after stripping, one fewer than the shortest accepted above. The next
    // name has 16 and nothing to strip, so it stays too long.
    EXPECT_EQ(limited("", "1-2-3-4-5-6-7-8-9", -1), "ZRK_0186014391");
    EXPECT_EQ(limited("", "Abcdefghijklmno2", -1), "ZRK_0467114834");
}

TEST_F(Names, TheCatalogueIsAskedForAnIdentifier)
{
    standin::runtimeControl().setClass("dadadari.vadovo", [] { return mzComPtrC(new EchoingHasher); });

    // The echo shows what is asked: the text of the first tree without its neighbour, the
    // permitted characters and the limit of 16. The empty NAME and SHORTNAME entries were added by
    // reading them.
    EXPECT_EQ(tree("(D) (NEXT)").getNameLimited(),
              "MD5Calculate (D (NAME) (SHORTNAME)) abcdefghijklmnopqrstuvwxyz0123456789 16");
    EXPECT_TRUE(limited("", "123456789", 9).startsWith("MD5Calculate (D "));
    // The hasher fails for 13, so its text is ignored and a name is made locally.
    EXPECT_TRUE(limited("", "", 13).startsWith("ZRK_"));
}

TEST_F(Names, TheLastResortCountsAndTellsTheTime)
{
    const std::time_t before = std::time(nullptr);
    mzComStringC first = limited("", "", -1);
    // An object without a tree takes the same path and draws from the same counter.
    mzComStringC second = metaObjectC().getNameLimited();

    EXPECT_EQ(first.takeToken("_"), "ZRK");
    EXPECT_EQ(second.takeToken("_"), "ZRK");
    // The tokens must be taken in this order, because each call removes one from the front. After
    // the prefix and the counter, the time is what is left in first, and it must lie between the
    // two clock readings.
    EXPECT_EQ(second.takeToken("_").toInt(), first.takeToken("_").toInt() + 1);
    EXPECT_GE(first.toDouble(), static_cast<double>(before));
    EXPECT_LE(first.toDouble(), static_cast<double>(std::time(nullptr)));
}

} // namespace
} // namespace ovarin
