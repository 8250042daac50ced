#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ovarin::standin {

/// The one place that every call into the stand-in catalogue passes: it is counted, logged and can be made to fail.
/// A call is named "Class.Member", as in "Menu.TestMenu"; creating a component is "Engine.<component name>".
/// Every operation may be called from any thread.
class CallGate {
public:
    /// Counts a call; false when it is to fail. `describeArguments` is asked only while the log is on.
    bool admit(std::string_view name, const std::function<std::string()>& describeArguments);

    /// The calls so far, failed ones included.
    std::size_t count() const;
    /// How many of them were made to fail.
    std::size_t faultsFired() const;

    /// The calls, oldest first, as in `Menu.TestMenu(3, "menu")`, `Connection.OutFormat = "STEP"` and `MenuItem.Key`.
    /// An object among the arguments reads <Class>, or <object> when it is not the catalogue's.
    std::vector<std::string> log() const;
    /// The same, and forgets them.
    std::vector<std::string> takeLog();
    /// On at first.
    void setLogging(bool on);

    /// The next call has the number 1.
    void failCall(std::size_t number);
    void failFromCall(std::size_t number);
    /// Every call of that name, until `stopFailing`.
    void failNamed(std::string name);
    void stopFailing();

private:
    static constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max();

    mutable std::mutex mutex_;
    std::size_t count_ = 0;
    std::size_t faultsFired_ = 0;
    std::size_t firstFailing_ = kNever;
    std::size_t lastFailing_ = kNever;
    std::set<std::string, std::less<>> failingNames_;
    bool logging_ = true;
    std::vector<std::string> log_;
};

} // namespace ovarin::standin
