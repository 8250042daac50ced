#include "libs/TRovCadXchg/placement/cadPlacementStrategyC.h"

#include "libs/TRovCore/loader/proxy/ProxyTable.h"

namespace ovarin::TRovCadXchg {
namespace {

using Self = cadPlacementStrategyC;

proxyAutoRegisterT<Self> registration;

/// The out value of `operation`; its failure fails `method`.
template <class Value>
Value read(Self& self, mzStatus (Self::*operation)(Value&), const char* method)
{
    Value value{};
    proxyCheckStatus((self.*operation)(value), method);
    return value;
}

mzComStringC GetName(Self& self)
{
    return read(self, &Self::getName, "GetName");
}

mzComStringC GetIconName(Self& self)
{
    return read(self, &Self::getIconName, "GetIconName");
}

mzComStringC GetIconPreviewName(Self& self)
{
    return read(self, &Self::getIconPreviewName, "GetIconPreviewName");
}

mzComStringC GetDescription(Self& self)
{
    return read(self, &Self::getDescription, "GetDescription").takeToken("\n");
}

mzComStringC GetUserInteraction(Self& self)
{
    mzComStringC text = read(self, &Self::getDescription, "GetDescription");
    text.takeToken("\n");
    return text;
}

int GetDoExecuteImmediate(Self& self)
{
    return read(self, &Self::getDoExecuteImmediate, "GetDoExecuteImmediate");
}

int GetCanExecuteRepeated(Self& self)
{
    return read(self, &Self::getCanExecuteRepeated, "GetCanExecuteRepeated");
}

int Supports(Self& self, const mzIDispatchC& object)
{
    int supported = 0;
    proxyCheckStatus(self.supports(object, supported), "Supports");
    return supported;
}

mzComStringC Execute(Self& self, const mzIDispatchC& object)
{
    mzComStringC result;
    const bool returned = guarded([&] { self.execute(object, result); });
    proxyCheckStatus(returned ? kStatusOk : kStatusFailed, "Execute");
    return result;
}

int EndExecute(Self& self)
{
    proxyCheckStatus(self.endExecute(), "EndExecute");
    return 1;
}

int PrepareExecute(Self& self)
{
    return read(self, &Self::prepareExecute, "PrepareExecute");
}

} // namespace

const proxyClassDescS& cadPlacementStrategyC::staticDescription()
{
    static constexpr proxyMethodDescS methods[] = {
        proxyMethod<&GetName>("GetName"),
        proxyMethod<&GetIconName>("GetIconName"),
        proxyMethod<&GetIconPreviewName>("GetIconPreviewName"),
        proxyMethod<&GetDescription>("GetDescription"),
        proxyMethod<&GetUserInteraction>("GetUserInteraction"),
        proxyMethod<&GetDoExecuteImmediate>("GetDoExecuteImmediate"),
        proxyMethod<&GetCanExecuteRepeated>("GetCanExecuteRepeated"),
        proxyMethod<&Supports>("Supports"),
        proxyMethod<&Execute>("Execute"),
        proxyMethod<&EndExecute>("EndExecute"),
        proxyMethod<&PrepareExecute>("PrepareExecute"),
    };
    static const auto description = proxyClass<Self, proxyObjectC>("cadPlacementStrategyC", methods);
    return description;
}

} // namespace ovarin::TRovCadXchg
