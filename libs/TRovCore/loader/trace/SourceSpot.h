#pragma once

#include <cstdint>
#include <source_location>

namespace ovarin {

/// Where a log line comes from. As a default argument, `SourceSpot::current()` is the caller's place.
struct SourceSpot {
    const char* file;
    const char* signature;
    std::uint32_t line;

#ifdef __cpp_lib_source_location
    static constexpr SourceSpot current(std::source_location here = std::source_location::current())
    {
        return {here.file_name(), here.function_name(), here.line()};
    }
#else // Clang 14, which runs the static analysis and the fuzzers
    static constexpr SourceSpot current(const char* file = __builtin_FILE(), const char* name = __builtin_FUNCTION(),
                                        std::uint32_t line = __builtin_LINE())
    {
        return {file, name, line};
    }
#endif
};

} // namespace ovarin
