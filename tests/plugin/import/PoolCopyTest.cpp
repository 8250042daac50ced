/*
 * Checks that a PoolCopy makes a copy of a file in its pool folder under a requested name and
 * removes it when it is destroyed. The tests list the whole scratch folder before and after, so
 * anything left behind or lost shows.
 */
#include "plugin/import/PoolCopy.h"

#include "libs/platform/Text.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

#include <set>

namespace ovarin {
namespace {

namespace fs = std::filesystem;

class PoolCopyTest : public testing::Test {
protected:
    PoolCopyTest()
    {
        // Lies next to the pool, so an entry that climbs out with ".." would find a real file; a
        // refusal cannot come from the file being absent.
        test::writeFile("secret.dwg", "outside");
        test::writeFile("pool/part.dwg", "part");
        test::writeFile("pool/sub/deep.dwg", "deep");
    }

    static mzComStringC inScratch(const char* name) { return platform::fromPath(test::scratchFolder() / name); }
    static mzComPathC pool() { return mzComPathC(inScratch("pool")); }
    static fs::path pathOf(const PoolCopy& copy) { return platform::toPath(copy.file().toU16String()); }

    /// Files and folders.
    static std::set<fs::path> everything() { return {fs::recursive_directory_iterator(test::scratchFolder()), {}}; }
};

TEST_F(PoolCopyTest, OnlyAFileInThePoolIsCopiedAndNothingIsLeft)
{
    // A null content means that make must refuse the entry. An entry may pass through ".." as long
    // as it ends inside the pool, as "./sub/../part.dwg" does.
    const std::pair<mzComStringC, const char*> rows[] = {
        {"part.dwg", "part"},
        {"sub\\deep.dwg", "deep"},
        {"./sub/../part.dwg", "part"},
        {"", nullptr},
        {".", nullptr},
        {"sub", nullptr},
        {"missing.dwg", nullptr},
        {"../secret.dwg", nullptr},
        {"..\\secret.dwg", nullptr},
        {"sub/../../secret.dwg", nullptr},
        {".. /secret.dwg", nullptr},
        {"/part.dwg", nullptr},
        {"C:part.dwg", nullptr},
        {inScratch("secret.dwg"), nullptr},
    };
    const auto before = everything();
    for (const auto& [entry, content] : rows) {
        SCOPED_TRACE(entry);
        {
            // The inner scope ends the life of the copy, and with it the copied file, before the
            // folder is listed again.
            PoolCopy copy(pool());
            ASSERT_EQ(copy.make(entry, "Block_1.dwg"), content != nullptr);
            if (content) {
                EXPECT_EQ(test::readFile("pool/Block_1.dwg"), content);
            }
        }
        EXPECT_EQ(everything(), before);
    }
}

TEST_F(PoolCopyTest, ANameThatIsTakenIsUsedInAFolderOfItsOwn)
{
    const auto before = everything();
    {
        // The name asked for belongs to a file of the pool, which must not be overwritten. These
        // objects live at the same time, so their copies must not collide with each other either.
        PoolCopy ontoItself(pool());
        PoolCopy ontoAnother(pool());
        PoolCopy failing(pool());
        ASSERT_TRUE(ontoItself.make("part.dwg", "part.dwg"));
        ASSERT_TRUE(ontoAnother.make("sub/deep.dwg", "part.dwg"));
        EXPECT_FALSE(failing.make("missing.dwg", "part.dwg"));

        EXPECT_EQ(pathOf(ontoAnother).filename(), "part.dwg");
        EXPECT_EQ(test::readFile(pathOf(ontoItself)), "part");
        EXPECT_EQ(test::readFile(pathOf(ontoAnother)), "deep");
    }
    EXPECT_EQ(everything(), before);
    // The source of the first copy had the same name as the copy, so removing the copy must not
    // take the source with it.
    EXPECT_EQ(test::readFile("pool/part.dwg"), "part");
}

} // namespace
} // namespace ovarin
