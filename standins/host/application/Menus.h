#pragma once

#include "standins/host/core/Object.h"

namespace ovarin::standin::cad {

/// Gives the application its "MenuGroups": one group, with the "Menus" and "Toolbars" of the set-up.
void createMenuGroups(Object& application, const Json& setUp);

/// The "Menus" and "Toolbars" of that group.
Json menuGroupToJson(const Object& application);

} // namespace ovarin::standin::cad
