#pragma once

#include "libs/TRovCore/api/mzIUnknown.h"

namespace ovarin {

class metaTreePtrT;

/// Answered by the catalogue's objects that stand for a node of a tree.
class prxMetaBaseI : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"prxMetaBaseI"};

    MZ_UNUSED_SLOT(3)
    /// Makes the object stand for `*node`. The node stays its owner's when `flags` is 0.
    virtual mzStatus bindNode(const metaTreePtrT* node, std::int32_t flags) = 0;

protected:
    ~prxMetaBaseI() = default;
};

} // namespace ovarin
