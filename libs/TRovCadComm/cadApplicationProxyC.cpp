#include "libs/TRovCadComm/cadApplicationProxyC.h"

#include "libs/TRovCore/loader/proxy/ProxyTable.h"
#include "libs/TRovCore/loader/trace/Trace.h"

namespace ovarin::TRovCadComm {
namespace {

proxyAutoRegisterT<cadApplicationProxyC> registration;

/// To the engine a missing object is an empty result, not an error.
template <auto operation>
mzComPtrT<mzIDispatch> objectFrom(cadApplicationProxyC& self, const mzComStringC& name)
{
    mzComPtrT<mzIDispatch> object;
    (self.*operation)(name, object);
    return object;
}

} // namespace

const proxyClassDescS& cadApplicationProxyC::staticDescription()
{
    using Self = cadApplicationProxyC;
    static constexpr proxyMethodDescS methods[] = {
        proxyMethod<&Self::OnApplicationInitialized>("OnApplicationInitialized"),
        proxyMethod<&Self::OnGuiInitialized>("OnGuiInitialized"),
        proxyMethod<&Self::OnScriptingInitialized>("OnScriptingInitialized"),
        proxyMethod<&Self::OnCommandLineInitialized>("OnCommandLineInitialized"),
        proxyProperty<&Self::CadName>("CadName"),
        proxyProperty<&Self::CadVersion>("CadVersion"),
        proxyMethod<&objectFrom<&Self::getObject>>("GetObject"),
        proxyMethod<&objectFrom<&Self::createObject>>("CreateObject"),
    };
    static const auto description = proxyClass<Self, proxyObjectC>("cadApplicationProxyC", methods);
    return description;
}

cadApplicationProxyC::cadApplicationProxyC()
{
    traceLine("INIT CADAPPLICATIONPROXYC");
}

cadApplicationProxyC::~cadApplicationProxyC()
{
    traceLine("DONE CADAPPLICATIONPROXYC");
}

mzStatus cadApplicationProxyC::queryInterface(const mzIIDS& id, mzComPtrC& out)
{
    if (id != mzIComAppMessageIface::kId)
        return proxyObjectC::queryInterface(id, out);
    out = static_cast<mzIComAppMessageIface*>(this);
    return kStatusOk;
}

mzStatus cadApplicationProxyC::getObject(const mzComStringC& name, mzComPtrT<mzIDispatch>& out)
{
    traceLine("cadApplicationProxyC::getObject");
    out = mzIDispatchC::getRunningObject(name.toStdString().c_str());
    return out ? kStatusOk : kStatusFailed;
}

mzStatus cadApplicationProxyC::createObject(const mzComStringC& className, mzComPtrT<mzIDispatch>& out)
{
    traceLine("cadApplicationProxyC::createObject");
    out = mzIDispatchC::createInstance(className.toStdString().c_str());
    return out ? kStatusOk : kStatusFailed;
}

} // namespace ovarin::TRovCadComm
