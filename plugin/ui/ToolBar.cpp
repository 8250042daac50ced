#include "plugin/ui/ToolBar.h"

#include "libs/TRovCore/loader/trace/Trace.h"
#include "libs/platform/Guard.h"

#include <algorithm>

namespace ovarin {

ToolBar::ToolBar(IUIManager& uiManager, IAcadApplicationPtr application)
    : HostComponent(uiManager, std::move(application), kToolbarEnvironment)
{
    const TraceFrame frame("ToolBar::ctor");
}

ToolBar::~ToolBar()
{
    const TraceFrame frame("ToolBar::dtor");
    guarded([&] { Terminate(); });
}

bool ToolBar::show(const IAcadMenuGroupPtr& group, const mzComStringC& title, const std::vector<UICommand>& commands)
{
    const IAcadToolbarPtr toolbar = group.GetToolbars().Add(title);
    // A toolbar that the host stops filling goes again, so that the next attempt builds all of it, and only one.
    ScopeExit undo([&] { toolbar.Delete(); });
    toolbar.Dock(acad::acToolbarDockTop);

    std::vector<UICommand> buttons = commands;
    std::ranges::stable_sort(buttons, {}, &UICommand::Parent);
    for (const UICommand& command : buttons)
        addButton(toolbar, command);

    std::int32_t separators = 0;
    for (std::size_t i = 1; i < buttons.size(); ++i) {
        if (buttons[i].Parent != buttons[i - 1].Parent)
            toolbar.AddSeparator(static_cast<std::int32_t>(i) + separators++);
    }
    undo.dismiss();
    return true;
}

void ToolBar::takeOff(const IAcadMenuGroupPtr& group, const mzComStringC& title)
{
    if (const IAcadToolbarPtr toolbar = findByTitle(group.GetToolbars(), title))
        toolbar.Delete();
}

void ToolBar::addButton(const IAcadToolbarPtr& toolbar, const UICommand& command)
{
    const IAcadToolbarItemPtr button =
        toolbar.AddToolbarButton(toolbar.GetCount(), command.DisplayText, command.HelpText, macroOf(command));
    if (!command.SmallIcon.isEmpty() || !command.LargeIcon.isEmpty())
        button.SetBitmaps(command.SmallIcon, command.LargeIcon);
}

} // namespace ovarin
