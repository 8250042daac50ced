#pragma once

#include "libs/platform/Export.h"
#include "libs/platform/ole.h"

#include <cstdint>

// The door through which the managed layer reaches the native core; managed/Interop/NativeCore.cs is its other side.
//
// The functions use the C calling convention and let no exception out: one that is raised inside becomes a failure
// code. A question is answered with S_OK for yes and S_FALSE for no. All but the two for tracing belong to the host's
// thread. A text is never null, and is valid only during the call that passes it. A callback must not throw.

/// A `UICommand`, in the form that crosses the door.
struct OvarinCommand {
    const char16_t* displayText;
    const char16_t* displayShortText;
    const char16_t* helpText;
    const char16_t* smallIcon;
    const char16_t* largeIcon;
    const char16_t* callback;
    std::int32_t separator;
    std::int32_t key;
    const char16_t* parent;
};

using OvarinTextReceiver = void(const char16_t* text);
using OvarinCommandReceiver = void(const OvarinCommand* command);

/// Starts the plug-in in that host. S_FALSE when the object is not the host application, or the plug-in runs already.
OVARIN_EXPORT HRESULT ovarinCreate(IDispatch* hostApplication);

/// Forgets the workspace listener, and shuts the plug-in down if it runs: at once, or at the end of a call into it that
/// is waiting for the user.
OVARIN_EXPORT void ovarinDelete();

// The catalogue's commands for the menu. While the plug-in does not run, these give S_FALSE and call no receiver.

OVARIN_EXPORT HRESULT ovarinCanExecuteCommand(std::int32_t key);
OVARIN_EXPORT HRESULT ovarinExecuteCommand(std::int32_t key);
/// Calls `receive` for each command, in the catalogue's order.
OVARIN_EXPORT HRESULT ovarinGetCommands(OvarinCommandReceiver* receive);
OVARIN_EXPORT HRESULT ovarinGetTitle(OvarinTextReceiver* receive);
OVARIN_EXPORT HRESULT ovarinGetLargeIcon(OvarinTextReceiver* receive);
OVARIN_EXPORT HRESULT ovarinGetSmallIcon(OvarinTextReceiver* receive);

// The two options. They have their defaults until the plug-in has started.

OVARIN_EXPORT HRESULT ovarinDoDisplayRibbon();
OVARIN_EXPORT HRESULT ovarinDoDisplayAppMenu();

/// Has `listener` called with the name of each new workspace, in place of the listener so far; null for none.
/// S_FALSE when nobody listens afterwards, as when the plug-in does not run.
OVARIN_EXPORT HRESULT ovarinSetWorkspaceListener(OvarinTextReceiver* listener);

/// Connects to the host's events, or with 0 disconnects from them. S_FALSE while there is no workspace listener.
OVARIN_EXPORT HRESULT ovarinSetEventHandlingState(std::int32_t state);

/// Whether `ovarinTrace` would write anything.
OVARIN_EXPORT HRESULT ovarinIsTracing();
OVARIN_EXPORT void ovarinTrace(const char16_t* line);
