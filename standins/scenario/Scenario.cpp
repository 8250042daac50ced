#include "standins/scenario/Scenario.h"

#include "standins/catalogue/Files.h"

#include <algorithm>
#include <stdexcept>

namespace ovarin::standin {

using nlohmann::json;

Scenario Scenario::load(const std::filesystem::path& file)
{
    return {json::parse(readBytes(file), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true),
            file.parent_path()};
}

std::string Scenario::bytesOf(const json& content) const
{
    if (content.is_object())
        return content.dump();
    if (content.is_array()) {
        std::string lines;
        for (const json& line : content)
            lines += line.get<std::string>() + "\n";
        return lines;
    }
    const auto text = content.get<std::string>();
    return text.starts_with('@') ? readBytes(folder / pathOf(text.substr(1))) : text;
}

void requireKnownKeys(const json& object, const std::vector<std::string>& known)
{
    for (const auto& entry : object.items()) {
        if (std::find(known.begin(), known.end(), entry.key()) == known.end())
            throw std::invalid_argument("unknown key \"" + entry.key() + "\"");
    }
}

} // namespace ovarin::standin
