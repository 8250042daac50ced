// The library's entry point, in front of the C run-time's. See `process_exit` in ../CMakeLists.txt.

#include <windows.h>

// NOLINTBEGIN(bugprone-reserved-identifier)
namespace __gnu_cxx {
/// Frees the 70 KiB that the C++ run-time sets aside for exceptions. It never does so by itself.
void __freeres() noexcept;
} // namespace __gnu_cxx
// NOLINTEND(bugprone-reserved-identifier)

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
    if (reason == DLL_PROCESS_DETACH)
        __gnu_cxx::__freeres();
    return result;
}

} // extern "C"
