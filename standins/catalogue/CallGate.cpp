#include "standins/catalogue/CallGate.h"

#include <utility>

namespace ovarin::standin {

bool CallGate::admit(std::string_view name, const std::function<std::string()>& describeArguments)
{
    const std::scoped_lock lock(mutex_);
    ++count_;
    if (logging_)
        log_.push_back(std::string(name) + describeArguments());

    const bool fails = (count_ >= firstFailing_ && count_ <= lastFailing_) || failingNames_.contains(name);
    if (fails)
        ++faultsFired_;
    return !fails;
}

std::size_t CallGate::count() const
{
    const std::scoped_lock lock(mutex_);
    return count_;
}

std::size_t CallGate::faultsFired() const
{
    const std::scoped_lock lock(mutex_);
    return faultsFired_;
}

std::vector<std::string> CallGate::log() const
{
    const std::scoped_lock lock(mutex_);
    return log_;
}

std::vector<std::string> CallGate::takeLog()
{
    const std::scoped_lock lock(mutex_);
    return std::exchange(log_, {});
}

void CallGate::setLogging(bool on)
{
    const std::scoped_lock lock(mutex_);
    logging_ = on;
}

void CallGate::failCall(std::size_t number)
{
    const std::scoped_lock lock(mutex_);
    firstFailing_ = count_ + number;
    lastFailing_ = firstFailing_;
}

void CallGate::failFromCall(std::size_t number)
{
    const std::scoped_lock lock(mutex_);
    firstFailing_ = count_ + number;
    lastFailing_ = kNever;
}

void CallGate::failNamed(std::string name)
{
    const std::scoped_lock lock(mutex_);
    failingNames_.insert(std::move(name));
}

void CallGate::stopFailing()
{
    const std::scoped_lock lock(mutex_);
    firstFailing_ = kNever;
    failingNames_.clear();
}

} // namespace ovarin::standin
