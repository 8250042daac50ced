#pragma once

#include "libs/TRovCore/loader/proxy/proxyArgListS.h"
#include "libs/TRovCore/loader/proxy/proxyObjectC.h"

#include <string>

namespace ovarin::detail {

/// One call of `proxyObjectC::invokeByName`: it chooses the thread, and turns exceptions into exception objects.
/// It refers to what it is constructed with.
class ProxyCall {
public:
    ProxyCall(proxyObjectC& object, const mzComStringC& name, std::uint32_t flags, const mzComVariantArrayC& arguments);

    mzStatus run(mzComVariantC& result, mzComPtrT<mzIException>& exception) const;

private:
    bool belongsOnAnotherThread() const;
    bool hasKindBit(std::uint32_t bit) const;
    mzStatus forwardToOwnerThread(mzComVariantC& result, mzComPtrT<mzIException>& exception) const;
    mzStatus runHere(mzComVariantC& result, mzComPtrT<mzIException>& exception) const;
    mzComPtrT<mzIException> reportNoMethod(int mismatchedIndex) const;
    mzComPtrT<mzIException> reportMethodError(const mzComPtrT<mzIException>& cause) const;

    proxyObjectC& object_;
    const mzComStringC& name_;
    std::u16string wideName_;
    std::uint32_t flags_;
    std::uint32_t kind_;
    const mzComVariantArrayC& arguments_;
};

} // namespace ovarin::detail
