#pragma once

#include "libs/model/lists/metaObjKeyContainerC.h"
#include "libs/model/shell/pShellBaseC.h"

namespace ovarin {

class pShellVarBaseC : public pShellBaseC {
public:
    using pShellBaseC::pShellBaseC;
    static constexpr NodeKey classKey() { return u"VAR"; }

    void setVarName(const mzComStringC& name) const { child<metaObjStrC>(u"VARNAME").set(name); }
};

/// The description of a variable.
class pShellVarDescC : public pShellVarBaseC {
public:
    using pShellVarBaseC::pShellVarBaseC;

    void setVarType(const mzComStringC& type) const { child<metaObjStrC>(u"VARTYPE").set(type); }
};

/// The current value of a variable.
class pShellVarValueC : public pShellVarBaseC {
public:
    using pShellVarBaseC::pShellVarBaseC;

    void setVarValue(const mzComStringC& value) const { child<metaObjStrC>(u"VARVALUE").set(value); }
};

using pShellVarDescSetBaseC = metaObjKeyContainerTemplateC<pShellVarDescC>;
using pShellVarValueSetBaseC = metaObjKeyContainerTemplateC<pShellVarValueC>;

class pShellVariableSetC : public pShellVarDescSetBaseC {
public:
    using metaObjKeyContainerTemplateC::metaObjKeyContainerTemplateC;
    static constexpr NodeKey classKey() { return u"VARIABLES"; }

    pShellVarDescC addVar() const { return add(); }
};

class pShellCurVarSetC : public pShellVarValueSetBaseC {
public:
    using metaObjKeyContainerTemplateC::metaObjKeyContainerTemplateC;
    static constexpr NodeKey classKey() { return u"CURVARSET"; }

    pShellVarValueC addVar() const { return add(); }
};

} // namespace ovarin
