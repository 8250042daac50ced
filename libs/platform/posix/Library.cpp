#include "libs/platform/Library.h"

#include "libs/platform/Text.h"

#include <algorithm>
#include <dlfcn.h>
#include <link.h>
#include <span>

namespace ovarin::platform {
namespace {

struct Module {
    ModuleImage image;
    std::string file;
};

ModuleImage imageOf(const dl_phdr_info& module)
{
    std::uintptr_t begin = UINTPTR_MAX;
    std::uintptr_t end = 0;
    for (const auto& segment : std::span(module.dlpi_phdr, module.dlpi_phnum)) {
        if (segment.p_type != PT_LOAD)
            continue;
        begin = std::min(begin, segment.p_vaddr);
        end = std::max(end, segment.p_vaddr + segment.p_memsz);
    }
    return {module.dlpi_addr + begin, end - begin};
}

std::vector<Module> listModules()
{
    std::vector<Module> modules;
    dl_iterate_phdr(
        [](dl_phdr_info* module, std::size_t, void* list) {
            static_cast<std::vector<Module>*>(list)->push_back({imageOf(*module), module->dlpi_name});
            return 0;
        },
        &modules);
    return modules;
}

} // namespace

Library::Library(std::u16string_view file)
{
    // For an empty name dlopen would answer with the main program.
    if (!file.empty())
        handle_ = dlopen(toPath(file).c_str(), RTLD_NOW | RTLD_LOCAL);
}

Library::~Library()
{
    if (handle_)
        dlclose(handle_);
}

void* Library::find(const char* exportName) const
{
    return handle_ ? dlsym(handle_, exportName) : nullptr;
}

std::vector<ModuleImage> loadedModules()
{
    std::vector<ModuleImage> images;
    for (const Module& module : listModules())
        images.push_back(module.image);
    return images;
}

std::u16string moduleFileName(const ModuleImage& module)
{
    for (const Module& candidate : listModules()) {
        if (candidate.image.base != module.base)
            continue;
        // The main program is listed without a name.
        std::error_code ignored;
        return fromPath(candidate.file.empty() ? std::filesystem::read_symlink("/proc/self/exe", ignored)
                                               : std::filesystem::absolute(candidate.file, ignored));
    }
    return {};
}

} // namespace ovarin::platform
