#pragma once

#include "libs/model/core/ValueHolders.h"
#include "libs/model/lists/ValueLists.h"
#include "libs/model/lists/metaObjKeyContainerC.h"

// A page of settings, described as a tree for the catalogue's option dialogs. Labels are German source texts.

namespace ovarin {

/// What every entry of an option dialog has.
class mDllIfaceOptBaseC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;

    mzComStringC getId(bool* ok = nullptr) const { return child<metaObjStrC>(u"ID").get(ok); }
    void setId(const mzComStringC& id) const { child<metaObjStrC>(u"ID").set(id); }
    void setDesc(const mzComStringC& label) const { child<metaObjStrC>(u"DESC").set(label); }
    void setGroup(const mzComStringC& id) const { child<metaObjStrC>(u"GROUP").set(id); }
};

/// One option.
class mDllIfaceOptItemC : public mDllIfaceOptBaseC {
public:
    using mDllIfaceOptBaseC::mDllIfaceOptBaseC;
    static constexpr NodeKey classKey() { return u"OPTITEM"; }

    /// "bool" or "int".
    void setTyp(const mzComStringC& type) const { child<metaObjStrC>(u"TYP").set(type); }
    /// The default value, of either type.
    void setVal(double value) const { replaceNumber(u"VAL", value); }
    /// A mark whose meaning lies with the dialog.
    void setHig(double value) const { replaceNumber(u"HIG", value); }

private:
    void replaceNumber(NodeKey key, double value) const;
};

/// A group of options.
class mDllIfaceOptGroupC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;
};

class mDllIfaceOptItemListC : public metaObjKeyContainerTemplateC<mDllIfaceOptItemC> {
public:
    using metaObjKeyContainerTemplateC::metaObjKeyContainerTemplateC;
    static constexpr NodeKey classKey() { return u"OPTITEMS"; }
};

class mDllIfaceListStrContainerC : public metaObjListStrContainerC {
public:
    using metaObjListStrContainerC::metaObjListStrContainerC;
};

/// The names of the catalogue applications that show a page.
class mDllIfaceOptShowInAppC : public mDllIfaceListStrContainerC {
public:
    using mDllIfaceListStrContainerC::mDllIfaceListStrContainerC;
    static constexpr NodeKey classKey() { return u"SHOWINAPP"; }
};

class mDllIfaceOptionPageC : public mDllIfaceOptBaseC {
public:
    using mDllIfaceOptBaseC::mDllIfaceOptBaseC;
    static constexpr NodeKey classKey() { return u"OPTPAGE"; }

    /// The translation set of the page's labels.
    void setModule(const mzComStringC& name) const { child<metaObjStrC>(u"MODULE").set(name); }
    /// The place of the page among the others.
    void setPriority(std::int32_t priority) const { child<metaObjIntC>(u"PRIORITY").set(priority); }
    mDllIfaceOptItemListC getItems() const { return child<mDllIfaceOptItemListC>(); }
    mDllIfaceOptShowInAppC getShowInApp() const { return child<mDllIfaceOptShowInAppC>(); }

    /// The option with that identifier, in any letter case; no node when there is none.
    mDllIfaceOptItemC findItem(const mzComStringC& key) const;
    /// That option, appended when it is missing.
    mDllIfaceOptItemC addItem(const mzComStringC& key) const;
};

/// Keeps a copy of the page until the library is unloaded.
void RegisterOptionPage(const mDllIfaceOptionPageC& page);

const pageMemC<mDllIfaceOptionPageC>& registeredOptionPages();

} // namespace ovarin
