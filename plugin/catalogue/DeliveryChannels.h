#pragma once

#include "libs/TRovCore/loader/values/mzComStringC.h"
#include "plugin/support/Formats.h"

namespace ovarin {

/// One of the three ways in which parts arrive, with the options that choose its format.
struct DeliveryChannel {
    const char* formatOption;
    const char* defaultFormat;
    const char* versionOption;
    /// Every delivery on the channel is written to this one file.
    const char* temporaryFile;

    mzComStringC configuredFormat() const;
    mzComStringC configuredVersion() const;
};

inline constexpr DeliveryChannel k2dChannel{"Callback2d_Format", formats::kMeta2d, "Callback2d_Version",
                                            "%temp%/metafile.tr2"};
inline constexpr DeliveryChannel k3dChannel{"Callback3d_Format", formats::kStep, "Callback3d_Version",
                                            "%temp%/metafile.stp"};
inline constexpr DeliveryChannel kNativeChannel{"CallbackNative_Format", formats::kNative, "CallbackNative_Version",
                                                "%temp%/metafile.trn"};

/// The CAD system for which the catalogue checks native parts out.
mzComStringC nativeCheckoutKey();

/// The folder into which it checks them out, with environment references resolved.
mzComStringC nativeCheckoutPool();

} // namespace ovarin
