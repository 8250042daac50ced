#pragma once

#include "libs/model/document/mDocumentC.h"
#include "libs/model/drawing/Dimensions.h"

namespace ovarin {

class m2dDocAttrC : public mDocumentAttrC, public m2dBaseObjC {
public:
    using mDocumentAttrC::mDocumentAttrC;
};

class m2dDocPrefsC : public mDocumentPrefsC {
public:
    using mDocumentPrefsC::mDocumentPrefsC;
};

/// A drawing or a single figure. Its virtual operations are dispatched by key; on a node that is neither they change
/// nothing and find nothing. All of them take linear time.
class m2dDocumentC : public m2dBaseObjC, public mDocumentC {
public:
    using m2dBaseObjC::m2dBaseObjC;

    std::int32_t getViewNumber(bool* ok = nullptr) const { return child<metaObjIntC>(u"ANSICHTNO").get(ok); }
    mzComStringC getViewDescription(bool* ok = nullptr) const { return child<metaObjStrC>(u"VIEWDESC").get(ok); }

    /// Those of a drawing are its own, and do not include those of its figures.
    m2dDimsC getDims() const { return child<m2dDimsC>(); }
    m2dExplodedDimsC getExplodedDims() const { return child<m2dExplodedDimsC>(); }

    /// Replaces the picked items of every figure by lines, arcs and circles, and returns the number of those.
    ///
    /// A figure in which none arises stays as it is. Any other gets a new item list, so that all handles of its items
    /// are void, and its hatches lose their loops.
    virtual std::uint32_t approximateShapes(ApproximationMode mode, const pageMemC<mzComStringC>& keys) const;

    /// Rescales the document to a new unit base, such as 25.4 for inches. A stored base of 0 counts as 1, and a new one
    /// of 0 is ignored. The figures of a drawing are scaled, but keep the base that their own preferences name.
    virtual void changeUnitBase(double unitBase) const;

    /// The document's node, followed by those of its figures.
    virtual pageMemC<metaTreePtrT> getDocumentNodes() const;

    /// The box around the shapes of all figures, without texts, dimensions and hatches. False when there are none; the
    /// corners are then those of an empty `BoundingBox2d`.
    virtual bool getBoundingBox(vectorC2d& min, vectorC2d& max) const;

    /// Scales about the origin.
    virtual void scale(double factor) const;

    virtual m2dDocAttrC getAttributes() const;
    virtual m2dDocPrefsC getPreferences() const;

protected:
    /// `changeUnitBase` for a class that has its own `scale` and `getPreferences`.
    void rescaleTo(double unitBase) const;
};

} // namespace ovarin
