#pragma once

#include "libs/TRovCadComm/mzComApiPtrT.h"

// The commands that the catalogue wants a CAD system to offer.

namespace ovarin::TRovCadComm {

/// One command. A property that is missing, or of another type, reads as an empty text, false or 0.
class menuItemC : public mzComApiPtrT<mzIDispatchC> {
public:
    using mzComApiPtrT::mzComApiPtrT;

    mzComStringC getDisplayText() const { return text("DisplayText"); }
    mzComStringC getDisplayShortText() const { return text("DisplayShortText"); }
    mzComStringC getHelpText() const { return text("HelpText"); }
    /// Icons are file paths.
    mzComStringC getSmallIcon() const { return text("SmallIcon"); }
    mzComStringC getLargeIcon() const { return text("LargeIcon"); }
    /// The name of the sub-menu or button group.
    mzComStringC getParent() const { return text("Parent"); }
    mzComStringC getCallback() const { return text("Callback"); }
    bool isSeparator() const;
    /// What `cadIfaceUIC::executeMenuItem` takes.
    int getKey() const;

private:
    mzComStringC text(const char* property) const;
};

/// The commands of one environment.
class menuListC : public mzComApiPtrT<mzIDispatchC> {
public:
    using mzComApiPtrT::mzComApiPtrT;

    /// 0 on any failure.
    int count() const;
    /// Empty beyond the end.
    menuItemC item(int index) const;
};

/// The catalogue's menu object.
class cadIfaceUIC : public mzComApiPtrT<mzIDispatchC> {
public:
    using mzComApiPtrT::mzComApiPtrT;

    // Empty on any failure.
    mzComStringC getMenuName() const { return text("GetMenuName"); }
    mzComStringC getToolbarName() const { return text("GetToolbarName"); }
    mzComStringC getMenuSmallIcon() const { return text("GetMenuSmallIcon"); }
    mzComStringC getMenuLargeIcon() const { return text("GetMenuLargeIcon"); }
    mzComStringC getToolbarSmallIcon() const { return text("GetToolbarSmallIcon"); }
    mzComStringC getToolbarLargeIcon() const { return text("GetToolbarLargeIcon"); }

    // These three show a failed call to the user.

    /// `environment` is such as "menu" or "toolbar".
    menuListC getMenuListForEnvironment(const mzComStringC& environment) const;
    /// True when the call went through, whatever the command made of it.
    bool executeMenuItem(int key) const;
    /// Whether the command can run now.
    bool testMenuItem(int key, const mzComStringC& environment) const;

private:
    mzComStringC text(const char* method) const;
};

/// Empty when the service is not running.
mzIDispatchC getMenuService();

/// Fetches and opens the menu object. A failure is shown to the user and gives an empty one.
cadIfaceUIC getCadIfaceUI();

} // namespace ovarin::TRovCadComm
