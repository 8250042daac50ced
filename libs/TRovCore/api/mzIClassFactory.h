#pragma once

#include "libs/TRovCore/api/mzComPtrC.h"

#include <atomic>

namespace ovarin {

class mzComStringC;
class mzIClassReporter;

/// A module's creatable classes.
class mzIClassFactory : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzIClassFactory"};

    virtual mzStatus createInstance(mzIUnknown* outer, const mzIIDS& classId, mzComPtrT<mzIUnknown>& out) = 0;
    /// Reports each class. `counter` belongs to the engine; the factory raises it for classes added later.
    virtual mzStatus enumerateClasses(mzIClassReporter* reporter, std::atomic<std::uint32_t>* counter) = 0;

protected:
    ~mzIClassFactory() = default;
};

class mzIClassReporter : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzIClassReporter"};

    virtual mzStatus report(mzIClassFactory* factory, const mzIIDS& classId, const mzComStringC& moduleFile) = 0;

protected:
    ~mzIClassReporter() = default;
};

} // namespace ovarin
