#pragma once

#include "libs/TRovCore/loader/proxy/proxyClassDescS.h"
#include "libs/TRovCore/loader/values/mzComVariantArrayC.h"

namespace ovarin::detail {

/// The source and the description of the exception object that a failed call gives.
struct CallFailure {
    mzComStringC location;
    mzComStringC message;
};

/// Words the ways in which one call can fail.
class CallReport {
public:
    CallReport(const proxyClassDescS& description, const mzComStringC& name, const mzComVariantArrayC& arguments);

    CallFailure noSuchMember(std::uint32_t flags) const;
    /// `index` counts from 0.
    CallFailure typeMismatch(int index) const;
    CallFailure runtimeError() const;

private:
    mzComStringC locationOnObject() const;
    /// The signatures of all methods of the called name, under a heading; empty when there is none.
    mzComStringC candidates() const;

    const proxyClassDescS& description_;
    std::u16string name_;
    mzComStringC shownName_;
    mzComStringC callText_;
};

} // namespace ovarin::detail
