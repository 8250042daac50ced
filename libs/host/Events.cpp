#include "libs/host/Events.h"

namespace ovarin {

ConnectionPoint::ConnectionPoint(const IDispatchPtr& source)
{
    ComPtr<IConnectionPointContainer> container;
    ComPtr<IEnumConnectionPoints> points;
    ULONG fetched = 0;
    const bool found = SUCCEEDED(ComPtr(source.dispatch()).query(IID_IConnectionPointContainer, container)) &&
                       container && SUCCEEDED(container->EnumConnectionPoints(points.put())) && points &&
                       points->Next(1, point_.put(), &fetched) == S_OK && point_;
    if (!found) {
        throw ComError(E_POINTER);
    }
    throwIfFailed(point_->GetConnectionInterface(&eventInterface_));
}

std::optional<std::vector<mzComStringC>> textArguments(const DISPPARAMS& arguments)
{
    if (arguments.cArgs != 0 && !arguments.rgvarg) {
        return std::nullopt;
    }
    std::vector<mzComStringC> texts;
    for (UINT place = arguments.cArgs; place-- > 0;) {
        const VARIANT& argument = arguments.rgvarg[place];
        if (argument.vt != VT_BSTR) {
            return std::nullopt;
        }
        detail::fromHost(Variant::copyOf(argument), texts.emplace_back());
    }
    return texts;
}

} // namespace ovarin
