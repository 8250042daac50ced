// Stands between the library's static objects and the C library, which would destroy them both at `dlclose` and at
// `exit`. See `process_exit` in ../CMakeLists.txt.

#include <memory>

namespace {

struct Destruction {
    void (*destructor)(void*);
    void* object;
};

bool unloading = false;

/// `dlclose` calls this before the static objects' turn has come, `exit` only afterwards.
[[gnu::destructor]] void noteUnloading()
{
    unloading = true;
}

void destroyIfUnloading(void* registered)
{
    const std::unique_ptr<Destruction> destruction(static_cast<Destruction*>(registered));
    if (unloading)
        destruction->destructor(destruction->object);
}

} // namespace

extern "C" int __real___cxa_atexit(void (*destructor)(void*), void* object, void* library);

extern "C" int __wrap___cxa_atexit(void (*destructor)(void*), void* object, void* library)
{
    return __real___cxa_atexit(destroyIfUnloading, new Destruction{destructor, object}, library);
}
