#include "plugin/ui/HostComponent.h"

#include "libs/TRovCore/loader/trace/Trace.h"
#include "libs/platform/Guard.h"

namespace ovarin {

HostComponent::HostComponent(IUIManager& uiManager, IAcadApplicationPtr application, const char* environment)
    : application_(std::move(application)), uiManager_(uiManager), environment_(environment)
{}

bool HostComponent::IsInitialized() const
{
    return traced("IsInitialized()", [&] { return initialized_; });
}

void HostComponent::Initialize()
{
    traced("Initialize()", [&] {
        if (initialized_)
            return;
        const std::vector<UICommand> commands = uiManager_.GetCommands(environment_);
        const mzComStringC title = uiManager_.GetTitle(environment_);
        const IAcadMenuGroupPtr group = firstMenuGroup();
        initialized_ = group && !title.isEmpty() && show(group, title, commands);
    });
}

void HostComponent::Terminate()
{
    traced("Terminate()", [&] {
        if (!initialized_)
            return;
        const mzComStringC title = uiManager_.GetTitle(environment_);
        initialized_ = false;
        guarded([&] { takeOff(firstMenuGroup(), title); });
    });
}

mzComStringC HostComponent::macroOf(const UICommand& command)
{
    // The closing blank makes the host run the text.
    return "(KorvidaCallBack " + mzComStringC::number(command.Key) + ") ";
}

IAcadMenuGroupPtr HostComponent::firstMenuGroup() const
{
    const IAcadMenuGroupsPtr groups = application_.GetMenuGroups();
    return groups ? groups.Item(0) : IAcadMenuGroupPtr();
}

} // namespace ovarin
