#include "libs/TRovCore/loader/base/ThreadSlots.h"

#include "libs/TRovCore/loader/base/LazySingleton.h"
#include "libs/TRovCore/loader/base/mzCriticalSectionObjectC.h"
#include "libs/platform/Guard.h"
#include "libs/platform/Thread.h"
#include "libs/platform/ThreadLocalPointer.h"

#include <list>
#include <mutex>
#include <utility>
#include <vector>

namespace ovarin {
namespace {

/// Values that were taken out of their cells, and are destroyed with this object. Declared before a lock, it outlives
/// it, so that a value's destructor is free to use slots itself.
class TakenValues {
public:
    TakenValues() = default;
    TakenValues(const TakenValues&) = delete;
    TakenValues& operator=(const TakenValues&) = delete;

    ~TakenValues()
    {
        for (const Value& value : values_)
            guarded([&] { value.destructor(value.pointer); });
    }

    void take(void*& cell, ThreadSlotDestructor destructor)
    {
        if (!cell)
            return;
        if (destructor)
            values_.push_back({cell, destructor});
        cell = nullptr;
    }

private:
    struct Value {
        void* pointer;
        ThreadSlotDestructor destructor;
    };

    std::vector<Value> values_;
};

class TRovTlsManagerC {
public:
    TRovTlsManagerC();
    TRovTlsManagerC(const TRovTlsManagerC&) = delete;
    TRovTlsManagerC& operator=(const TRovTlsManagerC&) = delete;
    ~TRovTlsManagerC()
    {
        guarded([this] { clearAll(); });
    }

    /// Tells this manager from those before it. Never 0.
    std::uint32_t generation() const { return generation_; }

    std::uint32_t allocate(ThreadSlotDestructor destructor)
    {
        const std::lock_guard lock(mutex_);
        if (freeIndices_.empty()) {
            destructors_.push_back(destructor);
            return static_cast<std::uint32_t>(destructors_.size() - 1);
        }
        const std::uint32_t index = freeIndices_.back();
        freeIndices_.pop_back();
        destructors_[index] = destructor;
        return index;
    }

    void** cell(std::uint32_t index)
    {
        Cells& cells = currentCells();
        if (index >= cells.size()) {
            const std::lock_guard lock(mutex_);
            cells.resize(destructors_.size());
        }
        return &cells.at(index);
    }

    void clear(std::uint32_t index)
    {
        TakenValues values;
        const std::lock_guard lock(mutex_);
        for (Thread& thread : threads_) {
            if (index < thread.cells.size())
                values.take(thread.cells[index], destructors_[index]);
        }
    }

    void clearAll()
    {
        TakenValues values;
        const std::lock_guard lock(mutex_);
        for (Thread& thread : threads_)
            takeAll(thread.cells, values);
    }

    void free(std::uint32_t index)
    {
        clear(index);
        const std::lock_guard lock(mutex_);
        if (index < destructors_.size())
            freeIndices_.push_back(index);
    }

private:
    using Cells = std::vector<void*>;

    struct Thread {
        platform::ThreadHandle handle;
        Cells cells;
    };

    Cells& currentCells()
    {
        if (!current_.get())
            enterCurrentThread();
        return *static_cast<Cells*>(current_.get());
    }

    /// Gives the calling thread its cells, and takes the chance to destroy those of ended threads.
    void enterCurrentThread()
    {
        const platform::ThreadHandle self = platform::ThreadHandle::ofCurrentThread();
        TakenValues values;
        const std::lock_guard lock(mutex_);
        threads_.remove_if([&](Thread& thread) {
            // An entry with the identifier of this new thread can only be that of an ended one.
            const bool ended = thread.handle.id() == self.id() || thread.handle.hasEnded();
            if (ended)
                takeAll(thread.cells, values);
            return ended;
        });
        threads_.push_back({self, {}});
        current_.set(&threads_.back().cells);
    }

    void takeAll(Cells& cells, TakenValues& values)
    {
        for (std::size_t index = 0; index < cells.size(); ++index)
            values.take(cells[index], destructors_[index]);
    }

    static inline std::uint32_t lastGeneration_ = 0;

    std::uint32_t generation_ = ++lastGeneration_;
    std::mutex mutex_;
    platform::ThreadLocalPointer current_;
    std::vector<ThreadSlotDestructor> destructors_;
    std::vector<std::uint32_t> freeIndices_;
    std::list<Thread> threads_;
};

using Manager = LazySingleton<TRovTlsManagerC, ExitPriority::threadSlots>;

TRovTlsManagerC::TRovTlsManagerC()
{
    // The manager outlives the catalogue's libraries, but its values may hold handles of theirs and must not.
    TRovRegisterExitCleanup(
        [] {
            if (TRovTlsManagerC* manager = Manager::existing())
                manager->clearAll();
        },
        ExitPriority::threadValues);
}

constinit mzCriticalSectionObjectC lazyAllocationLock;

} // namespace

std::uint32_t TRovTlsAlloc(ThreadSlotDestructor destructor)
{
    return Manager::instance().allocate(destructor);
}

void** TRovTlsGetCell(std::uint32_t index)
{
    return Manager::instance().cell(index);
}

void TRovTlsClear(std::uint32_t index)
{
    if (TRovTlsManagerC* manager = Manager::existing())
        manager->clear(index);
}

void TRovTlsFree(std::uint32_t index)
{
    if (TRovTlsManagerC* manager = Manager::existing())
        manager->free(index);
}

void releaseThreadSlot(std::uint32_t* index)
{
    TRovTlsFree(std::exchange(*index, 0));
}

namespace detail {

LazyThreadSlot::~LazyThreadSlot()
{
    if (!isAllocated())
        return;
    // A static object that is destroyed later may still come here; it then gets a slot that lasts until unload.
    generation_ = 0;
    guarded([this] { releaseThreadSlot(&index_); });
}

void*& LazyThreadSlot::cell(ThreadSlotDestructor destructor)
{
    TRovTlsManagerC& manager = Manager::instance();
    if (generation_ != manager.generation()) {
        const mzComCriticalSectionLock lock(lazyAllocationLock);
        if (generation_ != manager.generation()) {
            index_ = manager.allocate(destructor);
            generation_ = manager.generation();
        }
    }
    return *manager.cell(index_);
}

void LazyThreadSlot::clear()
{
    if (isAllocated())
        TRovTlsClear(index_);
}

bool LazyThreadSlot::isAllocated() const
{
    const TRovTlsManagerC* manager = Manager::existing();
    return manager && generation_ == manager->generation();
}

} // namespace detail
} // namespace ovarin
