#pragma once

#include "libs/TRovCore/api/mzComPtrC.h"
#include "libs/TRovCore/loader/component/mzComRefObjectC.h"

namespace ovarin {

/// Base of the plug-in's own small component objects.
class mzComBaseC : public mzIUnknown, public mzComRefObjectC {
public:
    /// With an `outer` object (not counted), counting and queries are handed to it, and it owns this one.
    explicit mzComBaseC(mzIUnknown* outer = nullptr) : outer_(outer) {}

    mzStatus queryInterface(const mzIIDS& id, mzComPtrC& out) override;
    std::uint32_t addRef() override;
    std::uint32_t release() override;
    virtual ~mzComBaseC() = default;

protected:
    /// Runs before the object deletes itself. It may take and drop references.
    virtual void finalRelease() {}

private:
    mzIUnknown* outer_;
};

/// A mzComBaseC with `Interface` as its second part.
template <class Interface>
class mzComWithInterfaceT : public mzComBaseC, public Interface {
public:
    mzStatus queryInterface(const mzIIDS& id, mzComPtrC& out) override
    {
        if (id == Interface::kId) {
            out = static_cast<Interface*>(this);
            return kStatusOk;
        }
        mzComPtrC answer;
        const mzStatus status = mzComBaseC::queryInterface(id, answer);
        out = answer;
        return status == kStatusOk ? kStatusOk : kStatusFailed;
    }

    std::uint32_t addRef() override { return mzComBaseC::addRef(); }
    std::uint32_t release() override { return mzComBaseC::release(); }
};

} // namespace ovarin
