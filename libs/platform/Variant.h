#pragma once

#include "libs/platform/ComPtr.h"
#include "libs/platform/ole.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ovarin {

/// Owns an Automation value. Copies are deep.
class Variant {
public:
    /// The rows of a table of texts with two columns.
    using TextPairs = std::vector<std::pair<std::u16string, std::u16string>>;

    Variant() = default;
    explicit Variant(bool flag) noexcept;
    explicit Variant(std::int16_t number) noexcept;
    explicit Variant(std::int32_t number) noexcept;
    explicit Variant(std::uint32_t number) noexcept;
    explicit Variant(std::int64_t number) noexcept;
    explicit Variant(double number) noexcept;
    explicit Variant(std::u16string_view text);
    explicit Variant(const char16_t* text) : Variant(std::u16string_view(text)) {}
    explicit Variant(const char*) = delete; ///< Would become a flag.
    /// Adds a reference of its own. Null is "no object".
    explicit Variant(IDispatch* object) noexcept;

    /// An optional argument that is left out.
    static Variant missing() noexcept;
    /// A copy of `value`, or of what it refers to. Raises a `ComError` when it cannot be copied.
    static Variant copyOf(const VARIANT& value);
    /// Arrays of one dimension that start at 0.
    static Variant arrayOf(std::span<const double> numbers);
    static Variant arrayOf(std::span<const std::int32_t> numbers);
    static Variant arrayOf(std::span<const std::int64_t> numbers);
    static Variant arrayOf(std::span<const ComPtr<IDispatch>> objects);
    static Variant arrayOf(std::span<const Variant> values);
    /// An array of texts with two dimensions: rows, then the two columns.
    static Variant tableOf(const TextPairs& rows);

    Variant(const Variant& other) : Variant(copyOf(other.value_)) {}
    Variant(Variant&& other) noexcept : value_(other.detach()) {}

    Variant& operator=(Variant other) noexcept
    {
        std::swap(value_, other.value_);
        return *this;
    }

    ~Variant() { VariantClear(&value_); }

    const VARIANT& get() const noexcept { return value_; }
    VARTYPE type() const noexcept { return value_.vt; }
    bool isEmpty() const noexcept { return type() == VT_EMPTY || type() == VT_NULL; }
    bool isMissing() const noexcept { return type() == VT_ERROR && value_.scode == DISP_E_PARAMNOTFOUND; }

    /// Empties the value and gives its address, for a call that returns a value through it.
    VARIANT* put() noexcept;
    /// An argument by reference, through which a callee replaces this value: with any other when it is empty,
    /// else with one of the same type.
    VARIANT reference() noexcept;
    /// Hands the value, and the duty to clear it, to the caller.
    [[nodiscard]] VARIANT detach() noexcept { return std::exchange(value_, VARIANT{}); }

    // Each reader gives nothing for a value of another kind. Texts and numbers are never converted into each other.

    /// A flag, or a whole number that is true unless it is 0.
    std::optional<bool> toBool() const noexcept;
    /// A whole number of any width.
    std::optional<std::int64_t> toInteger() const noexcept;
    /// A floating-point or whole number.
    std::optional<double> toDouble() const noexcept;
    /// The characters of a text; they are valid as long as this value is.
    std::optional<std::u16string_view> toText() const;
    /// An object; the pointer is empty for "no object".
    std::optional<ComPtr<IDispatch>> toObject() const;
    /// Copies of the elements of an array of one dimension.
    std::optional<std::vector<Variant>> toArray() const;
    /// The first two columns of an array of texts with two dimensions.
    std::optional<TextPairs> toTable() const;
    /// The elements of an array of doubles, valid as long as this value is; none for any other value.
    std::span<const double> doubles() const noexcept;

private:
    template <class Element>
    Element* becomeArray(VARTYPE elementType, std::size_t count);
    const SAFEARRAY* vector() const noexcept;

    VARIANT value_{};
};

} // namespace ovarin
