/*
 * Plays the connection on which the plug-in describes itself. Its text properties, owner and
 * options are filled in first; registering then puts it into the shared list, where
 * `registeredFor` finds it by format. `deliver` and `cancel` call the owner's handler by the name
 * stored in the properties and pass a new server object. When the plug-in calls "Export" on that
 * server, the delivery's files are written.
 */
#include "standins/catalogue/Connection.h"

#include "standins/catalogue/Applications.h"
#include "standins/catalogue/Files.h"

#include <algorithm>

namespace ovarin::standin {

using nlohmann::json;

Connection::Connection(CatalogueState& state) : CatalogueObject(state, "Connection")
{
    // Indexing creates each entry as an empty text, so later `at` calls with these names succeed.
    // References into a std::map stay valid as it grows, which the properties rely on.
    for (const char* name : {"CadName", "CadDesc", "insertHandler", "cancelHandler", "OutFormat", "OutVersion"})
        property(name, properties_[name]);
    property("Owner", owner_);
    getter("Options", [this] { return makeOptions(); });
    method("Register", [this](int /*flags*/) { return add(); });
    method("Remove", [this] { return remove(); });
    method("GetServerApplications", [this] { return applications(); });
}

mzComObjPtrT<Connection> Connection::registeredFor(const CatalogueState& state, const std::string& format)
{
    // Searches from the back, because `add` appends: of two connections for one format the newer
    // is found.
    const auto found = std::find_if(state.connections.rbegin(), state.connections.rend(), [&](const Dispatch& each) {
        return behind(each).properties_.at("OutFormat") == format;
    });
    return found != state.connections.rend() ? &behind(*found) : nullptr;
}

Connection& Connection::behind(const mzComPtrC& object)
{
    auto* connection = dynamic_cast<Connection*>(CatalogueObject::behind(object));
    if (connection == nullptr)
        throw std::runtime_error("the object is no connection");
    return *connection;
}

json Connection::description() const
{
    json description = properties_;
    description["Options"] = options_;
    return description;
}

mzComVariantC Connection::deliver(const Delivery& delivery)
{
    return invoke(Dispatch(owner_), properties_.at("insertHandler"), {mzComVariantC(makeServer(delivery).get())});
}

mzComVariantC Connection::cancel()
{
    return invoke(Dispatch(owner_), properties_.at("cancelHandler"), {mzComVariantC(makeServer({}).get())});
}

int Connection::add()
{
    if (!owner_)
        return 0;
    // Registering again moves the connection to the end instead of listing it twice.
    remove();
    state().connections.emplace_back(this);
    return 1;
}

int Connection::remove()
{
    return std::erase_if(state().connections, [this](const Dispatch& each) { return each.iface() == this; }) > 0 ? 1
                                                                                                                 : 0;
}

CatalogueObjectPtr Connection::makeOptions()
{
    // The options object may outlive the caller's hold on the connection, so its members keep a
    // reference. The constructor's members capture a bare `this`, since they live inside the
    // connection itself.
    const mzComObjPtrT<Connection> self(this);
    auto options = makeObject(state(), "ConnectionOptions");
    options->method("Remove", [self](const std::string& name) { self->options_.erase(name); });
    options->method("add", [self](const std::string& name, const mzComVariantC& value) {
        // An existing option is not overwritten; it has to be removed before it can be added with
        // a new value.
        if (!self->options_.emplace(name, toJson(value)).second)
            throw std::runtime_error("the option exists");
    });
    return options;
}

mzComVariantArrayC Connection::applications()
{
    mzComVariantArrayC list;
    if (state().setting("running") == true)
        list.append(makeApplication(state(), "Application", properties_.at("OutFormat")).get());
    return list;
}

CatalogueObjectPtr Connection::makeServer(const Delivery& delivery)
{
    auto server = makeObject(state(), "Server");
    // The delivery is captured by value because the plug-in may keep the server and export after
    // `deliver` has returned.
    server->method("Export", [delivery](const Dispatch& connection, const std::string& file) {
        behind(connection).write(delivery, file);
        return 1;
    });
    return server;
}

void Connection::write(const Delivery& delivery, const std::string& file) const
{
    const bool onHostThread = std::this_thread::get_id() == state().hostThread;
    // Noted before writing, so an export that fails on a file is reported too.
    state().note("exports", {{"format", properties_.at("OutFormat")}, {"file", file}, {"onHostThread", onHostThread}});

    writeBytes(pathOf(file), delivery.content);
    // "CHECKOUTDIR" is looked up only when there are pool files. If the option was not added, `at`
    // throws, with the main file already written.
    for (const auto& [name, bytes] : delivery.poolFiles)
        writeBytes(pathOf(options_.at("CHECKOUTDIR")) / pathOf(name), bytes);
}

} // namespace ovarin::standin
