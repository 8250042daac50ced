#include "standins/runtime/Services.h"
#include "standins/runtime/TextRules.h"
#include "standins/runtime/Values.h"

#include <utility>

namespace ovarin::standin {
namespace {

constexpr int kDoubleDigits = 15;

/// In the order of Value's alternatives.
constexpr std::array kTypeNames{u"", u"bool", u"int", u"double", u"string", u"object", u"array"};

/// No object is no value.
Value objectValue(mzIUnknown* object)
{
    return object != nullptr ? Value{mzComPtrC(object)} : Value{};
}

/// Fractions are cut off.
std::optional<std::int32_t> integerOf(const Value& value)
{
    if (const auto* integer = value.as<std::int32_t>())
        return *integer;
    if (const auto* flag = value.as<bool>())
        return *flag ? 1 : 0;
    if (const auto* number = value.as<double>(); number != nullptr && *number >= INT32_MIN && *number <= INT32_MAX)
        return static_cast<std::int32_t>(*number);
    if (const auto* text = value.as<std::u16string>())
        return parseInt(*text);
    return std::nullopt;
}

std::optional<std::u16string> textOf(const Value& value)
{
    if (const auto* text = value.as<std::u16string>())
        return *text;
    if (const auto* integer = value.as<std::int32_t>())
        return formatInt(*integer, 10);
    if (const auto* number = value.as<double>())
        return formatDouble(*number, 'g', kDoubleDigits);
    if (const auto* flag = value.as<bool>())
        return *flag ? u"true" : u"false";
    return std::nullopt;
}

/// Writes what `found` (a pointer or an optional) holds to `out`; fails when it holds nothing.
template <class Found, class Out>
mzStatus deliver(const Found& found, Out& out)
{
    if (!found)
        return kStatusFailed;
    out = *found;
    return kStatusOk;
}

class VariantService final : public Service<mzIVariantService> {
public:
    mzStatus create(Handle* out) override { return make({}, out); }
    mzStatus copy(Handle source, Handle* out) override { return make(variants()[source], out); }
    mzStatus fromDouble(const double* value, Handle* out) override { return make({*value}, out); }
    mzStatus fromArray(const mzVariantArrayHandle& array, Handle* out) override { return make({arrays()[array]}, out); }
    mzStatus fromObject(mzIUnknown* object, Handle* out) override { return make(objectValue(object), out); }
    mzStatus fromString(const mzStringHandle& text, Handle* out) override { return make({strings()[text]}, out); }

    mzStatus assign(Handle target, Handle source) override { return set(target, variants()[source]); }
    mzStatus setBool(Handle variant, bool value) override { return set(variant, {value}); }
    mzStatus setArray(Handle variant, const mzVariantArrayHandle& array) override
    {
        return set(variant, {arrays()[array]});
    }
    mzStatus setInt(Handle variant, std::int32_t value) override { return set(variant, {value}); }
    mzStatus setString(Handle variant, const mzStringHandle& text) override { return set(variant, {strings()[text]}); }
    mzStatus setObject(Handle variant, mzIUnknown* object) override { return set(variant, objectValue(object)); }
    mzStatus clear(Handle variant) override { return set(variant, {}); }

    mzStatus destroy(Handle* variant) override
    {
        variants().destroy(std::exchange(*variant, {}));
        return kStatusOk;
    }

    mzStatus asInt(Handle variant, std::int32_t& value) override { return getInt(variant, value); }
    mzStatus asString(Handle variant, mzStringHandle& text) override
    {
        return deliver(variants()[variant].as<std::u16string>(), strings()[text]);
    }
    mzStatus asArray(Handle variant, mzVariantArrayHandle& array) override
    {
        return deliver(variants()[variant].as<Array>(), arrays()[array]);
    }
    mzStatus asObject(Handle variant, mzComPtrC& object) override { return getObject(variant, object); }
    mzStatus getBool(Handle variant, bool& value) override { return deliver(variants()[variant].as<bool>(), value); }
    mzStatus getInt(Handle variant, std::int32_t& value) override
    {
        return deliver(integerOf(variants()[variant]), value);
    }
    mzStatus getString(Handle variant, mzStringHandle& text) override
    {
        return deliver(textOf(variants()[variant]), strings()[text]);
    }
    mzStatus getObject(Handle variant, mzComPtrC& object) override
    {
        return deliver(variants()[variant].as<mzComPtrC>(), object);
    }

    mzStatus isInt(Handle variant, bool& result) override
    {
        result = variants()[variant].as<std::int32_t>() != nullptr;
        return kStatusOk;
    }

    mzStatus isValid(Handle variant, std::int32_t& result) override
    {
        result = variants()[variant].as<std::monostate>() == nullptr ? 1 : 0;
        return kStatusOk;
    }

    mzStatus toString(Handle variant, mzStringHandle& text) override
    {
        strings()[text] = textOf(variants()[variant]).value_or(u"");
        return kStatusOk;
    }

    mzStatus typeName(Handle variant, mzStringHandle& text) override
    {
        strings()[text] = kTypeNames.at(variants()[variant].content.index());
        return kStatusOk;
    }

    mzStatus toDebugString(Handle variant, mzStringHandle& text) override { return toString(variant, text); }

private:
    static mzStatus make(Value value, Handle* out)
    {
        variants().create(out) = std::move(value);
        return kStatusOk;
    }

    static mzStatus set(Handle variant, Value value)
    {
        variants()[variant] = std::move(value);
        return kStatusOk;
    }
};

} // namespace

mzIVariantService& variantService()
{
    return immortal<VariantService>();
}

} // namespace ovarin::standin
