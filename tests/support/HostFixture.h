#pragma once

#include "libs/host/Application.h"
#include "standins/host/Host.h"

#include <nlohmann/json.hpp>

namespace ovarin::test {

/// A stand-in host with an open drawing, and the wrappers that most tests start from.
struct HostFixture {
    explicit HostFixture(const nlohmann::json& setUp = nlohmann::json::object()) : host(setUp) {}

    standin::Host host;
    IAcadApplicationPtr application = IDispatchPtr(host.application()).as<IAcadApplicationPtr>();
    IAcadDocumentPtr document = application.GetActiveDocument();
    IAcadBlockPtr modelSpace = document.GetModelSpace();
};

} // namespace ovarin::test
