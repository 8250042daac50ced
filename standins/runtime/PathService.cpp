#include "libs/platform/Text.h"
#include "standins/runtime/Faults.h"
#include "standins/runtime/Services.h"
#include "standins/runtime/Values.h"

#include <algorithm>
#include <fstream>

namespace ovarin::standin {
namespace {

namespace fs = std::filesystem;

fs::path fileOf(mzPathHandle path)
{
    return platform::toPath(paths()[path]);
}

/// Where the last name of the path begins.
std::size_t nameStart(std::u16string_view path)
{
    const std::size_t separator = path.rfind(u'/');
    return separator == std::u16string_view::npos ? 0 : separator + 1;
}

/// Replaces an existing target, which MinGW's std::filesystem::copy_file does not.
bool copyFile(const fs::path& source, const fs::path& target)
{
    std::error_code ignored;
    if (!fs::is_regular_file(source, ignored) || source.lexically_normal() == target.lexically_normal())
        return false;
    std::ifstream from(source, std::ios::binary);
    std::ofstream to(target, std::ios::binary);
    std::copy(std::istreambuf_iterator<char>(from), {}, std::ostreambuf_iterator<char>(to));
    return from && to.flush();
}

class PathService final : public Service<mzIPathService2> {
public:
    mzStatus queryInterface(const mzIIDS& id, mzComPtrC& out) override
    {
        if (id == mzIPathService2::kId && !faults.has(Fault::PathService2))
            return Service::queryInterface(id, out);
        return answerQuery<mzIPathService>(this, id, out);
    }

    mzStatus create(const mzStringHandle& text, Handle* out) override { return make(strings()[text], out); }

    mzStatus exists(Handle path, bool& result) override
    {
        std::error_code ignored;
        result = fs::exists(fileOf(path), ignored);
        return kStatusOk;
    }

    mzStatus toString(Handle path, mzStringHandle& text) override
    {
        strings()[text] = paths()[path];
        return kStatusOk;
    }

    mzStatus combine(Handle path, const mzStringHandle& name, Handle* out) override
    {
        const std::u16string& folder = paths()[path];
        return make(folder + (folder.empty() || folder.ends_with(u'/') ? u"" : u"/") + strings()[name], out);
    }

    mzStatus toNativeString(Handle path, mzStringHandle& text) override
    {
        std::u16string& native = strings()[text] = paths()[path];
        std::ranges::replace(native, u'/', static_cast<char16_t>(fs::path::preferred_separator));
        return kStatusOk;
    }

    mzStatus remove(Handle path, bool& removed) override
    {
        std::error_code ignored;
        removed = fs::is_regular_file(fileOf(path), ignored) && fs::remove(fileOf(path), ignored);
        return kStatusOk;
    }

    mzStatus copyTo(Handle path, const mzStringHandle& target, bool& copied) override
    {
        copied = copyFile(fileOf(path), platform::toPath(strings()[target]));
        return kStatusOk;
    }

    mzStatus makePath(Handle path, bool& exists) override
    {
        std::error_code ignored;
        fs::create_directories(fileOf(path), ignored);
        exists = fs::is_directory(fileOf(path), ignored);
        return kStatusOk;
    }

    mzStatus directory(Handle path, Handle* out) override
    {
        std::u16string folder = paths()[path];
        folder.resize(nameStart(folder));
        const bool isRoot = folder == u"/" || folder.ends_with(u":/");
        if (!folder.empty() && !isRoot)
            folder.pop_back();
        return make(std::move(folder), out);
    }

    mzStatus baseName(Handle path, mzStringHandle& text) override
    {
        strings()[text] = paths()[path].substr(nameStart(paths()[path]));
        return kStatusOk;
    }

    mzStatus destroy(Handle path) override
    {
        paths().destroy(path);
        return kStatusOk;
    }

    mzStatus assign(Handle target, Handle source) override
    {
        paths()[target] = paths()[source];
        return kStatusOk;
    }

private:
    static mzStatus make(std::u16string text, Handle* out)
    {
        std::ranges::replace(text, u'\\', u'/');
        paths().create(out) = std::move(text);
        return kStatusOk;
    }
};

} // namespace

mzIPathService& pathService()
{
    return immortal<PathService>();
}

} // namespace ovarin::standin
