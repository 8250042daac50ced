#pragma once

#include "libs/TRovCore/loader/values/mzComVariantArrayC.h"

#include <vector>

namespace ovarin {

/// The arguments of one call. It remembers which one was read last, so that an error can name it.
class proxyArgListS {
public:
    static constexpr int kNoneRead = -1;

    proxyArgListS() = default;
    explicit proxyArgListS(const mzComVariantArrayC& arguments);

    int count() const { return static_cast<int>(entries_.size()); }

    /// The index last passed to `at`, or kNoneRead.
    int index() const { return index_; }

    /// Throws proxyAutoTypeCastExceptionC when there is no such argument.
    const mzComVariantC& at(int index);

    /// The arguments as they are passed on to another object.
    mzComVariantArrayC toArray() const;

private:
    std::vector<mzComVariantC> entries_;
    int index_ = kNoneRead;
};

} // namespace ovarin
