#pragma once

#include "libs/TRovCadComm/Application.h"
#include "libs/TRovCadComm/contextC.h"
#include "libs/TRovCore/loader/engine/Engine.h"
#include "standins/catalogue/Catalogue.h"
#include "standins/runtime/RuntimeAccess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ovarin::test {

using Lines = std::vector<std::string>;

/// A running engine with the stand-in catalogue. Once the engine has stopped, none of its objects may be in use.
class CatalogueFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TRovCadComm::TRovCadCommInit(1));
        TRovCadComm::getLocalContext();
        takeCalls();
    }

    void TearDown() override
    {
        catalogue.calls().stopFailing();
        mzComUninitialize();
        catalogue.releasePlugin();
        EXPECT_EQ(catalogue.liveObjects(), Lines{});
    }

    void configure(const char* settings) { catalogue.configure(nlohmann::json::parse(settings)); }

    /// From now on `call`, such as "Menu.Open", only gives `value`.
    void answer(const char* call, const nlohmann::json& value) { catalogue.configure({{"answers", {{call, value}}}}); }

    /// From now on `call` fails, and no other.
    void fail(const char* call)
    {
        catalogue.calls().stopFailing();
        catalogue.calls().failNamed(call);
    }

    Lines takeCalls() { return catalogue.calls().takeLog(); }

    /// `calls` as they are logged when they are made inside the thread's context.
    static Lines inContext(Lines calls)
    {
        calls.insert(calls.begin(), "Context.activate()");
        calls.emplace_back("Context.Deactivate()");
        return calls;
    }

    /// The errors that were shown to the user since this was last asked.
    Lines takeErrors()
    {
        Lines errors = reported("errors");
        errors.erase(errors.begin(), errors.begin() + errorsTaken_);
        errorsTaken_ += std::ssize(errors);
        return errors;
    }

    Lines reported(const char* topic) const { return catalogue.report().at(topic).get<Lines>(); }

    standin::Catalogue catalogue;

private:
    std::ptrdiff_t errorsTaken_ = 0;
};

} // namespace ovarin::test
