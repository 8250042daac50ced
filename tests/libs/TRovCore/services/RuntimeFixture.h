#pragma once

#include "libs/TRovCore/loader/component/defMZCOMWrapperNewT.h"
#include "libs/TRovCore/loader/component/mzComObjPtrT.h"
#include "libs/TRovCore/loader/engine/Engine.h"
#include "libs/TRovCore/loader/engine/mzIDispatchC.h"
#include "standins/runtime/RuntimeAccess.h"

#include <gtest/gtest.h>

namespace ovarin::test {

/// Fails a case that leaves anything alive in the runtime.
class RuntimeFixture : public testing::Test {
protected:
    void TearDown() override
    {
        mzComUninitialize();
        detail::setLastError({});
        control.reset();
        EXPECT_EQ(control.liveCounts(), before_);
    }

    standin::RuntimeControl& control = standin::runtimeControl();

private:
    standin::LiveCounts before_ = control.liveCounts();
};

/// One late-bound call, as the callee sees it.
struct Call {
    const mzComStringC& name;
    std::uint32_t flags;
    const mzComVariantArrayC& arguments;
    mzComVariantC& result;
    mzComPtrT<mzIException>& exception;
};

/// An engine object whose calls `answer` takes.
inline mzIDispatchC dispatchObject(std::function<mzStatus(const Call&)> answer)
{
    class Object final : public defMZCOMWrapperNewT<mzIDispatch> {
    public:
        explicit Object(std::function<mzStatus(const Call&)> answer) : answer_(std::move(answer)) {}

        mzStatus invokeByName(const mzComStringC& name, std::uint32_t flags, const mzComVariantArrayC& arguments,
                              mzComVariantC& result, mzComPtrT<mzIException>& exception) override
        {
            return answer_({name, flags, arguments, result, exception});
        }

    private:
        std::function<mzStatus(const Call&)> answer_;
    };
    return makeComObject<Object>(std::move(answer)).get();
}

/// An engine object whose every member gives `value`.
inline mzIDispatchC objectGiving(const mzComVariantC& value)
{
    return dispatchObject([value](const Call& call) {
        call.result = value;
        return kStatusOk;
    });
}

inline std::uint32_t referenceCount(mzIUnknown* object)
{
    object->addRef();
    return object->release();
}

} // namespace ovarin::test
