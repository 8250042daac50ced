#pragma once

#include "libs/TRovCore/api/mzComPtrC.h"
#include "libs/TRovCore/loader/component/mzComRefObjectC.h"

namespace ovarin {

/// Makes `Class` a counted component object that answers "mzIUnknown" and `Interface`:
///
///     class Service : public defMZCOMWrapperNewT<mzIDispatch> { ... };
///     mzComPtrT<mzIDispatch> service = makeComObject<Service>();
template <class Class, class Interface = Class>
class defMZCOMWrapperNewT : public Class, public virtual mzComRefObjectC {
public:
    mzStatus queryInterface(const mzIIDS& id, mzComPtrC& out) override { return answerQuery<Interface>(this, id, out); }
    std::uint32_t addRef() override { return incrementRef(); }

    std::uint32_t release() override
    {
        // Only the thread whose own decrement reached 0 may touch the object again.
        const std::uint32_t remaining = decrementRef();
        if (remaining == 0) {
            delete this;
        }
        return remaining;
    }

    virtual ~defMZCOMWrapperNewT() = default;
};

} // namespace ovarin
