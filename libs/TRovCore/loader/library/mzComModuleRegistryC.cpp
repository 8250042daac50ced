#include "libs/TRovCore/loader/library/mzComModuleRegistryC.h"

#include "libs/platform/Environment.h"
#include "libs/platform/Guard.h"
#include "libs/platform/Text.h"

#include <utility>

namespace ovarin {
namespace {

std::u16string fileNameOf(std::u16string_view moduleName)
{
    constexpr std::u16string_view kExtension = u".dll";
    const std::size_t first = moduleName.find(kExtension);
    const bool hasExtension = first != std::u16string_view::npos && first + kExtension.size() == moduleName.size();
    return std::u16string(moduleName).append(hasExtension ? u"" : kExtension);
}

} // namespace

mzComModuleRegistryC::mzComModuleRegistryC(std::u16string binFolder) : binFolder_(std::move(binFolder)) {}

mzComModuleRegistryC::~mzComModuleRegistryC()
{
    // By name; a map's own destructor promises no order.
    while (!modules_.empty())
        modules_.erase(modules_.begin());
}

platform::Library mzComModuleRegistryC::load(std::u16string_view moduleName) const
{
    if (!platform::isAbsolutePath(binFolder_))
        return {};

    // The host's folder is left only when there is a way back.
    const std::u16string hostFolder = platform::currentFolder();
    const bool changed = !hostFolder.empty() && platform::setCurrentFolder(binFolder_);
    const ScopeExit restore([&] {
        if (changed)
            platform::setCurrentFolder(hostFolder);
    });
    return platform::Library(binFolder_ + u'/' + fileNameOf(moduleName));
}

bool mzComModuleRegistryC::getProc(std::u16string_view moduleName, const char* exportName, ExportCache* cache)
{
    if (cache->load())
        return true;

    auto module = modules_.find(moduleName);
    if (module == modules_.end())
        module = modules_.emplace(moduleName, load(moduleName)).first;

    void* address = module->second.find(exportName);
    cache->store(address);
    return address != nullptr;
}

} // namespace ovarin
