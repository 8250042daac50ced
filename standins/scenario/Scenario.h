#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace ovarin::standin {

/// What docs/scenarios.md describes.
struct Scenario {
    /// Throws when the file cannot be read or is no JSON.
    static Scenario load(const std::filesystem::path& file);

    /// Its value for `key`, or `fallback`.
    nlohmann::json get(const std::string& key, const nlohmann::json& fallback = nlohmann::json::object()) const
    {
        return script.value(key, fallback);
    }

    /// The bytes that a text, an array of lines, a JSON object or an "@path" stands for.
    std::string bytesOf(const nlohmann::json& content) const;

    nlohmann::json script = nlohmann::json::object();
    /// Where an "@path" starts.
    std::filesystem::path folder;
};

/// Throws when `object` has a key that is not listed: a misspelt one would otherwise go unnoticed.
void requireKnownKeys(const nlohmann::json& object, const std::vector<std::string>& known);

} // namespace ovarin::standin
