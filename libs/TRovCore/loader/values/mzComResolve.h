#pragma once

#include "libs/TRovCore/loader/values/mzComStringC.h"

namespace ovarin {

/// `text` with its variable references expanded by the runtime library; empty when it has no resolver.
/// `flags` choose the sources as for mzComExpandEnvironment.
mzComStringC mzComResolve(const mzComStringC& text, std::uint32_t flags);

} // namespace ovarin
