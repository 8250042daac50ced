#pragma once

#include "libs/TRovCore/api/mzIStringService.h"
#include "libs/TRovCore/loader/component/mzComBaseC.h"
#include "libs/platform/Guard.h"

#include <string>

namespace ovarin {

/// Collects the text that the string service delivers.
template <class Interface, class Char>
class mzComReceiverT final : public mzComWithInterfaceT<Interface> {
public:
    mzStatus receive(const Char* characters, std::int32_t count) override
    {
        return guarded(kStatusFailed, [&] {
            if (characters != nullptr && count > 0)
                buffer_.append(characters, static_cast<std::size_t>(count));
            return kStatusOk;
        });
    }

    std::basic_string<Char> takeText() { return std::move(buffer_); }

private:
    std::basic_string<Char> buffer_;
};

using mzIByteReceiverImpl = mzComReceiverT<mzIByteReceiver, char>;
using mzIWCharReceiverImpl = mzComReceiverT<mzIWCharReceiver, char16_t>;

} // namespace ovarin
