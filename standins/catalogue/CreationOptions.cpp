/*
 * Adds the configured creation options and attributes to a document tree. The plug-in gets a meta
 * object from the factory's "Create", binds a tree node to it with `bindNode`, and passes it to
 * "SetupObject" of the option service. That finds the node behind the object and extends the tree
 * in place, so binding has to come first.
 */
#include "standins/catalogue/CreationOptions.h"

#include "libs/TRovCadXchg/prxMetaBaseI.h"
#include "libs/model/core/metaTreePtrT.h"
#include "standins/catalogue/Trees.h"

namespace ovarin::standin {
namespace {

using nlohmann::json;

class MetaObject final : public CatalogueObjectWith<prxMetaBaseI> {
public:
    explicit MetaObject(CatalogueState& state) : CatalogueObjectWith(state, "MetaObject") {}

    TreeNode node() const { return node_; }

    mzStatus bindNode(const metaTreePtrT* node, std::int32_t flags) override
    {
        // The gate is asked even for a null node. A failed call leaves an earlier binding as it
        // was.
        if (!admit("bindNode", {flags}) || node == nullptr)
            return kStatusFailed;
        node_ = node->raw();
        return kStatusOk;
    }

private:
    TreeNode node_ = nullptr;
};

/// Every value in a tree's creation options is a text.
std::string valueText(const json& value)
{
    // `dump` would put quotes around a text, so texts are taken directly; the number 5 becomes
    // "5".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

void addCreationOptions(const CatalogueState& state, TreeNode document)
{
    // Finds or creates a section on demand, so entries share one section, and empty settings add
    // no nodes.
    const auto section = [document](const char* key) {
        return findOrAppendChild(findOrAppendChild(document, "CREAOPTS"), key);
    };
    for (const auto& option : state.setting("creationOptions").items()) {
        TreeNode setting = appendChild(section("CREAOPTSETS"), "CREAOPTSET");
        appendField(setting, "KEY", option.key());
        appendField(setting, "VAL", valueText(option.value()));
    }
    // With {"DEFAULTATTR": [["MATERIAL", "Steel"]]} this adds one PAIR with the key DEFAULTATTR,
    // whose list holds one EXTATTRSTR with NAME "MATERIAL" and VALUE "Steel".
    for (const auto& mapping : state.setting("attributes").items()) {
        TreeNode pair = appendChild(section("CREAOPTATTRMAP"), "PAIR");
        appendField(pair, "CREAOPTATTRMAPKEY", mapping.key());
        TreeNode list = appendChild(pair, "EXTATTRLIST");
        for (const json& nameAndValue : mapping.value()) {
            TreeNode attribute = appendChild(list, "EXTATTRSTR");
            appendField(attribute, "NAME", nameAndValue.at(0));
            appendField(attribute, "VALUE", valueText(nameAndValue.at(1)));
        }
    }
}

int setUp(const CatalogueState& state, const Dispatch& object)
{
    const auto* metaObject = dynamic_cast<const MetaObject*>(CatalogueObject::behind(object));
    // Gives 0 for a foreign object, for another kind of catalogue object and for a meta object
    // that was never bound.
    if (metaObject == nullptr || metaObject->node() == nullptr)
        return 0;

    TreeNode root = metaObject->node();
    TreeNode shellDocument = findChild(root, "DOCUMENT");
    // A root without a DOCUMENT child is taken as the document itself.
    addCreationOptions(state, shellDocument != nullptr ? shellDocument : root);
    if (TreeNode figures = findChild(root, "DRAWINGITEMS")) {
        for (TreeNode figure : childrenOf(figures))
            addCreationOptions(state, figure);
    }
    return 1;
}

} // namespace

CatalogueObjectPtr makeMetaObjectFactory(CatalogueState& state)
{
    auto factory = makeObject(state, "MetaObjectFactory");
    // Capturing the state by reference holds, because the factory that owns this member keeps the
    // state alive.
    factory->method("Create", [&state](const std::string& key) {
        return key.empty() ? mzComVariantC() : mzComVariantC(Dispatch(makeComObject<MetaObject>(state)));
    });
    return factory;
}

CatalogueObjectPtr makeMetaOptionService(CatalogueState& state)
{
    auto service = makeObject(state, "MetaOptionService");
    service->method("SetupObject", [&state](const Dispatch& object) { return setUp(state, object); });
    return service;
}

} // namespace ovarin::standin
