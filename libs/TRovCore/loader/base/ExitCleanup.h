#pragma once

#include <cstdint>

namespace ovarin {

/// The order of the cleanups at unload, highest first: the engine and the per-thread values are released before the
/// libraries that they came from are freed.
enum class ExitPriority : std::int32_t {
    optionPages = 1000,
    normal = 0,
    engine = -30000,
    logChannels = -50000,
    threadValues = -90000,
    loadedLibraries = -100000,
    threadSlots = -200000,
    environment = -1000001,
};

using ExitCleanup = void (*)();

/// Has `cleanup` run when this library is unloaded, after its static objects have been destroyed. Any thread may call.
/// When the process ends with the plug-in still loaded, neither happens (`process_exit` in libs/platform).
void TRovRegisterExitCleanup(ExitCleanup cleanup, ExitPriority priority);

/// Runs and discards the cleanups registered so far, highest priority first. One that is registered meanwhile waits
/// for the next run.
void TRovRunExitCleanups();

} // namespace ovarin
