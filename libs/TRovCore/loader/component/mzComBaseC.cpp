#include "libs/TRovCore/loader/component/mzComBaseC.h"

namespace ovarin {

mzStatus mzComBaseC::queryInterface(const mzIIDS& id, mzComPtrC& out)
{
    if (id == mzIUnknown::kId) {
        out = outer_ != nullptr ? outer_ : this;
        return kStatusOk;
    }
    return outer_ != nullptr ? outer_->queryInterface(id, out) : kStatusFailed;
}

std::uint32_t mzComBaseC::addRef()
{
    return outer_ != nullptr ? outer_->addRef() : incrementRef();
}

std::uint32_t mzComBaseC::release()
{
    if (outer_ != nullptr) {
        return outer_->release();
    }
    if (const std::uint32_t remaining = decrementRef(); remaining != 0) {
        return remaining;
    }
    incrementRef(); // so that references taken and dropped from here on do not delete it again
    finalRelease();
    delete this;
    return 0;
}

} // namespace ovarin
