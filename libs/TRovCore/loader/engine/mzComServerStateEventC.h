#pragma once

#include "libs/TRovCore/api/mzComModuleStateS.h"

namespace ovarin {

/// This module's record, as it is handed to the engine.
mzComModuleStateS& mzComModuleState();

/// Base of objects that hear when the engine starts (`serverInit`) and stops (`serverDone`).
/// A listener is linked into the module's list for as long as it lives; it may be a static object.
/// The engine calls both operations, so no exception may leave them.
///
/// The engine walks the list without our lock, which its record has no room for. So make and destroy listeners while
/// the library loads and unloads, or on the thread that starts and stops the engine, as every listener here is.
class mzComServerStateEventC : public mzComListenerLinkC {
public:
    static constexpr std::uint32_t kPlainPriority = 0;

    explicit mzComServerStateEventC(std::uint32_t priority = kPlainPriority);
    /// A new listener of the same priority.
    mzComServerStateEventC(const mzComServerStateEventC& other) : mzComServerStateEventC(other.priority()) {}
    /// Takes the other's priority and becomes the most recently linked listener.
    mzComServerStateEventC& operator=(const mzComServerStateEventC& other);
    virtual ~mzComServerStateEventC();

    /// Calls `serverInit` when the engine already runs. The most derived constructor ends with it.
    void init();

private:
    void link();
    void unlink();
};

} // namespace ovarin
