// This library's `thread_local` variables. The compiler reaches them through `__emutls_get_address`, which is defined
// here, over one thread-local index of the system's. The toolchain's own definition keeps them under a key of its
// thread library, whose lock holds two kernel handles that are never given back, not even at unload.
#pragma once

namespace ovarin::platform {

/// Frees the calling thread's variables. For a thread that ends while the library is loaded.
void freeThreadLocalsOfThisThread();

/// Frees every thread's variables and gives the index back. For the unload: a variable that is used afterwards all the
/// same starts again from its initial value.
void freeAllThreadLocals();

} // namespace ovarin::platform
