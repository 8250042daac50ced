#include "plugin/ui/MenuBar.h"

#include "libs/TRovCore/loader/trace/Trace.h"
#include "libs/platform/Guard.h"

namespace ovarin {
namespace {

constexpr const char* kMenuBarPosition = "TROV";

std::int32_t endOf(const IAcadPopupMenuPtr& menu)
{
    return menu.GetCount() + 1;
}

/// The sub-menu of the first entry with that caption; empty when there is no such entry, or it opens none.
IAcadPopupMenuPtr findSubMenu(const IAcadPopupMenuPtr& popup, const mzComStringC& caption)
{
    for (std::int32_t i = 0; i < popup.GetCount(); ++i) {
        const IAcadPopupMenuItemPtr entry = popup.Item(i);
        if (entry.GetCaption() == caption)
            return entry.GetSubMenu();
    }
    return {};
}

/// The menu that takes the entry of the command at `position` in the list. A missing sub-menu is added.
IAcadPopupMenuPtr menuFor(const IAcadPopupMenuPtr& popup, const UICommand& command, std::int32_t position)
{
    if (command.Parent.isEmpty())
        return popup;
    IAcadPopupMenuPtr subMenu = findSubMenu(popup, command.Parent);
    if (!subMenu)
        subMenu = popup.AddSubMenu(position, command.Parent);
    return subMenu ? subMenu : popup;
}

} // namespace

MenuBar::MenuBar(IUIManager& uiManager, IAcadApplicationPtr application)
    : HostComponent(uiManager, std::move(application), kMenuEnvironment)
{
    const TraceFrame frame("MenuBar::ctor");
}

MenuBar::~MenuBar()
{
    const TraceFrame frame("MenuBar::dtor");
    guarded([&] { Terminate(); });
}

bool MenuBar::show(const IAcadMenuGroupPtr& group, const mzComStringC& title, const std::vector<UICommand>& commands)
{
    const IAcadPopupMenusPtr menus = group.GetMenus();
    if (!menus)
        return false;
    IAcadPopupMenuPtr menu = findByTitle(menus, title);
    if (!menu)
        menu = menus.Add(title);
    if (menu.GetCount() == 0) {
        // A menu that the host stops filling is emptied again, so that the next attempt fills all of it.
        ScopeExit undo([&] {
            for (std::int32_t i = menu.GetCount() - 1; i >= 0; --i)
                menu.Item(i).Delete();
        });
        fill(menu, commands);
        undo.dismiss();
    }
    throwIfFailed(group.GetMenus().InsertMenuInMenuBar(title, kMenuBarPosition));
    return true;
}

void MenuBar::takeOff(const IAcadMenuGroupPtr& group, const mzComStringC& title)
{
    group.GetMenus().RemoveMenuFromMenuBar(title);
}

void MenuBar::fill(const IAcadPopupMenuPtr& popup, const std::vector<UICommand>& commands)
{
    std::int32_t position = 0;
    for (const UICommand& command : commands) {
        if (command.Separator)
            throwIfFailed(popup.AddSeparator(endOf(popup)));
        const IAcadPopupMenuPtr menu = menuFor(popup, command, position++);
        menu.AddMenuItem(endOf(menu), command.DisplayText, macroOf(command)).PutHelpString(command.HelpText);
    }
}

} // namespace ovarin
