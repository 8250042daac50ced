#pragma once

#include "libs/model/shapes/mBaseArc2dC.h"
#include "libs/model/shapes/mBaseCircle2dC.h"
#include "libs/model/shapes/mBaseLine2dC.h"
#include "libs/model/shapes/mBaseShapes2dC.h"
#include "libs/model3d/core/m3dBaseObjC.h"

// The shapes of a sketch are those of a 2D figure, in the coordinates of the sketch.

namespace ovarin {

class m3dShapeBaseC : public m3dBaseObjC {
public:
    using m3dBaseObjC::m3dBaseObjC;
};

class m3dLineC : public m3dShapeBaseC, public mBaseLine2dC {
public:
    using m3dShapeBaseC::m3dShapeBaseC;
};

/// The axis of a sketch. Its registration also makes a "CENTER" item of a 2D figure a line.
class m3dCenterLineC : public m3dLineC {
public:
    using m3dLineC::m3dLineC;
    static constexpr NodeKey classKey() { return u"CENTER"; }
};

class m3dCircleC : public m3dShapeBaseC, public mBaseCircle2dC {
public:
    using m3dShapeBaseC::m3dShapeBaseC;
};

class m3dArcC : public m3dShapeBaseC, public mBaseArc2dC {
public:
    using m3dShapeBaseC::m3dShapeBaseC;
};

inline bool isArcShape(const metaObjectC& shape)
{
    return shape.isKind(m3dArcC::classKey());
}

class m3dShapesC : public mBaseShapes2dC, public m3dBaseObjC {
public:
    using mBaseShapes2dC::mBaseShapes2dC;

    std::int32_t getShapeCount() const { return count(); }
    m3dShapeBaseC getShapeAt(std::int32_t index) const { return m3dShapeBaseC(itemAt(index)); }
};

/// One closed outline of a profile.
class m3dLoopC : public m3dShapesC {
public:
    using m3dShapesC::m3dShapesC;
    static constexpr NodeKey classKey() { return u"LOOP"; }
};

/// A view of the sketch's own node, which holds its loops directly.
class m3dLoopsC : public metaObjKeyContainerTemplateC<m3dLoopC>, public m3dBaseObjC {
public:
    using metaObjKeyContainerTemplateC::metaObjKeyContainerTemplateC;

    m3dLoopC getLoop(std::int32_t index) const { return getAt(index); }
};

/// The shapes of a sketch that belong to no loop.
class m3dSketchShapeCollectionC : public m3dShapesC {
public:
    using m3dShapesC::m3dShapesC;
    static constexpr NodeKey classKey() { return u"SKETCHSHAPECOL"; }
};

class m3dCosShapesC : public m3dShapesC {
public:
    using m3dShapesC::m3dShapesC;
    static constexpr NodeKey classKey() { return u"COSSHAPES"; }
};

} // namespace ovarin
