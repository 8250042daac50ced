#pragma once

#include "libs/model/drawing/m2dFigureC.h"

namespace ovarin {

class m2dDrawingAttrC : public m2dDocAttrC {
public:
    using m2dDocAttrC::m2dDocAttrC;
    static constexpr NodeKey classKey() { return u"DRWATTR"; }
};

class m2dDrawingDocPrefsC : public mDocumentPrefsC {
public:
    using mDocumentPrefsC::mDocumentPrefsC;
    static constexpr NodeKey classKey() { return u"DRAWINGPREFS"; }
};

/// The figures of a drawing, in the order of its views: `for (m2dFigureC figure : drawing.getDrawingItems())`.
class m2dDrawingItemsC : public metaObjKeyContainerTemplateC<m2dFigureC> {
public:
    using metaObjKeyContainerTemplateC::metaObjKeyContainerTemplateC;
    static constexpr NodeKey classKey() { return u"DRAWINGITEMS"; }

    /// These two take every child for a figure, whatever its key.
    bool getBoundingBox(vectorC2d& min, vectorC2d& max) const;
    void scaleFigures(double factor) const;
};

/// Several views of one part, with dimensions between them and perhaps a frame around them.
class m2dDrawingC : public m2dDocumentC {
public:
    using m2dDocumentC::m2dDocumentC;
    static constexpr NodeKey classKey() { return u"DRAWING"; }

    m2dDrawingItemsC getDrawingItems() const { return child<m2dDrawingItemsC>(); }
    m2dDrawingAttrC getDrawingAttr() const { return child<m2dDrawingAttrC>(); }
    m2dDrawingDocPrefsC getDrawingPrefs() const { return child<m2dDrawingDocPrefsC>(); }

    /// Joins the centre lines of all figures that lie on one line and overlap or touch. The earlier line grows, in its
    /// own direction, and the later one is removed. It is one pass over the pairs: a line that was passed over stays,
    /// even when another one has bridged the gap since.
    void mergeCenterLines() const;

    std::uint32_t approximateShapes(ApproximationMode mode, const pageMemC<mzComStringC>& keys) const override;
    void changeUnitBase(double unitBase) const override { rescaleTo(unitBase); }
    pageMemC<metaTreePtrT> getDocumentNodes() const override;
    bool getBoundingBox(vectorC2d& min, vectorC2d& max) const override;
    void scale(double factor) const override;
    m2dDocAttrC getAttributes() const override { return getDrawingAttr(); }
    m2dDocPrefsC getPreferences() const override { return getDrawingPrefs().as<m2dDocPrefsC>(); }
};

} // namespace ovarin
