#pragma once

#include "libs/TRovCadComm/mzComApiPtrT.h"

namespace ovarin::TRovCadComm {

/// One application's configuration in the catalogue. Copies refer to the same configuration.
class globalOptionsC : public mzComApiPtrT<mzIDispatchC> {
public:
    using mzComApiPtrT::mzComApiPtrT;

    /// The configured value as it is, an empty text included. `defaultValue` when the option has no value, or when the
    /// call fails, which is shown to the user.
    mzComVariantC getOption(const mzComStringC& section, const mzComStringC& key,
                            const mzComVariantC& defaultValue) const;
};

/// Opens the configuration of that application, or the default one for the empty name.
/// Empty when the catalogue has none to give.
globalOptionsC getGlobalOptions(const mzComStringC& appName);

} // namespace ovarin::TRovCadComm
