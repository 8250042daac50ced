#pragma once

#include "libs/model/lists/metaObjListContainerC.h"

namespace ovarin {

/// A named value that a document carries for its part, such as the text of a block attribute.
class mExtAttrBaseC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;

    mzComStringC getName(bool* ok = nullptr) const { return child<metaObjStrC>(u"NAME").get(ok); }

    /// Dispatched by key; empty for a node that is no kind of attribute.
    virtual mzComStringC getValueText() const;
};

class mExtAttrStrC : public mExtAttrBaseC {
public:
    using mExtAttrBaseC::mExtAttrBaseC;
    static constexpr NodeKey classKey() { return u"EXTATTRSTR"; }

    mzComStringC getValueText() const override;
};

/// A number, shown with at most 14 significant digits.
class mExtAttrValC : public mExtAttrBaseC {
public:
    using mExtAttrBaseC::mExtAttrBaseC;
    static constexpr NodeKey classKey() { return u"EXTATTRVAL"; }

    mzComStringC getValueText() const override;
};

/// A variable of the part; it reads like a text attribute.
class mExtAttrVarC : public mExtAttrBaseC {
public:
    using mExtAttrBaseC::mExtAttrBaseC;
    static constexpr NodeKey classKey() { return u"EXTATTRVAR"; }

    mzComStringC getValueText() const override;
};

class mExtAttrListC : public metaObjListObjectCommonBaseTemplateC<mExtAttrBaseC> {
public:
    using metaObjListObjectCommonBaseTemplateC::metaObjListObjectCommonBaseTemplateC;
    static constexpr NodeKey classKey() { return u"EXTATTRLIST"; }
};

} // namespace ovarin
