#pragma once

#include "libs/host/IDispatchPtr.h"
#include "plugin/support/IUIComponent.h"
#include "plugin/support/UICommand.h"

#include <memory>
#include <vector>

namespace ovarin {

/// The plug-in's one point of contact with the user. For the host's thread only.
///
/// A pick waits for the user, and the catalogue may call into the plug-in meanwhile. A pick that is cancelled or fails
/// gives E_FAIL and leaves its out values alone. When the host gives no utility object, a `ComError` is raised.
class IUIManager {
public:
    // The catalogue's commands. Without the catalogue's menu object the answers are false or empty.

    virtual bool CanExecuteCommand(std::int32_t key, const mzComStringC& envName) = 0;
    virtual bool ExecuteCommand(std::int32_t key) = 0;

    /// In the catalogue's order. The first list that is not empty is kept for good.
    virtual std::vector<UICommand> GetCommands(const mzComStringC& envName) = 0;

    // These know `kMenuEnvironment` and `kToolbarEnvironment`; any other name gives an empty text, or null.

    virtual mzComStringC GetTitle(const mzComStringC& envName) = 0;
    /// The element is not yet initialised, and must not outlive this manager.
    virtual std::unique_ptr<IUIComponent> CreateUserInterface(const mzComStringC& envName) = 0;
    virtual mzComStringC GetLargeIcon(const mzComStringC& envName) = 0;
    virtual mzComStringC GetSmallIcon(const mzComStringC& envName) = 0;

    // Picks.

    virtual HRESULT SelectEntity(const mzComStringC& message, IDispatchPtr& pOutEntity) = 0;

    /// Asks for a 2D document file. A cancelled dialog gives E_FAIL and an empty name.
    virtual HRESULT SelectFileName(mzComStringC& filename) = 0;

    virtual HRESULT SelectPoint3D(const mzComStringC& message, double& x, double& y, double& z) = 0;

    /// Asks for a point and then for a rotation about it, in radians. A cancelled rotation counts as 0.
    virtual HRESULT SelectInsertionPointAndOrientation(double& outX, double& outY, double& outZ, double& outR) = 0;

    /// Cancels the host's running command, and with it an open pick.
    virtual HRESULT AbortCommand() = 0;

    // Messages.

    /// Writes a line of its own on the host's command line; nothing when there is no document.
    virtual HRESULT DisplayCommandWindowMessage(const mzComStringC& message) = 0;

    /// Shows a modal box over the host's main window.
    virtual HRESULT DisplayBoxMessage(const mzComStringC& title, const mzComStringC& message) = 0;

    virtual HRESULT BringWindowToFront() = 0;

    virtual ~IUIManager() = default;
};

} // namespace ovarin
