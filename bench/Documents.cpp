/*
 * Builds document text by repetition and writes it to a scratch file under one fixed name,
 * returning the path for the loader.
 */
#include "bench/Documents.h"

#include "libs/platform/Text.h"
#include "tests/support/Scratch.h"

namespace ovarin::bench {

std::string repeated(const std::string& text, std::int64_t times)
{
    std::string result;
    for (std::int64_t i = 0; i < times; ++i)
        result += text;
    return result;
}

mzComStringC fileWith(const std::string& text)
{
    return platform::fromPath(test::writeFile("document.tree", text));
}

} // namespace ovarin::bench
