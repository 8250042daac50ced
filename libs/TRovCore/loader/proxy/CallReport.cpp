#include "libs/TRovCore/loader/proxy/CallReport.h"

#include "libs/TRovCore/loader/proxy/ProxyNames.h"
#include "libs/TRovCore/loader/proxy/proxyAutoTypeCastT.h"

namespace ovarin::detail {
namespace {

mzComStringC orElse(const mzComStringC& text, const char* substitute)
{
    return text.isEmpty() ? mzComStringC(substitute) : text;
}

/// Such as "(int=1,string=a)"; empty for no arguments.
mzComStringC argumentText(const mzComVariantArrayC& arguments)
{
    mzComStringC text;
    for (int i = 0, count = arguments.size(); i < count; ++i) {
        const mzComVariantC argument = arguments[i];
        text += i == 0 ? "(" : ",";
        text += orElse(argument.typeName(), "unknown") + "=" + orElse(argument.toDebugString(), "empty");
    }
    return text.isEmpty() ? text : text + ")";
}

const char* kindPrefix(std::uint32_t kind)
{
    switch (kind) {
    case kInvokeMethod: return "call ";
    case kInvokePropertyGet: return "get ";
    case kInvokePropertyPut: return "set ";
    default: return "";
    }
}

/// Such as "call int Add(int,string)".
mzComStringC signatureText(const proxyMethodDescS& method, const mzComStringC& name)
{
    mzComStringC text = kindPrefix(method.kind) + method.types.front().typeName() + " " + name + "(";
    const char* separator = "";
    for (const proxyTypeEntryS& parameter : method.types.subspan(1))
        text += std::exchange(separator, ",") + parameter.typeName();
    return text + ")";
}

const proxyClassDescS* firstBase(const proxyClassDescS& description)
{
    return description.bases.empty() ? nullptr : description.bases.front();
}

} // namespace

CallReport::CallReport(const proxyClassDescS& description, const mzComStringC& name,
                       const mzComVariantArrayC& arguments)
    : description_(description),
      name_(name.toU16String()),
      shownName_(orElse(name, "defcall")),
      callText_(shownName_ + argumentText(arguments))
{}

CallFailure CallReport::noSuchMember(std::uint32_t flags) const
{
    const std::uint32_t access = (flags & kInvokePropertyPut) != 0 ? kInvokePropertyPut : flags & kInvokePropertyGet;
    return {mzComStringC("'") + kindPrefix(access) + callText_ + "' is not member of object '" + description_.name +
                "'",
            orElse(candidates(), "Object call error")};
}

CallFailure CallReport::typeMismatch(int index) const
{
    return {locationOnObject(), "type mismatch on parameter " + mzComStringC::number(index + 1) + candidates()};
}

CallFailure CallReport::runtimeError() const
{
    return {locationOnObject(), "runtime error"};
}

mzComStringC CallReport::locationOnObject() const
{
    return "'" + callText_ + "' on object '" + description_.name + "'";
}

mzComStringC CallReport::candidates() const
{
    mzComStringC lines;
    for (const proxyClassDescS* level = &description_; level != nullptr; level = firstBase(*level)) {
        for (const proxyMethodDescS& method : level->methods) {
            if (isSameName(method.name, name_))
                lines += "\n" + signatureText(method, shownName_);
        }
    }
    return lines.isEmpty() ? lines : "\ncandidates are:" + lines;
}

} // namespace ovarin::detail
