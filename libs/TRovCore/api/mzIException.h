#pragma once

#include "libs/TRovCore/api/mzComPtrC.h"

namespace ovarin {

class mzComStringC;

/// A failure as it travels between the plug-in and the engine; one link of a chain.
class mzIException : public mzIUnknown {
public:
    static constexpr mzIIDS kId{"mzIException"};

    virtual mzStatus getSource(mzComStringC& source) = 0;
    virtual mzStatus getDescription(mzComStringC& description) = 0;
    virtual mzStatus getNext(mzComPtrT<mzIException>& next) = 0;
    /// Adds `exception` at the end of the chain; an empty holder changes nothing.
    virtual mzStatus appendNext(const mzComPtrT<mzIException>& exception) = 0;

protected:
    ~mzIException() = default;
};

} // namespace ovarin
