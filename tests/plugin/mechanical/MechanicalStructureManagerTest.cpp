#include "plugin/mechanical/MechanicalStructureManager.h"

#include "plugin/mechanical/HostServices.h"
#include "tests/plugin/PluginFixture.h"

#include <numbers>

namespace ovarin {
namespace {

using Manager = MechanicalStructureManager;
using nlohmann::json;

constexpr double kQuarterTurn = std::numbers::pi / 2;

/// Stands for a host object without being it, as the object does that some hosts make anew for each request.
/// It lives on the stack.
class Alias final : public IDispatch {
public:
    explicit Alias(const IDispatchPtr& original) : original_(original.dispatch()) {}

    IMcadFolderPtr asFolder() { return IDispatchPtr(this).as<IMcadFolderPtr>(); }

    // COM takes two pointers for the same object when their IUnknown is the same. Answering with
    // itself makes the alias differ from the original, and refusing other interfaces leaves Invoke
    // as the way to its members.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        *object = id == IID_IUnknown || id == IID_IDispatch ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }

    // The counts are constant because the stack ends this object's life, not the last Release.
    // Pointers to it must therefore not outlive it.
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

    // Names and calls go to the original, so the alias shows the same properties, among them the
    // name by which a folder can be found.
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override
    {
        return original_->GetIDsOfNames(id, names, count, locale, ids);
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD kind, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* faulty) override
    {
        return original_->Invoke(member, id, locale, kind, parameters, result, exception, faulty);
    }

private:
    ComPtr<IDispatch> original_;
};

class StructureManagerTest : public test::PluginFixture {
protected:
    StructureManagerTest()
    {
        startHost(R"({"Edition": "Mechanical", "Drawing": {"Blocks": [{"Name": "PART"}]}})"_json);
        Manager::InitInstance(application())->Initialize(document());
    }

    ~StructureManagerTest() override { Manager::Teardown(); }

    static Manager& manager() { return structureManager(); }

    // Inserts another reference to PART and gives its id, so that each view in a test can have an
    // entity of its own.
    ObjectIdList newEntity() const
    {
        IAcadBlockReferencePtr reference;
        throwIfFailed(document().GetModelSpace().InsertBlock({}, "PART", 1, 1, 1, 0, "", reference));
        return {reference.GetObjectID()};
    }

    // Makes a further view from a view definition that already exists, so the new view has the
    // same name as the earlier one. This is how the tests make a name ambiguous.
    static IMcadComponentViewPtr repeatView(const char* name, const IMcadComponentPtr& component)
    {
        return manager().CreateComponentView(component.GetComponentDefinition().FindViewDefinition(name), component,
                                             {});
    }

    json structure() const { return host().drawing()["Structure"]; }

