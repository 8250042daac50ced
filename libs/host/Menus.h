#pragma once

#include "libs/host/Enumerations.h"
#include "libs/host/IDispatchPtr.h"

namespace ovarin {

class IAcadPopupMenuPtr;

class IAcadPopupMenuItemPtr : public HostClass<IAcadPopupMenuItemPtr> {
public:
    mzComStringC GetCaption() const { return get<mzComStringC>(u"Caption"); }
    /// Empty for an entry that opens no sub-menu.
    IAcadPopupMenuPtr GetSubMenu() const;
    void PutHelpString(const mzComStringC& text) const { put(u"HelpString", text); }
    /// Takes the entry, and any sub-menu that it opens, off its menu.
    HRESULT Delete() const { return tryCall(u"Delete"); }
};

/// A menu or sub-menu. A new entry goes before the one at `index`, or last when there is none.
class IAcadPopupMenuPtr : public HostCollection<IAcadPopupMenuPtr, IAcadPopupMenuItemPtr> {
public:
    mzComStringC GetName() const { return get<mzComStringC>(u"Name"); }

    IAcadPopupMenuItemPtr AddMenuItem(std::int32_t index, const mzComStringC& label, const mzComStringC& macro) const
    {
        return call<IAcadPopupMenuItemPtr>(u"AddMenuItem", index, label, macro);
    }

    IAcadPopupMenuPtr AddSubMenu(std::int32_t index, const mzComStringC& label) const
    {
        return call<IAcadPopupMenuPtr>(u"AddSubMenu", index, label);
    }

    HRESULT AddSeparator(std::int32_t index) const { return tryCall(u"AddSeparator", index); }
};

inline IAcadPopupMenuPtr IAcadPopupMenuItemPtr::GetSubMenu() const
{
    return get<IAcadPopupMenuPtr>(u"SubMenu");
}

class IAcadPopupMenusPtr : public HostCollection<IAcadPopupMenusPtr, IAcadPopupMenuPtr> {
public:
    IAcadPopupMenuPtr Add(const mzComStringC& name) const { return call<IAcadPopupMenuPtr>(u"Add", name); }

    HRESULT InsertMenuInMenuBar(const mzComStringC& name, const mzComStringC& position) const
    {
        return tryCall(u"InsertMenuInMenuBar", name, position);
    }

    HRESULT RemoveMenuFromMenuBar(const mzComStringC& name) const { return tryCall(u"RemoveMenuFromMenuBar", name); }
};

class IAcadToolbarItemPtr : public HostClass<IAcadToolbarItemPtr> {
public:
    HRESULT SetBitmaps(const mzComStringC& smallIcon, const mzComStringC& largeIcon) const
    {
        return tryCall(u"SetBitmaps", smallIcon, largeIcon);
    }
};

/// A toolbar. A new item goes before the one at `index`, or last when there is none.
class IAcadToolbarPtr : public HostCollection<IAcadToolbarPtr, IAcadToolbarItemPtr> {
public:
    mzComStringC GetName() const { return get<mzComStringC>(u"Name"); }
    HRESULT Dock(acad::AcToolbarDockStatus side) const { return tryCall(u"Dock", side); }
    HRESULT AddSeparator(std::int32_t index) const { return tryCall(u"AddSeparator", index); }
    HRESULT Delete() const { return tryCall(u"Delete"); }

    IAcadToolbarItemPtr AddToolbarButton(std::int32_t index, const mzComStringC& name, const mzComStringC& help,
                                         const mzComStringC& macro) const
    {
        return call<IAcadToolbarItemPtr>(u"AddToolbarButton", index, name, help, macro, kOmitted);
    }
};

class IAcadToolbarsPtr : public HostCollection<IAcadToolbarsPtr, IAcadToolbarPtr> {
public:
    IAcadToolbarPtr Add(const mzComStringC& name) const { return call<IAcadToolbarPtr>(u"Add", name); }
};

class IAcadMenuGroupPtr : public HostClass<IAcadMenuGroupPtr> {
public:
    IAcadPopupMenusPtr GetMenus() const { return get<IAcadPopupMenusPtr>(u"Menus"); }
    IAcadToolbarsPtr GetToolbars() const { return get<IAcadToolbarsPtr>(u"Toolbars"); }
};

class IAcadMenuGroupsPtr : public HostCollection<IAcadMenuGroupsPtr, IAcadMenuGroupPtr> {};

} // namespace ovarin
