#pragma once

#include "libs/TRovCore/api/mzIUnknown.h"

namespace ovarin {

class mzComVariantC;

/// A script variable that was passed by reference.
class mzScriptSymbolRefI : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzScriptSymbolRefI"};
    static constexpr std::int32_t kReadable = 1;

    MZ_UNUSED_SLOT(3)
    virtual mzStatus getValue(mzComVariantC& value) = 0;
    virtual mzStatus getFlags(std::int32_t& flags) = 0;

protected:
    ~mzScriptSymbolRefI() = default;
};

} // namespace ovarin
