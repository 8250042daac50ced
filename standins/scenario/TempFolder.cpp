#include "standins/scenario/TempFolder.h"

#include "libs/platform/Guard.h"
#include "standins/catalogue/Files.h"
#include "tests/support/Scratch.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace ovarin::standin {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kMarker = "%temp%";

void makeTemporary(const fs::path& folder)
{
    for (const char* name : {"TEMP", "TMP", "TMPDIR"})
        test::setEnvironment(name, folder.string());
}

/// Returns whether there was anything to replace.
bool replaceAll(std::string& text, std::string_view before, std::string_view after)
{
    bool replaced = false;
    for (auto at = text.find(before); at != std::string::npos; at = text.find(before, at + after.size())) {
        text.replace(at, before.size(), after);
        replaced = true;
    }
    return replaced;
}

template <class Change>
void changeTexts(json& value, const Change& change)
{
    if (value.is_string()) {
        change(value.get_ref<std::string&>());
    } else if (value.is_structured()) {
        for (json& part : value)
            changeTexts(part, change);
    }
}

} // namespace

TempFolder::TempFolder() : path_(test::scratchFolder() / "temp")
{
    fs::remove_all(path_);
    fs::create_directory(path_);
    makeTemporary(path_);
}

TempFolder::~TempFolder()
{
    guarded([this] {
        makeTemporary(test::scratchFolder());
        fs::remove_all(path_);
    });
}

json TempFolder::expand(json value) const
{
    const std::string folder = nameOf(path_);
    changeTexts(value, [&](std::string& text) { replaceAll(text, kMarker, folder); });
    return value;
}

json TempFolder::abbreviate(json value) const
{
    const std::string folder = nameOf(path_);
    changeTexts(value, [&](std::string& text) {
        std::string slashed = text;
        std::replace(slashed.begin(), slashed.end(), '\\', '/');
        if (replaceAll(slashed, folder, kMarker))
            text = std::move(slashed);
    });
    return value;
}

json TempFolder::files() const
{
    json files = json::object();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path_)) {
        if (!entry.is_regular_file())
            continue;
        const std::string bytes = readBytes(entry.path());
        const json parsed = json::parse(bytes, nullptr, /*allow_exceptions=*/false);
        files[nameOf(entry.path().lexically_relative(path_))] = parsed.is_object() ? parsed : json(bytes);
    }
    return files;
}

} // namespace ovarin::standin
