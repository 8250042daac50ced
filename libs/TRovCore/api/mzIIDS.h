#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace ovarin {

/// Names an interface, a class or a running object: either a name or up to 32 bytes.
struct mzIIDS {
    static constexpr std::size_t kMaxNameLength = 31;

    /// 0 for a name, else the number of bytes of a byte identifier.
    std::uint32_t length = 0;
    std::array<char, kMaxNameLength + 1> data{};

    /// A longer name is cut to kMaxNameLength characters; null is the empty name.
    constexpr mzIIDS(const char* name)
    {
        for (std::size_t i = 0; name != nullptr && i < kMaxNameLength && name[i] != '\0'; ++i) {
            data[i] = name[i];
        }
    }

    /// A byte identifier of at most the first 32 bytes given.
    static constexpr mzIIDS fromBytes(std::span<const std::uint8_t> bytes)
    {
        mzIIDS id("");
        id.length = static_cast<std::uint32_t>(std::min(bytes.size(), id.data.size()));
        std::copy_n(bytes.begin(), id.length, id.data.begin());
        return id;
    }

    constexpr bool isName() const { return length == 0; }

    /// The name, or the bytes of a byte identifier. Never reaches beyond the record.
    constexpr std::string_view content() const
    {
        const std::string_view all(data.data(), data.size());
        return all.substr(0, isName() ? all.find('\0') : length);
    }

    /// Negative, zero or positive. Two names order by their text; otherwise the longer side is the greater.
    constexpr int compare(const mzIIDS& other) const
    {
        const std::string_view mine = content();
        const std::string_view theirs = other.content();
        if (!(isName() && other.isName()) && mine.size() != theirs.size()) {
            return mine.size() < theirs.size() ? -1 : 1;
        }
        return mine.compare(theirs);
    }

    friend constexpr bool operator==(const mzIIDS& a, const mzIIDS& b) { return a.compare(b) == 0; }
    friend constexpr bool operator<(const mzIIDS& a, const mzIIDS& b) { return a.compare(b) < 0; }
};

/// Stands for "no name". The runtime knows it by this spelling.
inline constexpr mzIIDS kEmptyIID{"MZIIDEMTPY"};

} // namespace ovarin
