#include "libs/platform/ThreadLocalPointer.h"

#include <windows.h>

#include <system_error>

namespace ovarin::platform {
namespace {

[[noreturn]] void throwLastError(const char* call)
{
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), call);
}

} // namespace

ThreadLocalPointer::ThreadLocalPointer() : index_(TlsAlloc())
{
    if (index_ == TLS_OUT_OF_INDEXES)
        throwLastError("TlsAlloc");
}

ThreadLocalPointer::~ThreadLocalPointer()
{
    TlsFree(index_);
}

void* ThreadLocalPointer::get() const
{
    return TlsGetValue(index_);
}

void ThreadLocalPointer::set(void* value)
{
    if (!TlsSetValue(index_, value))
        throwLastError("TlsSetValue");
}

} // namespace ovarin::platform
