#include "standins/host/Host.h"

#include "libs/platform/ComError.h"
#include "libs/platform/Text.h"
#include "standins/host/application/Application.h"
#include "standins/host/application/Documents.h"
#include "standins/host/drawing/Database.h"
#include "standins/host/mechanical/Edition.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace ovarin::standin {
namespace {

using cad::Json;

constexpr std::size_t kForEver = std::numeric_limits<std::size_t>::max();
constexpr std::array kSetUpKeys{"Edition", "Caption", "HWND",     "Drawing", "Variables",
                                "Picks",   "Menus",   "Toolbars", "Password"};

void build(cad::World& world, const Json& setUp)
{
    for (const auto& entry : setUp.items()) {
        if (std::find(kSetUpKeys.begin(), kSetUpKeys.end(), entry.key()) == kSetUpKeys.end()) {
            cad::refuse("Unknown key " + entry.key());
        }
    }
    world.defaultVariables.update(setUp.value("Variables", Json::object()));
    if (setUp.contains("Password")) {
        world.blockPassword = setUp.at("Password").get<std::string>();
    }
    for (const Json& answer : setUp.value("Picks", Json::array())) {
        world.commandLine.picks.push_back({answer, {}});
    }
    cad::createApplication(world, setUp);
    if (setUp.contains("Edition")) {
        cad::installEdition(world, setUp);
    }
    if (const Json drawing = setUp.value("Drawing", Json::object()); !drawing.is_null()) {
        cad::openDocument(world.application->link("Documents"), drawing);
    }
}

cad::Object& activeDocument(const cad::World& world)
{
    if (!world.activeDocument) {
        throw std::logic_error("The host has no drawing.");
    }
    return *world.activeDocument;
}

} // namespace

Host::Host() : Host(Json::object()) {}

Host::Host(const Json& setUp) : world_(std::make_shared<cad::World>())
{
    try {
        build(*world_, setUp.is_null() ? Json::object() : setUp);
    } catch (const ComError& error) {
        throw std::invalid_argument("Host set-up: " + platform::toUtf8(error.description()));
    }
}

Host::~Host()
{
    clearPicks();
    disconnectSinks();
}

ComPtr<IDispatch> Host::application() const
{
    return world_->application;
}

ComPtr<IDispatch> Host::document() const
{
    return world_->activeDocument;
}

ComPtr<IDispatch> Host::entity(int index) const
{
    return &cad::modelSpaceEntity(activeDocument(*world_), index);
}

Json Host::drawing() const
{
    return world_->activeDocument ? cad::drawingToJson(*world_->activeDocument) : Json();
}

Json Host::state() const
{
    return cad::stateToJson(*world_);
}

const std::vector<std::string>& Host::commands() const
{
    return world_->commandLine.typed;
}

const std::vector<std::string>& Host::messages() const
{
    return world_->commandLine.messages;
}

std::size_t Host::liveObjects() const
{
    return world_->liveObjects();
}

void Host::pick(const Json& answer, std::function<void()> whileOpen)
{
    world_->commandLine.picks.push_back({answer, std::move(whileOpen)});
}

void Host::clearPicks()
{
    world_->commandLine.picks.clear();
}

void Host::setVariable(const std::string& name, const Json& value)
{
    cad::setVariable(activeDocument(*world_), name, value);
}

void Host::endCommand(const std::string& name)
{
    world_->events.commandEnded(name);
}

void Host::disconnectSinks()
{
    world_->events.disconnectAll();
}

void Host::discardDrawing()
{
    activeDocument(*world_).erase();
    world_->activeDocument = nullptr;
    world_->freeGoneObjects();

    cad::CommandLine& line = world_->commandLine;
    for (auto* history : {&line.typed, &line.messages, &line.prompts}) {
        history->clear();
    }
}

std::size_t Host::callCount() const
{
    return world_->calls.count;
}

std::size_t Host::nameLookups() const
{
    return world_->calls.nameLookups;
}

void Host::startLog()
{
    world_->calls.log = Json::array();
}

Json Host::log() const
{
    return world_->calls.log;
}

std::vector<std::string> Host::loggedCalls() const
{
    std::vector<std::string> names;
    for (const Json& call : world_->calls.log) {
        names.push_back(call.at("Call").get<std::string>());
    }
    return names;
}

void Host::failCall(std::size_t number, HRESULT code)
{
    world_->calls.faults.push_back({"", number, number, code});
}

void Host::failCallsFrom(std::size_t number, HRESULT code)
{
    world_->calls.faults.push_back({"", number, kForEver, code});
}

void Host::failMember(const std::string& name, std::size_t occurrence, HRESULT code)
{
    world_->calls.faults.push_back({name, occurrence, occurrence == 0 ? kForEver : occurrence, code});
}

void Host::stopFailing()
{
    world_->calls.faults.clear();
}

std::size_t Host::faultsFired() const
{
    return world_->calls.faultsFired;
}

cad::World& Host::world() const
{
    return *world_;
}

} // namespace ovarin::standin
