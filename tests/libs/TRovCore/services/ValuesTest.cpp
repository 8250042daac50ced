/*
 * Exercises variants, variant arrays, paths and the text resolver against a controllable runtime.
 * Most checks turn values into a short "type=text" form and compare that, so type and content are
 * tested together. The fixture's control object can make a service fail or define a variable, and
 * this has to happen before the value under test is created or resolved. The path tests also copy
 * and remove real files in a scratch folder.
 */
#include "libs/TRovCore/api/mzScriptSymbolRefI.h"
#include "libs/TRovCore/loader/values/mzComPathC.h"
#include "libs/TRovCore/loader/values/mzComResolve.h"
#include "libs/platform/Text.h"
#include "tests/libs/TRovCore/services/RuntimeFixture.h"
#include "tests/support/MessageBoxRecorder.h"
#include "tests/support/Scratch.h"

namespace ovarin {
namespace {

using Values = test::RuntimeFixture;

mzComStringC described(const mzComVariantC& value)
{
    return value.typeName() + "=" + value.toDebugString();
}

mzComStringC described(const mzComVariantArrayC& array)
{
    mzComStringC text;
    for (int i = 0; i < array.size(); ++i)
        text += described(array[i]) + ";";
    return text;
}

TEST_F(Values, AVariantKeepsTheTypeItWasGiven)
{
    const mzComVariantArrayC all{mzComVariantC(),
                                 7,
                                 2.5,
                                 true,
                                 "a",
                                 u"ä",
                                 test::objectGiving(1),
                                 mzComPtrC(),
                                 mzComVariantC(mzComVariantArrayC{1})};
    // An empty variant has neither type name nor text and prints as "=;". A null object pointer
    // gives the same, so it counts as empty, not as an object. A nested array shows its type but
    // no elements.
    EXPECT_EQ(described(all), u"=;int=7;double=2.5;bool=true;string=a;string=ä;object=;=;array=;");
}

TEST_F(Values, StrictAndConvertingReads)
{
    // One row holds a value and what its reads must give. An empty integer means that both getInt
    // and asInt fail, as for 1e300, which no int can hold. A null strictText means that asString
    // refuses the value, while text is what the converting getString gives: 7 is refused by the
    // first and read as "7" by the second.
    const struct {
        mzComVariantC value;
        bool isInt;
        std::optional<int> integer;
        const char* strictText;
        const char* text;
    } cases[] = {
        {7, true, 7, nullptr, "7"},        {"1", false, 1, "1", "1"},
        {"x", false, {}, "x", "x"},        {1e300, false, {}, nullptr, "1e+300"},
        {{}, false, {}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(described(c.value));
        EXPECT_EQ(c.value.isInt(), c.isInt);
        // A failed read leaves its out value empty, not as it was.
        for (const auto read : {&mzComVariantC::getInt, &mzComVariantC::asInt}) {
            // Starts at -1 because a failed read must leave 0, and a start of 0 would hide an
            // untouched value.
            int integer = -1;
            EXPECT_EQ((c.value.*read)(integer) == kStatusOk, c.integer.has_value());
            EXPECT_EQ(integer, c.integer.value_or(0));
        }
        mzComStringC text = "old";
        EXPECT_EQ(c.value.asString(text) == kStatusOk, c.strictText != nullptr);
        EXPECT_EQ(text, c.strictText);
        EXPECT_EQ(c.value.toStringValue(), c.strictText);
        EXPECT_EQ(c.value.getString(text) == kStatusOk, c.text != nullptr);
        EXPECT_EQ(text, c.text);
        // No row converts to a bool, not even 7, and the failed read must turn the true into
        // false.
        bool flag = true;
        EXPECT_NE(c.value.getBool(flag), kStatusOk);
        EXPECT_FALSE(flag);
    }
}

TEST_F(Values, AVariantHoldsItsObjectUntilItIsReplaced)
{
    const mzIDispatchC object = test::objectGiving(1);
    mzComVariantC value = 5;
    value.setObject(object);
    mzComVariantC copy;
    EXPECT_TRUE(copy.isEmpty());
    copy = value;
    // The three references belong to object, value and copy.
    EXPECT_EQ(test::referenceCount(object.iface()), 3U);

    mzComPtrC read;
    EXPECT_EQ(copy.getObject(read), kStatusOk);
    EXPECT_EQ(read.iface(), object.iface());
    value.setString("text");
    copy.clear();
    EXPECT_NE(copy.getObject(read), kStatusOk);
    // The read above made it four. Replacing the value's content, clearing the copy and the failed
    // getObject, which empties read, each give one back, so the local object is the last holder.
    EXPECT_EQ(test::referenceCount(object.iface()), 1U);
}

TEST_F(Values, OnlyAReadableSymbolReferenceIsResolved)
{
    struct Reference : defMZCOMWrapperNewT<mzScriptSymbolRefI> {
        explicit Reference(std::int32_t given) : flags(given) {}
        mzStatus getValue(mzComVariantC& value) override { return value.setInt(42); }
        mzStatus getFlags(std::int32_t& out) override
        {
            out = flags;
            return kStatusOk;
        }
        std::int32_t flags;
    };
    // 3 and 2 differ in the lowest bit alone, and without that bit the reference stays an object.
    // A value that is no reference passes through unchanged.
    EXPECT_EQ(described(mzComVariantC(makeComObject<Reference>(3).get()).resolveSymbolRef()), "int=42");
    EXPECT_EQ(described(mzComVariantC(makeComObject<Reference>(2).get()).resolveSymbolRef()), "object=");
    EXPECT_EQ(described(mzComVariantC(5).resolveSymbolRef()), "int=5");
}

TEST_F(Values, ArrayElementsWriteThroughAndCopiesDoNot)
{
    mzComVariantArrayC array{1, "two"};
    const mzComVariantArrayC before = array;
    // Growing adds empty elements, so the array is 1, "two", empty, empty. The writes below fill
    // the last two with 3.5 and "two", and removing the first leaves "two", 3.5, "two".
    array.resize(4);
    EXPECT_EQ(described(array[2] = 3.5), "double=3.5");
    array[3] = array[1];
    array.removeAt(0);
    mzComVariantC copy = array[0];
    copy = 9;
    EXPECT_EQ(described(array), "string=two;double=3.5;string=two;");

    mzComVariantC packed;
    packed = before;
    // Reading the packed array replaces the three elements with the two that were saved before any
    // change.
    EXPECT_EQ(packed.asArray(array), kStatusOk);
    EXPECT_EQ(described(array), "int=1;string=two;");
}

TEST_F(Values, BeyondItsEndsAnArrayIsEmptyAndUnchanged)
{
    mzComVariantArrayC array{1};
    // These are the nearest positions outside an array of one element. Writing there is dropped
    // without an error, and the element reads back as empty.
    for (const int index : {-1, 1}) {
        EXPECT_TRUE((array[index] = 5).isEmpty());
        EXPECT_NE(array.removeAt(index), kStatusOk);
    }
    EXPECT_NE(array.resize(-1), kStatusOk);
    EXPECT_EQ(described(array), "int=1;");
}

TEST_F(Values, WithoutTheArrayServiceVariantsStillWork)
{
    control.setFault(standin::Fault::ArrayService, true);
    test::MessageBoxRecorder boxes;
    mzComVariantArrayC array{1};
    mzComVariantC value = 5;
    EXPECT_EQ(described(value), "int=5");
    EXPECT_NE(value.asArray(array), kStatusOk);
    // An array without its service is empty, and assigning it clears the 5 instead of keeping it.
    value = array;
    EXPECT_TRUE(value.isEmpty());
    EXPECT_TRUE(array[0].isEmpty());
    EXPECT_EQ(boxes.shown().at(0).text, "Error Load Service:getVariantArrayService");
}

TEST_F(Values, WithoutTheVariantServiceAnArrayTakesNothing)
{
    control.setFault(standin::Fault::VariantService, true);
    test::MessageBoxRecorder boxes;
    mzComVariantArrayC array;
    // The array itself can be built here, but its element cannot, so the append fails and the size
    // stays 0.
    EXPECT_NE(array.append(1), kStatusOk);
    EXPECT_EQ(array.size(), 0);
    EXPECT_EQ(boxes.shown().at(0).text, "Error Load Service:getVariantService");
}

TEST_F(Values, PathsAreTakenApartAndPutTogether)
{
    const mzComPathC file("C:\\pool\\parts/bolt.m8.dwg");
    // The base name is what follows the last separator of either kind, with its inner dot kept.
    EXPECT_EQ(file.baseName(), "bolt.m8.dwg");
    EXPECT_EQ(file.directory().combine("nut.dwg").toString(), "C:/pool/parts/nut.dwg");
    // The expected text is made by the standard library, so the check holds whichever separator
    // the platform prefers.
    EXPECT_EQ(mzComPathC("a/b").toNativeString(), mzComStringC(std::filesystem::path("a/b").make_preferred().string()));

    mzComPathC copy;
    copy = file;
    const mzComPathC second = copy;
    copy = mzComPathC("other");
    EXPECT_EQ(second.toString(), file.toString());
}

TEST_F(Values, PathsReachTheFileSystem)
{
    // The length is given because the text contains a zero byte, where a plain literal would end.
    // A copy in text mode could also alter the line ending or stop at 0x1A.
    const std::string bytes("a\r\n\x1A\0b", 6);
    const mzComPathC source(platform::fromPath(test::writeFile("source.bin", bytes)));
    const mzComPathC folder = source.directory().combine(u"Größe/inner");
    const mzComPathC target = folder.combine("copy.bin");

    // Copying does not create the missing folder. Afterwards makePath succeeds twice, as an
    // existing folder is no error, but it fails on a path that names a file.
    EXPECT_FALSE(source.copyTo(target.toString()));
    EXPECT_TRUE(folder.makePath());
    EXPECT_TRUE(folder.makePath());
    EXPECT_FALSE(source.makePath());
    EXPECT_TRUE(source.copyTo(target.toString()));
    EXPECT_EQ(test::readFile(platform::toPath(u"Größe/inner/copy.bin")), bytes);
    EXPECT_TRUE(target.exists());
    EXPECT_TRUE(target.remove());
    EXPECT_FALSE(target.exists());
    EXPECT_FALSE(target.remove());
}

TEST(OldPathService, AssignsThroughTheTextAndCannotDestroy)
{
    standin::RuntimeControl& control = standin::runtimeControl();
    control.setFault(standin::Fault::PathService2, true);
    {
        const mzComPathC source("a/b");
        mzComPathC target("c");
        target = source;
        EXPECT_EQ(target.toString(), "a/b");
    }
    // Both wrappers are gone here, yet three path objects still live, since the older service
    // offers no way to destroy them. The reset below keeps this count and the fault out of later
    // tests.
    EXPECT_EQ(control.liveCounts().paths, 3U);
    control.reset();
}

TEST_F(Values, TheResolverExpandsWhatItKnows)
{
    control.setVariable(u"Pool", u"D:/pool");
    test::setEnvironment("OVARIN_USER", "kim");
    // Names are found whatever their case, with or without braces. An unknown name and a lone
    // percent sign stay as they are, and with flags of 0 nothing is expanded.
    EXPECT_EQ(mzComResolve("$POOL/%ovarin_user%/${pool}x/$UNKNOWN 5%", 63), "D:/pool/kim/D:/poolx/$UNKNOWN 5%");
    EXPECT_EQ(mzComResolve("$POOL", 0), "$POOL");
}

} // namespace
} // namespace ovarin
