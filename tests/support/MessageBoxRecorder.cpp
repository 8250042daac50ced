/*
 * Keeps the living recorders in a chain from newest to oldest and hands each reported box to the
 * newest. One mutex, shared by all recorders, guards the chain and their lists.
 */
#include "tests/support/MessageBoxRecorder.h"

#include <ostream>
#include <utility>

namespace ovarin::test {

std::ostream& operator<<(std::ostream& stream, const ShownBox& box)
{
    return stream << '[' << box.caption << "] " << box.text << " (owner " << box.owner << ')';
}

MessageBoxRecorder::MessageBoxRecorder()
{
    const std::lock_guard lock(mutex_);
    older_ = std::exchange(newest_, this);
    // Runs with the mutex held, so a back end must not call record from here: it would lock the
    // mutex again.
    startListening();
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    const std::lock_guard lock(mutex_);
    stopListening();
    // Relies on recorders dying in the reverse order of their creation.
    newest_ = older_;
}

std::vector<ShownBox> MessageBoxRecorder::shown() const
{
    const std::lock_guard lock(mutex_);
    return shown_;
}

std::vector<ShownBox> MessageBoxRecorder::take()
{
    const std::lock_guard lock(mutex_);
    return std::exchange(shown_, {});
}

bool MessageBoxRecorder::record(ShownBox box)
{
    const std::lock_guard lock(mutex_);
    if (newest_)
        newest_->shown_.push_back(std::move(box));
    return newest_ != nullptr;
}

} // namespace ovarin::test
