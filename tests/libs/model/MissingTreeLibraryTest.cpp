// A program of its own: the tree library, once bound, stays bound.

#include "libs/model/shell/ShellDocument.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

namespace ovarin {
namespace {

TEST(MissingTreeLibrary, EveryRequestIsReportedAndFailsInGoodOrder)
{
    test::MessageBoxRecorder boxes;
    const std::vector<test::ShownBox> oneBox{{0, "Fatal TROV Startup Error", "Error Load Service:getIMetaTreeApi"}};

    const pShellHeaderC header = pShellHeaderC::createNew();
    EXPECT_FALSE(header.isValid());
    EXPECT_EQ(boxes.take(), oneBox);

    header.getDocument().getWantFiles().add("a.dwg");
    EXPECT_EQ(header.saveToFile("never.tr2"), 0);
    EXPECT_FALSE(metaObjectC::loadFromFile("never.tr2").isValid());
    EXPECT_EQ(boxes.take(), oneBox);
}

} // namespace
} // namespace ovarin
