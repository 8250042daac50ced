#pragma once

#include "libs/TRovCore/api/mzIUnknown.h"

#include <atomic>

namespace ovarin {

/// A server-state listener as the engine sees it. Derive listeners from mzComServerStateEventC, which keeps the links.
class mzComListenerLinkC {
public:
    mzComListenerLinkC(const mzComListenerLinkC&) = delete;
    mzComListenerLinkC& operator=(const mzComListenerLinkC&) = delete;

    // The place of the destructor, which the engine never calls. With our compiler a virtual one would take two slots.
    MZ_UNUSED_SLOT(0)
    /// The engine has started for this module.
    virtual mzStatus serverInit() { return kStatusOk; }
    /// The engine is stopping: let go of its objects.
    virtual mzStatus serverDone() { return kStatusOk; }

    mzComListenerLinkC* newer() const { return newer_; }
    mzComListenerLinkC* older() const { return older_; }
    std::uint32_t priority() const { return priority_; }

private:
    friend class mzComServerStateEventC;

    explicit mzComListenerLinkC(std::uint32_t priority) : priority_(priority) {}
    ~mzComListenerLinkC() = default;

    mzComListenerLinkC* newer_ = nullptr;
    mzComListenerLinkC* older_ = nullptr;
    std::uint32_t priority_;
};

/// Through this record the engine tells a module's listeners that it has started or stopped.
struct mzComModuleStateS {
    /// Written by the engine; greater than 0 while it runs for the module.
    std::atomic<std::int32_t> state{0};
    /// The listener linked earliest.
    mzComListenerLinkC* first = nullptr;
    /// The listener linked most recently.
    mzComListenerLinkC* last = nullptr;
};

} // namespace ovarin
