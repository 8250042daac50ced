/*
 * Pins down how an expected JSON value is compared with an actual one. The comparison returns one
 * text per mismatch, so an empty list means a match.
 */
#include "standins/scenario/Expectation.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ovarin {
namespace {

using nlohmann::json;
using standin::differences;

// Every end-to-end test rests on these rules: one that is too lenient makes them all pass.
TEST(Expectation, MatchesWhatItDescribesAndNothingElse)
{
    // Each row has a value that must match and one that must not. Extra object keys are allowed,
    // extra array elements are not; null asks for a missing key, and {} for a present one. Numbers
    // get some room: 1.570796 accepts 1.5707963267 but not 1.5708, and 1e9 accepts 1000000100, so
    // the room grows with the size. A key such as "-1" counts from an array's end. $includes keeps
    // the order and needs a separate element for each entry.
    const struct {
        const char* expected;
        const char* match;
        const char* mismatch;
    } cases[] = {
        {R"({"a": 1})", R"({"a": 1, "b": 2})", R"({"b": 1})"},
        {R"({"a": {"b": "x"}})", R"({"a": {"b": "x"}})", R"({"a": "x"})"},
        {R"({"a": {}})", R"({"a": 0})", R"({})"},
        {R"({"a": null})", R"({"b": 1})", R"({"a": 0})"},
        {R"({"a": []})", R"({"a": []})", R"({})"},
        {"[1, 2]", "[1, 2]", "[1, 2, 3]"},
        {"[1, 2]", "[1.0, 2.0]", "[2, 1]"},
        {"1.570796", "1.5707963267", "1.5708"},
        {"0", "-1e-7", "1e-5"},
        {"1e9", "1000000100", R"("1e9")"},
        {"false", "false", "0"},
        {R"({"0": 1, "-1": 3})", "[1, 2, 3]", "[1, 3, 2]"},
        {R"({"-3": 1})", "[1, 2, 3]", "[1, 1]"},
        {R"({"a": 1})", R"({"a": 1})", "[1]"},
        {R"({"$size": 1})", "[0]", R"("x")"},
        {R"({"$keys": ["b", "a"]})", R"({"a": 0, "b": 0})", R"({"a": 0, "b": 0, "c": 0})"},
        {R"({"$includes": [1, 3]})", "[1, 2, 3]", "[3, 2, 1]"},
        {R"({"$includes": [1, 1]})", "[1, 2, 1]", "[1, 2]"},
        {R"({"$excludes": [{"a": 1}]})", R"([{"a": 2}])", R"([{"a": 2}, {"a": 1, "b": 2}])"},
        {R"({"$excludes": [1]})", "[]", "null"},
        {R"({"$contains": "bc"})", R"("abcd")", R"(["bc"])"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(differences(json::parse(row.expected), json::parse(row.match)), std::vector<std::string>{});
        EXPECT_FALSE(differences(json::parse(row.expected), json::parse(row.mismatch)).empty());
    }
    EXPECT_THROW(differences(R"({"$lenght": 1})"_json, "[1]"_json), std::invalid_argument);
}

TEST(Expectation, NamesEveryPlaceThatDiffers)
{
    const std::vector<std::string> expected{
        "/lines/0/Layer: expected \"0\", found nothing",
        "/lines/1/Length: expected 5, found 4",
    };
    // The surplus Length in the first line is no difference; paths count from 0.
    EXPECT_EQ(differences(R"({"lines": [{"Layer": "0"}, {"Length": 5}]})"_json,
                          R"({"lines": [{"Length": 1}, {"Length": 4}]})"_json),
              expected);
}

} // namespace
} // namespace ovarin
