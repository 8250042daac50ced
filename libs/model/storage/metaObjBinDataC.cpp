#include "libs/model/storage/metaObjBinDataC.h"

#include <algorithm>

namespace ovarin {
namespace {

/// Stored files rely on this order; it is not that of Base64.
constexpr std::u16string_view kAlphabet = u"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ,;";
constexpr unsigned kBitsPerByte = 8;
constexpr unsigned kBitsPerCharacter = 6;

using Symbols = std::vector<std::uint8_t>;

/// Reads the symbols as one stream of bits, highest first, and cuts that into symbols of another width. Bits left over
/// are filled up with zeros when the symbols get narrower, and are that filling when they get wider again.
Symbols regroupBits(std::span<const std::uint8_t> input, unsigned inputBits, unsigned outputBits)
{
    const unsigned mask = (1U << outputBits) - 1;
    Symbols output;
    unsigned pending = 0;
    unsigned pendingBits = 0;
    for (const std::uint8_t symbol : input) {
        pending = pending << inputBits | symbol;
        for (pendingBits += inputBits; pendingBits >= outputBits; pendingBits -= outputBits)
            output.push_back(static_cast<std::uint8_t>(pending >> (pendingBits - outputBits) & mask));
    }
    if (pendingBits > 0 && inputBits > outputBits)
        output.push_back(static_cast<std::uint8_t>(pending << (outputBits - pendingBits) & mask));
    return output;
}

std::u16string encode(std::span<const std::uint8_t> bytes)
{
    std::u16string text;
    for (const std::uint8_t symbol : regroupBits(bytes, kBitsPerByte, kBitsPerCharacter))
        text += kAlphabet[symbol];
    return text;
}

Symbols decode(std::u16string_view text)
{
    Symbols symbols;
    for (const char16_t character : text) {
        const std::size_t symbol = kAlphabet.find(character);
        symbols.push_back(symbol != kAlphabet.npos ? static_cast<std::uint8_t>(symbol) : 0);
    }
    return regroupBits(symbols, kBitsPerCharacter, kBitsPerByte);
}

} // namespace

void metaObjBinDataC::setBytes(std::span<const std::uint8_t> bytes, std::int32_t code) const
{
    clearChildren();
    setCode(code);
    setSize(static_cast<std::int32_t>(bytes.size()));
    if (!bytes.empty())
        setData(encode(bytes));
}

std::int32_t metaObjBinDataC::getBytes(std::span<std::uint8_t> destination) const
{
    const std::int32_t size = getSize();
    if (size <= 0 || std::cmp_greater(size, destination.size()))
        return kUnreadable;

    const Symbols bytes = decode(getDataText().toU16String());
    if (bytes.size() > destination.size())
        return kUnreadable;
    std::copy(bytes.begin(), bytes.end(), destination.begin());
    return static_cast<std::int32_t>(bytes.size());
}

} // namespace ovarin
