#include "plugin/ui/UIManager.h"

#include "libs/TRovCadComm/Dialogs.h"
#include "libs/TRovCadWin/MainWindow.h"
#include "libs/TRovCore/loader/trace/Trace.h"
#include "libs/platform/Guard.h"
#include "plugin/support/AutoCadUtilities.h"
#include "plugin/support/IAutoCadPlugin.h"
#include "plugin/support/ManagerSlot.h"
#include "plugin/support/TranslateText.h"
#include "plugin/ui/MenuBar.h"
#include "plugin/ui/ToolBar.h"

namespace ovarin {
namespace {

using TRovCadComm::cadIfaceUIC;
using TextGetter = mzComStringC (cadIfaceUIC::*)() const;

constinit ManagerSlot<UIManager> theManager;

UICommand readCommand(const TRovCadComm::menuItemC& item)
{
    UICommand command;
    command.Parent = item.getParent();
    command.DisplayText = item.getDisplayText();
    command.DisplayShortText = item.getDisplayShortText();
    command.HelpText = item.getHelpText();
    command.SmallIcon = item.getSmallIcon();
    command.LargeIcon = item.getLargeIcon();
    command.Separator = item.isSeparator();
    command.Key = item.getKey();
    command.Callback = item.getCallback();
    return command;
}

std::vector<UICommand> readCommands(const TRovCadComm::menuListC& list)
{
    std::vector<UICommand> commands;
    for (int i = 0, count = list.count(); i < count; ++i)
        commands.push_back(readCommand(list.item(i)));
    return commands;
}

mzComStringC textFor(const cadIfaceUIC& menuObject, const mzComStringC& envName, TextGetter ofToolbar,
                     TextGetter ofMenu)
{
    if (menuObject && envName == kToolbarEnvironment)
        return (menuObject.*ofToolbar)();
    if (menuObject && envName == kMenuEnvironment)
        return (menuObject.*ofMenu)();
    return {};
}

} // namespace

UIManager* UIManager::InitInstance(IAutoCadPlugin* plugin)
{
    return traced("InitInstance(plugin)", [&] { return theManager.create(*plugin); });
}

UIManager* UIManager::Instance()
{
    return traced("Instance()", [] { return theManager.get(); });
}

void UIManager::Teardown()
{
    traced("Teardown()", [] { theManager.destroy(); });
}

UIManager::UIManager(IAutoCadPlugin& plugin) : plugin_(plugin)
{
    const TraceFrame frame("UIManager::ctor");
    mainWindow_ = plugin_.GetAutoCadHandle().GetHWND();
    TRovCadComm::setUIParentWindow(mainWindow_);
    menuObject_ = TRovCadComm::getCadIfaceUI();
}

UIManager::~UIManager()
{
    const TraceFrame frame("UIManager::dtor");
    guarded([] { TRovCadComm::setUIParentWindow(platform::kNoWindow); });
}

bool UIManager::CanExecuteCommand(std::int32_t key, const mzComStringC& envName)
{
    return traced("CanExecuteCommand(key, envName)", [&] { return menuObject_.testMenuItem(key, envName); });
}

bool UIManager::ExecuteCommand(std::int32_t key)
{
    return traced("ExecuteCommand(key)", [&] { return menuObject_.executeMenuItem(key); });
}

std::vector<UICommand> UIManager::GetCommands(const mzComStringC& envName)
{
    return traced("GetCommands(envName)", [&] {
        std::vector<UICommand>& commands = commands_[envName];
        if (commands.empty() && menuObject_)
            commands = readCommands(menuObject_.getMenuListForEnvironment(envName));
        return commands;
    });
}

mzComStringC UIManager::GetTitle(const mzComStringC& envName)
{
    return traced("GetTitle(envName)", [&] {
        return textFor(menuObject_, envName, &cadIfaceUIC::getToolbarName, &cadIfaceUIC::getMenuName);
    });
}

std::unique_ptr<IUIComponent> UIManager::CreateUserInterface(const mzComStringC& envName)
{
    return traced("CreateUserInterface(envName)", [&]() -> std::unique_ptr<IUIComponent> {
        if (envName == kMenuEnvironment)
            return std::make_unique<MenuBar>(*this, plugin_.GetAutoCadHandle());
        if (envName == kToolbarEnvironment)
            return std::make_unique<ToolBar>(*this, plugin_.GetAutoCadHandle());
        return nullptr;
    });
}

mzComStringC UIManager::GetLargeIcon(const mzComStringC& envName)
{
    return textFor(menuObject_, envName, &cadIfaceUIC::getToolbarLargeIcon, &cadIfaceUIC::getMenuLargeIcon);
}

mzComStringC UIManager::GetSmallIcon(const mzComStringC& envName)
{
    return textFor(menuObject_, envName, &cadIfaceUIC::getToolbarSmallIcon, &cadIfaceUIC::getMenuSmallIcon);
}

HRESULT UIManager::SelectEntity(const mzComStringC& message, IDispatchPtr& pOutEntity)
{
    return traced("SelectEntity(message, pOutEntity)", [&] {
        BringWindowToFront();
        const IAcadDocumentPtr document = plugin_.GetCurrentDocument();
        return document && SUCCEEDED(document.GetUtility().GetEntity(message, pOutEntity)) ? S_OK : E_FAIL;
    });
}

HRESULT UIManager::SelectFileName(mzComStringC& filename)
{
    return traced("SelectFileName(filename)", [&] {
        BringWindowToFront();
        filename = TRovCadComm::openFileDialog("", "*.tr2", "");
        return filename.isEmpty() ? E_FAIL : S_OK;
    });
}

HRESULT UIManager::SelectPoint3D(const mzComStringC& message, double& x, double& y, double& z)
{
    return traced("SelectPoint3D(message, x, y, z)", [&] {
        BringWindowToFront();
        const IAcadDocumentPtr document = plugin_.GetCurrentDocument();
        Point3d point;
        if (!document || FAILED(document.GetUtility().GetPoint(message, point)))
            return E_FAIL;
        x = point.x;
        y = point.y;
        z = point.z;
        return S_OK;
    });
}

HRESULT UIManager::SelectInsertionPointAndOrientation(double& outX, double& outY, double& outZ, double& outR)
{
    return traced("SelectInsertionPointAndOrientation(outX, outY, outZ, outR)", [&] {
        BringWindowToFront();
        const IAcadUtilityPtr utility = plugin_.GetCurrentDocument().GetUtility();

        Point3d position;
        if (FAILED(utility.GetPoint(TranslateText(u"Wählen Sie die Einfügeposition:"), position)))
            return E_FAIL;
        double rotation = 0.0; // Stays so when the user cancels.
        utility.GetAngle(position, TranslateText(u"Wählen Sie die Einfügerotation:"), rotation);

        outX = position.x;
        outY = position.y;
        outZ = position.z;
        outR = rotation;
        return S_OK;
    });
}

HRESULT UIManager::AbortCommand()
{
    return traced("AbortCommand()", [&] { return AutoCadUtilities::AbortCommand(plugin_.GetCurrentDocument()); });
}

HRESULT UIManager::DisplayCommandWindowMessage(const mzComStringC& message)
{
    return traced("DisplayCommandWindowMessage(message)", [&] {
        const IAcadDocumentPtr document = plugin_.GetCurrentDocument();
        BringWindowToFront();
        if (document) {
            const IAcadUtilityPtr utility = document.GetUtility();
            utility.Prompt(message);
            utility.Prompt("\n");
        }
        return S_OK;
    });
}

HRESULT UIManager::DisplayBoxMessage(const mzComStringC& title, const mzComStringC& message)
{
    return traced("DisplayBoxMessage(title, message)", [&] {
        BringWindowToFront();
        platform::showMessageBox(mainWindow_, title.toU16String(), message.toU16String());
        return S_OK;
    });
}

HRESULT UIManager::BringWindowToFront()
{
    return traced("BringWindowToFront()", [] {
        TRovCadWin::setApplicationForegroundWindow(TRovCadWin::getApplicationMainWindow());
        return S_OK;
    });
}

} // namespace ovarin
