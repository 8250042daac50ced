#pragma once

#include "libs/TRovCore/api/mzIException.h"
#include "libs/TRovCore/loader/component/defMZCOMWrapperNewT.h"
#include "libs/TRovCore/loader/values/mzComStringC.h"

namespace ovarin {

/// The plug-in's own exception object. Only `appendNext` changes it.
class mzComExceptionC : public defMZCOMWrapperNewT<mzIException> {
public:
    mzComExceptionC(mzComStringC source, mzComStringC description, mzComPtrT<mzIException> next);

    mzStatus getSource(mzComStringC& source) override;
    mzStatus getDescription(mzComStringC& description) override;
    mzStatus getNext(mzComPtrT<mzIException>& next) override;
    mzStatus appendNext(const mzComPtrT<mzIException>& exception) override;

private:
    mzComStringC description_;
    mzComStringC source_;
    mzComPtrT<mzIException> next_;
};

mzComPtrT<mzIException> mzComCreateException(const mzComStringC& source, const mzComStringC& description,
                                             const mzComPtrT<mzIException>& next = {});

/// For each exception of the chain: `separator`, its source, `separator`, its description. Empty for no exception.
mzComStringC mzComFormatException(const mzComPtrT<mzIException>& exception, const mzComStringC& separator);

} // namespace ovarin
