// The exports of sample_client, a library that is built on the runtime client as the plug-in is.
#pragma once

#include "libs/TRovCore/api/mzComPtrC.h"

#include <cstddef>

namespace ovarin::test {

/// "sampleRun": runs the step of that name (see SampleClient.cpp) and writes its answer, as terminated UTF-8.
using SampleRun = void(const char* step, char* answer, std::size_t capacity);

/// "sampleMakeProxy": a new proxy, whose method "Thread" gives the identifier of the thread that it runs on.
using SampleMakeProxy = void(mzComPtrC* proxy);

} // namespace ovarin::test
