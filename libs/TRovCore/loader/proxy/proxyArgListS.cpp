#include "libs/TRovCore/loader/proxy/proxyArgListS.h"

#include "libs/TRovCore/loader/proxy/ProxyExceptions.h"

namespace ovarin {

proxyArgListS::proxyArgListS(const mzComVariantArrayC& arguments)
{
    for (int i = 0, size = arguments.size(); i < size; ++i)
        entries_.push_back(arguments[i]);
}

const mzComVariantC& proxyArgListS::at(int index)
{
    index_ = index;
    if (index < 0 || index >= count())
        proxyThrowTypeCastException();
    return entries_[static_cast<std::size_t>(index)];
}

mzComVariantArrayC proxyArgListS::toArray() const
{
    mzComVariantArrayC array;
    for (const mzComVariantC& entry : entries_)
        array.append(entry);
    return array;
}

} // namespace ovarin
