#include "libs/TRovCore/loader/resources/mzComAutoTranslator.h"

#include "libs/TRovCore/api/Registries.h"
#include "libs/TRovCore/loader/engine/Engine.h"
#include "libs/TRovCore/loader/values/mzComStringC.h"
#include "libs/platform/Guard.h"

namespace ovarin {

mzComAutoTranslator::mzComAutoTranslator(const char* setName) : mzComServerStateEventC(kPriority), setName_(setName)
{
    init();
}

mzStatus mzComAutoTranslator::serverInit()
{
    guarded([this] {
        if (const auto registry = mzComQueryEngine<mzITranslationRegistry>())
            registry->registerTranslator(mzComStringC(setName_).handle());
    });
    return kStatusOk;
}

} // namespace ovarin
