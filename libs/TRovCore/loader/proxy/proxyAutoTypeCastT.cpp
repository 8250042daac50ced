#include "libs/TRovCore/loader/proxy/proxyAutoTypeCastT.h"

#include "libs/TRovCore/loader/proxy/ProxyExceptions.h"
#include "libs/TRovCore/loader/proxy/proxyObjectC.h"
#include "libs/TRovCore/loader/values/TextForms.h"

namespace ovarin {

namespace {

void require(bool fits)
{
    if (!fits)
        proxyThrowTypeCastException();
}

template <class... Types>
bool isOneOf(const proxyTypeEntryS& entry)
{
    return ((*entry.pointerType == typeid(Types*)) || ...);
}

} // namespace

template <>
mzComStringC proxyAutoTypeCastT<mzComStringC>::cast(const mzComVariantC& argument, ProxyPass pass)
{
    const mzComVariantC value = argument.unwrapObject();
    mzComStringC text;
    require((pass == ProxyPass::exact ? value.asString(text) : value.getString(text)) == kStatusOk);
    return text;
}

template <>
int proxyAutoTypeCastT<int>::cast(const mzComVariantC& argument, ProxyPass pass)
{
    const mzComVariantC value = argument.unwrapObject();
    require(pass == ProxyPass::converting || value.isInt());
    int number = 0;
    require(value.getInt(number) == kStatusOk);
    return number;
}

template <>
bool proxyAutoTypeCastT<bool>::cast(const mzComVariantC& argument, ProxyPass pass)
{
    return proxyAutoTypeCastT<int>::cast(argument, pass) != 0;
}

template <>
mzIDispatchC proxyAutoTypeCastT<mzIDispatchC>::cast(const mzComVariantC& argument, ProxyPass)
{
    mzIDispatchC object = argument.resolveSymbolRef().toDispatch();
    require(object.isValid());
    return object;
}

mzComVariantC objectValue(const mzComPtrC& object)
{
    mzComPtrC unknown;
    unknown.assignUnknown(object.iface());
    return unknown ? mzComVariantC(unknown) : mzComVariantC();
}

mzComStringC proxyTypeEntryS::typeName() const
{
    if (isOneOf<int, mzStatus>(*this))
        return "int";
    if (isOneOf<double>(*this))
        return "double";
    if (isOneOf<mzComStringC>(*this))
        return "string";
    if (isOneOf<mzIDispatchC, mzComPtrT<mzIDispatch>, mzComPtrT<mzIUnknown>, proxyObjectC*>(*this))
        return "object";
    if (isOneOf<proxyAutoTypeCastC*>(*this))
        return "any";
    if (isOneOf<proxyAutoParaListC*>(*this))
        return "list of any";
    return typeNameText(*pointerType);
}

} // namespace ovarin
