#include "tests/support/MessageBoxRecorder.h"

#include "libs/platform/Text.h"
#include "libs/platform/posix/MessageBoxHook.h"

bool ovarinMessageBoxHook(std::int64_t owner, const char16_t* caption, const char16_t* text)
{
    using namespace ovarin;
    return test::MessageBoxRecorder::record({owner, platform::toUtf8(caption), platform::toUtf8(text)});
}

namespace ovarin::test {

// The hook above is exported for as long as the program runs.
void MessageBoxRecorder::startListening() {}

void MessageBoxRecorder::stopListening() {}

} // namespace ovarin::test
