/*
 * Fills an option page from a constant table and registers one such page during static
 * initialisation. Both constructors end in the same describing step, one on a node of its own and
 * the other on a node it is given.
 */
#include "plugin/catalogue/options/mDllBatchExportPageC.h"

#include "libs/platform/Guard.h"
#include "plugin/support/Deliverable.h"

namespace ovarin {
namespace {

struct Option {
    const char* id;
    const char16_t* label;
    const char* type;
    double defaultValue;
    bool isMarked = false;
};

constexpr Option kOptions[] = {
    {"batchmode", u"Meldungen im CAD-System unterdrücken", "bool", 0},
    {"batchrestartlimit", u"Anzahl Teile vor Neustart", "int", 100},
    {"batchtimeout", u"Maximale Verarbeitungszeit für einen Schritt (Sekunden)", "int", 180},
    {"batchallcadformats", u"Auf alle CAD-Formate anwenden", "bool", 1, true},
};

[[maybe_unused]] const bool isRegistered = guarded([] { RegisterOptionPage(mDllBatchExportPageC()); });

} // namespace

mDllBatchExportPageC::mDllBatchExportPageC() : metaObjectC(metaTreeApi::createKeyedNode(classKey()), Ownership::own)
{
    describe();
}

mDllBatchExportPageC::mDllBatchExportPageC(metaTreePtrT node) : metaObjectC(node)
{
    describe();
}

void mDllBatchExportPageC::describe() const
{
    // The identifier doubles as the mark of a described page, so viewing such a node again leaves
    // its labels and values untouched.
    if (hasChild(u"ID"))
        return;

    setModule(thisDeliverable().translationSet);
    setId("OPTPAGEBATCHEXPORT");
    setDesc("Batch Export");
    setPriority(0);

    for (const Option& option : kOptions) {
        const mDllIfaceOptItemC item = addItem(option.id);
        item.setDesc(option.label);
        item.setTyp(option.type);
        // Reads back the identifier set above, so the page must be named before this loop runs.
        item.setGroup(getId());
        item.setVal(option.defaultValue);
        if (option.isMarked)
            item.setHig(1);
    }

    getShowInApp().add("QUENmark");
    getShowInApp().add("batchconvert");
}

} // namespace ovarin
