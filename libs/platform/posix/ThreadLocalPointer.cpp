#include "libs/platform/ThreadLocalPointer.h"

#include <pthread.h>
#include <system_error>

namespace ovarin::platform {

ThreadLocalPointer::ThreadLocalPointer()
{
    if (const int error = pthread_key_create(&index_, nullptr))
        throw std::system_error(error, std::system_category(), "pthread_key_create");
}

ThreadLocalPointer::~ThreadLocalPointer()
{
    pthread_key_delete(index_);
}

void* ThreadLocalPointer::get() const
{
    return pthread_getspecific(index_);
}

void ThreadLocalPointer::set(void* value)
{
    if (const int error = pthread_setspecific(index_, value))
        throw std::system_error(error, std::system_category(), "pthread_setspecific");
}

} // namespace ovarin::platform
