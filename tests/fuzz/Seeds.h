#pragma once

#include <filesystem>
#include <vector>

namespace ovarin::test {

/// The subject's documents below tests/ and examples/, in a fixed order: the seeds, the earlier findings, and the parts
/// of the scenarios and of the demo.
std::vector<std::filesystem::path> seedFiles();

} // namespace ovarin::test
