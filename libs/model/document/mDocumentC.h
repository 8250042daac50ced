#pragma once

#include "libs/model/options/mDocumentCreationOptionsC.h"

namespace ovarin {

/// What all documents have in common: 2D, 3D and check-out documents.
class mDocumentC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;

    mzComStringC getName(bool* ok = nullptr) const { return child<metaObjStrC>(u"NAME").get(ok); }
    mzComStringC getShortName(bool* ok = nullptr) const { return child<metaObjStrC>(u"SHORTNAME").get(ok); }

    /// The identifier by which the catalogue finds the part again.
    mzComStringC getMident(bool* ok = nullptr) const { return child<metaObjStrC>(u"MIDENT").get(ok); }
    mzComStringC getNormIdent(bool* ok = nullptr) const { return child<metaObjStrC>(u"NORMIDENT").get(ok); }

    mDocumentCreationOptionsC getCreationOptions() const { return child<mDocumentCreationOptionsC>(); }
};

/// The base of a document's attribute object.
class mDocumentAttrC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;
};

/// The base of a document's preferences. A unit base is the length of one coordinate unit; 0 means that it is not set.
class mDocumentPrefsC : public virtual metaObjectC {
public:
    using metaObjectC::metaObjectC;

    double getUnitBase(bool* ok = nullptr) const { return child<metaObjDoubleC>(u"UNITBASE").get(ok); }
    void setUnitBase(double unitBase) const { child<metaObjDoubleC>(u"UNITBASE").set(unitBase); }

    /// The unit base to calculate with: 1 when none is set.
    double getEffectiveUnitBase() const
    {
        const double stored = getUnitBase();
        return stored == 0.0 ? 1.0 : stored;
    }

    /// The unit base in which the part was designed.
    double getDesignUnitBase(bool* ok = nullptr) const { return child<metaObjDoubleC>(u"DESIGNUNITBASE").get(ok); }
};

} // namespace ovarin
