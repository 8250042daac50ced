/*
 * Gives typed access to the parts stored under a figure's node and supplies the figure's own
 * versions of the document operations. These are reached through the key dispatch of
 * `m2dDocumentC` or directly from a drawing that walks its figures. A unit change runs through
 * `rescaleTo`, which comes back to the `scale` and `getPreferences` overridden here.
 */
#pragma once

#include "libs/model/drawing/ConnectionPoints.h"
#include "libs/model/drawing/FigureItems.h"
#include "libs/model/drawing/Hatches.h"
#include "libs/model/drawing/m2dDocumentC.h"

namespace ovarin {

class m2dFigureAttrC : public m2dDocAttrC {
public:
    using m2dDocAttrC::m2dDocAttrC;
    static constexpr NodeKey classKey() { return u"FGRATTR"; }
};

class m2dFigureDocPrefsC : public mDocumentPrefsC {
public:
    using mDocumentPrefsC::mDocumentPrefsC;
    static constexpr NodeKey classKey() { return u"FIGUREPREFS"; }
};

/// One view of a part. On the node of a drawing, it reads the drawing's own items and hatches: its frame.
class m2dFigureC : public m2dDocumentC {
public:
    using m2dDocumentC::m2dDocumentC;
    static constexpr NodeKey classKey() { return u"FIGURE"; }

    m2dFigurItemsC getFigurItems() const { return child<m2dFigurItemsC>(); }
    // Creates the list if there is none, which is why `scale` and `approximateShapes` use
    // `existingChild` instead.
    m2dHatchesC getHatches() const { return child<m2dHatchesC>(); }
    m2dConnectionsC getConnections() const { return child<m2dConnectionsC>(); }
    m2dInsertPointC getInsertPoint() const { return child<m2dInsertPointC>(); }
    m2dFigureAttrC getFigureAttr() const { return child<m2dFigureAttrC>(); }
    m2dFigureDocPrefsC getFigurePrefs() const { return child<m2dFigureDocPrefsC>(); }

    std::uint32_t approximateShapes(ApproximationMode mode, const pageMemC<mzComStringC>& keys) const override;
    void changeUnitBase(double unitBase) const override { rescaleTo(unitBase); }
    // A list of one, which a drawing appends after its own node.
    pageMemC<metaTreePtrT> getDocumentNodes() const override { return {getHandle()}; }
    bool getBoundingBox(vectorC2d& min, vectorC2d& max) const override;
    void scale(double factor) const override;
    m2dDocAttrC getAttributes() const override { return getFigureAttr(); }
    // The preferences class does not derive from `m2dDocPrefsC`, so the handle has to be converted
    // with `as`; the attributes class derives from `m2dDocAttrC` and converts by itself.
    m2dDocPrefsC getPreferences() const override { return getFigurePrefs().as<m2dDocPrefsC>(); }
};

} // namespace ovarin
