#include "standins/catalogue/Values.h"

#include "libs/platform/Text.h"
#include "standins/catalogue/CatalogueObject.h"

#include <stdexcept>

namespace ovarin::standin {

using nlohmann::json;

std::string textOf(const mzComStringC& text)
{
    return platform::toUtf8(text.toU16String());
}

mzComStringC runtimeText(const std::string& text)
{
    return platform::fromUtf8(text);
}

json toJson(const mzComVariantC& value)
{
    if (!value.isValid())
        return nullptr;
    if (bool flag = false; value.getBool(flag) == kStatusOk)
        return flag;
    if (int number = 0; value.isInt() && value.asInt(number) == kStatusOk)
        return number;
    if (mzComStringC text; value.asString(text) == kStatusOk)
        return textOf(text);
    if (mzComPtrC object; value.asObject(object) == kStatusOk) {
        const CatalogueObject* own = CatalogueObject::behind(object);
        return "<" + (own != nullptr ? own->className() : "object") + ">";
    }
    if (mzComVariantArrayC array; value.asArray(array) == kStatusOk) {
        json elements = json::array();
        for (int i = 0; i < array.size(); ++i)
            elements.push_back(toJson(array[i]));
        return elements;
    }
    // The variant service hands out a floating-point number only as text.
    return value.toString().toDouble();
}

mzComVariantC toVariant(const json& value)
{
    if (value.is_null())
        return {};
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number_integer())
        return value.get<int>();
    if (value.is_number())
        return value.get<double>();
    if (value.is_array())
        return mzComVariantC(toVariantArray(value));
    return runtimeText(value.get<std::string>());
}

mzComVariantArrayC toVariantArray(const json& values)
{
    mzComVariantArrayC array;
    for (const json& value : values)
        array.append(toVariant(value));
    return array;
}

std::string describe(const mzComPtrT<mzIException>& exception)
{
    std::string text;
    for (mzComPtrT<mzIException> link = exception; link;) {
        mzComStringC description;
        link->getDescription(description);
        text += (text.empty() ? "" : ": ") + textOf(description);

        mzComPtrT<mzIException> next;
        link->getNext(next);
        link = next;
    }
    return text;
}

mzComVariantC invoke(const Dispatch& object, const std::string& member, const mzComVariantArrayC& arguments,
                     std::uint32_t kind)
{
    if (!object)
        throw std::runtime_error("no object to call " + member + " on");

    mzComVariantC result;
    mzComPtrT<mzIException> exception;
    // An exception that leaves the plug-in ends the process, as it would in earnest.
    const auto call = [&]() noexcept {
        return object->invokeByName(runtimeText(member), kind, arguments, result, exception);
    };
    if (call() != kStatusOk)
        throw std::runtime_error(exception ? describe(exception) : member + " failed");
    return result;
}

} // namespace ovarin::standin
