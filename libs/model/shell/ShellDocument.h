#pragma once

#include "libs/model/document/mDocumentC.h"
#include "libs/model/lists/ValueLists.h"
#include "libs/model/shell/ShellVariables.h"

namespace ovarin {

/// The full paths of the drawing's files.
class pShellDocUsedFilesC : public metaObjListStrContainerC {
public:
    using metaObjListStrContainerC::metaObjListStrContainerC;
    static constexpr NodeKey classKey() { return u"USEDFILES"; }
};

/// The names of the drawing files. In a check-out, the first is the drawing to insert.
class pShellDocWantFilesC : public metaObjListStrContainerC {
public:
    using metaObjListStrContainerC::metaObjListStrContainerC;
    static constexpr NodeKey classKey() { return u"WANTFILES"; }
};

class pShellDocBitmapsFilesC : public metaObjListStrContainerC {
public:
    using metaObjListStrContainerC::metaObjListStrContainerC;
    static constexpr NodeKey classKey() { return u"BITMAPS"; }
};

class pShellDocViewNamesC : public metaObjListStrContainerC {
public:
    using metaObjListStrContainerC::metaObjListStrContainerC;
    static constexpr NodeKey classKey() { return u"VIEWNAMES"; }
};

class pShellDocBaseRootC : public pShellBaseC {
public:
    using pShellBaseC::pShellBaseC;
};

/// The description of one native drawing.
class pShellDocBaseC : public pShellDocBaseRootC {
public:
    using pShellDocBaseRootC::pShellDocBaseRootC;
    static constexpr NodeKey classKey() { return u"DOCUMENT"; }

    pShellVariableSetC getVariables() const { return child<pShellVariableSetC>(); }
    pShellCurVarSetC getCurVarSet() const { return child<pShellCurVarSetC>(); }

    pShellDocUsedFilesC getUsedFiles() const { return child<pShellDocUsedFilesC>(); }
    pShellDocWantFilesC getWantFiles() const { return child<pShellDocWantFilesC>(); }
    pShellDocBitmapsFilesC getBitmaps() const { return child<pShellDocBitmapsFilesC>(); }
    pShellDocViewNamesC getViewNames() const { return child<pShellDocViewNamesC>(); }

    void setCadSystem(const mzComStringC& text) const { child<metaObjStrC>(u"CADSYSTEM").set(text); }
    void setCadIdent(const mzComStringC& text) const { child<metaObjStrC>(u"CADIDENT").set(text); }
    void setDefaultNB(const mzComStringC& text) const { child<metaObjStrC>(u"DEFAULTNB").set(text); }
    void setDefaultNN(const mzComStringC& text) const { child<metaObjStrC>(u"DEFAULTNN").set(text); }
    void setPreview(const mzComStringC& text) const { child<metaObjStrC>(u"PREVIEW").set(text); }
};

/// A block that the plug-in sends to the catalogue.
class pShellDocCheckinC : public pShellDocBaseC {
public:
    using pShellDocBaseC::pShellDocBaseC;
};

/// A native part that the catalogue delivers, with its identifiers and creation options.
class pShellDocCheckoutC : public pShellDocBaseC, public mDocumentC {
public:
    using pShellDocBaseC::pShellDocBaseC;
};

/// The root of a check-in or check-out file.
class pShellHeaderC : public pShellBaseC {
public:
    using pShellBaseC::pShellBaseC;
    static constexpr NodeKey classKey() { return u"CHECKINOUT"; }

    static pShellHeaderC createNew(Ownership ownership = Ownership::own) { return create<pShellHeaderC>(ownership); }

    pShellDocBaseC getDocument() const { return child<pShellDocBaseC>(); }
};

} // namespace ovarin
