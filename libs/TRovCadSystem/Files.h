#pragma once

#include "libs/TRovCore/loader/values/mzComStringC.h"

// File functions over the runtime's resolver and path services. Each traces what it did, and none shows a message.

namespace ovarin::TRovCadSystem {

/// `text` with references such as "%temp%" and "$temp" expanded from every source that the resolver has.
mzComStringC resolveEnvironment(const mzComStringC& text);

bool copyFile(const mzComStringC& source, const mzComStringC& target);

/// True when a file was deleted.
bool deleteFile(const mzComStringC& path);

} // namespace ovarin::TRovCadSystem
