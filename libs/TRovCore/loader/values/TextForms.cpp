#include "libs/TRovCore/loader/values/TextForms.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace ovarin {
namespace {

std::string hexadecimal(unsigned value, int digits)
{
    std::array<char, 2 * sizeof(value) + 1> text{};
    std::snprintf(text.data(), text.size(), "%0*x", digits, value);
    return text.data();
}

std::string readableName(const std::type_info& type)
{
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

} // namespace

mzComStringC identifierText(const mzIIDS& id)
{
    std::string text = hexadecimal(id.length, 4) + ':';
    if (id.isName()) {
        text += id.content();
    } else {
        for (const char byte : id.content())
            text += hexadecimal(static_cast<unsigned char>(byte), 2);
    }
    return mzComStringC(text);
}

mzComStringC typeNameText(const std::type_info& type)
{
    mzComStringC name(readableName(type));
    // This compiler writes "T const*" where others write "const T *". Our own namespace tells a script's author
    // nothing.
    for (const char* noise : {"class ", "struct ", "const ", " const", "ovarin::", " "})
        name.replace(noise, "");
    return name;
}

} // namespace ovarin
