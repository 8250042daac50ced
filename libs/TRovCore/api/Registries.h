#pragma once

#include "libs/TRovCore/api/Handles.h"
#include "libs/TRovCore/api/mzIUnknown.h"

namespace ovarin {

/// The three tables that `rcc` writes in format version 1.
struct mzResourceBundleS {
    const unsigned char* tree;
    const unsigned char* names;
    const unsigned char* data;
};

/// Answered by the engine. It keeps the address of a bundle until that is unregistered.
class mzIResourceRegistry : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzIResourceRegistry"};

    virtual mzStatus registerResource(const mzResourceBundleS* bundle) = 0;
    virtual mzStatus unregisterResource(const mzResourceBundleS* bundle) = 0;

protected:
    ~mzIResourceRegistry() = default;
};

/// Answered by the engine.
class mzITranslationRegistry : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzITranslationRegistry"};

    /// Makes the catalogues translations/<set>_<language>.qm of the registered bundles known.
    virtual mzStatus registerTranslator(const mzStringHandle& setName) = 0;

protected:
    ~mzITranslationRegistry() = default;
};

} // namespace ovarin
