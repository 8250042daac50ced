#pragma once

#include "libs/TRovCore/api/mzComPtrC.h"

namespace ovarin {

class mzIComFramework;
struct mzComModuleStateS;

/// The catalogue engine. It also answers the two interfaces below and the registries of Registries.h.
class mzIComEngine : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzIComEngine"};

    virtual mzStatus getFramework(mzComPtrT<mzIComFramework>& framework) = 0;
    /// `client` is the address of the calling module's engine pointer.
    virtual mzStatus connect(mzIComEngine** client, std::uint32_t flags) = 0;
    virtual mzStatus disconnect(mzIComEngine** client) = 0;
    /// From now on the engine keeps the record's state and calls its listeners.
    virtual mzStatus registerModule(mzComModuleStateS* module) = 0;
    virtual mzStatus unregisterModule(mzComModuleStateS* module) = 0;

protected:
    ~mzIComEngine() = default;
};

/// Creates engine objects, and takes the class factories of modules.
class mzIComEngineFactory : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzIComEngineFactory"};

    virtual mzStatus registerClassObject(const mzIIDS& id, mzIUnknown* factory, std::uint32_t flags,
                                         std::uint32_t* cookie) = 0;
    virtual mzStatus revokeClassObject(std::uint32_t cookie) = 0;
    virtual mzStatus createInstance(mzIUnknown* outer, const mzIIDS& classId, mzComPtrC& out) = 0;

protected:
    ~mzIComEngineFactory() = default;
};

/// The table of running objects and services.
class mzIComEngineROT : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzIComEngineROT"};

    virtual mzStatus getObject(const mzIIDS& name, const mzIIDS& interfaceId, std::uint32_t flags, mzComPtrC& out) = 0;

protected:
    ~mzIComEngineROT() = default;
};

} // namespace ovarin
