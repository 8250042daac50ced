#include "standins/catalogue/Files.h"

#include "libs/platform/Text.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ovarin::standin {

std::filesystem::path pathOf(const std::string& name)
{
    return platform::toPath(platform::fromUtf8(name));
}

std::string nameOf(const std::filesystem::path& path)
{
    const std::u8string name = path.generic_u8string();
    return {name.begin(), name.end()};
}

std::string readBytes(const std::filesystem::path& path)
{
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + nameOf(path));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeBytes(const std::filesystem::path& path, std::string_view bytes)
{
    std::error_code shownByTheWrite;
    std::filesystem::create_directories(path.parent_path(), shownByTheWrite);
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + nameOf(path));
}

} // namespace ovarin::standin
