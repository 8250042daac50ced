#pragma once

#include "libs/TRovCore/loader/trace/StaticLogger.h"

namespace ovarin::detail {

/// Writes one line about a proxy. The log knows all of these under one source name.
template <class Text>
void traceProxy(const Text& text, LogLevel level = LogLevel::proxyCall,
                SourceSpot where = SourceSpot::current()) noexcept
{
    where.file = "libs/TRovCore/loader/proxyobj";
    proxyChannel.write(level, text, where);
}

} // namespace ovarin::detail
