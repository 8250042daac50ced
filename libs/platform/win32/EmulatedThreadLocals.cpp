#include "libs/platform/win32/EmulatedThreadLocals.h"

#include <windows.h>

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

namespace ovarin::platform {
namespace {

/// What the compiler emits for each variable. Its layout is the toolchain's: four words.
struct Variable {
    std::uintptr_t size;
    std::uintptr_t alignment;
    /// 0 until first use, then this variable's number, from 1 on.
    std::uintptr_t number;
    /// Null for a variable that starts as zeros.
    const void* initialValue;
};

/// One thread's variables, listed so that the unload can free those of threads that still run.
struct ThreadVariables {
    ThreadVariables* previous;
    ThreadVariables* next;
    std::size_t capacity;
    /// By number - 1; null until the thread first uses that variable.
    void** values;
};

/// Guards the numbering and the list. A slim lock holds no kernel handle.
SRWLOCK lock = SRWLOCK_INIT;
std::uintptr_t variablesNumbered = 0;
ThreadVariables* allThreads = nullptr;
/// Taken on the first use of a variable, and again on a use after all were freed.
std::atomic<DWORD> index = TLS_OUT_OF_INDEXES;

/// Spare room, so that a thread's list grows seldom.
constexpr std::size_t kExtraCapacity = 32;

class ExclusiveLock {
public:
    ExclusiveLock() { AcquireSRWLockExclusive(&lock); }
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;
    ~ExclusiveLock() { ReleaseSRWLockExclusive(&lock); }
};

/// The compiler's code has no way to report a failure, so, like the toolchain's, this ends the process.
template <class T>
T* orAbort(T* allocated)
{
    if (allocated == nullptr)
        std::abort();
    return allocated;
}

std::uintptr_t numberOf(Variable& variable)
{
    const std::atomic_ref<std::uintptr_t> number(variable.number);
    const std::uintptr_t known = number.load(std::memory_order_acquire);
    if (known != 0 && index.load(std::memory_order_acquire) != TLS_OUT_OF_INDEXES)
        return known;

    const ExclusiveLock guard;
    if (index.load(std::memory_order_relaxed) == TLS_OUT_OF_INDEXES) {
        const DWORD taken = TlsAlloc();
        if (taken == TLS_OUT_OF_INDEXES)
            std::abort();
        index.store(taken, std::memory_order_release);
    }
    if (number.load(std::memory_order_relaxed) == 0)
        number.store(++variablesNumbered, std::memory_order_release);
    return number.load(std::memory_order_relaxed);
}

ThreadVariables& variablesOfThisThread()
{
    const DWORD taken = index.load(std::memory_order_relaxed);
    if (auto* thread = static_cast<ThreadVariables*>(TlsGetValue(taken)))
        return *thread;

    auto* thread = orAbort(static_cast<ThreadVariables*>(std::calloc(1, sizeof(ThreadVariables))));
    if (!TlsSetValue(taken, thread))
        std::abort();
    const ExclusiveLock guard;
    thread->next = allThreads;
    if (allThreads != nullptr)
        allThreads->previous = thread;
    allThreads = thread;
    return *thread;
}

void*& slotOf(ThreadVariables& thread, std::uintptr_t number)
{
    if (thread.capacity < number) {
        const std::size_t capacity = std::max<std::size_t>(number, thread.capacity * 2) + kExtraCapacity;
        thread.values =
            orAbort(static_cast<void**>(std::realloc(static_cast<void*>(thread.values), capacity * sizeof(void*))));
        std::fill(thread.values + thread.capacity, thread.values + capacity, nullptr);
        thread.capacity = capacity;
    }
    return thread.values[number - 1];
}

void* newValue(const Variable& variable)
{
    const std::size_t alignment = std::max<std::size_t>(variable.alignment, alignof(void*));
    void* value = orAbort(_aligned_malloc(std::max<std::size_t>(variable.size, 1), alignment));
    if (variable.initialValue != nullptr)
        std::memcpy(value, variable.initialValue, variable.size);
    else
        std::memset(value, 0, variable.size);
    return value;
}

/// The caller holds the lock.
void unlinkAndFree(ThreadVariables* thread)
{
    (thread->previous != nullptr ? thread->previous->next : allThreads) = thread->next;
    if (thread->next != nullptr)
        thread->next->previous = thread->previous;
    for (void* value : std::span(thread->values, thread->capacity))
        _aligned_free(value);
    std::free(static_cast<void*>(thread->values));
    std::free(thread);
}

} // namespace

void freeThreadLocalsOfThisThread()
{
    const DWORD taken = index.load(std::memory_order_acquire);
    if (taken == TLS_OUT_OF_INDEXES)
        return;
    auto* thread = static_cast<ThreadVariables*>(TlsGetValue(taken));
    if (thread == nullptr)
        return;
    TlsSetValue(taken, nullptr);
    const ExclusiveLock guard;
    unlinkAndFree(thread);
}

void freeAllThreadLocals()
{
    const ExclusiveLock guard;
    while (allThreads != nullptr)
        unlinkAndFree(allThreads);
    if (const DWORD taken = index.exchange(TLS_OUT_OF_INDEXES); taken != TLS_OUT_OF_INDEXES)
        TlsFree(taken);
}

} // namespace ovarin::platform

// NOLINTBEGIN(bugprone-reserved-identifier)
/// Where the calling thread keeps `control`'s variable. The toolchain's declaration takes the control as `void*`.
extern "C" void* __emutls_get_address(void* control)
{
    using namespace ovarin::platform;
    // Code that reads the last error after a failed call may use a variable before it does.
    const DWORD lastError = GetLastError();
    auto& variable = *static_cast<Variable*>(control);
    const std::uintptr_t number = numberOf(variable); // takes the system's index when there is none
    void*& value = slotOf(variablesOfThisThread(), number);
    if (value == nullptr)
        value = newValue(variable);
    SetLastError(lastError);
    return value;
}
// NOLINTEND(bugprone-reserved-identifier)
