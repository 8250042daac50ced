/*
 * Checks that a message box goes to the innermost living recorder, that take empties its list, and
 * that the outer recorder takes over again once the inner one is destroyed.
 */
#include "libs/platform/Window.h"
#include "tests/support/MessageBoxRecorder.h"

#include <gtest/gtest.h>

namespace ovarin::platform {
namespace {

using Boxes = std::vector<test::ShownBox>;

TEST(MessageBoxes, ReachTheNewestRecorderOnceEach)
{
    test::MessageBoxRecorder outer;
    {
        test::MessageBoxRecorder inner;
        showMessageBox(kNoWindow, u"Größe", u"two\nlines");
        showMessageBox(kNoWindow, u"Second", u"");
        EXPECT_EQ(inner.take(), (Boxes{{0, "Größe", "two\nlines"}, {0, "Second", ""}}));
        EXPECT_EQ(inner.shown(), Boxes{});
    }
    showMessageBox(kNoWindow, u"Third", u"text");
    EXPECT_EQ(outer.shown(), (Boxes{{0, "Third", "text"}}));
}

} // namespace
} // namespace ovarin::platform
