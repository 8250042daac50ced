#include "libs/TRovCadComm/Framework.h"

#include "libs/TRovCore/loader/engine/Engine.h"

namespace ovarin::TRovCadComm {

mzComPtrT<mzIComEngine> getEngine()
{
    return mzComQueryEngine<mzIComEngine>();
}

mzComPtrT<mzIComFramework> getFramework(const mzComPtrT<mzIComEngine>& engine)
{
    mzComPtrT<mzIComFramework> framework;
    if (!engine || engine->getFramework(framework) != kStatusOk)
        return {};
    return framework;
}

} // namespace ovarin::TRovCadComm
