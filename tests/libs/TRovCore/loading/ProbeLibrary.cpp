// A library that notes the circumstances of its loading.

#include "libs/platform/Export.h"

#include <fstream>

namespace {

// The mark lands in the folder that is current while the library is loaded.
const bool marked = (std::ofstream("loaded-here", std::ios::app) << 'x').good();

} // namespace

OVARIN_EXPORT int probeOne()
{
    return marked ? 1 : 0;
}

OVARIN_EXPORT int probeTwo()
{
    return 2;
}
