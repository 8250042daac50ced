#include "libs/TRovCore/loader/base/ThreadSlots.h"
#include "libs/TRovCore/loader/base/ExitCleanup.h"
#include "libs/platform/Thread.h"

#include <array>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace ovarin {
namespace {

/// For slots whose values are counters: destroying one counts it up.
void countUp(void* counter)
{
    ++*static_cast<int*>(counter);
}

/// Returns when the system knows that the thread has ended, which may be a moment after the join.
template <class Work>
void runOnAnotherThread(Work work)
{
    platform::ThreadHandle handle;
    std::thread([&] {
        handle = platform::ThreadHandle::ofCurrentThread();
        work();
    }).join();
    while (!handle.hasEnded())
        std::this_thread::yield();
}

struct Counted {
    Counted() { ++alive; }
    ~Counted() { --alive; }

    static inline std::atomic<int> alive = 0;
    int value = 0;
};

TEST(ThreadSlots, FreedIndicesAreReusedLastFirstWithTheirNewDestructor)
{
    TRovTlsAlloc(nullptr);
    std::uint32_t second = TRovTlsAlloc(nullptr);
    const std::uint32_t secondIndex = second;
    const std::uint32_t third = TRovTlsAlloc(nullptr);
    releaseThreadSlot(&second);
    TRovTlsFree(third);

    EXPECT_EQ(second, 0U);
    EXPECT_EQ(TRovTlsAlloc(countUp), third);
    EXPECT_EQ(TRovTlsAlloc(countUp), secondIndex);

    int destroyed = 0;
    *TRovTlsGetCell(third) = &destroyed;
    TRovTlsFree(third);
    EXPECT_EQ(destroyed, 1);
}

TEST(ThreadSlots, ClearingDestroysOneSlotInEveryThreadOnce)
{
    int mine = 0;
    int theirs = 0;
    int untouched = 0;
    const std::uint32_t otherSlot = TRovTlsAlloc(countUp);
    *TRovTlsGetCell(otherSlot) = &untouched;
    const std::uint32_t slot = TRovTlsAlloc(countUp); // after this thread got its cells
    *TRovTlsGetCell(slot) = &mine;

    std::promise<void> filled;
    std::promise<void> cleared;
    std::thread other([&] {
        EXPECT_EQ(*TRovTlsGetCell(slot), nullptr);
        *TRovTlsGetCell(slot) = &theirs;
        filled.set_value();
        cleared.get_future().wait();
        EXPECT_EQ(*TRovTlsGetCell(slot), nullptr);
    });
    filled.get_future().wait();
    EXPECT_EQ(mine, 0) << "a living thread was swept";
    TRovTlsClear(slot);
    TRovTlsClear(slot);
    cleared.set_value();
    other.join();

    EXPECT_EQ((std::array{mine, theirs, untouched}), (std::array{1, 1, 0}));
    EXPECT_EQ(*TRovTlsGetCell(otherSlot), &untouched);
    TRovTlsFree(otherSlot);
}

// Windows hands the identifier of an ended thread out again within a few rounds, unless a handle keeps it taken.
TEST(ThreadSlots, EachNewThreadStartsAfreshAndSweepsTheEndedOnes)
{
    {
        ThreadSlot<Counted> slot;
        for (int round = 0; round < 50; ++round) {
            runOnAnotherThread([&] { EXPECT_EQ(slot->value++, 0); });
            ASSERT_EQ(Counted::alive, 1);
        }
    }
    EXPECT_EQ(Counted::alive, 0);
}

TEST(ThreadSlots, ThreadsThatRaceForAFreshSlotKeepTheirOwnValues)
{
    constexpr int kThreads = 6;
    std::array<ThreadSlot<Counted>, 40> slots;
    std::atomic<int> missing = kThreads;
    std::vector<std::jthread> threads;
    for (int id = 1; id <= kThreads; ++id) {
        threads.emplace_back([&, id] {
            for (--missing; missing > 0;)
                std::this_thread::yield();
            for (auto& slot : slots)
                slot->value += id;
            for (auto& slot : slots)
                EXPECT_EQ(slot->value, id);
        });
    }
    threads.clear();

    for (auto& slot : slots)
        slot.clear();
    EXPECT_EQ(Counted::alive, 0);
}

TEST(ThreadSlots, AValueMayUseOtherSlotsWhenItIsMadeAndDestroyed)
{
    static ThreadSlot<int> made;
    static ThreadSlot<int> destroyed;
    struct User {
        User() { ++*made; }
        ~User() { ++*destroyed; }
    };

    ThreadSlot<User> slot;
    EXPECT_EQ(&slot.get(), &slot.get());
    slot.clear();
    EXPECT_EQ(*made, 1);
    EXPECT_EQ(*destroyed, 1);
}

TEST(ThreadSlots, ValuesGoBeforeTheLibrariesAndSlotsSurviveTheTeardown)
{
    static int aliveWhenLibrariesGo = -1;
    TRovRegisterExitCleanup([] { aliveWhenLibrariesGo = Counted::alive; }, ExitPriority::loadedLibraries);
    const std::uint32_t rawSlot = TRovTlsAlloc(nullptr);
    ThreadSlot<Counted> slot;
    slot->value = 7;
    runOnAnotherThread([&] { slot->value = 8; });

    TRovRunExitCleanups();
    EXPECT_EQ(aliveWhenLibrariesGo, 0);
    TRovTlsFree(rawSlot);

    // The new manager hands out the old indices again.
    std::array<ThreadSlot<int>, 2> newer;
    *newer[0] = *newer[1] = 9;
    EXPECT_EQ(slot->value, 0);
}

} // namespace
} // namespace ovarin
