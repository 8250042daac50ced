/*
 * Runs the manual import strategies, and the manager that chooses among them, against a simulated
 * host whose calls can be made to fail. The drawing and the files to import are short texts, and
 * after a call the tests read the drawing back from the host as JSON to see what became of it. A
 * shared loop repeats one replacement, with the fault moved one host call further in each pass.
 * The remaining tests cover the choice by format and target, refused targets, file names on the
 * command line and a dialog setting.
 */
#include "libs/platform/Guard.h"
#include "libs/platform/Text.h"
#include "plugin/conversion/LayerManager.h"
#include "plugin/import/ImportManager.h"
#include "plugin/import/manual/ManualStructure2dImportStrategy.h"
#include "plugin/import/manual/ManualStructure2dNativeStrategy.h"
#include "plugin/import/manual/ManualStructure3dImportStrategy.h"
#include "tests/plugin/PluginFixture.h"
#include "tests/support/Scratch.h"

#include <typeinfo>

namespace ovarin {
namespace {

using nlohmann::json;

/// The entities of the user's drawing.
enum Entity { kBlock, kSolid, kLine };

// The order matches Entity, whose values serve as positions in ModelSpace. OLD does not stand at
// the origin, so a replacement that failed to take over its place would show.
constexpr const char* kSetUp = R"({"Drawing": {
    "Blocks": [{"Name": "OLD"}],
    "ModelSpace": [
        {"ObjectName": "AcDbBlockReference", "Name": "OLD", "InsertionPoint": [10, 20, 0]},
        {"ObjectName": "AcDb3dSolid"},
        {"ObjectName": "AcDbLine", "StartPoint": [0, 0, 0], "EndPoint": [1, 0, 0]}
    ]
}})";

// The block is not named OLD, so the name of an entity tells whether it is the old part or the new
// one.
constexpr const char* kExchangeFile =
    R"({"Blocks": [{"Name": "NEW"}], "ModelSpace": [{"ObjectName": "AcDbBlockReference", "Name": "NEW"}]})";

mzComStringC fileWith(const char* name, const char* content)
{
    return platform::fromPath(test::writeFile(name, content));
}

class ManualStrategiesTest : public test::PluginFixture {
protected:
    ManualStrategiesTest()
    {
        startHost(json::parse(kSetUp));
        LayerManager::InitInstance({});
    }

    ~ManualStrategiesTest() override { LayerManager::Teardown(); }

    /// Replaces the block again and again, and lets each host call fail in its turn.
    template <class Strategy>
    void expectNoFaultToLoseThePart(const mzComStringC& file)
    {
        // Folders are counted too, so a temporary folder left behind shows just as a file does.
        const auto files = [] {
            return std::distance(std::filesystem::recursive_directory_iterator(test::scratchFolder()), {});
        };
        const auto filesBefore = files();
        // Pass 1 fails the first host call, pass 2 the second, and so on. Once the number exceeds
        // the calls that a replacement makes, no fault fires; that pass must succeed, and it ends
        // the loop.
        for (std::size_t call = 1;; ++call) {
            SCOPED_TRACE(call);
            startHost(json::parse(kSetUp));
            Strategy strategy(application());
            const HRESULT result = guarded(E_FAIL, [&] {
                // The document is fetched before the fault is armed, so that the fault is not
                // spent on this step.
                const IAcadDocumentPtr drawing = document();
                host().failCall(call);
                return strategy.Replace(drawing, file, IDispatchPtr(host().entity(kBlock)));
            });

            const json entities = host().drawing()["ModelSpace"];
            if (FAILED(result)) {
                EXPECT_EQ(entities[0]["Name"], "OLD");
            } else {
                // The new entity is appended as the fourth and moves to position 2 when OLD is
                // erased from position 0. A count of 2 would mean a lost part, a count of 4 a part
                // that stands there twice.
                ASSERT_EQ(entities.size(), 3U) << entities;
                EXPECT_NE(entities[2]["Name"], "OLD");
                EXPECT_EQ(entities[2]["InsertionPoint"], "[10, 20, 0]"_json);
            }
            EXPECT_EQ(host().liveObjects(), 1U) << "only the application is held between imports";
            EXPECT_EQ(host().state()["OpenPrompt"], "");
            EXPECT_EQ(files(), filesBefore);
            if (host().faultsFired() == 0) {
                EXPECT_EQ(result, S_OK);
                return;
            }
        }
    }
};

