#pragma once

#include "libs/host/Application.h"
#include "plugin/support/Deliverable.h"
#include "standins/catalogue/Catalogue.h"
#include "standins/host/Host.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

namespace ovarin::test {

/// What the code below the plug-in object runs on: a host, a catalogue with its engine started, the global options
/// opened, and the translations (the language is German at first). The test fails when it leaves a host object held.
class PluginFixture : public testing::Test {
protected:
    /// A plain host with an empty metric drawing, and the catalogue's default settings.
    PluginFixture();
    ~PluginFixture() override;

    /// Replaces the host by one that is set up as standins/host/README.md describes.
    void startHost(const nlohmann::json& setUp);

    /// Sets a global option; null takes it away.
    void setOption(const std::string& section, const std::string& key, const nlohmann::json& value);

    standin::Host& host() const { return *host_; }
    standin::Catalogue& catalogue() { return catalogue_; }

    /// What `thisDeliverable` gives. A test may change it.
    static Deliverable& deliverable();

    // These ask the host, and so count as its calls.

    IAcadApplicationPtr application() const;
    IAcadDocumentPtr document() const;

    /// An entity of the model space; -1 is the last.
    template <class Interface = IAcadBlockReferencePtr>
    Interface entity(int index) const
    {
        return IDispatchPtr(host_->entity(index)).as<Interface>();
    }

private:
    standin::Catalogue catalogue_;
    std::unique_ptr<standin::Host> host_;
};

/// The code of the `ComError` that `action` raises; S_OK when it raises none.
template <class Action>
HRESULT raisedBy(Action action)
{
    try {
        action();
        return S_OK;
    } catch (const ComError& error) {
        return error.code();
    }
}

} // namespace ovarin::test
