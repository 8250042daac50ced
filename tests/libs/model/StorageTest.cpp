// Binary data, references and checksums on their way to a file and back.

#include "libs/model/storage/metaObjectCRCC.h"
#include "libs/platform/Text.h"
#include "tests/support/Scratch.h"
#include "tests/support/Trees.h"

#include <gtest/gtest.h>

namespace ovarin {
namespace {

using test::print;
using test::tree;
using Bytes = std::vector<std::uint8_t>;

/// A reference as it stands in a file.
std::string stored(const std::string& data)
{
    // The four bytes are a node number with the lowest byte first, so "0M0000" is number 3.
    // Written out like this, a reference takes up eight nodes: four keys with brackets of their
    // own besides MOREF's, and three values.
    return R"((MOREF (REFTRGPTR (CODE 0) (SIZE 4) (DATA ")" + data + R"("))))";
}

std::string written(const metaObjectC& object, TreeScope scope = TreeScope::nodeOnly)
{
    mzComStringC text;
    EXPECT_TRUE(object.serializeToText(text, scope));
    return platform::toUtf8(text.toU16String());
}

// With the hooks skipped, the references keep the numbers from the file instead of being turned
// into targets.
metaObjectC loaded(const std::string& text, LoadHooks hooks = LoadHooks::run)
{
    return metaObjectC::loadFromFile(platform::fromPath(test::writeFile("in.tr2", text)), Ownership::own, hooks);
}

metaObjectC savedAndLoaded(const metaObjectC& object, TreeScope scope = TreeScope::nodeOnly)
{
    const mzComStringC file = platform::fromPath(test::scratchFolder() / "out.tr2");
    EXPECT_NE(object.saveToFile(file, scope), 0);
    return metaObjectC::loadFromFile(file);
}

// Gives an empty text when the reference has no target.
std::string targetOfChild(const metaObjectC& parent, std::int32_t index)
{
    return print(metaObjectRefC(parent.childAt(index)).getTarget());
}

TEST(BinaryData, UsesTheSixBitCode)
{
    // Each character carries six bits, and the last one is filled up: 3 bytes take 4 characters, 4
    // bytes take 6, and 8 bytes take 11.
    const std::pair<Bytes, const char*> cases[] = {
        {{0, 0, 0, 0}, "000000"}, {{1, 0, 0, 0}, "0g0000"},     {{3, 0, 0, 0}, "0M0000"},
        {{0, 1, 0, 0}, "004000"}, {{0xFB, 0xFF, 0x7E}, ",;Z,"}, {Bytes(8, 0xFF), ";;;;;;;;;;Y"},
    };
    for (const auto& [bytes, text] : cases) {
        // The old child must disappear, as setBytes() replaces the whole content.
        const auto data = tree<metaObjBinDataC>("(B (OLD))");
        data.setBytes(bytes);
        EXPECT_EQ(print(data), "(B (CODE 0) (SIZE " + std::to_string(bytes.size()) + ") (DATA \"" + text + "\"))");

        // The filler differs from the expected bytes, so a byte that was not written would be
        // noticed.
        Bytes read(bytes.size(), 0x55);
        EXPECT_EQ(data.getBytes(read), std::ssize(bytes));
        EXPECT_EQ(read, bytes);
    }

    const auto none = tree<metaObjBinDataC>("(B)");
    // Without bytes there is no DATA node at all; the second argument ends up in CODE.
    none.setBytes({}, 7);
    EXPECT_EQ(print(none), "(B (CODE 7) (SIZE 0))");
}

TEST(BinaryData, WhatDoesNotFitIsNotWritten)
{
    // In turn: no data, a size beyond the four bytes of the destination, a negative size, and 11
    // characters where four bytes take 6. Each gives -1 and leaves the destination as it was.
    for (const char* text : {"(B)", R"((B (SIZE 5) (DATA "000000")))", R"((B (SIZE -1) (DATA "000000")))",
                             R"((B (SIZE 4) (DATA "00000000000")))"}) {
        Bytes destination(4, 0x55);
        EXPECT_EQ(tree<metaObjBinDataC>(text).getBytes(destination), -1) << text;
        EXPECT_EQ(destination, Bytes(4, 0x55));
    }
}

TEST(References, AreWrittenAsPositionsAndResolvedOnLoading)
{
    const auto root = tree("(R (A) (TARGET 1) (MOREF))");
    const auto reference = root.child<metaObjectRefC>();
    reference.setTarget(root.childAt(1));
    // In memory the reference holds something of a pointer's size; the four-byte position exists
    // only in the written form.
    EXPECT_EQ(reference.getRefTargetPtr().getSize(), static_cast<int>(sizeof(void*)));

    // R is number 1, A is 2 and TARGET is 3. The value of TARGET comes after it and does not
    // matter.
    const std::string file = "(R (A) (TARGET 1) " + stored("0M0000") + ")";
    EXPECT_EQ(written(root), file);
    // Saving converts a copy, so the reference in the open document still leads to its target.
    EXPECT_EQ(reference.getTarget(), root.childAt(1));
    EXPECT_EQ(targetOfChild(savedAndLoaded(root), 2), "(TARGET 1)");
    EXPECT_EQ(written(loaded(file)), file);
    EXPECT_EQ(print(loaded(file, LoadHooks::skip)), file);
}

TEST(References, AnUnsetOrMalformedOneDoesNotShiftLaterTargets)
{
    // The odd reference stands before the target. If saving and loading counted its nodes
    // differently, the first reference would land on a neighbour such as (LATER).
    for (const std::string odd :
         {"(MOREF)", "(MOREF (REFTRGPTR (SIZE 0) 1 2 3 4 5 6 7 8))", "(MOREF (KEPT (MOREF)))"}) {
        const auto root = tree("(R (MOREF) " + odd + " (TARGET) (LATER))");
        metaObjectRefC(root.childAt(0)).setTarget(root.findChild(u"TARGET"));
        const auto again = savedAndLoaded(root);
        EXPECT_EQ(targetOfChild(again, 0), "(TARGET)") << odd;
        EXPECT_EQ(targetOfChild(again, 1), "") << odd;
    }

    // The root, an unset reference and a whole one of eight nodes come before the target: it is number 11.
    EXPECT_EQ(targetOfChild(loaded("(R (MOREF) " + stored("2M0000") + " (TARGET) (LATER))"), 1), "(TARGET)");
}

TEST(References, OneInsideAnotherSurvives)
{
    const auto root = tree("(R (MOREF (MOREF)) (TARGET))");
    // The outer reference is unset, yet its child has to survive the save, since the reference
    // under test is stored there.
    const auto innerOf = [](const metaObjectC& top) { return top.child<metaObjectRefC>().child<metaObjectRefC>(); };
    innerOf(root).setTarget(root.childAt(1));
    EXPECT_EQ(print(innerOf(savedAndLoaded(root)).getTarget()), "(TARGET)");
}

TEST(References, ATargetOutsideTheSavedNodesIsWrittenAsZero)
{
    const auto root = tree("(R (PART (MOREF)) (SIBLING))");
    const auto part = root.child<metaObjectC>(u"PART");
    part.child<metaObjectRefC>().setTarget(root.childAt(1));

    EXPECT_EQ(written(part), "(PART " + stored("000000") + ")");
    // With the siblings, PART is 1, the reference takes 2 to 9 and SIBLING is 10. Without them
    // SIBLING has no number, and 0 is written.
    EXPECT_EQ(written(part, TreeScope::withSiblings), "(PART " + stored("2w0000") + ") (SIBLING)");
    EXPECT_EQ(targetOfChild(savedAndLoaded(part, TreeScope::withSiblings), 0), "(SIBLING)");
}

TEST(References, ANumberThatNamesNoLastingNodeResolvesToNone)
{
    // Of the 17 nodes, 4 to 9 and 12 to 17 are the bytes of the two references.
    for (const char* data : {"000000", "100000", "2g0000", "300000", "4g0000", "4w0000", ";;;;;M", "", "?"}) {
        // The first reference holds number 1, the root, in every round, which shows that a bad
        // number in the second does not disturb it.
        const auto root = loaded("(R " + stored("0g0000") + " " + stored(data) + ")");
        EXPECT_EQ(metaObjectRefC(root.childAt(0)).getTarget(), root.getHandle());
        EXPECT_EQ(targetOfChild(root, 1), "") << data;
    }
}

TEST(Checksum, IsRenewedInTheDocumentAndTheFile)
{
    // 0xCBF43926 is the check value of CRC-32, that of "123456789".
    const auto root = tree(R"((123 "45" (MOCRC (CRCTYPE 5) (CRCVALUE 1)) (67 _ "89")) (UNCOUNTED))");
    // The counted text is 123, 45, 67 and 89; the empty value, the checksum's own node and the
    // sibling of the root add nothing. 0xCBF43926 does not fit a signed 32-bit number and is
    // stored as 3421780262 - 4294967296 = -873187034.
    const std::string expected = R"((123 "45" (MOCRC (CRCTYPE 0) (CRCVALUE -873187034)) (67 _ "89")))";
    EXPECT_EQ(print(savedAndLoaded(root)), expected);
    // Unlike a reference, a checksum is also updated in the document that was saved.
    EXPECT_EQ(print(root), expected);

    EXPECT_EQ(written(tree("(MOCRC)")), "(MOCRC)");
}

TEST(Checksum, TakesAllNumbersForTheSameAndSkipsStorages)
{
    const auto root = tree(R"((A 1 (MOREF "x") (B 2.5 "t")) (C))");
    // Keys and texts go in as they are, and each number as "VAL". MOREF is left out together with
    // its content, so the "x" does not appear.
    EXPECT_EQ(metaObjectCRCC::computeChecksum(root.getHandle(), TreeScope::nodeOnly).text, "AVALBVALt");
    EXPECT_EQ(metaObjectCRCC::computeChecksum(root.getHandle(), TreeScope::withSiblings).text, "AVALBVALtC");
}

TEST(Checksum, CoversItsTargetOrElseItsParent)
{
    const auto root = tree(R"((R (123456789 (MOCRC (MOREF))) (SUB "b") (AFTER)))");
    const auto checksum = root.child<metaObjectC>(u"123456789").child<metaObjectCRCC>();
    // The value is renewed by saving, so the tree must be written before the field is read. The
    // field is signed, hence the cast.
    const auto valueAfterSaving = [&] {
        written(root);
        return static_cast<std::uint32_t>(checksum.child<metaObjIntC>(u"CRCVALUE").get());
    };

    checksum.getTargetRef().setTarget(root.findChild(u"SUB"));
    EXPECT_EQ(valueAfterSaving(), 0xF378BEF8U); // "SUBb"
    const auto again = savedAndLoaded(root);
    EXPECT_EQ(written(again), written(root));
    EXPECT_EQ(targetOfChild(metaObjectC(again.childAt(0).firstChild()), 0), R"((SUB "b"))");

    // With its target gone, the checksum falls back to its parent, whose key is the text
    // "123456789".
    root.removeChild(u"SUB");
    EXPECT_EQ(valueAfterSaving(), 0xCBF43926U);
}

TEST(CustomStorages, ATreeWithoutThemIsNotCopied)
{
    const auto root = tree("(A (B 1)) (MOCRC)");
    // An invalid result means that no copy was needed. The scope decides: MOCRC is a sibling of
    // the root and counts only when siblings are saved.
    EXPECT_FALSE(metaObjectCustomStorageC::prepareSaveCopy(root.getHandle(), TreeScope::nodeOnly).isValid());
    EXPECT_TRUE(metaObjectCustomStorageC::prepareSaveCopy(root.getHandle(), TreeScope::withSiblings).isValid());

    // The old text shows that a failed call empties its output.
    mzComStringC text = "old";
    EXPECT_FALSE(metaObjectC().serializeToText(text));
    EXPECT_EQ(text, "");
}

TEST(CustomStorages, NoTreeIsTooDeepOrTooWideForThePasses)
{
    constexpr int kNodes = 30'000;
    const auto root = metaObjectC::createRoot(u"R");
    metaObjectC deepest = root.as<metaObjectC>();
    // Each round adds one child to the root and one level to the chain, so a pass that recursed
    // per level or per sibling would need 30,000 stack frames.
    for (int i = 0; i < kNodes; ++i) {
        root.createChild(u"WIDE");
        deepest = deepest.addChild<metaObjectC>(u"DEEP");
    }
    root.addChild<metaObjectRefC>().setTarget(deepest.getHandle());

    const auto copy = metaObjectCustomStorageC::prepareSaveCopy(root.getHandle(), TreeScope::nodeOnly);
    // The root is 1, the first WIDE is 2, and the chain takes 3 to 30,002, all before the second
    // WIDE.
    EXPECT_EQ(copy.child<metaObjectRefC>().getStoredNumber(), 2U + kNodes);
    metaObjectCustomStorageC::runLoadHooks(copy.getHandle(), TreeScope::nodeOnly);
    EXPECT_EQ(print(copy.child<metaObjectRefC>().getTarget()), "(DEEP)");
}

} // namespace
} // namespace ovarin
