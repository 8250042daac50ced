// A program of its own, because it replaces the allocator. It has no installation, so its texts are built by the
// built-in string service, on the heap that is watched here.

#include "libs/TRovCore/loader/trace/Trace.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {
int allocations = 0;
} // namespace

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++allocations;
    return std::malloc(size + 1);
}

void* operator new(std::size_t size)
{
    if (void* block = operator new(size, std::nothrow))
        return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    operator delete(block);
}

namespace ovarin {
namespace {

int allocationsOfTracingAt(std::int32_t level)
{
    codeTrackChannel.level = level;
    const int before = allocations;
    traced("Outer(a)", [] {
        const TraceFrame frame("Frame");
        const TraceFrame builtFrame([] { return mzComStringC("Built"); });
        frame.checkpoint();
        traceLine([] { return mzComStringC("Line"); });
        return traced("Inner()", [] { return 7; });
    });
    return allocations - before;
}

TEST(TraceCost, NothingIsAllocatedAboveTheTraceLevel)
{
    EXPECT_EQ(allocationsOfTracingAt(5001), 0);
    EXPECT_GT(allocationsOfTracingAt(5000), 0);
}

} // namespace
} // namespace ovarin
