// What a fuzzer runs. Each program here is linked with one implementation.
#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace ovarin::test {

/// In how many ways a document can be exercised: set-ups of the host, say.
std::size_t variantCount();

/// Takes any bytes for a document. Throws when the product breaks a promise; crashes and hangs speak for themselves.
void exercise(const std::string& document, std::size_t variant);

/// The extensions of the documents that are of interest, with their dot.
std::vector<std::filesystem::path> documentExtensions();

/// How `exercise` states a promise.
inline void require(bool isKept, const char* otherwise)
{
    if (!isKept)
        throw std::logic_error(otherwise);
}

} // namespace ovarin::test
