/*
 * Collects the documents below two source folders whose extension the linked subject asks for.
 */
#include "tests/fuzz/Seeds.h"

#include "tests/fuzz/Subject.h"

#include <algorithm>

namespace ovarin::test {

namespace fs = std::filesystem;

std::vector<fs::path> seedFiles()
{
    const std::vector<fs::path> extensions = documentExtensions();
    std::vector<fs::path> files;
    for (const char* folder : {"tests", "examples"}) {
        for (const fs::directory_entry& entry :
             fs::recursive_directory_iterator(fs::absolute(OVARIN_SOURCE_FOLDER) / folder)) {
            if (std::ranges::count(extensions, entry.path().extension()) != 0)
                files.push_back(entry.path());
        }
    }
    // Directory iteration promises no order; sorting keeps the order of replay and of learning the
    // same between runs.
    std::ranges::sort(files);
    return files;
}

} // namespace ovarin::test
