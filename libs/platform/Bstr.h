#pragma once

#include "libs/platform/ole.h"

#include <new>
#include <string_view>
#include <utility>

namespace ovarin {

/// The characters of a string that somebody else owns. Null is the empty text.
inline std::u16string_view viewOf(BSTR text)
{
    return {reinterpret_cast<const char16_t*>(text), SysStringLen(text)};
}

/// Owns an Automation string.
class Bstr {
public:
    Bstr() = default;

    explicit Bstr(std::u16string_view text)
        : text_(SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()), static_cast<UINT>(text.size())))
    {
        if (!text_) {
            throw std::bad_alloc();
        }
    }

    /// Takes over a string that the caller would have had to free.
    static Bstr adopt(BSTR text) noexcept
    {
        Bstr owner;
        owner.text_ = text;
        return owner;
    }

    Bstr(Bstr&& other) noexcept : text_(other.detach()) {}

    Bstr& operator=(Bstr&& other) noexcept
    {
        std::swap(text_, other.text_);
        return *this;
    }

    ~Bstr() { SysFreeString(text_); }

    BSTR get() const noexcept { return text_; }
    std::u16string_view view() const { return viewOf(text_); }

    /// Hands the string, and the duty to free it, to the caller.
    [[nodiscard]] BSTR detach() noexcept { return std::exchange(text_, nullptr); }

private:
    BSTR text_ = nullptr;
};

} // namespace ovarin
