#pragma once

#include "libs/TRovCore/loader/values/mzComStringC.h"

namespace ovarin {

/// A file-system path of the runtime's path service. Without the service every result is false or empty.
class mzComPathC {
public:
    mzComPathC() : mzComPathC(mzComStringC()) {}
    explicit mzComPathC(const mzComStringC& text);
    mzComPathC(const mzComPathC& other) : mzComPathC(other.toString()) {}
    /// What a move leaves behind is fit to be assigned or destroyed.
    mzComPathC(mzComPathC&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~mzComPathC();

    mzComPathC& operator=(const mzComPathC& other);
    mzComPathC& operator=(mzComPathC&& other) noexcept;

    mzComStringC toString() const;
    /// The whole path in the operating system's form, fit to be a file name for the host.
    mzComStringC toNativeString() const;
    /// The file name part, with its extension.
    mzComStringC baseName() const;
    /// The folder part.
    mzComPathC directory() const;
    /// The path of `name` inside this folder.
    mzComPathC combine(const mzComStringC& name) const;

    bool exists() const;
    /// Deletes the file.
    bool remove() const;
    bool copyTo(const mzComStringC& target) const;
    /// Creates the folder and those above it; true when it exists afterwards.
    bool makePath() const;

private:
    explicit mzComPathC(mzPathHandle owned) : handle_(owned) {}

    /// Calls a service operation on this path.
    template <class Operation, class... Arguments>
    mzStatus call(Operation operation, Arguments&&... arguments) const;
    /// The result that a service operation writes into its last argument: empty or false when it fails.
    template <class Operation, class... Arguments>
    mzComStringC textBy(Operation operation, Arguments&&... arguments) const;
    template <class Operation, class... Arguments>
    bool flagBy(Operation operation, Arguments&&... arguments) const;
    template <class Operation, class... Arguments>
    mzComPathC pathBy(Operation operation, Arguments&&... arguments) const;

    mzPathHandle handle_{};
};

} // namespace ovarin
