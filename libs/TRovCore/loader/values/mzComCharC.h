#pragma once

namespace ovarin {

/// One UTF-16 code unit, classified by the runtime's string service.
class mzComCharC {
public:
    constexpr mzComCharC() = default;
    constexpr mzComCharC(char ascii) : code_(static_cast<unsigned char>(ascii)) {}
    constexpr mzComCharC(char16_t code) : code_(code) {}

    constexpr char16_t unicode() const { return code_; }
    bool isDigit() const;
    bool isLetterOrNumber() const;

    friend constexpr bool operator==(mzComCharC, mzComCharC) = default;

private:
    char16_t code_ = 0;
};

} // namespace ovarin
