#include "libs/TRovCadXchg/placement/cadPlacementManagerC.h"

#include "libs/TRovCore/loader/proxy/ProxyTable.h"

namespace ovarin::TRovCadXchg {
namespace {

proxyAutoRegisterT<cadPlacementManagerC> registration;

int dialogClosed(cadPlacementManagerC& self)
{
    proxyCheckStatus(self.onDialogClosed(), "OnDialogClosed");
    return 1;
}

} // namespace

const proxyClassDescS& cadPlacementManagerC::staticDescription()
{
    static constexpr proxyMethodDescS methods[] = {
        proxyMethod<&cadPlacementManagerC::setHandle>("SetHandle"),
        proxyMethod<&dialogClosed>("OnDialogClosed"),
    };
    static const auto description = proxyClass<cadPlacementManagerC, proxyObjectC>("cadPlacementManagerC", methods);
    return description;
}

int cadPlacementManagerC::setHandle(const mzIDispatchC& handle)
{
    handle_ = handle;
    return 1;
}

} // namespace ovarin::TRovCadXchg
