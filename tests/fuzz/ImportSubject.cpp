// A delivered document on its whole way into the drawing, through a built plug-in library.

#include "libs/platform/Library.h"
#include "libs/platform/Text.h"
#include "standins/scenario/Stage.h"
#include "tests/fuzz/Subject.h"

#include <algorithm>
#include <cmath>

namespace ovarin::test {
namespace {

using nlohmann::json;

struct Variant {
    bool isMechanical;
    /// 0 for inches, 1 for millimetres.
    int measurement;
    /// The global options of the section "INTERFACE".
    const char* options;
};

// variantCount follows the size of this array, and the fuzzer takes the length of the input modulo
// that count. An input of 20 bytes runs as variant 2 (20 % 6); with a seventh entry it would run
// as variant 6.
constexpr std::array kVariants{
    Variant{false, 1, R"({"AdjustCenterlines": "1"})"},
    Variant{false, 0, R"({"Regenerate": "0"})"},
    Variant{true, 1, R"({"UseBOM": "1", "Units": "1", "AllowCutouts": "1"})"},
    Variant{true, 0, R"({"UseBOM": "1", "AdjustCenterlines": "1"})"},
    Variant{true, 1, R"({"MechanicalStructure": "1", "AllowCutouts": "1"})"},
    Variant{true, 0, R"({"MechanicalStructure": "1", "UseBOM": "1", "AdjustCenterlines": "1"})"},
};

// Put into the model space before any delivery, so it is the first entity; checkDrawing compares
// it with the one at index 0.
const json kUsersCircle = R"({"ObjectName": "AcDbCircle", "Layer": "0", "Center": [7, 7, 0], "Radius": 7})"_json;
const json kPlacement = R"([{"point": [10, 20, 0]}, {"angle": 0.5}])"_json;
const json kNativeDrawing = R"({"ModelSpace": [
    {"ObjectName": "AcDbAttributeDefinition", "TagString": "MATERIAL", "InsertionPoint": [1, 1, 0], "Height": 0.5},
    {"ObjectName": "AcDbCircle", "Center": [5, 0, 0], "Radius": 10}]})"_json;

standin::Scenario scenarioOf(const Variant& variant)
{
    standin::Scenario scenario;
    json& host = scenario.script["host"];
    // The edition is set only for Mechanical; otherwise the host keeps its default.
    if (variant.isMechanical)
        host["Edition"] = "Mechanical";
    host["Variables"]["MEASUREMENT"] = variant.measurement;
    host["Drawing"]["ModelSpace"].push_back(kUsersCircle);
    scenario.script["catalogue"]["options"]["INTERFACE"] = json::parse(variant.options);
    return scenario;
}

standin::Delivery deliveryOf(const std::string& document)
{
    standin::Delivery delivery;
    delivery.content = document;
    // The search goes over the raw bytes and not the tree, so the word counts wherever it stands,
    // even in a malformed document.
    if (document.find("CHECKINOUT") != std::string::npos) {
        delivery.format = "NATIVE";
        delivery.poolFiles["valve.dwg"] = kNativeDrawing.dump();
    }
    return delivery;
}

/// Returns whether the catalogue is told that it went well.
bool deliver(standin::Stage& stage, const standin::Delivery& delivery)
{
    // The answers must be queued before the delivery, which asks for them while it runs. Those it
    // has not used are cleared below, or the next command would take them.
    for (const json& answer : kPlacement)
        stage.host().pick(answer);
    const json reply = stage.catalogue().deliver(delivery);
    stage.host().clearPicks();
    require(reply.contains("result"), "an exception has reached the catalogue");
    return reply.at("result") != 0;
}

// Descends through arrays and objects. It looks at the values themselves, because JSON text has no
// form for nan or infinity and a dump would write null. Integers and texts pass.
bool isFinite(const json& value)
{
    if (value.is_structured())
        return std::all_of(value.begin(), value.end(), isFinite);
    return !value.is_number_float() || std::isfinite(value.get<double>());
}

void checkDrawing(standin::Host& host)
{
    const json drawing = host.drawing();
    require(isFinite(drawing), "a number in the drawing is not finite");
    // Had the circle been erased, another entity would stand at index 0 and differ, or at(0) would
    // throw on an empty list; both count as failures.
    require(drawing.at("ModelSpace").at(0) == kUsersCircle, "what the user had drawn has changed");

    const json state = host.state();
    require(state.at("UnknownCommands").empty(), "the document has typed into the command line");
    require(state.at("OpenPrompt") == "", "a command is left waiting for input");
}

} // namespace

std::size_t variantCount()
{
    return kVariants.size();
}

std::vector<std::filesystem::path> documentExtensions()
{
    return {".tr2"};
}

void exercise(const std::string& document, std::size_t variant)
{
    // The library is never unloaded in between: its coverage counters lie in it.
    static const platform::Library pinned(platform::fromUtf8(OVARIN_PLUGIN));

    standin::Stage stage(scenarioOf(kVariants.at(variant)), standin::libraryDoor(OVARIN_PLUGIN));
    stage.start();
    const standin::Delivery delivery = deliveryOf(document);
    if (deliver(stage, delivery)) {
        // The names and attributes of the part come back from the drawing, and meet their own kind.
        const char* command = document.size() / kVariants.size() % 2 == 0 ? "Replace" : "InsertNewView";
        // The length modulo 6 has already chosen the variant, so the command goes by the quotient:
        // 12 to 17 bytes give 2 and "Replace", 18 to 23 give 3 and "InsertNewView". Each variant
        // thus meets both commands.
        stage.play({{"command", command}, {"picks", R"([{"entity": -1}])"_json}});
        deliver(stage, delivery);
    }
    checkDrawing(stage.host());

    stage.stop();
    // Counted only after the stop, because a running plug-in may rightly hold objects.
    require(stage.host().liveObjects() == 0, "an object of the host is still held");
}

} // namespace ovarin::test
