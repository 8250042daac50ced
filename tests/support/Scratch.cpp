/*
 * Gives the test program a folder of its own under the system's temporary one, made at first use
 * and removed at exit, and reads and writes files in it. Making it also points the
 * temporary-folder variables at it, so code that asks for them afterwards stays inside.
 */
#include "tests/support/Scratch.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace ovarin::test {
namespace {

namespace fs = std::filesystem;

class ScratchFolder {
public:
    ScratchFolder()
    {
        std::random_device random;
        // create_directory returns false if the folder exists, so another number is tried until
        // the folder is new.
        do
            path_ = fs::temp_directory_path() / ("ovarin-" + std::to_string(random()));
        while (!fs::create_directory(path_));

        for (const char* name : {"TEMP", "TMP", "TMPDIR"})
            setEnvironment(name, path_.string());
    }

    ~ScratchFolder()
    {
        // An exception must not leave a destructor, so what cannot be removed merely stays behind.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

} // namespace

const fs::path& scratchFolder()
{
    static const ScratchFolder folder;
    return folder.path();
}

fs::path writeFile(const fs::path& path, std::string_view bytes)
{
    fs::path full = scratchFolder() / path;
    fs::create_directories(full.parent_path());
    // The flush brings write errors out here; the destructor would swallow them.
    if (!(std::ofstream(full, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + full.string());
    return full;
}

std::string readFile(const fs::path& path)
{
    std::ifstream file(scratchFolder() / path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

void setEnvironment(const std::string& name, const std::string& value)
{
#ifdef _WIN32
    _putenv_s(name.c_str(), value.c_str());
#else
    // An empty value removes the variable, as _putenv_s does on Windows.
    if (value.empty())
        unsetenv(name.c_str());
    else
        setenv(name.c_str(), value.c_str(), 1);
#endif
}

} // namespace ovarin::test
