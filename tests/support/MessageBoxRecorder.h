#pragma once

#include <cstdint>
#include <iosfwd>
#include <mutex>
#include <string>
#include <vector>

namespace ovarin::test {

/// A message box as the user would have seen it. The texts are UTF-8.
struct ShownBox {
    std::int64_t owner = 0;
    std::string caption;
    std::string text;

    bool operator==(const ShownBox&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const ShownBox& box);

/// While it lives, records and closes the message boxes that any module of the process shows. Of several recorders, the
/// newest gets them. On Windows it sees the boxes of the thread that made it, and an owner that is no window makes the
/// system refuse the box.
class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;
    ~MessageBoxRecorder();

    /// The boxes so far, oldest first.
    std::vector<ShownBox> shown() const;

    /// The same, and forgets them.
    std::vector<ShownBox> take();

    /// For the back ends: hands a box to the newest recorder. False when there is none.
    static bool record(ShownBox box);

private:
    // Each back end has its own way to learn of a box.
    void startListening();
    void stopListening();

    static inline std::mutex mutex_;
    static inline MessageBoxRecorder* newest_ = nullptr;

    MessageBoxRecorder* older_ = nullptr;
    void* hook_ = nullptr;
    std::vector<ShownBox> shown_;
};

} // namespace ovarin::test
