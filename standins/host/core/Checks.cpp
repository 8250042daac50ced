/*
 * Validates values and brings them into the form in which they are kept. Each check returns the
 * JSON to store or refuses with a message that quotes the value, and the narrower checks wrap the
 * general ones, as `ratio` wraps `positive` and that wraps `number`. Just `layer` and `linetype`
 * consult the object they are given, so it must belong to a document there.
 */
#include "standins/host/core/Checks.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ovarin::standin::cad::checks {
namespace {

constexpr int kColorByLayer = 256;
constexpr std::size_t kLongestName = 255;
constexpr std::array kLineweights{-3, -2, -1, 0,  5,  9,  13,  15,  18,  20,  25,  30,  35, 40,
                                  50, 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

// Hands back its own argument so that checks can be nested; the reference is good for as long as
// `value` is.
const Json& require(bool holds, const char* kind, const Json& value)
{
    if (!holds) {
        refuse(std::string("Not ") + kind + ": " + value.dump());
    }
    return value;
}

bool isFinite(const Json& value)
{
    // The type is tested first because `get<double>` throws on anything but a number or boolean.
    return value.is_number() && std::isfinite(value.get<double>());
}

/// `value` as an array of doubles.
Json coordinates(bool hasRightSize, const char* kind, const Json& value)
{
    // The size alone proves nothing, as an object with three keys also has size 3. Whole numbers
    // come out as doubles: [0, 0, 5] becomes [0.0, 0.0, 5.0].
    const bool holds = value.is_array() && hasRightSize && std::all_of(value.begin(), value.end(), isFinite);
    return require(holds, kind, value).get<std::vector<double>>();
}

} // namespace

Json flag(const Object&, const Json& value)
{
    return require(value.is_boolean(), "a flag", value);
}

Json integer(const Object&, const Json& value)
{
    // Goes by the JSON type, so 2.0 is refused although it is whole.
    return require(value.is_number_integer(), "a whole number", value);
}

Json text(const Object&, const Json& value)
{
    return require(value.is_string(), "a text", value);
}

Json number(const Object&, const Json& value)
{
    return require(isFinite(value), "a finite number", value).get<double>();
}

Json positive(const Object& self, const Json& value)
{
    // JSON values of different types can be compared, and a text ranks above a number, so "abc"
    // passes `> 0`. `number` then refuses it.
    return number(self, require(value > 0, "positive", value));
}

Json notZero(const Object& self, const Json& value)
{
    return number(self, require(value != 0, "a factor", value));
}

Json ratio(const Object& self, const Json& value)
{
    // Accepts values above 0 up to and including 1: 1.5 fails here, 0 in `positive`.
    return positive(self, require(value <= 1, "a ratio up to 1", value));
}

Json point(const Object&, const Json& value)
{
    return coordinates(value.size() == 3, "a point", value);
}

Json direction(const Object& self, const Json& value)
{
    // The braces make an array, and numbers compare by value, so [0.0, 0.0, 0.0] is refused too.
    return point(self, require(value != Json{0, 0, 0}, "a direction", value));
}

Json vertices(const Object&, const Json& value)
{
    // Pairs of x and y, two points at least: 4 or 6 numbers pass, 2 or 5 do not.
    return coordinates(value.size() >= 4 && value.size() % 2 == 0, "a list of vertices", value);
}

Json color(const Object& self, const Json& value)
{
    // Both ends are allowed, so 0 and 256 pass. 1.5 is within the range but fails in `integer`.
    return integer(self, require(value >= 0 && value <= kColorByLayer, "a colour", value));
}

Json lineweight(const Object& self, const Json& value)
{
    // 25.0 is found, being equal to 25, but `integer` then refuses it for its type.
    const bool known = std::find(kLineweights.begin(), kLineweights.end(), value) != kLineweights.end();
    return integer(self, require(known, "a lineweight", value));
}

Json symbolName(const Object& self, const Json& value)
{
    const auto name = text(self, value).get<std::string>();
    // The length is in bytes, so a UTF-8 letter outside ASCII uses up more than one of the 255.
    // Spaces are allowed.
    const bool valid =
        !name.empty() && name.size() <= kLongestName && name.find_first_of("<>/\\\":;?*|,=`") == name.npos;
    return require(valid, "a valid name", value);
}

Json tag(const Object& self, const Json& value)
{
    const auto name = text(self, value).get<std::string>();
    require(!name.empty() && name.find(' ') == name.npos, "a tag", value);
    // What is stored differs from what was given: the tag is kept in capitals.
    return inCapitals(name);
}

Json layer(const Object& self, const Json& value)
{
    const Object* found = self.document().link("Layers").findItem(text(self, value).get<std::string>());
    require(found != nullptr, "a layer of this drawing", value);
    // Returns the layer's own spelling of its name, not the caller's.
    return found->text("Name");
}

Json linetype(const Object& self, const Json& value)
{
    const auto name = text(self, value).get<std::string>();
    const auto isIt = [&](const Json& known) { return isSameName(known.get<std::string>(), name); };
    const Json& loaded = self.document().properties.at("Linetypes");
    // These three names are valid without an entry in "Linetypes". Unlike `layer`, the check
    // returns the name as the caller wrote it.
    const bool builtIn = isIt("ByLayer") || isIt("ByBlock") || isIt("Continuous");
    return require(builtIn || std::any_of(loaded.begin(), loaded.end(), isIt), "a loaded linetype", value);
}

} // namespace ovarin::standin::cad::checks
