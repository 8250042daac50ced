#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>

namespace ovarin::standin {

/// An empty folder that is the process's temporary folder while this lives. Scenarios call it "%temp%".
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }

    /// `value` with the folder in place of every "%temp%" in its texts.
    nlohmann::json expand(nlohmann::json value) const;
    /// The reverse. A text that names the folder also gets "/" for every "\", so that it reads alike on all targets.
    nlohmann::json abbreviate(nlohmann::json value) const;

    /// Every file by its relative name: as JSON when it holds a JSON object, and as text otherwise.
    nlohmann::json files() const;

private:
    std::filesystem::path path_;
};

} // namespace ovarin::standin
