#pragma once

#include "libs/host/Application.h"
#include "libs/host/mechanical/Bom.h"

#include <optional>

// What the two managers ask of the host alike.

namespace ovarin {

/// The host's automation object for that interface; empty when the object does not answer it. Raises when the host has
/// no such object.
template <class Service>
Service requestService(const IAcadApplicationPtr& application)
{
    IDispatchPtr object;
    throwIfFailed(application.GetInterfaceObject(Service::kProgramId, object));
    return object.as<Service>();
}

/// Gives the bills of materials of the active drawing a column of exactly that name, unless they have one.
///
/// Returns E_POINTER when the host hands out no object on the way to the columns, and the host's code when it refuses
/// the new column. Any other failure is raised.
HRESULT addMissingColumn(const IMcadSymbolBBMgrPtr& symbols, const mzComStringC& name,
                         const std::optional<mzComStringC>& title);

} // namespace ovarin
