#pragma once

#include "libs/TRovCore/api/mzIDispatch.h"
#include "standins/catalogue/CallGate.h"
#include "standins/catalogue/Delivery.h"

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ovarin::standin {

class CatalogueState;

/// The stand-in for the parts catalogue. While it lives, the stand-in runtime offers its framework, its six services
/// and its components to every module of the process; so make it before the engine is started, and only one at a time.
/// Member names are compared exactly, and a call with the wrong number or kind of arguments fails.
///
/// The settings, each optional (DefaultSettings.cpp has the defaults):
///
///     "options":          {"UI": {"DisplayMenu": "1"}}      sections without regard to case; any JSON value
///     "texts":            {"Msg_selection_001": "..."}      an unknown key translates to itself
///     "menu":             {"MenuName", "ToolbarName", "MenuSmallIcon", ..., "items": [{"Key": 1, "Callback": ...}]}
///                         An item is its properties. Running it calls the application's method "Callback". It is in
///                         every environment unless it lists "environments", and passes "TestMenu" unless
///                         "enabled" is false.
///     "chosenFile":       what the file dialog answers; empty for a cancelled one
///     "creationOptions":  {"FileName": "Bolt"}              "SetupObject" adds these two to a delivered document
///     "attributes":       {"DEFAULTATTR": [["MATERIAL", "Steel"]]}
///     "running":          whether a catalogue application runs; creating the Galdrix manager starts one
///     "signalsAtStart":   whether the final start call emits the four signals
///     "missing":          names of services, components and the framework's interfaces that are not there:
///                         ["iface.menuservice", "zrktools.remotecadconn", "mzIComAppMessageIfaceExt", "framework"]
///     "answers":          {"Menu.TestMenu": 1}              the call does nothing but give this result
///
/// The classes, as the call log names them: Framework, ContextService, Context, ConfigService, Config, MenuService,
/// Menu, MenuList, MenuItem, CommService, XchgService, MetaOptionService, MetaObjectFactory, MetaObject, Connection,
/// ConnectionOptions, Application, ApplicationWrapper, Server, Manager, MainWindow, MeasureHandler, Digest.
///
/// The plug-in may call from any thread. The operations here belong to the thread that plays the host's.
class Catalogue {
public:
    Catalogue();
    explicit Catalogue(const nlohmann::json& settings);
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;
    ~Catalogue();

    /// Merges into the settings so far: objects key by key, and null is no value. Throws for an unknown setting.
    void configure(const nlohmann::json& settings);

    CallGate& calls() const;

    // Calls into the plug-in. Each gives {"result": value} or {"error": "text"}; `arguments` is a JSON array.

    nlohmann::json callApplication(const std::string& method, const nlohmann::json& arguments);
    nlohmann::json readApplication(const std::string& property);
    /// Calls the application's "iface.measure". "MeasureDistanceChainStart" is preceded by handing it a handler.
    nlohmann::json callMeasuring(const std::string& method, const nlohmann::json& arguments);
    /// Calls the insert handler of the connection.
    nlohmann::json deliver(const Delivery& delivery);
    /// Calls the cancel handler of the connection.
    nlohmann::json cancelDelivery(const std::string& format);

    /// Calls the slots that are connected to a signal such as "applicationInitialized()".
    void emitSignal(const std::string& signal);
    /// Has the application show a message box.
    void showMessageBox(const std::string& text);

    /// The "Owner" of the registered connection for that format; empty when there is none.
    mzComPtrT<mzIDispatch> connectionOwner(const std::string& format) const;
    /// A new handler with "LockUI" and "UnlockUI".
    mzComPtrT<mzIDispatch> makeMeasureHandler() const;

    /// The key of the first menu item with that "Callback".
    std::optional<int> keyOfCommand(const std::string& callback) const;
    /// The part that was checked in last, as a native delivery.
    std::optional<Delivery> lastCheckin() const;

    /// What has happened:
    ///
    ///     "application":  {"name", "version", "registered", "started", "dialogParent"}
    ///     "connections":  the registered ones: [{"OutFormat": ..., "CadName": ..., "Options": {...}}]
    ///     "messages":     the texts for the message window; each is also passed on to the application
    ///     "errors":       the descriptions of the exceptions that were to be shown
    ///     "requests":     ["start", "raise", "activate META2DV2", "open <part identifier>", "file dialog *.tr2"]
    ///     "exports":      [{"format", "file", "onHostThread"}]
    ///     "checkins":     [{"file", "document": {"CADIDENT": "VALVE", "USEDFILES": [...], ...}}]
    nlohmann::json report() const;
    /// Empties the lists from "messages" on.
    void clearReport();

    /// The classes of the catalogue's objects that are still in use, once for each object.
    std::vector<std::string> liveObjects() const;

    /// Lets go of everything that belongs to the plug-in, as the engine does when it stops. A plug-in that has shut
    /// down in order has left nothing; after faults, call this before its library is unloaded.
    void releasePlugin();

private:
    std::shared_ptr<CatalogueState> state_;
};

} // namespace ovarin::standin
