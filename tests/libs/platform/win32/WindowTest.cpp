/*
 * Checks the window helpers against real windows of the calling process: finding the main window,
 * restoring it, owning a message box, and the life of the startup window. Most tests make plain
 * windows with makeWindow and pass them on as integer handles through handleOf.
 */
#include "libs/platform/Window.h"
#include "libs/platform/Text.h"
#include "tests/support/MessageBoxRecorder.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace ovarin::platform {
namespace {

HWND makeWindow(DWORD style, HWND owner = nullptr)
{
    // The system registers the "static" class itself, so no window class has to be set up first.
    return CreateWindowW(L"static", L"", WS_POPUP | style, 100, 200, 401, 301, owner, nullptr, nullptr, nullptr);
}

WindowHandle handleOf(HWND window)
{
    return reinterpret_cast<std::intptr_t>(window);
}

TEST(Windows, TheMainWindowIsVisibleAndHasNoOwner)
{
    HWND hidden = makeWindow(0);
    makeWindow(WS_VISIBLE, hidden);
    // Has to come before frame is made: so far there is a hidden window and a visible one that it
    // owns, and neither qualifies.
    EXPECT_EQ(findMainWindow(), kNoWindow);

    HWND frame = makeWindow(WS_VISIBLE);
    makeWindow(WS_VISIBLE, frame);
    EXPECT_EQ(findMainWindow(), handleOf(frame));
}

TEST(Windows, BringingToTheFrontRestoresAMinimisedWindow)
{
    HWND frame = makeWindow(WS_VISIBLE | WS_MINIMIZE);
    // Without this check the test could pass with a window that was not minimised to begin with.
    ASSERT_TRUE(IsIconic(frame));

    bringToFront(handleOf(frame));
    EXPECT_FALSE(IsIconic(frame));
    EXPECT_FALSE(bringToFront(kNoWindow));
}

TEST(Windows, AMessageBoxHasTheGivenOwner)
{
    const WindowHandle frame = handleOf(makeWindow(WS_VISIBLE));
    const test::MessageBoxRecorder boxes;
    showMessageBox(frame, u"Caption", u"Text");
    EXPECT_EQ(boxes.shown(), (std::vector<test::ShownBox>{{frame, "Caption", "Text"}}));
}

TEST(Windows, TheStartupWindowCountsDotsUntilItGoes)
{
    HWND window = nullptr;
    {
        StartupWindow startup(u"Starting");
        window = reinterpret_cast<HWND>(static_cast<std::intptr_t>(findMainWindow()));
        startup.addDot();

        wchar_t caption[32] = {};
        GetWindowTextW(window, caption, std::size(caption));
        // One addDot gives two dots, as the caption already ends in one when the window appears.
        EXPECT_STREQ(caption, L"Starting..");

        RECT area{};
        GetWindowRect(window, &area);
        EXPECT_EQ(area.right - area.left, 150);
        EXPECT_EQ(area.bottom - area.top, 40);
    }
    EXPECT_FALSE(IsWindow(window));
}

TEST(Windows, APathNeedsADriveOrAServerToBeAbsolute)
{
    EXPECT_TRUE(isAbsolutePath(u"C:/inst"));
    EXPECT_TRUE(isAbsolutePath(u"//server/share"));
    // On Windows such a path has a root but depends on the current drive.
    EXPECT_FALSE(isAbsolutePath(u"/bin/x86/64"));
}

} // namespace
} // namespace ovarin::platform
