#pragma once

#include "libs/platform/ole.h"

#include <exception>
#include <string>

namespace ovarin {

/// The failure of a COM call.
class ComError : public std::exception {
public:
    explicit ComError(HRESULT code, std::u16string description = {}, std::u16string source = {});

    HRESULT code() const noexcept { return code_; }

    /// What the failing object said about it; empty when it said nothing.
    const std::u16string& description() const noexcept { return description_; }

    /// What the failing object called itself; empty when it said nothing.
    const std::u16string& source() const noexcept { return source_; }

    /// The message for the code alone, such as "COM error 0x80004005".
    const char* what() const noexcept override { return message_; }

private:
    HRESULT code_;
    std::u16string description_;
    std::u16string source_;
    char message_[sizeof "COM error 0x00000000"]{};
};

/// Raises a failure code as a `ComError`.
inline void throwIfFailed(HRESULT code)
{
    if (FAILED(code)) {
        throw ComError(code);
    }
}

} // namespace ovarin
