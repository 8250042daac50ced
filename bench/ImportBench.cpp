// An import through the loaded library costs little more than what no importer can avoid: the floor, which loads the
// same file and makes the same host calls.

#include "bench/MixedFigure.h"
#include "bench/PeakMemory.h"
#include "bench/Ratios.h"
#include "libs/host/Application.h"
#include "libs/model/core/metaObjectC.h"
#include "libs/platform/ComError.h"
#include "libs/platform/Text.h"
#include "standins/catalogue/Files.h"
#include "standins/scenario/Stage.h"

namespace ovarin::bench {
namespace {

using nlohmann::json;

constexpr const char* kPeakMemory = "peak memory";
constexpr const char* kHostCalls = "host calls";

/// The values of the host's variable MEASUREMENT. The figure is in millimetres, so inches mean a unit change.
enum class Units { inches, millimetres };

/// A host and a catalogue with the plug-in running between them.
class Workplace : public standin::Stage {
public:
    explicit Workplace(Units units) : Stage(scenarioFor(units), standin::libraryDoor(OVARIN_PLUGIN)) { start(); }

    IAcadDocumentPtr document() { return IDispatchPtr(host().document()).as<IAcadDocumentPtr>(); }

    void startNewDrawing()
    {
        throwIfFailed(document().Close(/*saveChanges=*/false));
        IDispatchPtr(host().application()).as<IAcadApplicationPtr>().GetDocuments().Add();
    }

private:
    static standin::Scenario scenarioFor(Units units)
    {
        standin::Scenario scenario;
        scenario.script["host"]["Variables"]["MEASUREMENT"] = static_cast<int>(units);
        return scenario;
    }
};

/// Memory and calls are counted in a run of their own, so that counting takes none of the measured time.
void measure(benchmark::State& state, Workplace& place, const std::function<void()>& drawFigure)
{
    const std::size_t callsBefore = place.host().callCount();
    state.counters[kPeakMemory] = static_cast<double>(peakBytesOf(drawFigure));
    state.counters[kHostCalls] = static_cast<double>(place.host().callCount() - callsBefore);

    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        place.startNewDrawing();
        state.ResumeTiming();
        drawFigure();
    }
}

void importFigure(benchmark::State& state, Units units)
{
    Workplace place(units);
    standin::Delivery delivery;
    delivery.content = mixedFigureText(state.range(0));

    measure(state, place, [&] {
        place.play({{"command", "GaldrixMgr2d"}});
        place.host().pick({{"point", {0, 0, 0}}});
        place.host().pick({{"angle", 0}});
        if (place.catalogue().deliver(delivery) != json{{"result", 1}})
            throw std::runtime_error("the import has failed");
    });
}

void drawDirectly(benchmark::State& state)
{
    Workplace place(Units::millimetres);
    const std::filesystem::path file = place.tempFolder().path() / "figure.tr2";
    standin::writeBytes(file, mixedFigureText(state.range(0)));

    measure(state, place, [&] {
        const metaObjectC figure = metaObjectC::loadFromFile(platform::fromPath(file));
        if (!figure.isValid())
            throw std::runtime_error("the figure does not load");
        drawMixedFigure(place.document(), state.range(0));
    });
}

struct ImportCase : LinearCase {
    ImportCase(const std::string& name, Units units)
        : LinearCase(name, [units](benchmark::State& state) { importFigure(state, units); })
    {
        for (const char* size : {"/1000", "/10000", "/100000"}) {
            const std::string itsFloor = std::string("import/floor") + size;
            RatioLimit(name + size, itsFloor, 3.0);
            RatioLimit(name + size, itsFloor, 2.0, kPeakMemory);
        }
        // The two do the same work: only the calls that precede and follow the entities differ.
        RatioLimit(name + "/100000", "import/floor/100000", 1.001, kHostCalls);
        RatioLimit("import/floor/100000", name + "/100000", 1.0, kHostCalls);
    }
};

const SizedCase floorCase("import/floor", drawDirectly);
const ImportCase sameUnit("import/sameUnit", Units::millimetres);
const ImportCase unitChange("import/unitChange", Units::inches);

} // namespace
} // namespace ovarin::bench
