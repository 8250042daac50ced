#include "plugin/entry/flat/Exports.h"

#include "libs/TRovCore/loader/trace/Trace.h"
#include "libs/platform/ComError.h"
#include "libs/platform/Guard.h"
#include "plugin/entry/flat/VisualStyleChangedEventHandlerWrapper.h"
#include "plugin/support/IAutoCadPlugin.h"
#include "plugin/support/IUIManager.h"
#include "plugin/support/ManagerSlot.h"
#include "plugin/support/PluginConfiguration.h"

namespace ovarin {
namespace {

// In slots: at unload it is too late for a shut-down, which calls the host and the catalogue.
constinit ManagerSlot<std::shared_ptr<IAutoCadPlugin>> owner;
constinit ManagerSlot<VisualStyleChangedEventHandlerWrapper> workspaceListener;

/// Null while the plug-in does not run. The caller's copy puts a shut-down off.
std::shared_ptr<IAutoCadPlugin> thePlugin()
{
    return owner.get() ? *owner.get() : nullptr;
}

/// S_OK or S_FALSE for what `question` returns; when it raises, the code of the failed host call, or E_FAIL.
template <class Question>
HRESULT answer(const Question& question) noexcept
{
    return guarded(E_FAIL, [&] {
        try {
            return question() ? S_OK : S_FALSE;
        } catch (const ComError& error) {
            return FAILED(error.code()) ? error.code() : E_FAIL;
        }
    });
}

/// The same for a question to the UI manager. Without one the answer is no.
template <class Question>
HRESULT askUIManager(const Question& question) noexcept
{
    return answer([&] {
        const auto plugin = thePlugin();
        IUIManager* manager = plugin ? plugin->GetUIManager() : nullptr;
        return manager && question(*manager);
    });
}

HRESULT handOverMenuText(mzComStringC (IUIManager::*getText)(const mzComStringC&), OvarinTextReceiver* receive)
{
    return askUIManager([&](IUIManager& manager) {
        receive((manager.*getText)(kMenuEnvironment).toU16String().c_str());
        return true;
    });
}

void handOver(const UICommand& command, OvarinCommandReceiver* receive)
{
    const std::u16string displayText = command.DisplayText.toU16String();
    const std::u16string displayShortText = command.DisplayShortText.toU16String();
    const std::u16string helpText = command.HelpText.toU16String();
    const std::u16string smallIcon = command.SmallIcon.toU16String();
    const std::u16string largeIcon = command.LargeIcon.toU16String();
    const std::u16string callback = command.Callback.toU16String();
    const std::u16string parent = command.Parent.toU16String();
    const OvarinCommand record{
        .displayText = displayText.c_str(),
        .displayShortText = displayShortText.c_str(),
        .helpText = helpText.c_str(),
        .smallIcon = smallIcon.c_str(),
        .largeIcon = largeIcon.c_str(),
        .callback = callback.c_str(),
        .separator = command.Separator,
        .key = command.Key,
        .parent = parent.c_str(),
    };
    receive(&record);
}

} // namespace
} // namespace ovarin

using namespace ovarin;

HRESULT ovarinCreate(IDispatch* hostApplication)
{
    return answer([&] {
        const auto plugin = IAutoCadPlugin::Create(hostApplication);
        return plugin && owner.create(plugin);
    });
}

void ovarinDelete()
{
    guarded([] { workspaceListener.destroy(); });
    guarded([] { owner.destroy(); });
}

HRESULT ovarinCanExecuteCommand(std::int32_t key)
{
    return askUIManager([&](IUIManager& manager) { return manager.CanExecuteCommand(key, kMenuEnvironment); });
}

HRESULT ovarinExecuteCommand(std::int32_t key)
{
    return askUIManager([&](IUIManager& manager) { return manager.ExecuteCommand(key); });
}

HRESULT ovarinGetCommands(OvarinCommandReceiver* receive)
{
    return askUIManager([&](IUIManager& manager) {
        for (const UICommand& command : manager.GetCommands(kMenuEnvironment))
            handOver(command, receive);
        return true;
    });
}

HRESULT ovarinGetTitle(OvarinTextReceiver* receive)
{
    return handOverMenuText(&IUIManager::GetTitle, receive);
}

HRESULT ovarinGetLargeIcon(OvarinTextReceiver* receive)
{
    return handOverMenuText(&IUIManager::GetLargeIcon, receive);
}

HRESULT ovarinGetSmallIcon(OvarinTextReceiver* receive)
{
    return handOverMenuText(&IUIManager::GetSmallIcon, receive);
}

HRESULT ovarinDoDisplayRibbon()
{
    return answer(PluginConfiguration::DoDisplayRibbon);
}

HRESULT ovarinDoDisplayAppMenu()
{
    return answer(PluginConfiguration::DoDisplayAppMenu);
}

HRESULT ovarinSetWorkspaceListener(OvarinTextReceiver* listener)
{
    return answer([&] {
        workspaceListener.destroy();
        const auto plugin = thePlugin();
        if (!listener || !plugin)
            return false;
        const ComPtr<AppEventsHandler> sink = plugin->GetAppEvents();
        return sink && workspaceListener.create(sink, *listener);
    });
}

HRESULT ovarinSetEventHandlingState(std::int32_t state)
{
    return answer([&] {
        const auto* listener = workspaceListener.get();
        return listener && SUCCEEDED(listener->sink()->SetEventHandlingState(state != 0));
    });
}

HRESULT ovarinIsTracing()
{
    return answer([] { return codeTrackChannel.allows(LogLevel::trace); });
}

void ovarinTrace(const char16_t* line)
{
    traceLine(line);
}
