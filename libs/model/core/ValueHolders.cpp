#include "libs/model/core/ValueHolders.h"

#include <cmath>
#include <limits>

namespace ovarin {
namespace {

std::int32_t truncateToInteger(double value)
{
    using Limits = std::numeric_limits<std::int32_t>;
    const double whole = std::trunc(value);
    return whole >= Limits::min() && whole <= Limits::max() ? static_cast<std::int32_t>(whole) : Limits::min();
}

bool lacksValue(metaTreePtrT holder)
{
    return holder.isKeyed() && !holder.firstChild();
}

} // namespace

double metaObjDoubleC::get(bool* ok) const
{
    return metaObjDoubleNodeC(getHandle().firstChild()).get(ok);
}

void metaObjDoubleC::set(double value) const
{
    if (lacksValue(getHandle()))
        getHandle().addValue(metaTreeApi::createNumberNode(value));
    else
        metaObjDoubleNodeC(getHandle().firstChild()).set(value);
}

void metaObjDoubleC::scale(double factor) const
{
    const metaObjDoubleNodeC value(getHandle().firstChild());
    value.set(value.get() * factor);
}

std::int32_t metaObjIntC::get(bool* ok) const
{
    return truncateToInteger(metaObjDoubleNodeC(getHandle().firstChild()).get(ok));
}

void metaObjIntC::set(std::int32_t value) const
{
    if (lacksValue(getHandle()))
        getHandle().addValue(metaTreeApi::createIntegerNode(value));
    else
        metaObjIntNodeC(getHandle().firstChild()).set(value);
}

mzComStringC metaObjStrC::get(bool* ok) const
{
    const metaTreePtrT value = getHandle().firstChild();
    return detail::report(ok, value.isText()) ? value.getString() : mzComStringC();
}

void metaObjStrC::set(const mzComStringC& text) const
{
    if (lacksValue(getHandle()))
        getHandle().addValue(metaTreeApi::createTextNode(text));
    else
        metaObjStrNodeC(getHandle().firstChild()).set(text);
}

mzComStringC metaObjKeyC::get(bool* ok) const
{
    const metaTreePtrT value = getHandle().firstChild();
    return detail::report(ok, value.isKeyed()) ? value.getKey() : mzComStringC();
}

void metaObjKeyC::set(const mzComStringC& key) const
{
    if (lacksValue(getHandle()))
        getHandle().addValue(metaTreeApi::createKeyValueNode(key.toU16String()));
    else if (const metaTreePtrT value = getHandle().firstChild(); value.isKeyed())
        value.setKey(key.toU16String());
}

double metaObjDoubleNodeC::get(bool* ok) const
{
    return detail::report(ok, getHandle().isNumber()) ? getHandle().getNumber() : 0.0;
}

void metaObjDoubleNodeC::set(double value) const
{
    if (getHandle().isNumber())
        getHandle().setNumber(value);
}

void metaObjIntNodeC::set(std::int32_t value) const
{
    if (getHandle().isNumber())
        getHandle().setInteger(value);
}

void metaObjStrNodeC::set(const mzComStringC& text) const
{
    if (getHandle().isText())
        getHandle().setString(text);
}

} // namespace ovarin
