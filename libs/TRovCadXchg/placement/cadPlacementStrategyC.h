#pragma once

#include "libs/TRovCore/loader/engine/mzIDispatchC.h"
#include "libs/TRovCore/loader/proxy/proxyObjectC.h"

namespace ovarin::TRovCadXchg {

/// Base of one way to place a part, as the catalogue's placement dialog offers it.
/// A failing status reaches the catalogue as an error.
class cadPlacementStrategyC : public proxyObjectC {
public:
    static const proxyClassDescS& staticDescription();
    const proxyClassDescS& classDescription() const override { return staticDescription(); }

    virtual mzStatus getIconName(mzComStringC& name) = 0;
    virtual mzStatus getIconPreviewName(mzComStringC& name) = 0;
    virtual mzStatus getName(mzComStringC& name) = 0;
    /// The description, a line feed, and what the user has to do.
    virtual mzStatus getDescription(mzComStringC& text) = 0;
    virtual mzStatus getDoExecuteImmediate(int& immediate) = 0;
    virtual mzStatus getCanExecuteRepeated(int& repeated) = 0;
    virtual mzStatus supports(const mzIDispatchC& object, int& supported) = 0;
    virtual mzStatus prepareExecute(int& result) = 0;
    /// This one fails only by an exception; its status is not looked at.
    virtual mzStatus execute(const mzIDispatchC& object, mzComStringC& result) = 0;
    virtual mzStatus endExecute() = 0;
};

} // namespace ovarin::TRovCadXchg
