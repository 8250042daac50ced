#include "libs/TRovCore/loader/values/mzComCharC.h"

#include "libs/TRovCore/api/mzIStringService.h"
#include "libs/TRovCore/loader/values/Services.h"

namespace ovarin {

bool mzComCharC::isDigit() const
{
    bool result = false;
    callService(&mzIStringService::isDigit, code_, &result);
    return result;
}

bool mzComCharC::isLetterOrNumber() const
{
    bool result = false;
    callService(&mzIStringService::isLetterOrNumber, code_, &result);
    return result;
}

} // namespace ovarin
