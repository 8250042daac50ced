#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ovarin::standin {

/// Reads the fields of Qt's binary formats one after the other. Reading past the end throws std::out_of_range.
class BigEndianReader {
public:
    explicit BigEndianReader(std::string_view bytes) : rest_(bytes) {}

    bool atEnd() const { return rest_.empty(); }

    std::string_view bytes(std::size_t count)
    {
        if (count > rest_.size())
            throw std::out_of_range("the data ends inside a field");
        const std::string_view field = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return field;
    }

    template <class Unsigned>
    Unsigned number()
    {
        Unsigned value = 0;
        for (const char byte : bytes(sizeof(Unsigned)))
            value = static_cast<Unsigned>(value << 8 | static_cast<unsigned char>(byte));
        return value;
    }

    /// A 32-bit length and that many bytes.
    std::string_view block() { return bytes(number<std::uint32_t>()); }

    /// All that is left, as UTF-16.
    std::u16string text()
    {
        std::u16string result;
        while (!atEnd())
            result += number<char16_t>();
        return result;
    }

private:
    std::string_view rest_;
};

} // namespace ovarin::standin
