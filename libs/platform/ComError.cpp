#include "libs/platform/ComError.h"

#include <cstdio>
#include <utility>

namespace ovarin {

ComError::ComError(HRESULT code, std::u16string description, std::u16string source)
    : code_(code), description_(std::move(description)), source_(std::move(source))
{
    std::snprintf(message_, sizeof message_, "COM error 0x%08X", static_cast<unsigned>(code));
}

} // namespace ovarin
