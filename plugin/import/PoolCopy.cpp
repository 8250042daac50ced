#include "plugin/import/PoolCopy.h"

#include "libs/TRovCadSystem/Files.h"
#include "libs/platform/Guard.h"
#include "libs/platform/Text.h"

#include <algorithm>
#include <optional>

namespace ovarin {
namespace {

namespace fs = std::filesystem;

/// Only an import that was cut short leaves its sub-folder behind.
constexpr int kMostSubFolders = 1000;

fs::path systemPath(const mzComPathC& path)
{
    return platform::toPath(path.toNativeString().toU16String());
}

/// The entry without "." and "..", provided that it names something below the folder that it is relative to.
std::optional<mzComStringC> confined(const std::u16string& entry)
{
    // A colon brings in a drive or a stream.
    const bool hasOddCharacter = std::ranges::any_of(entry, [](char16_t c) { return c < u' ' || c == u':'; });
    if (entry.empty() || hasOddCharacter || entry.front() == u'/' || entry.front() == u'\\')
        return std::nullopt;

    // Windows drops the dots and blanks that a name ends in, so ".. " climbs just as ".." does.
    const auto isDots = [](const fs::path& name) {
        return platform::fromPath(name).find_first_not_of(u". ") == std::u16string::npos;
    };
    const fs::path normal = platform::toPath(entry).lexically_normal();
    if (std::any_of(normal.begin(), normal.end(), isDots))
        return std::nullopt;
    return mzComStringC(platform::fromPath(normal));
}

/// False too when it cannot be told.
bool isFree(const mzComPathC& path)
{
    std::error_code ignored;
    return fs::symlink_status(systemPath(path), ignored).type() == fs::file_type::not_found;
}

std::optional<mzComPathC> makeSubFolder(const mzComPathC& pool)
{
    for (int number = 1; number <= kMostSubFolders; ++number) {
        mzComPathC folder = pool.combine("ovarin_" + mzComStringC::number(number));
        std::error_code ignored;
        if (fs::create_directory(systemPath(folder), ignored))
            return folder;
    }
    return std::nullopt;
}

} // namespace

PoolCopy::~PoolCopy()
{
    guarded([this] {
        if (!file_.isEmpty())
            TRovCadSystem::deleteFile(file_);
        if (!ownFolder_.empty())
            fs::remove(ownFolder_);
    });
}

bool PoolCopy::make(const mzComStringC& entry, const mzComStringC& name)
{
    const std::optional<mzComStringC> source = confined(entry.toU16String());
    if (!source)
        return false;

    mzComPathC target = pool_.combine(name);
    if (!isFree(target)) {
        const std::optional<mzComPathC> folder = makeSubFolder(pool_);
        if (!folder)
            return false;
        ownFolder_ = systemPath(*folder);
        target = folder->combine(name);
    }

    // Owned from here on, for a copy that fails may leave a part of the file.
    file_ = target.toNativeString();
    return TRovCadSystem::copyFile(pool_.combine(*source).toNativeString(), file_);
}

} // namespace ovarin
