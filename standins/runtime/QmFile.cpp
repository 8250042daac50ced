#include "standins/runtime/QmFile.h"

#include "libs/platform/Text.h"
#include "standins/runtime/BigEndianReader.h"

namespace ovarin::standin {
namespace {

using Catalogue = std::map<std::u16string, std::u16string>;

constexpr std::string_view kMagic = "\x3C\xB8\x64\x18\xCA\xEF\x9C\x95\xCD\x21\x1C\xBF\x60\xA1\xBD\xDD";
constexpr std::uint8_t kMessagesSection = 0x69;

enum class Field : std::uint8_t { end = 1, translation = 3, sourceText = 6, context = 7, comment = 8 };

void readMessage(BigEndianReader& messages, Catalogue& catalogue)
{
    std::map<Field, std::string_view> fields;
    for (Field field{}; (field = Field{messages.number<std::uint8_t>()}) != Field::end;)
        fields[field] = messages.block();

    if (fields[Field::context].empty() && fields[Field::comment].empty())
        catalogue[platform::fromUtf8(fields[Field::sourceText])] = BigEndianReader(fields[Field::translation]).text();
}

} // namespace

Catalogue readQmFile(std::string_view bytes)
{
    BigEndianReader file(bytes);
    if (file.bytes(kMagic.size()) != kMagic)
        throw std::runtime_error("not a Qt translation file");

    Catalogue catalogue;
    while (!file.atEnd()) {
        const auto tag = file.number<std::uint8_t>();
        BigEndianReader section(file.block());
        while (tag == kMessagesSection && !section.atEnd())
            readMessage(section, catalogue);
    }
    return catalogue;
}

} // namespace ovarin::standin
