#include "libs/TRovCore/loader/base/TRovModuleAddressMapC.h"

#include "libs/TRovCore/loader/base/LazySingleton.h"

#include <array>
#include <iterator>

namespace ovarin {
namespace {

constexpr std::size_t kOwnFileCapacity = 1024;

} // namespace

TRovModuleAddressMapC& TRovModuleAddressMapC::instance()
{
    return LazySingleton<TRovModuleAddressMapC>::instance();
}

std::u16string TRovModuleAddressMapC::fileOfAddress(std::uintptr_t address, bool refreshAllowed)
{
    const std::lock_guard lock(mutex_);
    Module* module = find(address);
    if (!module && refreshAllowed) {
        for (const platform::ModuleImage& image : platform::loadedModules())
            modulesByBase_.try_emplace(image.base, Module{image, std::nullopt});
        module = find(address);
    }
    if (!module)
        return {};

    if (!module->file)
        module->file = platform::moduleFileName(module->image);
    return *module->file;
}

TRovModuleAddressMapC::Module* TRovModuleAddressMapC::find(std::uintptr_t address)
{
    const auto above = modulesByBase_.upper_bound(address);
    if (above == modulesByBase_.begin())
        return nullptr;
    Module& module = std::prev(above)->second;
    return address - module.image.base < module.image.size ? &module : nullptr;
}

void TRovGetModuleFileNameOfAddress(std::uintptr_t address, char16_t* buffer, std::size_t capacity)
{
    if (capacity == 0)
        return;
    const std::u16string file = TRovModuleAddressMapC::instance().fileOfAddress(address);
    buffer[file.copy(buffer, capacity - 1)] = u'\0';
}

const char16_t* TRovGetThisModuleFileName()
{
    static const auto ownFile = [] {
        std::array<char16_t, kOwnFileCapacity> file{};
        const auto ownAddress = reinterpret_cast<std::uintptr_t>(&TRovGetThisModuleFileName);
        TRovGetModuleFileNameOfAddress(ownAddress, file.data(), file.size());
        return file;
    }();
    return ownFile.data();
}

} // namespace ovarin
