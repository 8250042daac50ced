/*
 * Checks reallocation, atomic exchange, a recursive lock, prioritised exit cleanups and lazily
 * built singletons. The lock and the singleton are also entered by several threads at once,
 * because both must cope with a race for their first use. The tests share process-wide state:
 * running the exit cleanups uses up what was registered, and it also tears down the singleton.
 */
#include "libs/TRovCore/loader/base/Atomics.h"
#include "libs/TRovCore/loader/base/LazySingleton.h"
#include "libs/TRovCore/loader/base/Memory.h"
#include "libs/TRovCore/loader/base/mzCriticalSectionObjectC.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <thread>
#include <vector>

namespace ovarin {
namespace {

constexpr int kThreads = 4;

// The vector's destructor joins the threads, so the call returns after each copy of `work` has
// ended. Callers can then read the results without a lock.
template <class Work>
void onSeveralThreads(Work work)
{
    std::vector<std::jthread> threads(kThreads);
    for (std::jthread& thread : threads)
        thread = std::jthread(work);
}

TEST(Memory, ReallocationKeepsTheBytesAndFreesAtSizeZero)
{
    void* block = TRovMemRealloc(nullptr, 0);
    ASSERT_NE(block, nullptr);
    block = TRovMemRealloc(block, 4);
    // Four bytes include the terminator, which the string comparison below depends on.
    std::memcpy(block, "abc", 4);
    block = TRovMemRealloc(block, 100'000);
    EXPECT_STREQ(static_cast<const char*>(block), "abc");
    EXPECT_EQ(TRovMemRealloc(block, 0), nullptr);
}

TEST(Atomics, ExchangeOnlyTheExpectedValue)
{
    std::uint32_t word = 5;
    EXPECT_EQ(TRovAtomicAdd(&word, 2), 7U);
    EXPECT_FALSE(TRovAtomicCompareExchange32(&word, 5, 1));
    EXPECT_TRUE(TRovAtomicCompareExchange32(&word, 7, 1));
    EXPECT_EQ(word, 1U);

    std::uint32_t* pointer = nullptr;
    EXPECT_TRUE(TRovAtomicCompareExchangePointer(&pointer, nullptr, &word));
    EXPECT_FALSE(TRovAtomicCompareExchangePointer(&pointer, nullptr, nullptr));
    EXPECT_EQ(pointer, &word);
}

TEST(CriticalSection, IsRecursiveAndExcludesThreadsThatRaceForItsFirstUse)
{
    static constinit mzCriticalSectionObjectC section;
    // Unlocking a section that nobody has locked or used must leave it usable.
    section.unlock();

    int count = 0;
    onSeveralThreads([&] {
        for (int i = 0; i < 2000; ++i) {
            const mzComCriticalSectionLock outer(section);
            mzComCriticalSectionLock inner(section);
            inner.release();
            // The second release must do nothing. If it unlocked again, it would give up the hold
            // of `outer`, and the read, yield and write below would lose increments.
            inner.release();
            const int before = count;
            std::this_thread::yield();
            count = before + 1;
        }
    });
    EXPECT_EQ(count, kThreads * 2000);
}

TEST(ExitCleanups, RunOnceHighestPriorityFirstAndSurviveAnException)
{
    static std::vector<int> order;
    TRovRegisterExitCleanup([] { order.push_back(0); }, ExitPriority::normal);
    TRovRegisterExitCleanup([] { order.push_back(-30000); }, ExitPriority::engine);
    // The throwing cleanup sits between others, so the entry for -1000001 shows that the run goes
    // on after it.
    TRovRegisterExitCleanup([] { throw std::runtime_error("failed"); }, ExitPriority::engine);
    TRovRegisterExitCleanup([] { order.push_back(1000); }, ExitPriority::optionPages);
    TRovRegisterExitCleanup([] { order.push_back(-1000001); }, ExitPriority::environment);

    TRovRunExitCleanups();
    TRovRunExitCleanups();
    EXPECT_EQ(order, (std::vector{1000, 0, -30000, -1000001}));
}

struct Counted {
    static inline std::atomic<int> built = 0;
    static inline bool refuse = false;

    Counted()
    {
        if (refuse)
            throw std::runtime_error("refused");
        // The pause keeps the first construction open long enough for the other threads to arrive
        // in the middle of it.
        TRovSleep(20);
        ++built;
    }
};

TEST(LazySingleton, IsBuiltOnceAndAgainAfterAFailureOrItsTeardown)
{
    using Singleton = LazySingleton<Counted>;

    Counted::refuse = true;
    EXPECT_THROW(Singleton::instance(), std::runtime_error);
    Counted::refuse = false;

    onSeveralThreads([] { Singleton::instance(); });
    EXPECT_EQ(Counted::built, 1);

    TRovRunExitCleanups();
    EXPECT_EQ(Singleton::existing(), nullptr);
    Singleton::instance();
    EXPECT_EQ(Counted::built, 2);
}

} // namespace
} // namespace ovarin
