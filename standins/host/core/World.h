#pragma once

#include "standins/host/core/Calls.h"
#include "standins/host/core/CommandLine.h"
#include "standins/host/core/EventSource.h"
#include "standins/host/core/Object.h"

#include <deque>
#include <memory>

namespace ovarin::standin::cad {

/// What an edition keeps under a key of its own in a drawing's JSON.
struct DrawingSection {
    /// Null leaves the key out.
    std::function<Json(Object& document)> save;
    /// Runs for the set-up's drawing, after its entities exist.
    std::function<void(Object& document, const Json& section)> load;
};

/// Everything that one host consists of. It keeps every object, erased ones too, until its own end, so objects
/// refer to each other by plain pointers; and it keeps itself alive while any of them is held from outside.
class World : public std::enable_shared_from_this<World> {
public:
    /// A new object with the stored properties `values`. Refuses a wrong, unknown or missing one.
    Object& create(const ObjectClass& type, Object* owner, const Json& values);
    /// Null for an identifier that was never given out.
    Object* find(std::int64_t id);
    /// The same for the identifiers of 32 bits, which on a 64-bit host are not the lower halves of the others.
    Object* findByShortId(std::int64_t shortId);
    static std::int32_t shortIdOf(const Object& object);
    /// Frees the newest objects as far as they are gone and held by nobody outside.
    void freeGoneObjects();

    std::size_t liveObjects() const { return liveObjects_; }
    void objectTaken();
    void objectLetGo();

    Calls calls;
    EventSource events{calls};
    CommandLine commandLine;
    Object* application = nullptr;
    Object* activeDocument = nullptr;

    Json defaultVariables = {{"MEASUREMENT", 1}, {"CMDDIA", 1}, {"WSCURRENT", "Classic"}};
    std::optional<std::string> blockPassword;
    int documentsOpened = 0;
    int zooms = 0;

    // What an edition adds to.

    /// What `GetInterfaceObject` gives, by programmatic identifier.
    std::map<std::string, Object*> interfaceObjects;
    /// What a drawing's JSON may hold, by `ObjectName`.
    std::map<std::string, const ObjectClass*> entityClasses;
    /// What `AddCustomObject` makes, by class name.
    std::map<std::string, const ObjectClass*> customClasses;
    std::map<std::string, DrawingSection> drawingSections;

private:
    std::deque<Object> objects_;
    std::size_t liveObjects_ = 0;
    std::shared_ptr<World> self_;
};

} // namespace ovarin::standin::cad
