#pragma once

#include "libs/TRovCore/api/Registries.h"
#include "libs/TRovCore/loader/engine/mzComServerStateEventC.h"

#include <cstddef>

namespace ovarin {

/// Keeps a resource bundle registered with the engine while that runs. An engine without a resource registry is no
/// error.
class mzComAutoResource final : public mzComServerStateEventC {
public:
    static constexpr std::uint32_t kPriority = 100;

    /// `bundle` must outlive the object.
    explicit mzComAutoResource(const mzResourceBundleS* bundle);
    mzComAutoResource(const mzComAutoResource&) = delete;
    mzComAutoResource& operator=(const mzComAutoResource&) = delete;

    /// Takes back a bundle that is still registered: an engine that outlives this library would read unmapped memory.
    ~mzComAutoResource() override;

    mzStatus serverInit() override;
    mzStatus serverDone() override;

private:
    const mzResourceBundleS* bundle_;
    bool registered_ = false;
};

/// The three tables inside a file that `rcc --binary --format-version 1` has written.
consteval mzResourceBundleS bundleInRccFile(const unsigned char* file)
{
    // The header is "qres", the version, and the big-endian offsets of the tree, the data and the names.
    const auto table = [file](std::size_t headerWord) {
        const unsigned char* offset = file + 4 * headerWord;
        return file + (offset[0] << 24 | offset[1] << 16 | offset[2] << 8 | offset[3]);
    };
    return {.tree = table(2), .names = table(4), .data = table(3)};
}

} // namespace ovarin