TEST_F(ManualStrategiesTest, FormatAndTargetChooseTheStrategy)
{
    // Stands for "no strategy was found"; the type of a strategy object can never equal it.
    const std::type_info& none = typeid(void);
    const auto chosen = [&](const char* format, const IDispatchPtr& target) -> const std::type_info& {
        IImportStrategy* strategy = nullptr;
        return SUCCEEDED(ImportManager::GetImportStrategy(format, target, strategy)) ? typeid(*strategy) : none;
    };
    const IDispatchPtr block = host().entity(kBlock);
    const IDispatchPtr solid = host().entity(kSolid);
    const IDispatchPtr line = host().entity(kLine);

    // The option counts for nothing on a plain host.
    setOption("INTERFACE", "MechanicalStructure", "1");
    ImportManager::Initialize(application());
    EXPECT_EQ(chosen("META2DV2", {}), typeid(ManualStructure2dImportStrategy));
    EXPECT_EQ(chosen("META2DV2", block), typeid(ManualStructure2dImportStrategy));
    EXPECT_EQ(chosen("META2DV2", solid), none);
    EXPECT_EQ(chosen("STEP", block), typeid(ManualStructure3dImportStrategy));
    EXPECT_EQ(chosen("STEP", solid), typeid(ManualStructure3dImportStrategy));
    EXPECT_EQ(chosen("STEP", line), none);
    EXPECT_EQ(chosen("NATIVE", line), typeid(ManualStructure2dNativeStrategy));
    // Formats are compared with regard to case, and an unknown or empty one finds no strategy.
    for (const char* format : {"meta2dv2", "META3DV2", ""})
        EXPECT_EQ(chosen(format, {}), none) << format;

    // When the class of the target cannot be read, the 2D format just finds no strategy, while
    // STEP passes the host's error on to the caller.
    host().failMember("ObjectName");
    EXPECT_EQ(chosen("META2DV2", block), none);
    EXPECT_EQ(test::raisedBy([&] { chosen("STEP", block); }), E_FAIL);

    ImportManager::Deinitialize();
    EXPECT_EQ(chosen("STEP", {}), none);
}

TEST_F(ManualStrategiesTest, NoHostFaultLosesThePartThatA2dDocumentReplaces)
{
    expectNoFaultToLoseThePart<ManualStructure2dImportStrategy>(
        fileWith("part.tr2", "(DRAWING (DRAWINGITEMS (FIGURE (FIGURITEMS (CIRCLE (RAD 1)))"
                             "  (CONNPOINTS2D (CONNPOINT2D)) (DIMS (DIMD (DIMREFS (DIMREF (DIMRAD 1))))))))"));
}

TEST_F(ManualStrategiesTest, NoHostFaultLosesThePartThatANativeDrawingReplaces)
{
    // The document below names this drawing without a folder, so both are written to the scratch
    // folder and the path returned here is not needed.
    fileWith("valve.dwg", R"({"ModelSpace": [{"ObjectName": "AcDbCircle", "Center": [0, 0, 0], "Radius": 1}]})");
    expectNoFaultToLoseThePart<ManualStructure2dNativeStrategy>(
        fileWith("part.tr2", R"((CHECKINOUT (DOCUMENT (WANTFILES "valve.dwg"))))"));
}

TEST_F(ManualStrategiesTest, NoHostFaultLosesThePartThatAnExchangeFileReplaces)
{
    expectNoFaultToLoseThePart<ManualStructure3dImportStrategy>(fileWith("part.stp", kExchangeFile));
}

// A missing target and a line both lack an insertion point. The choice of a strategy accepts a
// line for NATIVE, so Replace itself has to refuse it, and must do so before it changes the
// drawing.
TEST_F(ManualStrategiesTest, ATargetWithoutAPlaceIsRefusedBeforeAnythingIsBuilt)
{
    const mzComStringC figure = fileWith("part.tr2", "(FIGURE)");
    const mzComStringC exchangeFile = fileWith("part.stp", kExchangeFile);
    const IDispatchPtr line = host().entity(kLine);
    const json before = host().drawing();

    ManualStructure2dImportStrategy flat(application());
    ManualStructure2dNativeStrategy native(application());
    ManualStructure3dImportStrategy solid(application());
    EXPECT_EQ(test::raisedBy([&] { flat.Replace(document(), figure, {}); }), E_POINTER);
    EXPECT_EQ(test::raisedBy([&] { native.Replace(document(), figure, line); }), E_POINTER);
    EXPECT_EQ(test::raisedBy([&] { solid.Replace(document(), exchangeFile, {}); }), E_POINTER);
    EXPECT_EQ(host().drawing(), before);
}

TEST_F(ManualStrategiesTest, AFileNameCannotTypeCommands)
{
    ManualStructure3dImportStrategy strategy(application());
    for (const char* name : {"a.stp\n_erase", "a.stp\r", "\x1B_erase", "a\" _erase \".stp", ""})
        EXPECT_EQ(strategy.Import(document(), name, {}, 0.0), E_FAIL) << name;
    // The names above hold a line break, an escape character or a quote, or are empty. They must
    // be refused before the first command is sent, since part of a command already typed would
    // stay at the prompt.
    EXPECT_TRUE(host().commands().empty());

    // The file does not exist, so the result is not looked at; what counts is that backslashes
    // reach the command line unchanged. The space after the name ends the input.
    strategy.Import(document(), "C:\\parts\\a.stp", {}, 0.0);
    EXPECT_EQ(host().commands().at(3), "C:\\parts\\a.stp ");

    // A space also ends an input at the command line, so a name with spaces must not fall apart
    // and leave "_erase.stp" to be read as a command.
    EXPECT_EQ(strategy.Import(document(), fileWith("my parts/a _erase.stp", kExchangeFile), {}, 0.0), S_OK);
    EXPECT_EQ(host().state()["UnknownCommands"], json::array());
}

TEST_F(ManualStrategiesTest, DialogsAreSwitchedOnWhenTheirSettingCannotBeRead)
{
    // Starting from 0 shows that the import really writes 1: if it left the variable alone, 0
    // would remain.
    host().setVariable("CMDDIA", 0);
    host().failMember("GetVariable");
    ManualStructure3dImportStrategy strategy(application());
    EXPECT_EQ(strategy.Import(document(), fileWith("part.stp", kExchangeFile), {}, 0.0), S_OK);
    EXPECT_EQ(host().drawing()["Variables"]["CMDDIA"], 1);
}

} // namespace
} // namespace ovarin
