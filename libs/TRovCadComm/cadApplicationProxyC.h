#pragma once

#include "libs/TRovCore/api/mzIComFramework.h"
#include "libs/TRovCore/loader/engine/mzComServerStateEventC.h"
#include "libs/TRovCore/loader/proxy/proxyObjectC.h"
#include "libs/TRovCore/loader/values/mzComStringC.h"

namespace ovarin::TRovCadComm {

/// What the engine knows a CAD system by: the base of the object that is passed to `setUserApplication`.
class cadApplicationProxyC : public proxyObjectC, public mzComServerStateEventC, public mzIComAppMessageIface {
public:
    static const proxyClassDescS& staticDescription();

    cadApplicationProxyC();
    ~cadApplicationProxyC() override;

    /// Answers "mzIComAppMessageIface" too.
    mzStatus queryInterface(const mzIIDS& id, mzComPtrC& out) override;
    std::uint32_t addRef() override { return proxyObjectC::addRef(); }
    std::uint32_t release() override { return proxyObjectC::release(); }
    const proxyClassDescS& classDescription() const override { return staticDescription(); }

    /// The engine's running object or service of that name. Fails, with `out` empty, when there is none.
    virtual mzStatus getObject(const mzComStringC& name, mzComPtrT<mzIDispatch>& out);
    /// A new engine object of that class. Fails, with `out` empty, when it cannot be created.
    virtual mzStatus createObject(const mzComStringC& className, mzComPtrT<mzIDispatch>& out);

    // The framework's four signals.
    virtual mzStatus OnApplicationInitialized() { return kStatusOk; }
    virtual mzStatus OnGuiInitialized() { return kStatusOk; }
    virtual mzStatus OnScriptingInitialized() { return kStatusOk; }
    virtual mzStatus OnCommandLineInitialized() { return kStatusOk; }

    virtual mzComStringC CadName() = 0;
    virtual mzComStringC CadVersion() = 0;

    // The base shows nothing. The engine calls these two directly, so no exception may leave an override.
    mzStatus showMessageBox(const mzComStringC&, std::int32_t, std::int32_t&) override { return kStatusFailed; }
    mzStatus showWindowMessage(const mzComStringC&) override { return kStatusFailed; }
};

} // namespace ovarin::TRovCadComm
