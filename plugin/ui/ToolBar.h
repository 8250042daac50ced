#pragma once

#include "plugin/ui/HostComponent.h"

namespace ovarin {

/// The catalogue's commands as a toolbar at the top of the host's window. The buttons are grouped by `Parent`, the
/// groups sorted by name and set apart by separators. `Terminate` deletes the toolbar and `Initialize` builds it anew.
class ToolBar final : public HostComponent {
public:
    ToolBar(IUIManager& uiManager, IAcadApplicationPtr application);
    ~ToolBar() override;

private:
    bool show(const IAcadMenuGroupPtr& group, const mzComStringC& title,
              const std::vector<UICommand>& commands) override;
    void takeOff(const IAcadMenuGroupPtr& group, const mzComStringC& title) override;

    static void addButton(const IAcadToolbarPtr& toolbar, const UICommand& command);
};

} // namespace ovarin
