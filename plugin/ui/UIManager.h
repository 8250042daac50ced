#pragma once

#include "libs/TRovCadComm/cadIfaceUIC.h"
#include "libs/platform/Window.h"
#include "plugin/support/IUIManager.h"

#include <map>

namespace ovarin {

class IAutoCadPlugin;

/// The user interface that the host and the catalogue's menu object provide.
class UIManager final : public IUIManager {
public:
    /// Makes the one manager, or returns the one that exists. `plugin` must outlive it.
    static UIManager* InitInstance(IAutoCadPlugin* plugin);
    /// Null before `InitInstance` and after `Teardown`.
    static UIManager* Instance();
    static void Teardown();

    /// Makes the host's main window the owner of the catalogue's dialogs. Raises a `ComError` when the host does not
    /// tell that window.
    explicit UIManager(IAutoCadPlugin& plugin);
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;
    ~UIManager() override;

    bool CanExecuteCommand(std::int32_t key, const mzComStringC& envName) override;
    bool ExecuteCommand(std::int32_t key) override;
    std::vector<UICommand> GetCommands(const mzComStringC& envName) override;
    mzComStringC GetTitle(const mzComStringC& envName) override;
    std::unique_ptr<IUIComponent> CreateUserInterface(const mzComStringC& envName) override;
    mzComStringC GetLargeIcon(const mzComStringC& envName) override;
    mzComStringC GetSmallIcon(const mzComStringC& envName) override;
    HRESULT SelectEntity(const mzComStringC& message, IDispatchPtr& pOutEntity) override;
    HRESULT SelectFileName(mzComStringC& filename) override;
    HRESULT SelectPoint3D(const mzComStringC& message, double& x, double& y, double& z) override;
    HRESULT SelectInsertionPointAndOrientation(double& outX, double& outY, double& outZ, double& outR) override;
    HRESULT AbortCommand() override;
    HRESULT DisplayCommandWindowMessage(const mzComStringC& message) override;
    HRESULT DisplayBoxMessage(const mzComStringC& title, const mzComStringC& message) override;
    HRESULT BringWindowToFront() override;

private:
    IAutoCadPlugin& plugin_;
    platform::WindowHandle mainWindow_ = platform::kNoWindow;
    TRovCadComm::cadIfaceUIC menuObject_;
    std::map<mzComStringC, std::vector<UICommand>> commands_;
};

} // namespace ovarin
