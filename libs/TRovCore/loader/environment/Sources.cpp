#include "libs/TRovCore/loader/environment/Sources.h"

#include "libs/TRovCore/loader/base/LazySingleton.h"
#include "libs/TRovCore/loader/base/OsNames.h"
#include "libs/TRovCore/loader/base/TRovModuleAddressMapC.h"
#include "libs/TRovCore/loader/base/mzCriticalSectionObjectC.h"
#include "libs/TRovCore/loader/environment/StartEnv.h"
#include "libs/platform/Environment.h"

#include <array>
#include <utility>

namespace ovarin {
namespace {

using platform::RegistryRoot;

constexpr std::size_t kMaxRegistryBytes = 255;
constexpr std::u16string_view kUserEnvironmentKey = u"Environment";
constexpr std::u16string_view kMachineEnvironmentKey =
    u"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Environment";
constexpr std::u16string_view kShellFoldersKey =
    u"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr std::array<std::u16string_view, 2> kPathKeys{
    u"Software\\KORVIDA\\PATH\\",
    u"Software\\Wow6432Node\\KORVIDA\\PATH\\",
};

class mzComEnvironmentStoreC {
public:
    mzComEnvironmentStoreC()
    {
        builtIns_.set(u"OSNAME", TRovGetOsName());
        builtIns_.set(u"OSSIZE", sizeof(void*) == sizeof(std::uint64_t) ? u"64" : u"32");
        builtIns_.set(u"OSDLLEXT", TRovGetOsDllExtension());
    }

    /// The plug-in sets no variables of its own, so this table knows no name.
    const VariableTable& setTable() const { return setTable_; }

    const VariableTable& builtIns() const { return builtIns_; }

    const VariableTable& startEnv()
    {
        const mzComCriticalSectionLock lock(lock_);
        if (!std::exchange(startEnvSearched_, true))
            mzComReadStartEnv(startEnv_, TRovGetThisModuleFileName());
        return startEnv_;
    }

private:
    VariableTable setTable_;
    VariableTable builtIns_;
    mzCriticalSectionObjectC lock_;
    bool startEnvSearched_ = false;
    VariableTable startEnv_;
};

using Store = LazySingleton<mzComEnvironmentStoreC, ExitPriority::environment>;

std::u16string registryText(RegistryRoot root, std::u16string_view key, std::u16string_view valueName)
{
    std::u16string text;
    mzComReadRegistryText(root, key, valueName, text);
    return text;
}

std::u16string systemFolderNamed(std::u16string_view name)
{
    const std::u16string lowerName = platform::toLower(name);
    if (lowerName == u"systemroot")
        return platform::systemFolder(platform::SystemFolder::windows);
    if (lowerName == u"systemtemp")
        return platform::systemFolder(platform::SystemFolder::temporary);
    if (lowerName != u"userappdata")
        return {};

    const std::u16string folder = platform::systemFolder(platform::SystemFolder::userApplicationData);
    return folder.empty() ? registryText(RegistryRoot::currentUser, kShellFoldersKey, u"AppData") : folder;
}

bool fromSetTable(std::u16string_view name, std::u16string& value)
{
    return Store::instance().setTable().find(name, value);
}

bool fromStartEnv(std::u16string_view name, std::u16string& value)
{
    return Store::instance().startEnv().find(name, value);
}

bool fromProcessEnvironment(std::u16string_view name, std::u16string& value)
{
    value = platform::environmentVariable(name);
    if (value.empty())
        value = registryText(RegistryRoot::currentUser, kUserEnvironmentKey, name);
    if (value.empty())
        value = registryText(RegistryRoot::localMachine, kMachineEnvironmentKey, name);
    if (value.empty())
        value = systemFolderNamed(name);
    return !value.empty();
}

template <RegistryRoot root>
bool fromPathKeys(std::u16string_view name, std::u16string& value)
{
    for (const std::u16string_view parentKey : kPathKeys) {
        value = registryText(root, std::u16string(parentKey).append(name), u"");
        if (!value.empty())
            return true;
    }
    return false;
}

bool fromBuiltIns(std::u16string_view name, std::u16string& value)
{
    return Store::instance().builtIns().find(name, value);
}

struct FlaggedSource {
    EnvironmentFlags flag;
    bool (*ask)(std::u16string_view name, std::u16string& value);
};

constexpr std::array<FlaggedSource, 6> kAskingOrder{{
    {kFromSetTable, fromSetTable},
    {kFromStartEnv, fromStartEnv},
    {kFromProcessEnvironment, fromProcessEnvironment},
    {kFromUserPathKeys, fromPathKeys<RegistryRoot::currentUser>},
    {kFromMachinePathKeys, fromPathKeys<RegistryRoot::localMachine>},
    {kFromBuiltIns, fromBuiltIns},
}};

} // namespace

std::vector<VariableSource> environmentSources(std::uint32_t flags)
{
    std::vector<VariableSource> sources;
    for (const FlaggedSource& source : kAskingOrder) {
        if ((flags & source.flag) != 0)
            sources.emplace_back(source.ask);
    }
    return sources;
}

bool mzComReadRegistryText(RegistryRoot root, std::u16string_view key, std::u16string_view valueName,
                           std::u16string& text)
{
    auto value = platform::readRegistryText(root, key, valueName, kMaxRegistryBytes);
    if (!value)
        return false;
    text = std::move(*value);
    return true;
}

} // namespace ovarin
