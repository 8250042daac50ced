#include "standins/runtime/ResourceBundle.h"

#include "standins/runtime/BigEndianReader.h"

namespace ovarin::standin {
namespace {

using Files = std::map<std::u16string, std::string_view>;

constexpr std::size_t kEntrySize = 14;
constexpr std::size_t kNameHeaderSize = 6; // the length in characters, and a hash
constexpr std::uint16_t kFolderFlag = 2;

/// A bundle does not state the sizes of its tables, so each field is taken on trust.
std::string_view bytesAt(const unsigned char* start, std::size_t count)
{
    return {reinterpret_cast<const char*>(start), count};
}

template <class Unsigned>
Unsigned numberAt(const unsigned char* start)
{
    return BigEndianReader(bytesAt(start, sizeof(Unsigned))).number<Unsigned>();
}

struct Entry {
    std::uint32_t nameOffset;
    std::uint16_t flags;
    std::uint32_t childCount; ///< of a folder; a file has its locale here
    std::uint32_t target;     ///< a folder's first child, or the offset of a file's data
};

Entry entryOf(const mzResourceBundleS& bundle, std::uint32_t index)
{
    BigEndianReader fields(bytesAt(bundle.tree + index * kEntrySize, kEntrySize));
    return {fields.number<std::uint32_t>(), fields.number<std::uint16_t>(), fields.number<std::uint32_t>(),
            fields.number<std::uint32_t>()};
}

std::u16string nameOf(const mzResourceBundleS& bundle, const Entry& entry)
{
    const unsigned char* name = bundle.names + entry.nameOffset;
    return BigEndianReader(bytesAt(name + kNameHeaderSize, numberAt<std::uint16_t>(name) * sizeof(char16_t))).text();
}

std::string_view contentOf(const mzResourceBundleS& bundle, const Entry& file)
{
    if (file.flags != 0)
        throw std::runtime_error("compressed resources are not supported");
    const unsigned char* data = bundle.data + file.target;
    return bytesAt(data + sizeof(std::uint32_t), numberAt<std::uint32_t>(data));
}

void collect(const mzResourceBundleS& bundle, const Entry& folder, const std::u16string& prefix, Files& files)
{
    for (std::uint32_t i = 0; i < folder.childCount; ++i) {
        const Entry child = entryOf(bundle, folder.target + i);
        const std::u16string path = prefix + nameOf(bundle, child);
        if (child.flags == kFolderFlag)
            collect(bundle, child, path + u'/', files);
        else
            files[path] = contentOf(bundle, child);
    }
}

} // namespace

Files filesOf(const mzResourceBundleS& bundle)
{
    Files files;
    collect(bundle, entryOf(bundle, 0), u"", files);
    return files;
}

} // namespace ovarin::standin
