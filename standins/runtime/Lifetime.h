#pragma once

#include "libs/TRovCore/api/mzComPtrC.h"

namespace ovarin::standin {

/// The library's one `T`. It is never destroyed: when the process ends, this library's static objects go before the
/// clients', which still have strings and the engine to give back.
template <class T>
T& immortal()
{
    static T* const object = new T();
    return *object;
}

/// An immortal object with one interface, whose references are not counted.
template <class Interface>
class Service : public Interface {
public:
    mzStatus queryInterface(const mzIIDS& id, mzComPtrC& out) override { return answerQuery<Interface>(this, id, out); }
    std::uint32_t addRef() override { return 1; }
    std::uint32_t release() override { return 1; }

protected:
    ~Service() = default;
};

constexpr mzStatus statusOf(bool succeeded)
{
    return succeeded ? kStatusOk : kStatusFailed;
}

} // namespace ovarin::standin