    /// The arguments of the latest logged call of that name.
    json argumentsOf(const std::string& name) const
    {
        // Stays null when no call of that name was logged, so a comparison with expected arguments
        // then fails.
        json arguments;
        for (const json& call : host().log()) {
            if (call["Call"] == name)
                arguments = call["Arguments"];
        }
        return arguments;
    }
};

void expectNear(const vectorC3d& actual, const vectorC3d& expected)
{
    EXPECT_LT(length(actual - expected), 1e-9) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(StructureManagerTest, HoldsTheDrawingOnlyBetweenInitializeAndDeinitialize)
{
    // The application and its three services; then the drawing, its Mechanical side, utility, structure and edit scope.
    constexpr std::size_t kForLife = 4;
    constexpr std::size_t kForTheDrawing = 5;
    // The fixture has done both steps already. Repeating them must give the same instance, even
    // without an application, and must replace the held objects rather than add to them.
    EXPECT_EQ(Manager::InitInstance({}), &manager());
    manager().Initialize(document());
    EXPECT_EQ(host().liveObjects(), kForLife + kForTheDrawing);

    manager().Deinitialize();
    EXPECT_EQ(host().liveObjects(), kForLife);
    // Without a drawing, building a component raises an error and a folder lookup finds nothing,
    // but points can still be made, as the services are held for the manager's whole life.
    EXPECT_EQ(test::raisedBy([] { manager().CreateComponent("Bolt", {}, 1); }), E_POINTER);
    EXPECT_FALSE(manager().GetContainingFolder({}));
    EXPECT_TRUE(manager().Create3dPoint({1, 2, 3}));

    throwIfFailed(document().Close());
    EXPECT_EQ(test::raisedBy([] { manager().Initialize({}); }), E_POINTER);
    Manager::Teardown();
    EXPECT_EQ(test::raisedBy([] { structureManager(); }), E_POINTER);
}

TEST_F(StructureManagerTest, DecomposesATransformIntoItsAnglesAboutTheAxes)
{
    const auto geometry = requestService<IGeApplicationPtr>(application());
    const auto turn = [&](const Point3d& axis, double angle) {
        IGeMatrixPtr matrix = geometry.Matrix();
        throwIfFailed(matrix.SetToRotation(angle, geometry.Vector(axis), geometry.Point({})));
        return matrix;
    };

    // At a quarter turn about y the whole of the other two turns is given to z; upwards it changes its sign.
    const struct {
        // Angles about x, y and z, in the order in which they are applied.
        vectorC3d built;
        // The angles expected back. They differ from the built ones at a quarter turn about y,
        // where the x and z axes fall together and the split is no longer unique: with
        // -kQuarterTurn, 0.3 about x and 0.5 about z are read as 0 and 0.8.
        vectorC3d read;
    } cases[] = {
        {{0, 0, kQuarterTurn}, {0, 0, kQuarterTurn}},
        {{0.3, -0.4, -2.5}, {0.3, -0.4, -2.5}},
        {{0.3, kQuarterTurn, 0}, {0, kQuarterTurn, 0.3}},
        {{0.3, -kQuarterTurn, 0.5}, {0, -kQuarterTurn, 0.8}},
    };
    for (const auto& each : cases) {
        // Pre-multiplying puts each further step after the earlier ones: x, then y, then z. The
        // offset comes with the last factor, so no turn moves it and it is read back as 10, 20,
        // 30.
        const IGeMatrixPtr matrix = turn({1, 0, 0}, each.built.x)
                                        .PreMultipliedBy(turn({0, 1, 0}, each.built.y))
                                        .PreMultipliedBy(manager().Create2dTransform({10, 20, 30}, each.built.z));
        vectorC3d position;
        vectorC3d rotation;
        Manager::DecomposeTransform(matrix, position, rotation);
        expectNear(position, {10, 20, 30});
        expectNear(rotation, each.read);
    }
}

TEST_F(StructureManagerTest, ReusesTheNumberedSubComponentButNeverOneAtTheTop)
{
    const IMcadComponentPtr joint = manager().CreateComponent("Joint", {}, 1);
    const IMcadComponentPtr first = manager().CreateComponent("Pin", joint, 1);
    manager().CreateComponent("Ring", joint, 1);
    // The number counts the components of this name only, so Ring in between does not matter and
    // this is the second Pin.
    const IMcadComponentPtr second = manager().CreateComponent("Pin", joint, 2);

    EXPECT_FALSE(first == second);
    // Asking for number 1 again gives the existing Pin. The lookups below ignore case and count
    // from 1, so 0 finds nothing.
    EXPECT_TRUE(manager().CreateComponent("Pin", joint, 1) == first);
    EXPECT_TRUE(Manager::GetSubComponent(joint.GetComponentDefinition(), "PIN", 2) == second);
    EXPECT_FALSE(Manager::GetSubComponent(joint.GetComponentDefinition(), "Pin", 0));
    // At the top the number does not lead to reuse: the same request adds a second Joint.
    manager().CreateComponent("Joint", {}, 1);
    EXPECT_EQ(structure()["Components"], json({"Joint", "Joint"}));
    EXPECT_EQ(structure()["Definitions"][0]["Components"], json({"Pin", "Ring", "Pin"}));
}

TEST_F(StructureManagerTest, DescriptorsMakeAComponentWithItsFirstView)
{
    const IMcadComponentPtr joint = manager().CreateComponent("Joint", {}, 1);
    const IMcadComponentViewPtr outer = manager().CreateComponentView("Section", joint, {}, newEntity());
    // The descriptors create nothing in the structure by themselves. The view's parent is the
    // outer view, while the component's parent is the definition of the joint; the call below
    // makes both at once.
    const auto view = manager().CreateComponentViewDescriptor("Side", newEntity(), outer);
    Manager::CreateComponent(manager().CreateComponentDescriptor("Pin", joint.GetComponentDefinition(), view));

    EXPECT_EQ(structure()["Definitions"][0]["Components"], json({"Pin"}));
    const json nested = structure()["Views"][0]["Views"][0];
    EXPECT_EQ(nested["Name"], "Side");
    // The outer view took the entity at position 0, so the nested one must hold the entity at
    // position 1.
    EXPECT_EQ(nested["Entities"], json({1}));
}

TEST_F(StructureManagerTest, OnlyANewAttributeForTheBillOfMaterialsGetsAColumn)
{
    const IMcadComponentDefinitionPtr bolt = manager().CreateComponent("Bolt", {}, 1).GetComponentDefinition();
    host().startLog();
    manager().SetAttribute(bolt, "PMASS", "1", /*addToBom=*/false);
    // The prefix makes these PMASS and PMass. The first exists already, so it gets the value 2 but
    // no column; the second differs in case, counts as new and gets one.
    manager().SetAttributes(bolt, {{"MASS", "2"}, {"Mass", "3"}}, "P");

    EXPECT_EQ(structure()["Definitions"][0]["Attributes"], R"({"PMASS": "2", "PMass": "3"})"_json);
    EXPECT_EQ(host().drawing()["BOM"]["Columns"], R"([{"Name": "PMass", "Caption": "PMass"}])"_json);
    EXPECT_EQ(argumentsOf("BOMStandard.CreateColumn"), R"([29, 0, "PMass", "PMass", null])"_json);

    // When the column cannot be added, the attribute must not remain, or a repeated call would
    // find it there and never add the column.
    host().failMember("Columns.Add", 0, E_ACCESSDENIED);
    EXPECT_EQ(test::raisedBy([&] { manager().SetAttribute(bolt, "SIZE", "8", /*addToBom=*/true); }), E_ACCESSDENIED);
    EXPECT_FALSE(Manager::GetAttribute(bolt, "SIZE"));
}

TEST_F(StructureManagerTest, AFolderIsFoundByItsNameOnlyWhileThatIsUnambiguous)
{
    // The pin's definition is met twice on the way, once in each joint.
    const IMcadComponentPtr joint = manager().CreateComponent("Joint", {}, 1);
    manager().CreateComponent("Joint", {}, 1);
    const IMcadComponentPtr first = manager().CreateComponent("Pin", joint, 1);
    const IMcadComponentViewPtr firstView = manager().CreateComponentView("Side", first, {}, newEntity());
    Alias alias(firstView);
    // The alias is not identical to any view, so only its name can lead to the component. The
    // definition of Pin is reached through both joints but must count once, or the name would
    // already seem ambiguous.
    EXPECT_TRUE(manager().GetComponentWithFolder(alias.asFolder(), {}) == first);
    EXPECT_TRUE(Manager::GetCorrespondingViewToFolder(first, alias.asFolder()) == firstView);

    // A Pin at the top, with its own view named Side, gives that name two possible owners. The
    // alias then finds nothing, while the real views are still recognised by their identity.
    const IMcadComponentPtr second = manager().CreateComponent("Pin", {}, 1);
    const IMcadComponentViewPtr secondView = repeatView("Side", second);
    EXPECT_FALSE(manager().GetComponentWithFolder(alias.asFolder(), {}));
    EXPECT_TRUE(manager().GetComponentWithFolder(firstView, {}) == first);
    EXPECT_TRUE(manager().GetComponentWithFolder(secondView, {}) == second);

    // The same rule holds within one component: with two views named Side, the name finds neither,
    // but the view itself is found.
    const IMcadComponentViewPtr twin = repeatView("Side", first);
    EXPECT_FALSE(Manager::GetCorrespondingViewToFolder(first, alias.asFolder()));
    EXPECT_TRUE(Manager::GetCorrespondingViewToFolder(first, twin) == twin);
}

} // namespace
} // namespace ovarin
