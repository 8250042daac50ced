#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace ovarin::standin {
class Host;
}

namespace ovarin::test {

/// What the user has in the host: the drawing, the menus and toolbars, the background, the view and the command line.
nlohmann::json belongingsIn(const standin::Host& host);

/// Whether `grown` is `original` with nothing but additions, at any depth.
bool extends(const nlohmann::json& grown, const nlohmann::json& original);

/// The belongings that are no longer as they were, as "/ModelSpace/2".
struct Changes {
    /// Those that the command leaves alone when nothing fails.
    std::vector<std::string> lost;
    /// Those that it is meant to take away or change, such as the part that is replaced.
    std::vector<std::string> givenUp;
};

/// Compares the belongings `now` with those `before` a command, which leads to `intended` when nothing fails. What has
/// been added does not count, except inside something that the command leaves alone.
Changes changesOf(const nlohmann::json& before, const nlohmann::json& intended, const nlohmann::json& now);

} // namespace ovarin::test
