#pragma once

#include "libs/platform/ole.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace ovarin::standin {

/// The way by which the host enters the plug-in. It may be used again after `unload`.
class Door {
public:
    virtual ~Door() = default;

    /// Loads the plug-in and starts it in that host. Throws when it cannot be loaded; a start that fails is no error.
    virtual void start(IDispatch* hostApplication) = 0;
    /// What a click on the menu item with that key does.
    virtual void execute(std::int32_t key) = 0;
    virtual void stop() = 0;
    /// By now nobody else may hold an object of the plug-in.
    virtual void unload() = 0;
};

/// The door of a built plug-in library: its COM class where it has one, and its flat exports otherwise.
std::unique_ptr<Door> libraryDoor(const std::filesystem::path& library);

} // namespace ovarin::standin
