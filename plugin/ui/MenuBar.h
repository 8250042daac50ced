#pragma once

#include "plugin/ui/HostComponent.h"

namespace ovarin {

/// The catalogue's commands as a menu on the host's menu bar, with a sub-menu for each `Parent`.
///
/// The host cannot delete a menu. So `Terminate` only takes it off the bar, and `Initialize` puts a menu that it finds
/// under its title back there as it is.
class MenuBar final : public HostComponent {
public:
    MenuBar(IUIManager& uiManager, IAcadApplicationPtr application);
    ~MenuBar() override;

private:
    bool show(const IAcadMenuGroupPtr& group, const mzComStringC& title,
              const std::vector<UICommand>& commands) override;
    void takeOff(const IAcadMenuGroupPtr& group, const mzComStringC& title) override;

    static void fill(const IAcadPopupMenuPtr& popup, const std::vector<UICommand>& commands);
};

} // namespace ovarin
