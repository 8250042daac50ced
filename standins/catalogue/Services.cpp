#include "standins/catalogue/Services.h"

#include "libs/platform/Text.h"

#include <random>

namespace ovarin::standin {
namespace {

using nlohmann::json;

class Context final : public CatalogueObject {
public:
    explicit Context(CatalogueState& state) : CatalogueObject(state, "Context")
    {
        method("AddVariable",
               [this](const std::string& name, const mzComVariantC& value) { variables_[name] = value; });
        method("activate", [] {});
        method("Deactivate", [] {});
    }

private:
    std::map<std::string, mzComVariantC> variables_;
};

/// Null when it is not set.
json globalOption(const CatalogueState& state, const std::string& section, const std::string& key)
{
    const auto lowered = [](const std::string& text) { return platform::toLower(platform::fromUtf8(text)); };
    for (const auto& entry : state.setting("options").items()) {
        if (lowered(entry.key()) == lowered(section) && entry.value().contains(key))
            return entry.value().at(key);
    }
    return nullptr;
}

CatalogueObjectPtr makeConfig(CatalogueState& state)
{
    auto config = makeObject(state, "Config");
    config->method("Open", [] { return 1; });
    config->method("OpenWithConfigName", [](const std::string& /*name*/) { return 1; });
    config->method("GetGlobalOption", [&state](const std::string& section, const std::string& key) {
        return globalOption(state, section, key);
    });
    return config;
}

std::string digestOf(const std::string& text, const std::string& alphabet, int length)
{
    if (alphabet.empty())
        throw std::runtime_error("no alphabet");
    const std::vector<unsigned char> bytes(text.begin(), text.end());
    std::seed_seq seed(bytes.begin(), bytes.end());
    std::mt19937 numbers(seed);
    std::string digest;
    for (int i = 0; i < length; ++i)
        digest += alphabet[numbers() % alphabet.size()];
    return digest;
}

} // namespace

CatalogueObjectPtr makeContextService(CatalogueState& state)
{
    auto service = makeObject(state, "ContextService");
    service->method("CreateContext", [&state] { return makeComObject<Context>(state); });
    return service;
}

CatalogueObjectPtr makeConfigService(CatalogueState& state)
{
    auto service = makeObject(state, "ConfigService");
    service->method("GetConfig", [&state] { return makeConfig(state); });
    return service;
}

CatalogueObjectPtr makeCommService(CatalogueState& state)
{
    auto service = makeObject(state, "CommService");
    service->method("openFileDialog", [&state](const std::string&, const std::string& filter, const std::string&) {
        state.note("requests", "file dialog " + filter);
        return state.setting("chosenFile");
    });
    return service;
}

CatalogueObjectPtr makeDigest(CatalogueState& state)
{
    auto digest = makeObject(state, "Digest");
    digest->method("MD5Calculate", digestOf);
    return digest;
}

CatalogueObjectPtr makeMeasureHandler(CatalogueState& state)
{
    auto handler = makeObject(state, "MeasureHandler");
    handler->method("LockUI", [] {});
    handler->method("UnlockUI", [] {});
    return handler;
}

} // namespace ovarin::standin
