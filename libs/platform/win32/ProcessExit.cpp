// The library's entry point, in front of the C run-time's. See `process_exit` in ../CMakeLists.txt.

#include "libs/platform/win32/EmulatedThreadLocals.h"

#include <windows.h>

// NOLINTBEGIN(bugprone-reserved-identifier)
namespace __gnu_cxx {
/// Frees the 70 KiB that the C++ run-time sets aside for exceptions. It never does so by itself.
void __freeres() noexcept;
} // namespace __gnu_cxx
// NOLINTEND(bugprone-reserved-identifier)

namespace {

/// Lets this library's thread callbacks see the calling thread end, as they would had it ended with the library
/// loaded. The toolchain's thread library then closes the two handles that it opened for this thread on its first use.
/// Threads that the library never ran on it leaves alone, and the other threads' records stay, as they would anyway.
void endCallingThreadForThisLibrary(HANDLE library)
{
    auto* const image = static_cast<const unsigned char*>(library);
    const auto& dos = *reinterpret_cast<const IMAGE_DOS_HEADER*>(image);
    const auto& nt = *reinterpret_cast<const IMAGE_NT_HEADERS*>(image + dos.e_lfanew);
    const IMAGE_DATA_DIRECTORY& entry = nt.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_TLS];
    if (entry.VirtualAddress == 0)
        return;
    const auto& directory = *reinterpret_cast<const IMAGE_TLS_DIRECTORY*>(image + entry.VirtualAddress);
    // A list of absolute addresses, ended by null.
    for (auto* callback = reinterpret_cast<const PIMAGE_TLS_CALLBACK*>(directory.AddressOfCallBacks);
         callback != nullptr && *callback != nullptr; ++callback)
        (*callback)(library, DLL_THREAD_DETACH, nullptr);
}

} // namespace

extern "C" {

/// Constructs the static objects when the library is attached, and destroys them when it is detached.
BOOL WINAPI DllMainCRTStartup(HANDLE library, DWORD reason, void* reserved);

// The label keeps the name undecorated on 32-bit Windows, so that the linker is told one name for both.
BOOL WINAPI ovarinLibraryEntry(HANDLE library, DWORD reason, void* reserved) __asm__("ovarinLibraryEntry");

BOOL WINAPI ovarinLibraryEntry(HANDLE library, DWORD reason, void* reserved)
{
    const bool processIsEnding = reason == DLL_PROCESS_DETACH && reserved != nullptr;
    if (processIsEnding)
        return TRUE;

    const BOOL result = DllMainCRTStartup(library, reason, reserved);
    if (reason == DLL_THREAD_DETACH)
        ovarin::platform::freeThreadLocalsOfThisThread();
    if (reason == DLL_PROCESS_DETACH) {
        __gnu_cxx::__freeres();
        endCallingThreadForThisLibrary(library);
        ovarin::platform::freeAllThreadLocals();
    }
    return result;
}

} // extern "C"
