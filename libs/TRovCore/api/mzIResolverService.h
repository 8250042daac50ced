#pragma once

#include "libs/TRovCore/api/Handles.h"
#include "libs/TRovCore/api/mzIUnknown.h"

namespace ovarin {

class mzIResolverService : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzIResolverService"};

    /// Replaces every variable reference in `text` that one of the sources chosen by `flags` knows.
    virtual mzStatus resolve(const mzStringHandle& text, mzStringHandle& result, std::uint32_t flags) = 0;

protected:
    ~mzIResolverService() = default;
};

} // namespace ovarin
