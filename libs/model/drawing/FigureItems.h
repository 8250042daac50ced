#pragma once

#include "libs/model/drawing/m2dBaseObjC.h"
#include "libs/model/shapes/Ellipses.h"
#include "libs/model/shapes/mBaseArc2dC.h"
#include "libs/model/shapes/mBaseCircle2dC.h"
#include "libs/model/shapes/mBaseIntCrv2dC.h"
#include "libs/model/shapes/mBaseLine2dC.h"
#include "libs/model/shapes/mBaseShapes2dC.h"

namespace ovarin {

// The plane shapes as items of a figure. Sketches have their own classes on the same nodes.

class m2dLineC : public m2dShapeBaseC, public mBaseLine2dC {
public:
    using m2dShapeBaseC::m2dShapeBaseC;
};

class m2dArcC : public m2dShapeBaseC, public mBaseArc2dC {
public:
    using m2dShapeBaseC::m2dShapeBaseC;
};

class m2dCircleC : public m2dShapeBaseC, public mBaseCircle2dC {
public:
    using m2dShapeBaseC::m2dShapeBaseC;
};

class m2dEllipseC : public m2dShapeBaseC, public mBaseEllipse2dC {
public:
    using m2dShapeBaseC::m2dShapeBaseC;
};

class m2dIntCrvC : public m2dShapeBaseC, public mBaseIntCrv2dC {
public:
    using m2dShapeBaseC::m2dShapeBaseC;
};

/// Says how the items that follow it in the list are drawn, up to the next one of its kind.
class m2dShapeAttrC : public m2dBaseObjC {
public:
    using m2dBaseObjC::m2dBaseObjC;
    static constexpr NodeKey classKey() { return u"SHAPEATTR"; }
    static bool isShapeAttr(metaTreePtrT node) { return node.isKind(classKey()); }

    /// What the lines stand for; the layer configuration turns the code into a layer and a line type.
    std::int32_t getShapeType(bool* ok = nullptr) const { return child<metaObjIntC>(u"SHAPETYP").get(ok); }

    /// A class of line widths, not a length.
    std::int32_t getShapeWidth(bool* ok = nullptr) const { return child<metaObjIntC>(u"SHAPEWIDTH").get(ok); }

    /// 1 for cosmetic lines, else 0.
    std::int32_t getCosmetic(bool* ok = nullptr) const { return child<metaObjIntC>(u"COSMETIC").get(ok); }
};

/// The shapes, texts and shape attributes of a figure, in the order in which they are drawn.
class m2dFigurItemsC : public mBaseShapes2dC, public m2dBaseObjC {
public:
    using mBaseShapes2dC::mBaseShapes2dC;
    static constexpr NodeKey classKey() { return u"FIGURITEMS"; }
    static m2dFigurItemsC createNew(Ownership ownership = Ownership::own) { return create<m2dFigurItemsC>(ownership); }
};

} // namespace ovarin
