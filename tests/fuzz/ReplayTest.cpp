/*
 * Runs each seed document through the linked subject in all its variants and reports an exception
 * as a failure that names the file and the variant.
 */
#include "tests/fuzz/Seeds.h"
#include "tests/fuzz/Subject.h"
#include "tests/support/Scratch.h"

#include <gtest/gtest.h>

namespace ovarin {
namespace {

TEST(Replay, SeedsAndFindingsInEveryVariant)
{
    const auto files = test::seedFiles();
    // Without files the loops would pass having tested nothing.
    ASSERT_FALSE(files.empty());
    for (const std::filesystem::path& file : files) {
        for (std::size_t variant = 0; variant < test::variantCount(); ++variant)
            EXPECT_NO_THROW(test::exercise(test::readFile(file), variant)) << file << ", variant " << variant;
    }
}

} // namespace
} // namespace ovarin
