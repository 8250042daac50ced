/*
 * Tests how queued parts become rows of the bill of materials in a simulated Mechanical host.
 * Parts are first put in a queue and reach the table only through ProcessQueue, which adds a row
 * for a part and then merges it with an equal one if the deliverable allows that. The tests
 * compare the rows as text after host failures at various steps, and check what remains in the
 * queue.
 */
#include "plugin/mechanical/BomManager.h"

#include "libs/model/options/mDocumentCreationOptionsC.h"
#include "tests/plugin/PluginFixture.h"

namespace ovarin {
namespace {

using nlohmann::json;

// The second item number is one below the largest signed 32-bit integer, so two added rows are
// enough to pass that limit.
constexpr const char* kSetUp = R"({"Edition": "Mechanical", "Drawing": {
    "Blocks": [{"Name": "PART"}],
    "ModelSpace": [{"ObjectName": "AcDbBlockReference", "Name": "PART"}],
    "BOM": {"Tables": [{"Name": "MAIN", "Items": [
        {"ItemNumber": "1", "Data": {"NAME": "Nut"}},
        {"ItemNumber": "2147483646", "Data": {"MASS": "3", "NAME": "Bolt"}}
    ]}]}
}})";

class BomManagerTest : public test::PluginFixture {
protected:
    BomManagerTest() { restart(); }
    ~BomManagerTest() override { BomManager::Teardown(); }

    void restart()
    {
        BomManager::Teardown();
        startHost(json::parse(kSetUp));
        EXPECT_EQ(BomManager::InitInstance(application())->Initialize(document(), {}), S_OK);
    }

    static BomManager& bom() { return *BomManager::Instance(); }

    // Puts a new part reference into the block and queues it with a name as its only data. The
    // table stays unchanged until ProcessQueue runs.
    void queue(const char* name)
    {
        const IAcadBlockPtr block = document().GetBlocks().Item(1);
        IDispatchPtr part;
        throwIfFailed(block.AddCustomObject(IMcadPartReferencePtr::kClassName, part));
        bom().AddToProcessQueue(block, entity(0), part.as<IMcadPartReferencePtr>(), {{"NAME", name}});
    }

    /// Such as "Nut x1, Bolt x2".
    std::string rows() const
    {
        const json drawing = host().drawing();
        std::string text;
        for (const json& row : drawing["BOM"]["Tables"][0]["Items"])
            text += (text.empty() ? "" : ", ") + row["Data"].value("NAME", "") + " x" + row["Quantity"].dump();
        return text;
    }
};

TEST_F(BomManagerTest, ADeliverableThatCannotMergeAddsARowForEachPart)
{
    deliverable().mergesBomRows = false;
    queue("Bolt");
    queue("Bolt");
    EXPECT_EQ(bom().ProcessQueue(), S_OK);
    EXPECT_EQ(rows(), "Nut x1, Bolt x1, Bolt x1, Bolt x1");
    // The rows added after 2147483646 get 2147483647 and 2147483648, so the numbering must not
    // overflow at 32 bits.
    EXPECT_EQ(host().drawing()["BOM"]["Tables"][0]["Items"][3]["ItemNumber"], "2147483648");
}

TEST_F(BomManagerTest, NoFailureOfTheHostMergesDifferentParts)
{
    // A failed merge costs nothing but an extra row. Without its column or row the part is not
    // listed and E_FAIL is returned; when its data cannot be set or read, the host's error is
    // raised and no half-filled row stays.
    const struct {
        const char* failing;
        HRESULT returned;
        HRESULT raised;
        const char* rows;
    } cases[] = {
        {"Nothing", S_OK, S_OK, "Nut x1, Bolt x2"},
        {"BOMItems.Remove", S_OK, S_OK, "Nut x1, Bolt x1, Bolt x1"},
        {"MergeItems", S_OK, S_OK, "Nut x1, Bolt x1, Bolt x1"},
        {"CreateColumn", E_FAIL, S_OK, "Nut x1, Bolt x1"},
        {"AddItem", E_FAIL, S_OK, "Nut x1, Bolt x1"},
        {"SetPartData", S_OK, E_ACCESSDENIED, "Nut x1, Bolt x1"},
        {"BOMItem.Data", S_OK, E_ACCESSDENIED, "Nut x1, Bolt x1"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.failing);
        restart();
        queue("Bolt");
        host().failMember(each.failing, 0, E_ACCESSDENIED);
        // Where an error is raised, the inner comparison is never reached, so the S_OK in the
        // returned column of those cases is not tested.
        EXPECT_EQ(test::raisedBy([&] { EXPECT_EQ(bom().ProcessQueue(), each.returned); }), each.raised);
        EXPECT_EQ(rows(), each.rows);
    }
}

TEST_F(BomManagerTest, AFailedEntryWaitsWithThoseBehindItUntilTheNextImportBegins)
{
    for (const bool nextImportBegins : {false, true}) {
        restart();
        for (const char* name : {"Nut", "Bolt", "Bolt"})
            queue(name);
        // The Nut is added and merged, giving x2, and then the first Bolt fails. Both Bolts stay
        // queued: a second run takes the drawing's Bolt from x1 to x3, whereas Initialize drops
        // them and leaves x1.
        host().failMember("AddItem", 2);
        EXPECT_EQ(bom().ProcessQueue(), E_FAIL);
        EXPECT_EQ(rows(), "Nut x2, Bolt x1");

        if (nextImportBegins)
            bom().Initialize(document(), {});
        EXPECT_EQ(bom().ProcessQueue(), S_OK);
        EXPECT_EQ(rows(), nextImportBegins ? "Nut x2, Bolt x1" : "Nut x2, Bolt x3");
    }
}

TEST_F(BomManagerTest, NeedsADrawingATableAndAHostWithTheService)
{
    EXPECT_EQ(bom().Initialize({}, {}), E_FAIL);
    host().failMember("GetBOMTable");
    EXPECT_EQ(bom().Initialize(document(), {}), E_FAIL);
    // A part can be queued without a table; the lack of one shows only when the queue is
    // processed.
    queue("Bolt");
    EXPECT_EQ(test::raisedBy([] { bom().ProcessQueue(); }), E_POINTER);

    BomManager::Teardown();
    // This host is not the Mechanical edition, so the service cannot be created. The error is
    // raised, and no half-made instance may stay behind.
    startHost({});
    EXPECT_EQ(test::raisedBy([&] { BomManager::InitInstance(application()); }), CO_E_CLASSSTRING);
    EXPECT_EQ(BomManager::Instance(), nullptr);
}

} // namespace
} // namespace ovarin
