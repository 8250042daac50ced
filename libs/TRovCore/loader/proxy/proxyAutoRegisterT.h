#pragma once

#include "libs/TRovCore/loader/proxy/proxyFactoryC.h"
#include "libs/platform/Guard.h"

namespace ovarin {

/// As a static object, adds `Proxy` to the proxy factory whenever the engine starts.
template <class Proxy>
class proxyAutoRegisterT final : public mzComServerStateEventC {
public:
    proxyAutoRegisterT() : mzComServerStateEventC(kPriority) { init(); }

    mzStatus serverInit() override
    {
        guarded([] { proxyFactoryC::instance().registerClass(Proxy::staticDescription()); });
        return kStatusOk;
    }

private:
    static constexpr std::uint32_t kPriority = 80;
};

} // namespace ovarin
