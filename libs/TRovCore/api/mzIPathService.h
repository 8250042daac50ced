#pragma once

#include "libs/TRovCore/api/Handles.h"
#include "libs/TRovCore/api/mzIUnknown.h"

namespace ovarin {

/// Owns all file-system paths.
class mzIPathService : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzIPathService"};
    using Handle = mzPathHandle;

    virtual mzStatus create(const mzStringHandle& text, Handle* out) = 0;
    MZ_UNUSED_SLOT(4)
    virtual mzStatus exists(Handle path, bool& result) = 0;
    MZ_UNUSED_SLOT(6)
    MZ_UNUSED_SLOT(7)
    MZ_UNUSED_SLOT(8)
    MZ_UNUSED_SLOT(9)
    virtual mzStatus toString(Handle path, mzStringHandle& text) = 0;
    virtual mzStatus combine(Handle path, const mzStringHandle& name, Handle* out) = 0;
    virtual mzStatus toNativeString(Handle path, mzStringHandle& text) = 0;
    MZ_UNUSED_SLOT(13)
    virtual mzStatus remove(Handle path, bool& removed) = 0;
    virtual mzStatus copyTo(Handle path, const mzStringHandle& target, bool& copied) = 0;
    virtual mzStatus makePath(Handle path, bool& exists) = 0;
    virtual mzStatus directory(Handle path, Handle* out) = 0;
    MZ_UNUSED_SLOT(18)
    virtual mzStatus baseName(Handle path, mzStringHandle& text) = 0;

protected:
    ~mzIPathService() = default;
};

/// What later runtimes added. Without it a path handle lives until the process ends.
class mzIPathService2 : public mzIPathService {
public:
    static constexpr mzIIDS kId{"mzIPathService2"};

    MZ_UNUSED_SLOT(20)
    virtual mzStatus destroy(Handle path) = 0;
    MZ_UNUSED_SLOT(22)
    virtual mzStatus assign(Handle target, Handle source) = 0;

protected:
    ~mzIPathService2() = default;
};

} // namespace ovarin
