#pragma once

#include "libs/TRovCore/api/mzIException.h"
#include "libs/TRovCore/loader/values/mzComStringC.h"

// What the code of a proxy method throws to report an error. None of these leaves `proxyObjectC::invokeByName`.

namespace ovarin {

struct proxyExceptionBaseC {};

/// The method failed. The caller receives an exception object with these two texts.
struct proxyExecuteExceptionC : proxyExceptionBaseC {
    mzStatus status;
    mzComStringC source;
    mzComStringC description;
};

/// An argument is missing or does not fit. The call goes on with the next method of that name.
struct proxyAutoTypeCastExceptionC : proxyExceptionBaseC {
    std::uint32_t code = 1;
};

/// The method failed, and hands the caller an exception object of its own.
struct proxyExecuteComExceptionC {
    mzStatus status;
    mzComPtrT<mzIException> exception;
};

[[noreturn]] inline void proxyThrowExecuteException(const mzComStringC& description, const mzComStringC& source,
                                                    mzStatus status)
{
    throw proxyExecuteExceptionC{{}, status, source, description};
}

[[noreturn]] inline void proxyThrowTypeCastException()
{
    throw proxyAutoTypeCastExceptionC{};
}

/// Fails the running method, with "Error in " and `method`, unless `status` is a success.
inline void proxyCheckStatus(mzStatus status, const char* method)
{
    if (status != kStatusOk)
        proxyThrowExecuteException(mzComStringC("Error in ") + method, method, kStatusFailed);
}

} // namespace ovarin
