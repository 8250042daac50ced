#include "bench/Ratios.h"

#include <cstdlib>
#include <malloc.h>

namespace {

/// A small case reuses its memory from one iteration to the next. A large one would hand it back to the system and
/// pay for fresh pages each time, and the ratio between the two would measure the kernel.
void keepFreedMemory()
{
    mallopt(M_TRIM_THRESHOLD, -1);
    mallopt(M_MMAP_MAX, 0);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    keepFreedMemory();
    const bool kept = ovarin::bench::runAndCheckRatios();
    benchmark::Shutdown();
    return kept ? EXIT_SUCCESS : EXIT_FAILURE;
}
