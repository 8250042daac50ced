/*
 * Sets up and clears away what plug-in tests run on. The host exists before the communication
 * library is started and the options are loaded; the destructor ends the library before it counts
 * the host objects still held.
 */
#include "tests/plugin/PluginFixture.h"

#include "libs/TRovCadComm/Application.h"
#include "plugin/support/PluginConfiguration.h"
#include "standins/runtime/RuntimeAccess.h"

namespace ovarin {
namespace {

constexpr Deliverable kDefaultDeliverable{"ovarin_tests", 2010, "ovarin_tests", true};
constinit Deliverable currentDeliverable = kDefaultDeliverable;

} // namespace

const Deliverable& thisDeliverable()
{
    return currentDeliverable;
}

namespace test {

PluginFixture::PluginFixture() : host_(std::make_unique<standin::Host>())
{
    EXPECT_TRUE(TRovCadComm::TRovCadCommInit(1));
    PluginConfiguration::LoadGlobalOptions();
}

PluginFixture::~PluginFixture()
{
    TRovCadComm::TRovCadCommTerm();
    EXPECT_EQ(host_->liveObjects(), 0U) << "host objects are still held";
    standin::runtimeControl().setLanguage("de");
    // The deliverable is shared by the whole process, so a test's changes would otherwise reach
    // the next test.
    currentDeliverable = kDefaultDeliverable;
}

void PluginFixture::startHost(const nlohmann::json& setUp)
{
    // The new host is complete before the old one is destroyed, so both exist for a moment.
    host_ = std::make_unique<standin::Host>(setUp);
}

void PluginFixture::setOption(const std::string& section, const std::string& key, const nlohmann::json& value)
{
    nlohmann::json settings;
    // A null value is passed on as it is, which is how an option is taken away.
    settings["options"][section][key] = value;
    catalogue_.configure(settings);
}

Deliverable& PluginFixture::deliverable()
{
    return currentDeliverable;
}

IAcadApplicationPtr PluginFixture::application() const
{
    return IDispatchPtr(host_->application()).as<IAcadApplicationPtr>();
}

IAcadDocumentPtr PluginFixture::document() const
{
    return IDispatchPtr(host_->document()).as<IAcadDocumentPtr>();
}

} // namespace test
} // namespace ovarin
