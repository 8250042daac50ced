/*
 * Tests the import strategies that build a component structure in the Mechanical edition of the
 * simulated host. They depend on the MechanicalStructureManager instance, which belongs to one
 * application and is therefore made anew with each host. A shared loop first imports a bolt, then
 * replaces one entity while a later host call fails in each pass, and compares the drawing before
 * and after. Other tests cover the option that switches these strategies on and the text they
 * throw on failure.
 */
#include "libs/platform/Text.h"
#include "plugin/conversion/LayerManager.h"
#include "plugin/import/mechanical/MechanicalStructure2dImportStrategy.h"
#include "plugin/import/mechanical/MechanicalStructure2dNativeStrategy.h"
#include "plugin/mechanical/MechanicalStructureManager.h"
#include "tests/plugin/PluginFixture.h"
#include "tests/support/Scratch.h"

namespace ovarin {
namespace {

using nlohmann::json;

/// The entities of the user's drawing.
enum Entity { kBlock, kSolid, kFirstImported };

// These entities take positions 0 and 1, so the first import adds the one at position 2, which is
// kFirstImported.
constexpr const char* kSetUp = R"({"Edition": "Mechanical", "Drawing": {
    "Blocks": [{"Name": "OLD"}],
    "ModelSpace": [{"ObjectName": "AcDbBlockReference", "Name": "OLD"}, {"ObjectName": "AcDb3dSolid"}]
}})";

mzComStringC treeFile(const char* name, const char* content)
{
    return platform::fromPath(test::writeFile(name, content));
}

class MechanicalStrategiesTest : public test::PluginFixture {
protected:
    MechanicalStrategiesTest()
    {
        LayerManager::InitInstance({});
        setOption("INTERFACE", "MechanicalStructure", "1");
        restart();
    }

    ~MechanicalStrategiesTest() override
    {
        MechanicalStructureManager::Teardown();
        LayerManager::Teardown();
    }

    // The manager is released before its host is replaced, so that it does not keep objects of the
    // old one. The constructor calls this too, when there is no instance to tear down yet.
    void restart()
    {
        MechanicalStructureManager::Teardown();
        startHost(json::parse(kSetUp));
        MechanicalStructureManager::InitInstance(application());
    }

    /// Replaces an entity, with a bolt in the drawing, again and again, and lets each host call fail in its turn.
    template <class Strategy>
    void expectNoFaultToLoseThePart(Entity target, const mzComStringC& file)
    {
        const mzComStringC bolt = treeFile("bolt.tr2", R"((FIGURE (NAME "Bolt")))");
        for (std::size_t call = 1;; ++call) {
            SCOPED_TRACE(call);
            restart();
            // The bolt goes in before the fault is armed, so each pass starts from the same
            // complete structure. Its entity is the target when kFirstImported is passed.
            ASSERT_EQ(MechanicalStructure2dImportStrategy(application()).Import(document(), bolt, {1, 2, 0}, 0), S_OK);
            const json before = host().drawing();
            // Counted here rather than taken as a fixed number, since the manager holds host
            // objects of its own between imports.
            const std::size_t heldBefore = host().liveObjects();

            Strategy strategy(application());
            const HRESULT result = guarded(E_FAIL, [&] {
                const IAcadDocumentPtr drawing = document();
                host().failCall(call);
                return strategy.Replace(drawing, file, IDispatchPtr(host().entity(target)));
            });

            json after = host().drawing();
            EXPECT_EQ(host().liveObjects(), heldBefore);
            // The target must be unchanged exactly when the replacement failed. After a success
            // another entity stands at its position, while the size check below shows that one
            // came for the one that went.
            EXPECT_EQ(after["ModelSpace"][target] == before["ModelSpace"][target], FAILED(result));
            if (SUCCEEDED(result)) {
                EXPECT_EQ(after["Structure"]["Views"].back()["Component"], "New");
                EXPECT_EQ(after["ModelSpace"].size(), before["ModelSpace"].size());
            }
            // The fault lay beyond the last host call, so this was an undisturbed run and each
            // earlier call has had its turn.
            if (host().faultsFired() == 0) {
                EXPECT_EQ(result, S_OK);
                return;
            }
        }
    }
};

TEST_F(MechanicalStrategiesTest, AcceptTheirFormatsOnlyInTheStructureMode)
{
    MechanicalStructure2dImportStrategy neutral(application());
    MechanicalStructure2dNativeStrategy native(application());
    const IDispatchPtr block(host().entity(kBlock));
    const IDispatchPtr solid(host().entity(kSolid));

    EXPECT_TRUE(neutral.Accepts("META2DV2", {}));
    EXPECT_TRUE(neutral.Accepts("META2DV2", block));
    EXPECT_FALSE(neutral.Accepts("META2DV2", solid));
    EXPECT_FALSE(neutral.Accepts("meta2dv2", {}));
    EXPECT_TRUE(native.Accepts("NATIVE", solid));
    EXPECT_FALSE(native.Accepts("STEP", {}));

    // The same two objects now refuse what they accepted above, so the option is read on each call
    // and not kept from their construction.
    setOption("INTERFACE", "MechanicalStructure", "0");
    EXPECT_FALSE(neutral.Accepts("META2DV2", {}));
    EXPECT_FALSE(native.Accepts("NATIVE", {}));
}

// Accepts lets a solid through for NATIVE, so the refusal comes from Replace. Both failures arrive
// as a thrown text, not as an HRESULT, and leave the drawing as it was.
TEST_F(MechanicalStrategiesTest, ASolidOrAMissingManagerEndsInTheFailureText)
{
    MechanicalStructure2dNativeStrategy native(application());
    const mzComStringC file = treeFile("part.tr2", "(CHECKINOUT (DOCUMENT))");
    const json before = host().drawing();

    EXPECT_THROW(native.Replace(document(), file, IDispatchPtr(host().entity(kSolid))), mzComStringC);
    MechanicalStructureManager::Teardown();
    EXPECT_THROW(native.Import(document(), file, {}, 0), mzComStringC);
    EXPECT_EQ(host().drawing(), before);
}

TEST_F(MechanicalStrategiesTest, NoFailureOfTheHostLosesAComponent)
{
    const mzComStringC file = treeFile("new.tr2", R"((FIGURE (NAME "New")))");
    expectNoFaultToLoseThePart<MechanicalStructure2dImportStrategy>(kFirstImported, file);
}

TEST_F(MechanicalStrategiesTest, NoFailureOfTheHostLosesAPlainBlock)
{
    // An empty drawing is enough: the component gets its name from the document, which gives
    // "New", the name the shared loop looks for.
    test::writeFile("new.dwg", R"({"ModelSpace": []})");
    const mzComStringC file = treeFile("new.tr2", R"((CHECKINOUT (DOCUMENT (NORMIDENT "New") (WANTFILES "new.dwg"))))");
    expectNoFaultToLoseThePart<MechanicalStructure2dNativeStrategy>(kBlock, file);
}

} // namespace
} // namespace ovarin
