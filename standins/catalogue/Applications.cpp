#include "standins/catalogue/Applications.h"

#include "standins/catalogue/Files.h"
#include "standins/catalogue/Trees.h"

namespace ovarin::standin {
namespace {

using nlohmann::json;

class Application final : public CatalogueObject {
public:
    Application(CatalogueState& state, const std::string& className, std::string format)
        : CatalogueObject(state, className), format_(std::move(format))
    {
        method("activateApplication", [this] { return request("activate " + format_); });
        method("OpenProjectFileByMident", [this](const std::string& part) { return request("open " + part); });
    }

    const std::string& format() const { return format_; }

private:
    int request(const std::string& what) const
    {
        state().note("requests", what);
        return 1;
    }

    std::string format_;
};

CatalogueObjectPtr makeMainWindow(CatalogueState& state)
{
    auto window = makeObject(state, "MainWindow");
    window->method("RaiseWindow", [&state] { state.note("requests", "raise"); });
    return window;
}

CatalogueObjectPtr wrap(CatalogueState& state, const Dispatch& object)
{
    const auto* application = dynamic_cast<const Application*>(CatalogueObject::behind(object));
    if (application == nullptr)
        throw std::runtime_error("the object is no application");
    return makeApplication(state, "ApplicationWrapper", application->format());
}

/// Takes the document and the files that it uses. Throws when one of them cannot be read.
bool checkIn(CatalogueState& state, const std::string& file)
{
    const json document = readTreeAsJson(file).at("DOCUMENT");

    Delivery part;
    part.format = "NATIVE";
    part.content = readBytes(pathOf(file));
    for (const json& used : document.value("USEDFILES", json::array()))
        part.poolFiles[nameOf(pathOf(used).filename())] = readBytes(pathOf(used));

    state.lastCheckin = std::move(part);
    state.note("checkins", {{"file", file}, {"document", document}});
    return true;
}

} // namespace

CatalogueObjectPtr makeApplication(CatalogueState& state, const std::string& className, const std::string& format)
{
    return makeComObject<Application>(state, className, format).get();
}

CatalogueObjectPtr makeManager(CatalogueState& state)
{
    state.settings["running"] = true;
    state.note("requests", "start");

    auto manager = makeObject(state, "Manager");
    manager->getter("MainWindow", [&state] { return makeMainWindow(state); });
    return manager;
}

CatalogueObjectPtr makeXchgService(CatalogueState& state)
{
    auto service = makeObject(state, "XchgService");
    service->method("GetServerApplicationWrapper", [&state](const Dispatch& object) { return wrap(state, object); });
    service->method("NativeCheckin", [&state](const std::string& file) { return checkIn(state, file); });
    return service;
}

} // namespace ovarin::standin
