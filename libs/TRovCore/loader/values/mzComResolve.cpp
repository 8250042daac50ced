#include "libs/TRovCore/loader/values/mzComResolve.h"

#include "libs/TRovCore/api/mzIResolverService.h"
#include "libs/TRovCore/loader/values/Services.h"

namespace ovarin {

mzComStringC mzComResolve(const mzComStringC& text, std::uint32_t flags)
{
    mzComStringC result;
    callService(&mzIResolverService::resolve, text.handle(), result.handle(), flags);
    return result;
}

} // namespace ovarin
