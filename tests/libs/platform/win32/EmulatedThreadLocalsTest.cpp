/*
 * Checks the emulation of thread_local variables: each thread gets its own aligned copy of the
 * initial value, and a freed variable starts again from that value. The tests reach the variables
 * through functions that are not inlined, since an address kept from before a release would point
 * to freed memory.
 */
#include "libs/platform/win32/EmulatedThreadLocals.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <thread>

namespace ovarin::platform {
namespace {

constexpr std::size_t kCacheLine = 64;

struct alignas(kCacheLine) Counters {
    std::array<int, 3> values{1, 2, 3};
};

thread_local Counters counters;
// Has no initial value of its own, so its copies must be cleared, whereas those of counters must
// be filled with 1, 2, 3.
thread_local int zeroAtFirst;

// Out of line, so that each use asks for the address again.
[[gnu::noinline]] Counters& countersOfThisThread()
{
    return counters;
}

[[gnu::noinline]] int& zeroAtFirstOfThisThread()
{
    return zeroAtFirst;
}

bool isAligned(const void* address)
{
    return reinterpret_cast<std::uintptr_t>(address) % kCacheLine == 0;
}

TEST(EmulatedThreadLocals, EachThreadHasItsOwnAlignedCopyOfTheInitialValue)
{
    Counters& mine = countersOfThisThread();
    EXPECT_TRUE(isAligned(&mine));
    EXPECT_EQ(mine.values, (std::array{1, 2, 3}));
    mine.values[0] = 10;
    zeroAtFirstOfThisThread() = 5;

    // Runs while this thread's copies hold 10 and 5, so a shared or wrongly copied variable would
    // show up in the new thread.
    std::thread([&] {
        Counters& theirs = countersOfThisThread();
        EXPECT_NE(&theirs, &mine);
        EXPECT_TRUE(isAligned(&theirs));
        EXPECT_EQ(theirs.values, (std::array{1, 2, 3}));
        EXPECT_EQ(zeroAtFirstOfThisThread(), 0);
        theirs.values[1] = 20;
    }).join();

    EXPECT_EQ(countersOfThisThread().values, (std::array{10, 2, 3}));
    EXPECT_EQ(zeroAtFirstOfThisThread(), 5);
}

TEST(EmulatedThreadLocals, AThreadStartsAfreshOnceItsVariablesAreFreed)
{
    // A separate thread keeps the release away from the variables of the thread that runs the
    // tests.
    std::thread([] {
        countersOfThisThread().values[2] = 30;
        zeroAtFirstOfThisThread() = 7;
        freeThreadLocalsOfThisThread();
        EXPECT_EQ(countersOfThisThread().values, (std::array{1, 2, 3}));
        EXPECT_EQ(zeroAtFirstOfThisThread(), 0);
    }).join();
}

TEST(EmulatedThreadLocals, AVariableThatIsUsedAfterAllWereFreedStartsAgain)
{
    countersOfThisThread().values[0] = 40;
    freeAllThreadLocals();
    EXPECT_EQ(countersOfThisThread().values, (std::array{1, 2, 3}));
}

TEST(EmulatedThreadLocals, AFirstUseKeepsTheLastError)
{
    // In a new thread the variable is certain to be unused, so its memory is obtained between
    // SetLastError and GetLastError, where a system call could overwrite the code.
    std::thread([] {
        constexpr DWORD kError = ERROR_FILE_NOT_FOUND;
        SetLastError(kError);
        zeroAtFirstOfThisThread() = 1;
        EXPECT_EQ(GetLastError(), kError);
    }).join();
}

} // namespace
} // namespace ovarin::platform
