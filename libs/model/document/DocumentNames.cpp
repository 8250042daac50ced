// The operations of metaObjectC that find a name of limited length for a host object.

#include "libs/TRovCore/loader/engine/mzIDispatchC.h"
#include "libs/model/document/mDocumentC.h"
#include "libs/model/storage/Crc32.h"

#include <atomic>
#include <ctime>

namespace ovarin {
namespace {

constexpr std::int32_t kDefaultLimit = 16;
constexpr int kShortestStrippedName = 10;
constexpr int kChecksumDigits = 10;
constexpr const char* kIdentifierAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";

constinit std::atomic<std::uint32_t> uniqueNameCounter = 0;

mzComStringC lettersAndDigitsOf(const mzComStringC& text)
{
    std::u16string characters = text.toU16String();
    std::erase_if(characters, [](mzComCharC c) { return !c.isLetterOrNumber() && !c.isDigit(); });
    return characters;
}

/// The runtime formats only signed numbers, and a minus sign has no place in a name.
mzComStringC decimal(std::uint32_t value)
{
    return mzComStringC(std::to_string(value));
}

} // namespace

mzComStringC metaObjectC::getNameLimited(std::int32_t limit) const
{
    mzComStringC name = as<mDocumentC>().getName();
    if (!name.isEmpty() && (limit == kNoNameLimit || name.length() <= limit))
        return name;
    return makeShortName(limit);
}

mzComStringC metaObjectC::makeShortName(std::int32_t limit) const
{
    if (limit < 0)
        limit = kDefaultLimit;
    if (const mzComStringC shortName = as<mDocumentC>().getShortName(); !shortName.isEmpty())
        return shortenName(getHandle(), shortName, limit);
    if (mzComStringC id = makeNodeId(getHandle(), limit); !id.isEmpty())
        return id;
    return makeUniqueName();
}

mzComStringC metaObjectC::shortenName(metaTreePtrT node, const mzComStringC& text, std::int32_t limit)
{
    if (text.length() < limit)
        return text;
    if (mzComStringC stripped = lettersAndDigitsOf(text);
        stripped.length() >= kShortestStrippedName && stripped.length() < limit)
        return stripped;
    if (mzComStringC id = makeNodeId(node, limit); !id.isEmpty())
        return id;
    return mzComStringC("ZRK_%1").arg(decimal(crc32(text.toLocal8Bit())), kChecksumDigits, '0');
}

mzComStringC metaObjectC::makeNodeId(metaTreePtrT node, std::int32_t limit)
{
    mzComStringC content;
    if (!metaObjectC(node).serializeToText(content, TreeScope::nodeOnly, TreeLayout::compact))
        return {};

    const mzIDispatchC hasher = mzIDispatchC::createInstance("dadadari.vadovo");
    mzComVariantC id;
    if (hasher.invoke("MD5Calculate", {content, kIdentifierAlphabet, limit}, id) != kStatusOk)
        return {};
    return id.toStringValue();
}

mzComStringC metaObjectC::makeUniqueName()
{
    return "ZRK_" + decimal(++uniqueNameCounter) + "_" + decimal(static_cast<std::uint32_t>(std::time(nullptr)));
}

} // namespace ovarin
