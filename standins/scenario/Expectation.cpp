#include "standins/scenario/Expectation.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <stdexcept>

namespace ovarin::standin {
namespace {

using nlohmann::json;

constexpr double kTolerance = 1e-6;
constexpr std::size_t kLongestQuotation = 1500;

std::string quoted(const json& value)
{
    const std::string text = value.is_null() ? "nothing" : printed(value);
    return text.size() > kLongestQuotation ? text.substr(0, kLongestQuotation) + " ..." : text;
}

bool areClose(double expected, double actual)
{
    return std::abs(actual - expected) <= kTolerance * std::max(1.0, std::abs(expected));
}

/// The member of an object, or the element of an array, that `key` names; null when there is none.
const json& partOf(const json& whole, const std::string& key)
{
    static const json absent;
    if (whole.is_object())
        return whole.contains(key) ? whole.at(key) : absent;

    std::ptrdiff_t index = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
    if (error != std::errc() || end != key.data() + key.size())
        return absent;
    if (index < 0)
        index += std::ssize(whole);
    return index >= 0 && index < std::ssize(whole) ? whole.at(static_cast<std::size_t>(index)) : absent;
}

class Comparison {
public:
    void compare(const std::string& path, const json& expected, const json& actual)
    {
        if (expected.is_object())
            compareObject(path, expected, actual);
        else if (expected.is_array())
            compareArray(path, expected, actual);
        else if (expected.is_number() && actual.is_number() ? !areClose(expected, actual) : expected != actual)
            report(path, quoted(expected), actual);
    }

    std::vector<std::string> lines;

private:
    void report(const std::string& path, const std::string& expected, const json& actual)
    {
        lines.push_back((path.empty() ? "/" : path) + ": expected " + expected + ", found " + quoted(actual));
    }

    void compareArray(const std::string& path, const json& expected, const json& actual)
    {
        if (!actual.is_array() || actual.size() != expected.size()) {
            report(path, "an array of " + std::to_string(expected.size()), actual);
            return;
        }
        for (std::size_t i = 0; i < expected.size(); ++i)
            compare(path + "/" + std::to_string(i), expected[i], actual[i]);
    }

    void compareObject(const std::string& path, const json& expected, const json& actual)
    {
        if (actual.is_null()) {
            report(path, quoted(expected), actual);
            return;
        }
        for (const auto& entry : expected.items()) {
            if (entry.key().starts_with('$'))
                applyOperator(path, entry.key(), entry.value(), actual);
            else if (actual.is_structured())
                compare(path + "/" + entry.key(), entry.value(), partOf(actual, entry.key()));
            else
                report(path, "something that has \"" + entry.key() + "\"", actual);
        }
    }

    void applyOperator(const std::string& path, const std::string& name, const json& operand, const json& actual)
    {
        if (name == "$size") {
            if (!actual.is_structured() || actual.size() != operand.get<std::size_t>())
                report(path, printed(operand) + " entries", actual);
        } else if (name == "$contains") {
            if (!actual.is_string() || actual.get<std::string>().find(operand.get<std::string>()) == std::string::npos)
                report(path, "a text that contains " + quoted(operand), actual);
        } else if (name == "$keys") {
            requireKeys(path, operand, actual);
        } else if (name != "$includes" && name != "$excludes") {
            throw std::invalid_argument("unknown operator " + name);
        } else if (!actual.is_array()) {
            report(path, "an array", actual);
        } else if (name == "$includes") {
            requireInOrder(path, operand.get<json::array_t>(), actual);
        } else {
            requireNone(path, operand.get<json::array_t>(), actual);
        }
    }

    void requireKeys(const std::string& path, const std::set<std::string>& expected, const json& actual)
    {
        std::set<std::string> keys;
        for (const auto& entry : actual.items())
            keys.insert(entry.key());
        if (!actual.is_object() || keys != expected)
            report(path, "the keys " + quoted(expected), keys);
    }

    void requireInOrder(const std::string& path, const json::array_t& wanted, const json& actual)
    {
        auto rest = actual.begin();
        for (const json& element : wanted) {
            const auto found = findMatch(element, rest, actual.end());
            if (found == actual.end()) {
                const std::string position = std::to_string(rest - actual.begin());
                report(path, quoted(element) + " from position " + position + " on", json::array_t(rest, found));
                return;
            }
            rest = std::next(found);
        }
    }

    void requireNone(const std::string& path, const json::array_t& unwanted, const json& actual)
    {
        for (const json& element : unwanted) {
            if (const auto found = findMatch(element, actual.begin(), actual.end()); found != actual.end())
                report(path, "nothing like " + quoted(element), *found);
        }
    }

    static json::const_iterator findMatch(const json& expected, json::const_iterator first, json::const_iterator last)
    {
        return std::find_if(first, last, [&](const json& actual) { return differences(expected, actual).empty(); });
    }
};

} // namespace

std::vector<std::string> differences(const json& expected, const json& actual)
{
    Comparison comparison;
    comparison.compare("", expected, actual);
    return std::move(comparison.lines);
}

std::string printed(const json& value, int indent)
{
    return value.dump(indent, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace);
}

} // namespace ovarin::standin
