#include "libs/TRovCore/loader/environment/StartEnv.h"

#include "libs/TRovCore/loader/base/OsNames.h"

#include <algorithm>
#include <fstream>
#include <optional>

namespace ovarin {
namespace {

constexpr std::size_t kMaxLineLength = 1023;
constexpr std::u16string_view kNetworkPrefix = u"\\\\";

/// Nothing at the end of the file. A line that is too long loses one character and goes on as the next line, as it
/// does for the catalogue's own programs.
std::optional<std::u16string> readLine(std::istream& file)
{
    if (file.peek() == std::istream::traits_type::eof())
        return std::nullopt;

    std::string line;
    for (char character = 0; file.get(character) && character != '\n';) {
        if (character == '\r')
            continue;
        if (line.size() == kMaxLineLength)
            break;
        line += character;
    }
    return platform::fromLocal8Bit(line);
}

bool seekSection(std::istream& file, std::u16string_view header)
{
    file.clear();
    file.seekg(0);
    const std::u16string lowerHeader = platform::toLower(header);
    while (const auto line = readLine(file)) {
        if (platform::toLower(*line).starts_with(lowerHeader))
            return true;
    }
    return false;
}

} // namespace

std::vector<std::u16string> startEnvFolders(std::u16string_view moduleFile)
{
    const bool onNetwork = moduleFile.starts_with(kNetworkPrefix);
    std::u16string path(moduleFile);
    std::replace(path.begin() + (onNetwork ? std::ssize(kNetworkPrefix) : 0), path.end(), u'\\', u'/');
    const std::size_t endOfServer = onNetwork ? path.find(u'/') : std::u16string::npos;

    std::vector<std::u16string> folders;
    for (auto slash = path.rfind(u'/'); slash != std::u16string::npos && slash != endOfServer;
         slash = path.rfind(u'/')) {
        path.resize(slash);
        folders.push_back(path);
    }
    return folders;
}

void mzComReadStartEnv(VariableTable& table, std::u16string_view moduleFile)
{
    for (const std::u16string& folder : startEnvFolders(moduleFile)) {
        std::ifstream file(platform::toPath(folder + u"/start.env"));
        if (!file)
            continue;

        table.set(u"DirOfThisFile", folder);
        mzComReadStartEnvSection(file, table, u"[ENVIRONS]");
        mzComReadStartEnvSection(file, table, u"[ENVIRONS_" + std::u16string(TRovGetOsName()) + u']');
        return;
    }
}

void mzComReadStartEnvSection(std::istream& file, VariableTable& table, std::u16string_view header)
{
    if (!seekSection(file, header))
        return;

    for (auto line = readLine(file); line && !line->starts_with(u'['); line = readLine(file)) {
        const bool isComment = line->starts_with(u';') || line->starts_with(u'#');
        const std::size_t equals = line->find(u'=');
        if (!isComment && equals != std::u16string::npos)
            table.set(line->substr(0, equals), line->substr(equals + 1));
    }
}

} // namespace ovarin
