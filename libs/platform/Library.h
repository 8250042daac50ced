// Shared libraries: loading one, and finding those that the process holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ovarin::platform {

/// Owns one reference to a loaded library, or is empty.
class Library {
public:
    Library() = default;

    /// Loads the file at the absolute path `file`; the libraries that it needs are looked for in
    /// its own folder first. Empty when it cannot be loaded.
    explicit Library(std::u16string_view file);

    Library(Library&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Library& operator=(Library other) noexcept
    {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Library();

    explicit operator bool() const { return handle_ != nullptr; }

    /// The address of an export; null when it is missing or the library is empty.
    void* find(const char* exportName) const;

    /// The same, typed: `library.find<int(void*)>("start")`.
    template <class Function>
    Function* find(const char* exportName) const
    {
        return reinterpret_cast<Function*>(find(exportName));
    }

private:
    void* handle_ = nullptr;
};

/// The addresses [base, base + size) that the program or one of its libraries occupies.
struct ModuleImage {
    std::uintptr_t base = 0;
    std::size_t size = 0;
};

/// The program and every library that is loaded now.
std::vector<ModuleImage> loadedModules();

/// The full file name of a module; empty when it is no longer loaded.
std::u16string moduleFileName(const ModuleImage& module);

} // namespace ovarin::platform
